// Stored settings of TVntDocument in the section "Printer" of the settings file.
#include <string>
#include <vector>

#include "base/qb_strings.h"
#include "frame/settings/vnt_ini_file.h"
#include "report/engine/vnt_document.h"

namespace report {

namespace {

constexpr const char* kSection = "Printer";

// The line lists stored under "DF" + Name + letter + "Foot" + i.
struct TStoredLines {
  char letter;
  // A member pointer, so loading and saving walk the four lists with one loop.
  std::vector<std::string> TVntDocument::*lines;
};
constexpr TStoredLines kStoredLines[] = {
    {'l', &TVntDocument::FooterLeft},
    {'z', &TVntDocument::FooterCentre},
    {'r', &TVntDocument::FooterRight},
    {'i', &TVntDocument::Pictures},
};

// Example: name "X", letter 'l' and index 0 give "DFXlFoot0".
std::string LineKey(const std::string& name, char letter, int index) {
  return "DF" + name + letter + "Foot" + std::to_string(index);
}

// Items of the font key: fixed font, proportional font, template, HTML width, footer percent.
// A template name holding commas keeps them: the surplus items in the middle belong to it.
std::vector<std::string> FontItems(const std::string& text) {
  std::vector<std::string> items = qb::Split(text, ',');
  // Example: "F,P,a,b,c,800,90" has 7 items; items 2 to 4 join back into the template "a,b,c",
  // leaving width 800 and percent 90.
  if (items.size() > 5) {
    std::string templateName = items[2];
    for (size_t i = 3; i + 2 < items.size(); ++i) templateName += "," + items[i];
    items = {items[0], items[1], templateName, items[items.size() - 2], items.back()};
  }
  // Fewer than five items are padded with empty strings, which the loader turns into defaults.
  items.resize(5);
  return items;
}

}  // namespace

void TVntDocument::LoadSettings(const frame::TVntIniFile& ini) {
  const std::string margin = ini.ReadString(kSection, "DF" + Name + "Margin", "None");
  // Defaults are set before parsing, so missing or unparsable items keep their set 0 values after
  // the option limits. A missing key leaves only those defaults and does not touch the fonts or
  // line lists.
  ResetDefaults(0);
  if (margin == "None") return;

  const std::vector<std::string> values = qb::Split(margin, ';');
  // The order matches SaveSettings. Slot 7 has no int target and sets HeadOnColumn, and items
  // beyond the tenth are ignored.
  int* const targets[] = {&LeftMargin, &RightMargin, &TopMargin, &BottomMargin, &Columns,
                          &ColumnGap,  &Orientation, nullptr,    &AddressX,     &AddressY};
  for (size_t i = 0; i < values.size() && i < std::size(targets); ++i) {
    int value = 0;
    if (!qb::TryParseInt(values[i], value)) continue;
    if (targets[i] != nullptr) {
      *targets[i] = value;
    } else {
      HeadOnColumn = value != 0;
    }
  }

  const std::vector<std::string> fonts = FontItems(ini.ReadString(kSection, "DF" + Name + "Fonts", ""));
  FixedFontName = fonts[0].empty() ? "Courier New" : fonts[0];
  PropFontName = fonts[1].empty() ? "Arial" : fonts[1];
  HtmlTemplate = fonts[2];
  // A non-numeric width or percent goes back to -1 or 100.
  if (!qb::TryParseInt(fonts[3], HTMLWidth)) HTMLWidth = -1;
  if (!qb::TryParseInt(fonts[4], FooterPercent)) FooterPercent = 100;

  for (const TStoredLines& stored : kStoredLines) {
    std::vector<std::string>& lines = this->*stored.lines;
    lines.clear();
    for (int i = 0;; ++i) {
      // The sentinel default marks an absent key, so the first missing index ends the list and
      // later keys are not read.
      std::string line = ini.ReadString(kSection, LineKey(Name, stored.letter, i), "$-$$");
      if (line == "$-$$") break;
      lines.push_back(std::move(line));
    }
  }
  // Limits run last, so stored columns, orientation or margins that the options forbid are
  // cleared.
  ApplyOptionLimits();
}

void TVntDocument::SaveSettings(frame::TVntIniFile& ini) const {
  const int margins[] = {LeftMargin,  RightMargin,          TopMargin, BottomMargin, Columns, ColumnGap,
                         Orientation, HeadOnColumn ? 1 : 0, AddressX,  AddressY};
  std::string margin;
  for (size_t i = 0; i < std::size(margins); ++i) margin += (i ? ";" : "") + std::to_string(margins[i]);
  ini.WriteString(kSection, "DF" + Name + "Margin", margin);
  ini.WriteString(kSection, "DF" + Name + "Fonts",
                  FixedFontName + "," + PropFontName + "," + HtmlTemplate + "," + std::to_string(HTMLWidth) + "," +
                      std::to_string(FooterPercent));

  for (const TStoredLines& stored : kStoredLines) {
    // Trailing empty lines are not written.
    const std::vector<std::string> lines = WithoutTrailingEmpty(this->*stored.lines);
    int i = 0;
    for (; i < static_cast<int>(lines.size()); ++i) {
      ini.WriteString(kSection, LineKey(Name, stored.letter, i), lines[static_cast<size_t>(i)]);
    }
    // Keys left from a longer earlier list are overwritten with empty text until a key reads back
    // the default, meaning it is absent. Otherwise LoadSettings would bring the old lines back.
    for (;; ++i) {
      const std::string key = LineKey(Name, stored.letter, i);
      if (ini.ReadString(kSection, key, "$$$") == "$$$") break;
      ini.WriteString(kSection, key, "");
    }
  }
}

}  // namespace report

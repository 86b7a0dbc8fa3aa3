// The page of THtmlFile: template, head block (encoding, viewport, comments, styles) and body.
#include <algorithm>
#include <filesystem>

#include "base/code_pages.h"
#include "base/qb_strings.h"
#include "base/temp_files.h"
#include "report/html/html_file.h"
#include "report/html/html_text.h"
#include "swim/qbsw_date_text.h"
#include "swim/qbsw_unicode.h"

namespace report {

namespace {

// Used when neither the named template nor "default.htt" can be read; its title and body
// placeholders stand on lines of their own, as PageText needs.
constexpr std::string_view kBuiltInTemplate =
    "<!doctype html public \"-//W3C//DTD HTML 4.0 Transitional//EN\">\r\n"
    "<html><head><title>\r\n@TITLE@\r\n</title></head><body><center>\r\n@BODY@\r\n</center></body></html>";

// Our text is UTF-8; the viewport lets a phone show the page at its own width.
constexpr std::string_view kEncodingAndViewport =
    "<meta charset=utf-8><meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">";

bool IsFile(const std::string& path) {
  std::error_code ec;
  // The error_code keeps a missing or unreadable path from throwing; an empty name is never a
  // file.
  return !path.empty() && std::filesystem::is_regular_file(path, ec);
}

// The named template, else "default.htt" in the current folder, else the built-in one.
std::string TemplateText(const std::string& templateFile) {
  std::string text;
  for (const std::string& path : {templateFile, std::string("default.htt")})
    if (IsFile(path) && qb::ReadWholeFile(path, text)) return qb::Utf8OrWindows1252(text);
  return std::string(kBuiltInTemplate);
}

std::vector<std::string> SplitLines(std::string_view text) {
  // Templates with LF and with CR LF split into the same lines.
  std::vector<std::string> lines = qb::Split(text, '\n');
  for (auto& line : lines)
    if (!line.empty() && line.back() == '\r') line.pop_back();
  return lines;
}

// The style sizes of a page of table width w: the written sizes suit a page of 650 to 800 pixels
// (and pages in percent); narrower pages get smaller type, wider ones larger.
int StyleSize(int size, int tableWidth) {
  // Sizes outside 7 to 14, percent pages and widths of 650 to 800 stay as written. Example: size
  // 12 is kSmall[5] = 10 at 500 pixels, 12 at 600 and 14 at 900.
  if (size < 7 || size > 14 || tableWidth == -1 || (tableWidth >= 650 && tableWidth <= 800)) return size;
  //                         7   8  9  10  11  12  13  14
  static const int kSmall[] = {5, 6, 7, 8, 9, 10, 11, 12};
  static const int kMedium[] = {6, 7, 8, 9, 10, 12, 12, 13};
  static const int kLarge[] = {8, 9, 10, 11, 12, 14, 15, 16};
  // Widths of 0 or below other than -1 fall through to kLarge.
  const int* table = tableWidth >= 1 && tableWidth <= 549     ? kSmall
                     : tableWidth >= 550 && tableWidth <= 649 ? kMedium
                                                              : kLarge;
  return table[size - 7];
}

std::string StyleRule(const std::string& selector, const std::string& fontName, int size) {
  return selector + " {font-family: " + fontName +
         ", helvetica; font-style:normal; font-size: " + std::to_string(size) + "pt;}\r\n";
}

std::string StyleText(int baseSize, const std::string& fontName, int tableWidth) {
  std::string style = "<STYLE><!--\r\n" + StyleRule("BODY,TABLE,TD", fontName, StyleSize(baseSize, tableWidth));
  // Ids 3 to 6 get the style size of 7.
  for (int id = 3; id <= 14; ++id)
    style += StyleRule("#f" + std::to_string(id), fontName, StyleSize(std::max(id, 7), tableWidth));
  return style + "--></STYLE>";
}

}  // namespace

std::string THtmlFile::PageText() {
  CloseTable();
  std::vector<std::string> templ =
      SplitLines(qb::ReplaceAll(TemplateText(templateFile_), "@DATE@", qbsw::DateText(date_, false)));
  for (auto& line : templ) {
    if (line == "@TITLE@") line = HtmlText(title_);
    if (line == "@ANCHORS@") line.clear();
  }
  // The body lines take the place of the "@BODY@" line; a template without it gets the body after
  // all its lines.
  auto body = std::find(templ.begin(), templ.end(), std::string("@BODY@"));
  std::vector<std::string> page{"<a name=_top>"};
  page.insert(page.end(), templ.begin(), body);
  page.insert(page.end(), lines_.begin(), lines_.end());
  if (body != templ.end()) page.insert(page.end(), body + 1, templ.end());

  // The head block goes into the first line that contains "<head>" in any letter case, right after
  // that tag.
  const std::string head = std::string(kEncodingAndViewport) + "\r\n<!-- created with Vantor Software " +
                           qbsw::UpperCase(creator_.applicationTitle) + "-->\r\n<!-- author is " + creator_.makerText +
                           "-->\r\n" + StyleText(baseFontSize_, fontName_, tableWidth_);
  auto headLine = std::find_if(page.begin(), page.end(), [](const std::string& line) {
    return qb::ToLowerAscii(line).find("<head>") != std::string::npos;
  });
  if (headLine != page.end())
    headLine->insert(qb::ToLowerAscii(*headLine).find("<head>") + 6, head);
  else
    page.insert(page.begin(), std::string(kEncodingAndViewport));

  std::string text;
  // Every line, the last included, ends in CR LF.
  for (const auto& line : page) text += line + "\r\n";
  return text;
}

bool THtmlFile::SaveToFile(const std::string& fileName) { return qb::WriteWholeFile(fileName, PageText()); }

}  // namespace report

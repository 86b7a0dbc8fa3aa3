/*
 * Builds a swim style (distance, stroke, relay count, technique, code, name and id) either from
 * parsed attributes or from a key-to-text settings section, and turns it into display texts, a
 * sort key and an equality test. Stroke and technique may arrive as numbers or as text. Text goes
 * through the language singleton or the technique code list. A style whose stroke is kStrokeNone
 * stands for itself. Its code, id or name replace the distance and stroke in texts, and its
 * uniqueId decides equality.
 */
#include "swim/qbsw_swim_style.h"

#include "base/qb_strings.h"
#include "swim/qbsw_codes.h"
#include "swim/qbsw_language.h"

namespace qbsw {

TQbSwSwimStyle TQbSwSwimStyle::FromAttributes(int distance, int relayCount, const std::string& strokeText,
                                              const std::string& techniqueText, const std::string& code,
                                              const std::string& name, int uniqueId) {
  // The constructor takes distance, stroke and relay count in that order; the stroke text is
  // turned into its number by the language singleton.
  TQbSwSwimStyle style(distance, TQbSwLanguage::Instance().StrokeFromText(strokeText), relayCount);
  style.technique_ = LookupCode(TQbSwCodeList::Technique, techniqueText);
  style.code_ = code;
  style.name_ = name;
  style.uniqueId_ = uniqueId;
  return style;
}

TQbSwSwimStyle TQbSwSwimStyle::FromSettings(const std::map<std::string, std::string>& section) {
  auto text = [&section](const char* key) {
    auto it = section.find(key);
    return it != section.end() ? it->second : std::string();
  };
  auto number = [&text](const char* key) {
    int value = 0;
    return qb::TryParseInt(text(key), value) ? value : 0;
  };
  // A stroke given as text parses to 0 here; the next step replaces it.
  TQbSwSwimStyle style(number("DISTANCE"), number("STROKE"), number("RELAYCOUNT"));
  int value = 0;
  if (!qb::TryParseInt(text("STROKE"), value)) style.stroke_ = TQbSwLanguage::Instance().StrokeFromText(text("STROKE"));
  // A numeric technique is taken as it stands; any other text is looked up in the technique code
  // list.
  style.technique_ =
      qb::TryParseInt(text("TECHNIQUE"), value) ? value : LookupCode(TQbSwCodeList::Technique, text("TECHNIQUE"));
  style.uniqueId_ = number("UNIQUEID");
  return style;
}

std::string TQbSwSwimStyle::GetText() const {
  // A style without a stroke shows its code, or "ID" plus its id when the code is empty, e.g. id 7
  // gives "ID7".
  if (stroke_ == kStrokeNone) return !code_.empty() ? code_ : qb::Format("ID%d", uniqueId_);
  std::string text = qb::Format("%d %s", distance_, TQbSwLanguage::Instance().StrokeCode(stroke_).c_str());
  return IsRelay() ? qb::Format("%d x %s", relayCount_, text.c_str()) : text;
}

std::string TQbSwSwimStyle::GetDistanceText(int course) const {
  // Yards only for kCourseScy, metres for every other course: distance 100 gives "100y" or "100m".
  std::string text = qb::Format("%d%s", distance_, course == kCourseScy ? "y" : "m");
  return IsRelay() ? qb::Format("%d x %s", relayCount_, text.c_str()) : text;
}

bool TQbSwSwimStyle::Equals(const TQbSwSwimStyle& other) const {
  if (relayCount_ != other.relayCount_ || distance_ != other.distance_ || stroke_ != other.stroke_ ||
      technique_ != other.technique_)
    return false;
  // The ids are compared only when both styles have no stroke; styles with a stroke are equal on
  // the four fields alone.
  return stroke_ != kStrokeNone || uniqueId_ == other.uniqueId_;
}

std::string TQbSwSwimStyle::GetSortText(int gender) const {
  // Fixed-width fields keep the text order equal to the numeric order: gender 1, relay count 4,
  // stroke 1, distance 200, technique 0 give "1" "004" "1" "0200" "000"; gender 0 puts "X" in the
  // gender place.
  if (gender != 0) return qb::Format("%d%.3d%d%.4d%.3d", gender, relayCount_, stroke_, distance_, technique_);
  return qb::Format("X%.3d%d%.4d%.3d", relayCount_, stroke_, distance_, technique_);
}

std::string TQbSwSwimStyle::GetStrokeName() const { return TQbSwLanguage::Instance().StrokeName(stroke_); }

std::string TQbSwSwimStyle::GetFullText(int course) const {
  if (stroke_ == kStrokeNone) return name_;
  return GetDistanceText(course) + " " + GetStrokeName();
}

}  // namespace qbsw

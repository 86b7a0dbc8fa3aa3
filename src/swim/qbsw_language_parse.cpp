// Reading codes from the texts that result files and users write: "25", "Fem", "IM", "FI", ...
// Every comparison ignores case (Unicode-aware: translated names may be in any script).
#include "base/qb_strings.h"
#include "swim/qbsw_format.h"
#include "swim/qbsw_language.h"
#include "swim/qbsw_unicode.h"

namespace qbsw {

namespace {

// True when the text equals any of the words, ignoring case.
bool IsOneOf(std::string_view text, std::initializer_list<std::string_view> words) {
  for (std::string_view word : words)
    if (EqualsAnyCase(text, word)) return true;
  return false;
}

// A translated item matches only when it has a text: a list with a missing item must not make
// an empty input match.
bool MatchesItem(std::string_view text, std::string_view item) { return !item.empty() && EqualsAnyCase(text, item); }

}  // namespace

int TQbSwLanguage::CourseFromText(std::string_view text) const {
  if (text.empty()) return 0;  // matches nothing below; skips the case-blind comparisons
  // Fixed abbreviations are tried before the lists.
  if (IsOneOf(text, {"25", "S"})) return kCourseScm;
  if (IsOneOf(text, {"Y"})) return kCourseScy;
  if (IsOneOf(text, {"50", "L"})) return kCourseLcm;
  // From open water down, against the short texts and the exchange codes: "25y" gives 3 and "ow"
  // gives 7.
  for (int i = kCourseOpen; i >= 1; --i)
    if (MatchesItem(text, CourseShortText(i)) || MatchesItem(text, ExchangeCode(TQbSwCodeList::Course, i))) return i;
  return 0;
}

// Example: "25, 50,OW" sets bits 2, 1 and 7, giving 134; an unknown item sets bit 0 because it
// reads as 0.
TQbSwCodeSet TQbSwLanguage::CourseSetFromText(std::string_view text) const {
  TQbSwCodeSet set = 0;
  for (const std::string& item : qb::Split(text, ',')) {
    const std::string_view trimmed = qb::TrimView(item);
    if (!trimmed.empty()) set = CodeSetWith(set, CourseFromText(trimmed));
  }
  return set;
}

int TQbSwLanguage::GenderFromText(std::string_view text) const {
  // An exact, case-sensitive hit in the cache is answered at once; any other text goes through the
  // full comparison.
  for (const auto& [known, gender] : genderAnswers_)
    if (known == text) return gender;
  return GenderFromAnyText(text);
}

void TQbSwLanguage::KeepGenderAnswers() {
  std::vector<std::string> texts;
  // The texts are the exchange codes 1..3 plus every item of GenderCodes and GenderNames; each is
  // stored with the answer the full comparison gives.
  for (int i = 1; i <= kGenderMixed; ++i) texts.emplace_back(ExchangeCode(TQbSwCodeList::Gender, i));
  for (TQbSwTextList list : {TQbSwTextList::GenderCodes, TQbSwTextList::GenderNames})
    for (const std::string& item : List(list)) texts.push_back(item);
  genderAnswers_.clear();
  for (std::string& text : texts) {
    if (text.empty()) continue;
    const int gender = GenderFromAnyText(text);
    genderAnswers_.emplace_back(std::move(text), gender);
  }
}

int TQbSwLanguage::GenderFromAnyText(std::string_view text) const {
  if (text.empty()) return 0;  // matches nothing below; skips the case-blind comparisons
  int number = 0;
  // "1".."3" are taken as codes; any other number goes on to the text comparisons.
  if (qb::TryParseInt(text, number) && number >= 1 && number <= 3) return number;
  if (IsOneOf(text, {"W", "Female", "V", "Fem", "D"})) return kGenderFemale;
  if (IsOneOf(text, {"H", "Male"})) return kGenderMale;
  // From mixed down; the first list or code that matches wins.
  for (int i = kGenderMixed; i >= 1; --i) {
    if (MatchesItem(text, ItemViewAt(List(TQbSwTextList::GenderNames), i)) ||
        MatchesItem(text, ItemViewAt(List(TQbSwTextList::GenderCodes), i)) ||
        MatchesItem(text, ExchangeCode(TQbSwCodeList::Gender, i)))
      return i;
  }
  return 0;
}

int TQbSwLanguage::StrokeFromText(std::string_view text) const {
  // The fixed forms come first, then the translated codes and the exchange codes, and last a
  // substring search.
  if (IsOneOf(text, {"IM", "I.M."})) return kStrokeMedley;
  if (IsOneOf(text, {"BA"})) return kStrokeBack;
  for (int i = kStrokeMedley; i >= 1; --i) {
    if (MatchesItem(text, ItemViewAt(List(TQbSwTextList::StrokeCodes), i)) ||
        MatchesItem(text, ExchangeCode(TQbSwCodeList::Stroke, i)))
      return i;
  }
  const std::string upper = UpperCase(text);
  auto has = [&upper](std::string_view part) { return upper.find(part) != std::string::npos; };
  // The first hit in this order wins; "200 BACKSTROKE" gives back and "BUTTERFLY" gives fly.
  if (has("MEDLEY") || has("IND MED")) return kStrokeMedley;
  if (has("BREAST") || has("BRST")) return kStrokeBreast;
  if (has("BACK")) return kStrokeBack;
  if (has("FLY")) return kStrokeFly;
  if (has("FREE")) return kStrokeFree;
  return 0;
}

int TQbSwLanguage::RoundFromText(std::string_view text) const {
  if (text.empty()) return 0;
  const std::string upper = UpperCase(text);
  // Any prefix of "FINAL" counts: "F", "FI" and "FINAL" give 9, but "FINALS" does not.
  if (std::string_view("FINAL").substr(0, upper.size()) == upper) return kRoundFin;
  if (qb::StartsWith(upper, "SEMI")) return kRoundSem;
  // "HEAT" must be exact, while "PRELIM" and "SERIES" are prefixes.
  if (upper == "HEAT" || qb::StartsWith(upper, "PRELIM") || qb::StartsWith(upper, "SERIES")) return kRoundPre;
  for (int i = kRoundBreak; i >= 1; --i)
    if (MatchesItem(text, ExchangeCode(TQbSwCodeList::Round, i)) || MatchesItem(text, RoundLetter(i))) return i;
  return 0;
}

int TQbSwLanguage::TechniqueFromText(std::string_view text) const {
  // Only the exchange codes KICK, START and TURN, in any case.
  for (int i = CodeListSize(TQbSwCodeList::Technique) - 1; i >= 1; --i)
    if (MatchesItem(text, ExchangeCode(TQbSwCodeList::Technique, i))) return i;
  return 0;
}

// Unlike the other parsers, this one compares exactly, by the ResultStatus rule.
int TQbSwLanguage::StatusFromText(std::string_view text) const { return LookupCode(TQbSwCodeList::ResultStatus, text); }

}  // namespace qbsw

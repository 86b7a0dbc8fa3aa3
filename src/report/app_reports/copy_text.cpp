/*
 * Builds tab-separated text of an event or an athlete for copying: a heading line, then one line
 * per result or, when there are no results, one per entry. Each Append helper adds one row ended
 * by kCopyLineEnd and, where asked, the intermediate times text after it. TCopyOptions decides
 * whether invalid results are dropped and whether splits follow.
 */
#include "report/app_reports/copy_text.h"

#include <string>

#include "app/browse/club_name.h"
#include "base/qb_strings.h"
#include "frame/language/language_manager.h"
#include "swim/qbsw_codes.h"

namespace report {

namespace {

using lnx::IQbLenexEntry;
using lnx::IQbLenexResult;

constexpr int kEntriesByEntryTime = lnx::kEntriesByEntryTime;
constexpr int kEntriesBySwimStyle = lnx::kEntriesBySwimStyle;

std::string ClubName(const IQbLenexEntry& item) {
  auto club = item.GetClub();
  // An entry without a club gives an empty column.
  return club ? app::ClubDisplayName(*club) : std::string();
}

void AppendEntryRow(std::string& text, const IQbLenexEntry& entry, bool withGender, bool relay) {
  // Each row starts with a tab, leaving the first column empty below the heading.
  text += '\t' + entry.GetName(withGender) + '\t' + ClubName(entry) + '\t' + entry.GetEntryTimeText() + kCopyLineEnd;
  if (relay) text += IntermediateTimesText(entry);
}

void AppendResultRow(std::string& text, const IQbLenexResult& result, bool withGender, TCopyOptions options) {
  // Invalid results still print place, name and club unless validOnly drops them, but never a swim
  // time.
  const bool valid = qbsw::IsValidResultStatus(result.GetStatus());
  if (options.validOnly && !valid) return;
  text += '\t' + result.GetPlaceText() + '\t' + result.GetName(withGender) + '\t' + ClubName(result);
  if (valid) text += '\t' + result.GetSwimTimeText();
  std::string comment = result.GetComment();
  // The comment column appears only when there is a comment.
  if (!comment.empty()) text += '\t' + comment;
  text += kCopyLineEnd;
  if (options.splits) text += IntermediateTimesText(result);
}

// Number and swim style of the event an athlete's result or entry belongs to.
std::string EventColumns(const lnx::IQbLenexEvent* event) {
  // Two tabs keep the later columns aligned when the event is missing.
  if (!event) return "\t\t";
  return '\t' + std::to_string(event->GetNumber()) + '\t' + event->GetSwimStyleText();
}

void AppendAthleteResultRow(std::string& text, const IQbLenexResult& result, TCopyOptions options) {
  if (options.validOnly && !qbsw::IsValidResultStatus(result.GetStatus())) return;
  auto event = result.GetEvent();
  text += EventColumns(event.get());
  // The age group text joins the swim style column.
  if (auto ageGroup = result.GetAgeGroup()) text += ", " + ageGroup->GetText();
  text += '\t' + result.GetSwimTimeText() + '\t' + result.GetPlaceText() + '\t';
  // Without an event the round defaults to kRoundTim, so event is used for the round name only
  // when present.
  int round = event ? event->GetRound() : qbsw::kRoundTim;
  if (round != qbsw::kRoundTim && round != qbsw::kRoundFht) text += '(' + event->GetRoundName() + ')';
  text += kCopyLineEnd;
  if (options.splits) text += IntermediateTimesText(result);
}

void AppendAthleteEntryRow(std::string& text, const IQbLenexEntry& entry) {
  auto event = entry.GetEvent();
  text += EventColumns(event.get()) + '\t' + entry.GetEntryTimeText();
  // Heat and lane print only for a seeded lane; without a heat the number is kNoHeatNumber.
  if (entry.GetLane() >= 1) {
    auto heat = entry.GetHeat();
    int heatNumber = heat ? heat->GetNumber() : lnx::kNoHeatNumber;
    text += '\t' + frame::Language().FormatText('V', 3, {heatNumber, entry.GetLane()});
  }
  text += kCopyLineEnd;
}

}  // namespace

std::string CopyEventText(const lnx::IQbLenexEvent& event, const lnx::IQbLenexAgeGroup* ageGroup,
                          TCopyOptions options) {
  std::string text = event.GetTitle();
  if (ageGroup) text += ", " + ageGroup->GetDisplayName(lnx::kAgeGroupNameGenderWhenOther);
  text += kCopyLineEnd;
  const int gender = event.GetGender();
  // Names carry a gender only in events that are neither men's nor women's.
  const bool withGender = gender != qbsw::kGenderMale && gender != qbsw::kGenderFemale;
  // An age group narrows the results to its own.
  auto results = ageGroup ? ageGroup->GetResults() : event.GetResults();
  if (results && results->GetCount() > 0) {
    for (const auto& r : *results) AppendResultRow(text, *r, withGender, options);
  } else if (auto entries = event.GetEntries(kEntriesByEntryTime, nullptr)) {
    const bool relay = event.GetSwimStyle().IsRelay();
    for (const auto& e : *entries) AppendEntryRow(text, *e, withGender, relay);
  }
  // Trim drops the final line end.
  return qb::Trim(text);
}

std::string CopyAthleteText(const lnx::IQbLenexAthlete& athlete, TCopyOptions options) {
  std::string text = athlete.GetFullNameWithBirthdate() + kCopyLineEnd;
  // Athlete rows follow swim style order, and results take precedence over entries.
  auto results = athlete.GetResults(kEntriesBySwimStyle, 0);
  if (results && results->GetCount() > 0) {
    for (const auto& r : *results) AppendAthleteResultRow(text, *r, options);
  } else if (auto entries = athlete.GetEntries(kEntriesBySwimStyle, 0)) {
    for (const auto& e : *entries) AppendAthleteEntryRow(text, *e);
  }
  return qb::Trim(text);
}

}  // namespace report

/*
 * Builds the legacy meet tree from W.A.S. records read through the subclass's cursor. Convert
 * opens the source, takes the meet name, pool length and place from the first record, then walks
 * every record twice: individual results in the first pass, relay results in the second. Each kept
 * record goes through FindOrAddEvent (inside a period per date) and FindOrAddClub, then
 * FindOrAddPerson or FindOrAddRelay, reusing matching nodes, before AddResult and AddSplits attach
 * its times. periods_, lastEventId_ and lastPersonId_ are reset by each Convert, so event and
 * person ids count up from 1.
 */
#include "import/was/vnt_lnx_conv_was_abstract.h"

#include "base/qb_strings.h"
#include "import/framework/lnx_legacy_values.h"
#include "import/was/was_fields.h"
#include "swim/qbsw_codes.h"
#include "swim/qbsw_swim_style.h"

namespace was {

using namespace legacy;

namespace {

constexpr std::string_view kNationNed = "NED";

// Where the split fields TUSTIJD1..4 of an individual swim were taken, by its distance.
constexpr int kSplitsUpTo400[] = {50, 100, 200, 300};
// Both arrays hold four distances, one for each of the four TUSTIJD fields that AddSplits reads by
// index.
constexpr int kSplitsLong[] = {100, 200, 400, 800};

// Gender 0 gives "M"; any other value gives "F".
std::string_view GenderLetter(int gender) { return gender == 0 ? "M" : "F"; }

// The result is cast to TLnxCollection without a check, so kind must name a collection kind.
TLnxCollection& Collection(TLnxAbstractObject& parent, TLnxKind kind) {
  return static_cast<TLnxCollection&>(parent.GetOrCreateObject(kind));
}

}  // namespace

void TVntLnxConvWASAbstract::Convert(const std::string& file) {
  lastEventId_ = 0;
  lastPersonId_ = 0;
  // Reset before Open, so a failed Open leaves no pointer from an earlier run.
  periods_ = nullptr;
  if (!Open(file)) return;
  First();
  // Pool length 25 gives short course; any other value gives long course, including a missing
  // field, which reads as 0.
  TLnxObject& competition =
      AddCompetition(GetText(kFieldMeet), GetInt(kFieldPoolLength) == 25 ? qbsw::kCourseScm : qbsw::kCourseLcm);
  competition.SetData(kPlace, GetText(kFieldPlace));
  competition.SetData(kNation, kNationNed);
  // FindOrAddPeriod dereferences periods_ without a null check, so this lookup must find the
  // periods collection.
  periods_ = static_cast<TLnxCollection*>(competition.FindObject(kPeriods));
  // Both passes read every record.
  Progress().SetTotal(2 * Count());
  // With 10 records the total is 20, and passed runs from 0 to 19 across both passes.
  std::int64_t passed = 0;
  for (TPass pass : {TPass::Individual, TPass::Relay})
    for (First(); NotAtEnd(); Next()) {
      Progress().Report(passed++);
      ConvertRecord(pass);
    }
  Close();
}

void TVntLnxConvWASAbstract::ConvertRecord(TPass pass) {
  std::int64_t finalTime = WasTimeOfText(GetText(kFieldFinalTime));
  // A final time that reads as 0 (missing or invalid) or an empty stroke drops the record in both
  // passes.
  if (finalTime == 0 || GetText(kFieldStroke).empty()) return;
  // Any gender text other than "j" counts as a girl.
  const int gender = WasIsBoy(GetText(kFieldGender)) ? 0 : 1;
  TLnxObject* event = FindOrAddEvent(gender);
  // The event is looked up before the pass is tested, so every readable record creates its period
  // and event in whichever pass comes first.
  if (!event) return;
  const std::string_view genderLetter = GenderLetter(gender);
  TLnxObject& club = FindOrAddClub(GetText(kFieldClub));
  qbsw::TQbSwSwimStyle style = GetSwimStyle(*event);
  if (pass == TPass::Individual && !style.IsRelay()) {
    TLnxObject& result = AddResult(FindOrAddPerson(club, genderLetter), *event, finalTime);
    int distance = style.GetDistance();
    // For 200 the splits are 50 and 100, because AddSplits stops at 200, which is the finish. For
    // 1500 they are 100, 200, 400 and 800. A 50 or any other distance gets no splits.
    if (distance >= 100 && distance <= 400)
      AddSplits(result, finalTime, distance, kSplitsUpTo400, 4);
    else if (distance == 800 || distance == 1500)
      AddSplits(result, finalTime, distance, kSplitsLong, 4);
  } else if (pass == TPass::Relay && style.IsRelay()) {
    TLnxObject& result = AddResult(FindOrAddRelay(club, genderLetter), *event, finalTime);
    // The split fields are the changes of swimmer, the final time the end of the last leg.
    const int leg = style.GetDistance();
    const int legs[] = {leg, 2 * leg, 3 * leg};
    AddSplits(result, finalTime, style.GetTotalDistance(), legs, 3);
    // The record names only one swimmer. That person, found or added by the record's names, takes
    // position 1, and AddRelaySwimmers may add the others.
    auto& positions = static_cast<TLnxCollection&>(*result.AddChild(NewNode(kPositions)));
    TLnxObject& position = positions.NewObject();
    position.SetDataInt(kNum, 1);
    position.SetDataInt(kPid, FindOrAddPerson(club, genderLetter).Id());
    AddRelaySwimmers(club, *event, positions);
  }
}

TLnxObject& TVntLnxConvWASAbstract::FindOrAddClub(const std::string& name) {
  TLnxCollection& clubs = *Clubs();
  for (const auto& child : clubs.Children()) {
    auto& club = static_cast<TLnxObject&>(*child);
    // Clubs match by name ignoring ASCII case; the spelling seen first is kept.
    if (qb::EqualsNoCaseAscii(club.GetData(kName), name)) return club;
  }
  TLnxObject& club = clubs.NewObject();
  club.SetData(kNation, kNationNed);
  club.SetData(kName, name);
  club.AddChild(NewNode(kPersons));
  club.AddChild(NewNode(kRelays));
  return club;
}

TLnxObject* TVntLnxConvWASAbstract::FindOrAddEvent(int gender) {
  const int stroke = WasStrokeOfWord(GetText(kFieldStroke));
  const TWasDistance distance = WasDistanceOfText(GetText(kFieldDistance));
  // An unknown stroke or an unreadable distance gives no event, and ConvertRecord then drops the
  // record.
  if (stroke == qbsw::kStrokeNone || distance.distance <= 0) return nullptr;
  // An individual event carries no DISCNT until the document is prepared, so its style reads
  // back with relay count 0.
  const qbsw::TQbSwSwimStyle style(distance.distance, stroke, distance.relayCount > 1 ? distance.relayCount : 0);
  const int number = GetInt(kFieldEventNumber);
  TLnxObject& period = FindOrAddPeriod(GetDate(kFieldDate));
  TLnxCollection& events = Collection(period, kEvents);
  for (const auto& child : events.Children()) {
    auto& event = static_cast<TLnxObject&>(*child);
    // An event matches on style, program number and sex together, within the period of the
    // record's date; the same number on another date is a separate event.
    if (GetSwimStyle(event).Equals(style) && event.GetDataInt(kNum) == number &&
        event.GetData(kSex) == GenderLetter(gender))
      return &event;
  }
  TLnxObject& event = events.NewObject();
  // Ids count up across all periods, so no two events of one conversion share an id.
  event.SetId(++lastEventId_);
  event.SetDataInt(kNum, number);
  event.SetDataInt(kPeid, -1);
  SetSwimStyle(event, gender, style);
  return &event;
}

TLnxObject& TVntLnxConvWASAbstract::FindOrAddPeriod(qb::TDateTime date) {
  const std::string dateText = DateToText(date);
  for (const auto& child : periods_->Children()) {
    auto& period = static_cast<TLnxObject&>(*child);
    // Periods match by date text, so records of the same day share one period, and all records
    // with an unreadable date (0) share one period too.
    if (period.GetData(kDate) == dateText) return period;
  }
  TLnxObject& period = periods_->NewObject();
  // Numbered after the append: periods get 1, 2, … in the order their dates first appear.
  period.SetDataInt(kNum, static_cast<int>(periods_->Children().size()));
  period.SetData(kDate, dateText);
  period.AddChild(NewNode(kEvents));
  return period;
}

TLnxObject& TVntLnxConvWASAbstract::FindOrAddPerson(TLnxObject& club, std::string_view genderLetter) {
  const std::string startNumber = GetText(kFieldStartNumber);
  const std::string lastName = GetText(kFieldLastName), firstName = GetText(kFieldFirstName),
                    prefix = GetText(kFieldNamePrefix);
  TLnxCollection& persons = Collection(club, kPersons);
  for (const auto& child : persons.Children()) {
    auto& person = static_cast<TLnxObject&>(*child);
    // Without a start number the swimmer is known by name only.
    bool same = !startNumber.empty() ? qb::EqualsNoCaseAscii(person.GetData(kLicense), startNumber)
                                     : person.GetData(kLicense).empty() && person.GetData(kName) == lastName &&
                                           person.GetData(kFName) == firstName && person.GetData(kNamePrefix) == prefix;
    if (same) return person;
  }
  TLnxObject& person = persons.NewObject();
  person.SetId(++lastPersonId_);
  person.SetData(kNamePrefix, prefix);
  person.SetData(kName, lastName);
  person.SetData(kFName, firstName);
  person.SetData(kLicense, startNumber);
  person.SetData(kSex, genderLetter);
  // YearOfBirth gives 0 when it cannot read a year, and then no year is set.
  if (int year = YearOfBirth(startNumber)) person.SetDataInt(kYob, year);
  person.AddChild(NewNode(kResults));
  return person;
}

TLnxObject& TVntLnxConvWASAbstract::FindOrAddRelay(TLnxObject& club, std::string_view genderLetter) {
  TLnxCollection& relays = Collection(club, kRelays);
  for (const auto& child : relays.Children()) {
    auto& relay = static_cast<TLnxObject&>(*child);
    // Only one relay team per club and sex exists, numbered 1, and every relay record of that club
    // and sex adds its result to it.
    if (relay.GetData(kSex) == genderLetter) return relay;
  }
  TLnxObject& relay = relays.NewObject();
  relay.SetDataInt(kNum, 1);
  relay.SetData(kSex, genderLetter);
  relay.AddChild(NewNode(kResults));
  return relay;
}

TLnxObject& TVntLnxConvWASAbstract::AddResult(TLnxObject& owner, const TLnxObject& event, std::int64_t finalTime) {
  TLnxObject& result = Collection(owner, kResults).NewObject();
  result.SetDataInt(kEid, event.Id());
  const std::string disqualification = GetText(kFieldDisqualified);
  // Any text in DIS marks a disqualification: the time is kept with prefix kPrefixI, the rank is
  // -1 and the text becomes the comment. Otherwise the rank is EINDPLT, or 0 when it is missing.
  if (!disqualification.empty()) {
    SetSwimTime(result, kTime, kPrefixI, finalTime);
    result.SetDataInt(kRank, -1);
    result.SetData(kComment, disqualification);
  } else {
    SetSwimTime(result, kTime, kPrefixResult, finalTime);
    result.SetDataInt(kRank, GetInt(kFieldFinalPlace));
  }
  return result;
}

void TVntLnxConvWASAbstract::AddSplits(TLnxObject& result, std::int64_t finalTime, int fullDistance,
                                       const int* distances, int count) {
  // Splits are gathered in a detached node that is attached to the result only when at least one
  // split was read.
  auto splits = NewNode(kSplits);
  auto& collection = static_cast<TLnxCollection&>(*splits);
  for (int i = 0; i < count; ++i) {
    // A split at or beyond the finish would stand beside the final time (or after it).
    if (distances[i] >= fullDistance) break;
    std::int64_t time = WasTimeOfText(GetText(kFieldSplits[i]));
    // A missing split is skipped without ending the loop: with TUSTIJD2 absent and TUSTIJD1 and
    // TUSTIJD3 present, two splits are kept.
    if (time == 0) continue;
    auto& split = static_cast<TLnxDataElement&>(collection.NewMember());
    split.SetAttribute(kAttrDis, std::to_string(distances[i]));
    split.SetText(LegacyTimeToText(kPrefixResult, time));
  }
  // The final time is added as the split at the full distance, and only when some intermediate
  // split exists.
  if (collection.Children().empty()) return;
  auto& last = static_cast<TLnxDataElement&>(collection.NewMember());
  last.SetAttribute(kAttrDis, std::to_string(fullDistance));
  last.SetText(LegacyTimeToText(kPrefixResult, finalTime));
  result.AddChild(std::move(splits));
}

int TVntLnxConvWASAbstract::YearOfBirth(std::string_view startNumber) const {
  // The start number begins with the last two digits of the year of birth. The century is the
  // latest that does not put the birth after the swim.
  const int twoDigits = qb::DigitsValue(startNumber.substr(0, 2));
  // A negative value means the first two characters are not digits. The size check also rejects a
  // start number shorter than two characters.
  if (twoDigits < 0 || startNumber.size() < 2) return 0;
  qb::TDateTime date = GetDate(kFieldDate);
  // With start number "07…" in a 2015 meet, 2007 ≤ 2015 gives 2007; with "98…", 2098 is later, so
  // 1998. Without a date the year is always 19xx.
  if (date != 0 && 2000 + twoDigits <= qb::DecodeDate(date).year) return 2000 + twoDigits;
  return 1900 + twoDigits;
}

}  // namespace was

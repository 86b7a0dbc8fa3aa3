/*
 * Converts a read SDIF file into the legacy meet tree. ConvertRead checks the file code, opens one
 * competition and walks the team index; ConvertClub hands each record between one C1 and the next
 * to the D0, D3, E0, F0 or G0 handler. The handlers share walk state (current person, relay,
 * entry, per-round results, leg offsets and split sums), so a D3, F0 or G0 attaches to the swim
 * read before it. Events are made once per key and held in day-and-course period drafts until
 * FinishPeriods moves them into the competition and LinkRounds ties finals to prelims.
 */
#include "import/sdif/vnt_lenex_converter_sdif.h"

#include <algorithm>

#include "base/qb_strings.h"
#include "frame/language/language_manager.h"
#include "import/framework/lnx_legacy_values.h"
#include "import/framework/open_converted.h"
#include "import/sdif/sdif_codes.h"
#include "swim/qbsw_language.h"

namespace sdif {

using namespace legacy;

namespace {

// Indexed by round: 0 prelim (typed TIM until a final of the same key appears), 1 swim-off, 2
// final.
constexpr std::string_view kRoundTypes[] = {"TIM", "SOF", "FIN"};
// Indexed by the result of GenderIndex, to compare with an event's stored sex.
constexpr std::string_view kGenderLetters[] = {"M", "F", "X"};
constexpr int kMixed = 2;

// 0 men, 1 women, 2 mixed; -1 for a sex the swim codes do not know.
int GenderIndex(const std::string& sex) { return qbsw::TQbSwLanguage::Instance().GenderFromText(sex) - 1; }

// The integer part of the date, so all swims of one day share a period key.
int Day(qb::TDateTime date) { return static_cast<int>(date); }

std::string DateKey(qb::TDateTime date) { return DateToText(date); }

// The status code of a time field's text: "DQ", "DNF", "DNS" (for "SCR" and "NS"); else empty.
std::string StatusOfText(const std::string& text) {
  if (text == "DQ" || text == "DNF") return text;
  if (text == "SCR" || text == "NS") return "DNS";
  return {};
}

// The sum of two packed times (tenths x 1000 + hundredths x 10).
std::int64_t AddLegacyTimes(std::int64_t a, std::int64_t b) {
  // Both values go to plain hundredths, are added and are packed again: 5030 gives 5 x 10 + 3 =
  // 53, and 53 + 53 = 106 packs to 10 x 1000 + 6 x 10 = 10060.
  const auto hundredths = [](std::int64_t v) { return v / 1000 * 10 + v % 1000 / 10; };
  const std::int64_t sum = hundredths(a) + hundredths(b);
  return sum / 10 * 1000 + sum % 10 * 10;
}

}  // namespace

void TVntLenexConverterSDIF::Convert(const std::string& file) {
  // A file that cannot be read leaves only the reader's error message and no document.
  if (!reader_.Read(file, encoding_)) {
    Document().AddMessage(reader_.Error(), 0, false);
    return;
  }
  ConvertRead();
}

void TVntLenexConverterSDIF::ConvertText(std::string_view bytes) {
  // ReadText has no failure result; a non-SDIF text reaches ConvertRead with file code 0.
  reader_.ReadText(bytes, encoding_);
  ConvertRead();
}

void TVntLenexConverterSDIF::ConvertRead() {
  // Ids and event keys start again on each conversion.
  lastId_ = 0;
  events_.clear();
  periods_.clear();
  const int fileCode = reader_.FileCode();
  // Codes 0 and -3 each get their own message, and the conversion stops before any document is
  // started.
  if (fileCode == 0 || fileCode == -3) {
    Document().AddMessage(frame::Language().GetText(fileCode == 0 ? 'S' : 'C', fileCode == 0 ? 49 : 118), 0, false);
    return;
  }
  StartDocument(reader_.SoftwareName(), reader_.SoftwareVersion(), reader_.SourceVersion());
  competition_ = &AddCompetition(reader_.MeetName(), reader_.MeetCourse());
  competition_->SetData(kPlace, reader_.MeetCity());
  competition_->SetData(kNation, reader_.MeetCountry());
  // The meet's year is what AgeCodeBounds turns age codes into birth-year bounds against.
  meetYear_ = qb::DecodeDate(reader_.MeetStart()).year;
  // The teams' records follow each other: the record a team starts at tells how far the work is.
  Progress().SetTotal(reader_.File().Count());
  for (const TSDifClubIndexEntry& club : reader_.ClubIndex()) {
    Progress().Report(club.record);
    ConvertClub(club);
  }
  // Periods and round links are made only after every team, since any team's swims may add events.
  FinishPeriods();
  LinkRounds();
}

void TVntLenexConverterSDIF::ConvertClub(const TSDifClubIndexEntry& entry) {
  // The lookup maps are per team, so the same swimmer under two teams becomes two persons.
  personsByKey_.clear();
  relaysByKey_.clear();
  const TSDifRecord& team = reader_.File().Record(entry.record);
  TLnxObject& club = Clubs()->NewObject();
  club.SetData(kName, team.Text(18, 30));
  club.SetData(kNation, team.Text(140, 3));
  club.SetData(kLsc, team.Text(12, 2));
  club.SetData(kCode, qb::Trim(entry.code));
  auto& contact = static_cast<TLnxAbstractObject&>(*club.AddChild(NewNode(kContact)));
  contact.SetData(kName, team.Text(64, 22));
  contact.SetData(kStreet, team.Text(86, 22));
  contact.SetData(kPlace, team.Text(108, 20));
  contact.SetData(kState, team.Text(128, 2));
  contact.SetData(kZip, team.Text(130, 10));
  persons_ = static_cast<TLnxCollection*>(club.AddChild(NewNode(kPersons)));
  relays_ = static_cast<TLnxCollection*>(club.AddChild(NewNode(kRelays)));

  // The walk state is reset so that a D3, F0 or G0 at the start of this team cannot attach to the
  // previous team's swimmer or relay.
  person_ = relay_ = entry_ = nullptr;
  results_.fill(nullptr);
  offsets_.fill(0);
  legDistance_ = 0;
  legCount_ = 0;
  numberedLegs_ = false;
  // The walk ends at the next C1 or the end of the file; other record codes are skipped.
  for (int n = entry.record + 1; n < reader_.File().Count(); ++n) {
    const TSDifRecord& record = reader_.File().Record(n);
    const std::string_view code = record.Raw(1, 2);
    if (code == "C1") break;
    if (code == "D0")
      OnIndividual(record);
    else if (code == "D3")
      OnIndividualInfo(record);
    else if (code == "E0")
      OnRelay(record);
    else if (code == "F0")
      OnRelaySwimmer(record);
    else if (code == "G0")
      OnSplits(record);
  }
}

void TVntLenexConverterSDIF::StartSwim() {
  // Only the per-swim state is cleared; callers set person_, relay_ and the leg data themselves.
  entry_ = nullptr;
  results_.fill(nullptr);
  offsets_.fill(0);
  splitSums_.fill(0);
}

qb::TDateTime TVntLenexConverterSDIF::SwimDate(const TSDifRecord& record, int column) const {
  const qb::TDateTime start = reader_.MeetStart();
  // The max keeps clamp's range valid when the end date lies before the start; a blank swim date
  // reads as 0 and is clamped to the meet start.
  const qb::TDateTime end = std::max(start, reader_.MeetEnd());
  return std::clamp(record.Date(column), start, end);
}

TLnxObject& TVntLenexConverterSDIF::Append(TLnxAbstractObject& owner, TLnxKind collection) {
  return static_cast<TLnxCollection&>(owner.GetOrCreateObject(collection)).NewObject();
}

// Column layouts of the swims: prelim, swim-off, final.
const TVntLenexConverterSDIF::TSwimColumns TVntLenexConverterSDIF::kIndividualColumns = {
    {98, 107, 116}, {133, 0, 136}, {125, 0, 129}, {127, 0, 131}, 89, 97, false};
// Same field order as the individual layout, every column 43 lower; anyText makes any text in a
// relay time field count as a swim.
const TVntLenexConverterSDIF::TSwimColumns TVntLenexConverterSDIF::kRelayColumns = {
    {55, 64, 73}, {90, 0, 93}, {82, 0, 86}, {84, 0, 88}, 46, 54, true};

void TVntLenexConverterSDIF::OnIndividual(const TSDifRecord& record) {
  // D0 columns: name 12, sex 66, registration 40, birth date 56.
  TLnxObject& person = PersonLookup(record, 12, 66, 40, 56);
  person_ = &person;
  relay_ = nullptr;
  StartSwim();
  // Individual swims carry no total age (0); the gender comes from the person as stored.
  TSwim swim{&record,
             &kIndividualColumns,
             &person,
             GenderIndex(person.GetData(kSex)),
             std::string(record.Raw(68, 5)),
             record.Integer(73, 3),
             std::string(record.Raw(77, 4)),
             0,
             SwimDate(record, 81)};
  ConvertSwim(swim);
}

void TVntLenexConverterSDIF::OnIndividualInfo(const TSDifRecord& record) {
  const std::string license = record.Text(3, 14);
  if (person_ && !license.empty()) person_->SetData(kLicense, license);
}

void TVntLenexConverterSDIF::OnRelay(const TSDifRecord& record) {
  TLnxObject& relay = RelayLookup(record);
  relay_ = &relay;
  person_ = nullptr;
  StartSwim();
  const char strokeCode = record.Raw(26, 1).front();
  // With stroke codes 6 and 7 the legs are unnumbered: F0 orders are taken as written and each G0
  // moves the split distance on by one leg.
  numberedLegs_ = strokeCode != '6' && strokeCode != '7';
  // Four legs: a 400 relay gives legs of 100.
  legDistance_ = record.Integer(22, 4) / 4;
  // The stroke of the style text is 7 for stroke codes 5 and 7, else 6.
  TSwim swim{&record,
             &kRelayColumns,
             &relay,
             GenderIndex(relay.GetData(kSex)),
             std::string(record.Raw(22, 4)) + (strokeCode == '5' || strokeCode == '7' ? '7' : '6'),
             record.Integer(27, 3),
             std::string(record.Raw(31, 4)),
             record.Integer(35, 3),
             SwimDate(record, 38)};
  const auto style = SwimStyleOfText(swim.distanceAndStroke);
  // An unknown style gives 0 legs, so the "000" fallback in OnRelaySwimmer places no swimmer.
  legCount_ = style ? style->GetRelayCount() : 0;
  // Without results the F0 records go to the entry made by ConvertSwim, with leg counting from 0.
  if (ConvertSwim(swim)) return;
  entry_->GetOrCreateObject(kPositions);
  legCounter_ = 0;
}

bool TVntLenexConverterSDIF::ConvertSwim(const TSwim& swim) {
  const TSDifRecord& record = *swim.record;
  const TSwimColumns& columns = *swim.columns;
  bool swum = false;
  for (int round = 0; round < kRounds; ++round) {
    const int column = columns.time[round];
    const std::string text = record.Text(column, 8);
    // An individual round is skipped when it has neither a positive time nor a status word; a
    // relay round only when its time field is blank.
    if (columns.anyText ? text.empty() : record.SwimTime(column) <= 0 && StatusOfText(text).empty()) continue;
    swum = true;
    AddResult(swim, round);
  }
  // A swum record makes no entry of its own, even with a seed time.
  if (swum) return true;
  // An unswum entry is filed under the meet's course letter and start date, as round 0.
  TLnxObject* event = EventLookup(swim.gender, swim.eventNumber, reader_.MeetCourseLetter(), swim.distanceAndStroke,
                                  reader_.MeetStart(), 0);
  entry_ = &AddEntry(swim, event);
  SetCourse(entry_->GetOrCreateObject(kMeetInfo), CourseOfLetter(record.Raw(columns.seedCourse, 1).front()));
  return false;
}

void TVntLenexConverterSDIF::AddResult(const TSwim& swim, int round) {
  const TSDifRecord& record = *swim.record;
  const TSwimColumns& columns = *swim.columns;
  TLnxObject& result = Append(*swim.owner, kResults);
  results_[round] = &result;
  const int timeColumn = columns.time[round];
  // The course letter is the column right after the 8-column time; each round has its own event
  // key.
  TLnxObject* event = EventLookup(swim.gender, swim.eventNumber, record.Raw(timeColumn + 8, 1).front(),
                                  swim.distanceAndStroke, swim.date, round);
  // With an unknown style the result stays in the owner's list without an event id.
  if (!event) return;
  result.SetDataInt(kEid, event->Id());
  result.SetDataInt(kCid, AgeGroupLookup(*event, swim.ageCode, swim.totalAge));
  const std::string status = StatusOfText(record.Text(timeColumn, 8));
  if (!status.empty())
    result.SetData(kCode, status);
  else
    SetSwimTime(result, kTime, kPrefixResult, record.SwimTime(timeColumn));
  // The swim-off has no place column and gets -1, as does any place below 1.
  const int place = columns.place[round] ? record.Integer(columns.place[round], 3) : -1;
  result.SetDataInt(kRank, place < 1 ? -1 : place);
  // The heat and lane of a result are kept on an entry of the same event.
  const int heat = columns.heat[round] ? record.Integer(columns.heat[round], 2) : 0;
  const int lane = columns.lane[round] ? record.Integer(columns.lane[round], 2) : 0;
  // Each round with a heat or lane gets its own entry, apart from entry_.
  if (heat <= 0 && lane <= 0) return;
  TLnxObject& entry = AddEntry(swim, event);
  if (heat > 0) entry.SetDataInt(kHeat, heat);
  if (lane > 0) entry.SetDataInt(kLane, lane);
}

TLnxObject& TVntLenexConverterSDIF::AddEntry(const TSwim& swim, TLnxObject* event) {
  TLnxObject& entry = Append(*swim.owner, kEntries);
  if (event) entry.SetDataInt(kEid, event->Id());
  // A missing or zero seed time leaves the entry without a time.
  const std::int64_t seed = swim.record->SwimTime(swim.columns->seed);
  if (seed > 0) SetSwimTime(entry, kTime, kPrefixEntry, seed);
  return entry;
}

void TVntLenexConverterSDIF::OnRelaySwimmer(const TSDifRecord& record) {
  // F0 columns: name 23, sex 76, registration 51, birth date 66.
  TLnxObject& person = PersonLookup(record, 23, 76, 51, 66);
  person_ = &person;
  // After an individual D0 relay_ is null, so the swimmer is recorded but placed in no relay.
  if (!relay_) return;
  bool placed = false;
  for (int round = 0; round < kRounds; ++round) {
    // Columns 77-79 hold one leg digit per round.
    const std::string_view column = record.Raw(77 + round, 1);
    int order = record.Integer(77 + round, 1);
    // Numbered legs count from 0 in the file: "0" to "3" become legs 1 to 4; a blank stays 0 and
    // is skipped.
    if (numberedLegs_ && !qb::TrimView(column).empty()) ++order;
    if (order <= 0) continue;
    // An unswum relay's swimmers go to its entry, a swum one's to that round's result.
    TLnxObject* owner = entry_ ? entry_ : results_[round];
    if (!owner) continue;
    TLnxObject& position = Append(*owner, kPositions);
    position.SetDataInt(kNum, order);
    position.SetDataInt(kPid, person.Id());
    placed = true;
    if (owner == entry_) legCounter_ = order;
    // The split distance of an unnumbered leg starts where the leg starts: order 3 with 100 legs
    // gives 200.
    if (!numberedLegs_) offsets_[round] = (order - 1) * legDistance_;
  }
  // An entry that names no legs ("000") takes its swimmers in the order given, one leg each.
  if (entry_ && !placed && record.Raw(77, 3) == "000" && legCounter_ < legCount_) {
    TLnxObject& position = Append(*entry_, kPositions);
    position.SetDataInt(kNum, ++legCounter_);
    position.SetDataInt(kPid, person.Id());
  }
}

void TVntLenexConverterSDIF::OnSplits(const TSDifRecord& record) {
  static constexpr std::string_view kRoundLetters = "PSF";
  // Column 144 names the round as P, S or F, giving index 0, 1 or 2; a round without a result is
  // skipped.
  const char letter = record.Raw(144, 1).front();
  const size_t round = kRoundLetters.find(letter);
  if (letter == ' ' || round == std::string_view::npos || !results_[round]) return;
  const char kind = record.Raw(63, 1).front();
  if (kind != 'C' && kind != ' ' && kind != 'I') return;
  auto& splits = static_cast<TLnxCollection&>(results_[round]->GetOrCreateObject(kSplits));
  // Each G0 holds up to ten splits; column 56 numbers the record, so the second record with
  // distance 50 gives splits at 550 to 1000.
  const int distance = record.Integer(59, 4);
  const int first = (std::max(record.Integer(56, 1), 1) - 1) * 10;
  for (int i = 1; i <= 10; ++i) {
    // Split i sits at column 56 + 8i, from 64 up to 136.
    std::int64_t time = record.SwimTime(56 + 8 * i);
    if (time <= 0) continue;
    // Interval splits add up to the time at the distance.
    if (kind == 'I') time = AddLegacyTimes(splitSums_[round], time);
    // The last time is kept across G0 records of the same round so interval sums carry on;
    // StartSwim resets it.
    splitSums_[round] = time;
    auto& split = static_cast<TLnxDataElement&>(splits.NewMember());
    // offsets_ shifts relay legs to their distance in the whole race.
    split.SetAttribute(kAttrDis, std::to_string(std::int64_t{distance} * (first + i) + offsets_[round]));
    split.SetText(LegacyTimeToText(kPrefixResult, time));
  }
  // The next record of a relay result carries the next leg (an individual swim has no legs).
  if (relay_ && !numberedLegs_) offsets_[round] += legDistance_;
}

TLnxObject& TVntLenexConverterSDIF::PersonLookup(const TSDifRecord& record, int nameColumn, int sexColumn, int idColumn,
                                                 int birthColumn) {
  const TPersonName name = SplitPersonName(record.Raw(nameColumn, 28));
  const std::string sex = record.Text(sexColumn, 1);
  const std::string registration = record.Text(idColumn, 12);
  qb::TDateTime birth = record.Date(birthColumn);
  int packed = 0;
  // With no birth date, the first six registration characters are read as MMDDYY: "031505" parses
  // to 31505, giving month 3, day 15, year 1905.
  if (birth == 0 && qb::TryParseInt(registration.substr(0, std::min<size_t>(6, registration.size())), packed) &&
      packed > 0 && registration.size() >= 6)
    birth = qb::EncodeDate(1900 + packed % 100, packed / 10000, packed / 100 % 100);
  // Commas, blanks and '=' are dropped from the key, so names differing only in those characters
  // with the same birth date and sex are one person.
  std::string key = DateKey(birth) + sex;
  for (char c : name.cleaned)
    if (c != ',' && c != ' ' && c != '=') key += c;
  if (auto found = personsByKey_.find(key); found != personsByKey_.end()) return *found->second;

  TLnxObject& person = persons_->NewObject();
  person.SetId(NextId());
  person.SetData(kName, name.last);
  person.SetData(kFName, name.first);
  person.SetData(kSex, sex);
  // Without a birth date there is no year of birth (not the 1899 of day 0).
  if (birth != 0) person.SetDataInt(kYob, qb::DecodeDate(birth).year);
  person.SetData(kLicense, registration);
  SetDate(person, kBirthDate, birth);
  // Every person gets both collections, even if empty.
  person.GetOrCreateObject(kResults);
  person.GetOrCreateObject(kEntries);
  personsByKey_.emplace(std::move(key), &person);
  return person;
}

TLnxObject& TVntLenexConverterSDIF::RelayLookup(const TSDifRecord& record) {
  const std::string letter = record.Text(12, 1);
  const std::string sex = record.Text(21, 1);
  const std::string ageCode(record.Raw(31, 4));
  const int totalAge = record.Integer(35, 3);
  // Relays of a team are told apart by sex, age code, total age and relay letter.
  std::string key = sex + ageCode + std::to_string(totalAge) + letter;
  if (auto found = relaysByKey_.find(key); found != relaysByKey_.end()) return *found->second;

  TLnxObject& relay = relays_->NewObject();
  relay.SetId(NextId());
  // Letter A gives 1, B 2; a blank letter reads the appended "A" and gives 1.
  relay.SetDataInt(kNum, static_cast<unsigned char>((letter + "A")[0]) - 64);
  relay.SetData(kSex, sex);
  const TBirthYearBounds bounds = AgeCodeBounds(ageCode, totalAge, meetYear_);
  // Open bounds add no category.
  if (!bounds.IsOpen()) {
    auto& cat = static_cast<TLnxAbstractObject&>(*relay.AddChild(NewNode(kCat)));
    cat.SetDataInt(kMax, bounds.max);
    cat.SetDataInt(kMin, bounds.min);
  }
  relay.GetOrCreateObject(kResults);
  relay.GetOrCreateObject(kEntries);
  relaysByKey_.emplace(std::move(key), &relay);
  return relay;
}

TLnxObject* TVntLenexConverterSDIF::EventLookup(int gender, int number, char course,
                                                const std::string& distanceAndStroke, qb::TDateTime date, int round) {
  const std::string courseText(1, course);
  // A numbered event's key has no gender, so both sexes share it; an unnumbered one is split by
  // gender. Round 2, course Y, number 5 gives "2X_Y-005-" followed by style and date.
  const std::string key = number != 0
                              ? qb::Format("%dX_%s-%.3d-%s-%s", round, courseText.c_str(), number,
                                           distanceAndStroke.c_str(), DateKey(date).c_str())
                              : qb::Format("%d_%d_%s-%.3d-%s-%s", round, gender < 0 ? kMixed : gender,
                                           courseText.c_str(), 0, distanceAndStroke.c_str(), DateKey(date).c_str());
  const auto style = SwimStyleOfText(distanceAndStroke);
  // An unknown style makes no event and returns null.
  if (!style) return nullptr;
  if (auto found = events_.find(key); found != events_.end()) {
    // A swimmer of unknown sex leaves the event as it is.
    if (gender >= 0 && found->second->GetData(kSex) != kGenderLetters[gender]) found->second->SetData(kSex, "X");
    return found->second;
  }
  auto event = std::make_unique<TLnxObject>(kEvent);
  event->SetId(NextId());
  event->SetDataInt(kNum, number);
  event->SetDataInt(kPeid, -1);
  SetSwimStyle(*event, gender < 0 ? kMixed : gender, *style);
  event->SetData(kType, kRoundTypes[round]);
  event->GetOrCreateObject(kCats);
  // A final turns the prelim of the same key, differing only in the leading round digit, into
  // "PRE".
  if (round == 2)
    if (auto prelim = events_.find("0" + key.substr(1)); prelim != events_.end()) prelim->second->SetData(kType, "PRE");
  TLnxObject* made = event.get();
  events_.emplace(key, made);
  // The map orders periods by day and then by course number.
  periods_[{Day(date), CourseOfLetter(course)}].events.push_back(std::move(event));
  return made;
}

int TVntLenexConverterSDIF::AgeGroupLookup(TLnxObject& event, std::string_view ageCode, int totalAge) {
  const TBirthYearBounds bounds = AgeCodeBounds(ageCode, totalAge, meetYear_);
  // A category with the same bounds is reused.
  for (TLnxAbstractObject* cat : MembersOf(&event, kCats))
    if (cat->GetDataInt(kMax) == bounds.max && cat->GetDataInt(kMin) == bounds.min) return IdOf(cat);
  TLnxObject& cat = Append(event, kCats);
  cat.SetId(NextId());
  cat.SetDataInt(kMax, bounds.max);
  cat.SetDataInt(kMin, bounds.min);
  return cat.Id();
}

void TVntLenexConverterSDIF::FinishPeriods() {
  // Periods in the order of their days, and by course within a day.
  auto& periods = static_cast<TLnxCollection&>(competition_->GetOrCreateObject(kPeriods));
  for (auto& [dayAndCourse, draft] : periods_) {
    TLnxObject& period = periods.NewObject();
    // The count after NewObject numbers periods from 1.
    period.SetDataInt(kNum, static_cast<int>(periods.Children().size()));
    SetDate(period, kDate, dayAndCourse.first);
    SetCourse(period, dayAndCourse.second);
    auto& events = period.GetOrCreateObject(kEvents);
    for (auto& event : draft.events) events.AddChild(std::move(event));
  }
  periods_.clear();
}

void TVntLenexConverterSDIF::LinkRounds() {
  for (auto& [key, event] : events_) {
    // Keys of finals begin with their round digit 2.
    if (key.front() != '2') continue;
    auto prelim = events_.find("0" + key.substr(1));
    // A final without a prelim is a timed final; else it points at the prelim's id.
    if (prelim == events_.end())
      event->SetData(kType, "TIM");
    else
      event->SetDataInt(kPeid, prelim->second->Id());
  }
}

TVntLenexConverterClass SdifConverterClass(qb::TTextEncoding encoding) {
  // Each converter made by this class reads with the captured encoding.
  return {TVntLenexConverterSDIF::kClassName, TVntLenexConverterSDIF::kFormatName,
          [encoding](TLenex& document) { return std::make_unique<TVntLenexConverterSDIF>(document, encoding); }};
}

lnx::TQbLenexPtr OpenSdif(const std::string& file, qb::TTextEncoding encoding, const qb::TReadProgress& progress) {
  const TVntLenexConverterClass converterClass = SdifConverterClass(encoding);
  return OpenConverted(file, &converterClass, progress);
}

}  // namespace sdif

// The lookups of TQbLenexReaderPCE3: events by round, clubs, athletes and relays by their keys.
#include "base/qb_strings.h"
#include "import/pce3/qb_lenex_reader_pce3.h"
#include "swim/qbsw_language.h"

namespace pce3 {

using lnx::TQbXmlElementPtr;

namespace {

// Gives the text that the element tree stores for a code of the given list; the tests below
// compare attributes with these texts and never with the numbers.
std::string_view Code(qbsw::TQbSwCodeList list, int code) { return qbsw::ExchangeCode(list, code); }

// An event matches only when it has a SWIMSTYLE and its relay count, distance and stroke text all
// equal the style's. The event's gender text must also match, except that a mixed style also
// matches an event with no gender attribute.
bool HasStyle(const lnx::IQbXmlElement& event, const TPce3Style& style) {
  const lnx::IQbXmlElement* swimStyle = event.FindChild(lnx::AtomOf("SWIMSTYLE"));
  if (!swimStyle || swimStyle->GetAsInteger("relaycount") != style.relayCount ||
      swimStyle->GetAsInteger("distance") != style.distance ||
      swimStyle->GetAttribute("stroke") != Code(qbsw::TQbSwCodeList::Stroke, style.stroke))
    return false;
  std::string gender = event.GetAttribute("gender");
  return gender == Code(qbsw::TQbSwCodeList::Gender, style.gender) ||
         (style.gender == qbsw::kGenderMixed && gender.empty());
}

// Club numbers and regions count only in the nations that number their clubs that way.
bool NumbersItsClubs(std::string_view nation) {
  // An empty nation counts as a numbering one, so keys without a nation keep their numbers.
  return nation.empty() || nation == "FRA" || nation == "BEL" || nation == "ITA";
}

// A region or club number of a key, trimmed; empty when it is 0, or a number elsewhere than in
// the nations above.
std::string KeyPart(std::string_view part, std::string_view nation) {
  // A part that parses as 0 is dropped in every nation, and a positive number is dropped outside
  // the numbering nations. Text that does not parse, and negative numbers, are kept as trimmed.
  std::string text = qb::Trim(part);
  int number = 0;
  if (qb::TryParseInt(text, number) && (number == 0 || (number > 0 && !NumbersItsClubs(nation)))) return {};
  return text;
}

}  // namespace

// One licence key can have several lines, so each key keeps all its lines in table order. For
// clubs and relays emplace keeps the first line of a repeated key. The maps hold pointers into
// tables_, so its lines must stay unchanged while the maps are used.
void TQbLenexReaderPCE3::IndexTables() {
  for (const std::string& line : tables_.Lines(kTableLicences))
    licenceLines_[std::string(Columns(line, 1, 19))].push_back(&line);
  for (const std::string& line : tables_.Lines(kTableClubs)) clubLines_.emplace(Columns(line, 1, 13), &line);
  for (const std::string& line : tables_.Lines(kTableRelays)) relayLines_.emplace(Columns(line, 1, 24), &line);
}

TQbXmlElementPtr TQbLenexReaderPCE3::RoundEvent(std::string_view line, std::string_view roundText) {
  std::optional<TPce3Style> style = StyleOfEventCode(Columns(line, 4, 5));
  if (!style) return nullptr;
  const int round = RoundOfLetter(Columns(roundText, 1, 1));
  TQbXmlElementPtr base, baseSession;
  // An event of the same style and the wanted round is returned at once. Otherwise base ends as
  // the last event of that style in session and event order, and baseSession as its session.
  for (const auto& session : Meet()->GetOrCreateChild("SESSIONS")->Children()) {
    for (const auto& event : session->GetOrCreateChild("EVENTS")->Children()) {
      if (!HasStyle(*event, *style)) continue;
      if (event->GetAttribute("round") == Code(qbsw::TQbSwCodeList::Round, round)) return event;
      base = event;
      baseSession = session;
    }
  }
  // No event of the style exists in any session, so nothing is linked and no round is marked as
  // preliminary.
  if (!base) {
    // A swim the programme does not list gets its event in a session of its own.
    return AddEvent(FindOrAddSession(course_, -1, 0), style->relayCount, -1, round, style->gender, style->stroke,
                    style->distance);
  }
  // Only a timed-final base is recorded, so a base that already has another round is not marked
  // again.
  if (base->GetAttribute("round") == Code(qbsw::TQbSwCodeList::Round, qbsw::kRoundTim))
    laterRoundEvents_.insert(base->GetAsInteger("eventid"));
  // The new round takes the base's number and session and points back to it through preveventid.
  TQbXmlElementPtr event = AddEvent(baseSession, style->relayCount, base->GetAsInteger("number"), round, style->gender,
                                    style->stroke, style->distance);
  event->SetAsInteger("preveventid", base->GetAsInteger("eventid"));
  lnx::IQbXmlElement* groups = base->FindChild(lnx::AtomOf("AGEGROUPS"));
  // Age groups are copied only when the base has more than one, and only their id, bounds and
  // name. A single group or none is not copied.
  if (groups && groups->Children().size() > 1) {
    TQbXmlElementPtr copies = event->GetOrCreateChild("AGEGROUPS");
    for (const auto& group : groups->Children()) {
      TQbXmlElementPtr copy = copies->AddNewChild("AGEGROUP");
      for (std::string_view name : {"agegroupid", "agemax", "agemin", "name"})
        copy->SetAttribute(name, group->GetAttribute(name));
    }
  }
  return event;
}

TQbXmlElementPtr TQbLenexReaderPCE3::Owner(std::string_view key, bool relay) {
  return relay ? Relay(key) : Athlete(key);
}

TQbXmlElementPtr TQbLenexReaderPCE3::Club(std::string_view clubKey) {
  const std::string_view nation = Columns(clubKey, 1, 3);
  const std::string region = KeyPart(Columns(clubKey, 5, 6), nation);
  const std::string number = KeyPart(Columns(clubKey, 7, 13), nation);
  auto line = clubLines_.find(clubKey);
  const std::string name =
      line != clubLines_.end() ? qb::Trim(Columns(*line->second, 14, 43)) : std::string(clubKey) + " ???";
  TQbXmlElementPtr club = FindOrAddClub(number, name);
  // Nation, region and type are set only on the first key that reaches this club, so later keys
  // that resolve to the same club change nothing.
  if (!club->HasAttribute("nation")) {
    club->SetAttribute("nation", nation);
    club->SetAttribute("region", region);
    // Keys of nothing but zeros after the nation stand for national teams, zeros after the
    // region for regional teams.
    if (Columns(clubKey, 4, 13) == "0000000000")
      club->SetAttribute("type", Code(qbsw::TQbSwCodeList::ClubType, 6));
    else if (Columns(clubKey, 7, 13) == "0000000")
      club->SetAttribute("type", Code(qbsw::TQbSwCodeList::ClubType, 4));
  }
  return club;
}

// Athletes are cached by the full key, so repeated keys give the same element. Only the first
// licence line of a key is read: name fields from columns 20-44 and 45-64, the gender letter from
// 65, the date from 66 on, and the nation from 74-76.
TQbXmlElementPtr TQbLenexReaderPCE3::Athlete(std::string_view key) {
  auto known = athletes_.find(key);
  if (known != athletes_.end()) return known->second;
  TQbXmlElementPtr club = Club(Columns(key, 1, 13));
  TQbXmlElementPtr athlete;
  auto lines = licenceLines_.find(key);
  if (lines != licenceLines_.end()) {
    const std::string& line = *lines->second.front();
    athlete = AddAthlete(club, qb::Trim(Columns(line, 20, 44)), qb::Trim(Columns(line, 45, 64)), DateAt(line, 66),
                         qbsw::TQbSwLanguage::Instance().GenderFromText(qb::Trim(Columns(line, 65, 65))));
    athlete->SetAttribute("nation", qb::Trim(Columns(line, 74, 76)));
  } else {
    athlete = AddAthlete(club, std::string(key) + " ???", "", 0, qbsw::kGenderMale);
  }
  athlete->SetAttribute("license", key);
  athletes_.emplace(key, athlete);
  return athlete;
}

// Relays are not cached in a map. They are found again by their team columns 14-19 among the RELAY
// children of the club.
TQbXmlElementPtr TQbLenexReaderPCE3::Relay(std::string_view key) {
  TQbXmlElementPtr club = Club(Columns(key, 1, 13));
  const std::string_view team = Columns(key, 14, 19);
  TQbXmlElementPtr relays = club->GetOrCreateChild("RELAYS");
  for (const auto& relay : relays->Children())
    if (relay->GetAttribute("license") == team) return relay;
  // The relay's gender is the one all its licence lines share.
  int gender = -1;
  auto lines = licenceLines_.find(key);
  if (lines != licenceLines_.end())
    for (const std::string* line : lines->second) {
      int own = qbsw::TQbSwLanguage::Instance().GenderFromText(qb::Trim(Columns(*line, 65, 65)));
      // The first line sets the gender, and any line that differs makes it mixed for good. For
      // example, female and female gives female, but female then male gives mixed.
      gender = gender == -1 || gender == own ? own : qbsw::kGenderMixed;
    }
  TQbXmlElementPtr relay = relays->AddNewChild("RELAY");
  relay->SetAttribute("license", team);
  relay->SetAsInteger("number", 1);
  // With no licence lines the gender is still -1 and is written as mixed. Each new relay is number
  // 1.
  relay->SetAttribute("gender", Code(qbsw::TQbSwCodeList::Gender, gender > 0 ? gender : qbsw::kGenderMixed));
  return relay;
}

}  // namespace pce3

/*
 * Presents the CLUB, PERSON, RELAY and TEAM nodes of the legacy meet tree through the
 * meet-document participant interfaces. Each view wraps one node together with the shared document
 * pointer, reads its fields through Data and DataInt, and builds views of child nodes afresh on
 * every call from MembersOf lists. A nation is taken from the node itself, then from the enclosing
 * COMPETITION, then from a three-letter code or name, and athletes without a NATION fall back to
 * their club's. Entry and result lists are delegated to OwnEntries and OwnResults, and club
 * counters go through one stats object that is built on first use.
 */
#include "import/view/lnx_view_club.h"

#include "base/qb_strings.h"
#include "import/framework/lnx_legacy_values.h"
#include "import/view/lnx_view_entry.h"
#include "import/view/lnx_view_event.h"
#include "import/view/lnx_view_meet.h"
#include "lenex/entities/lnx_club.h"
#include "lenex/entities/lnx_collection.h"
#include "lenex/entities/lnx_participants.h"
#include "swim/qbsw_date_text.h"
#include "swim/qbsw_language.h"
#include "swim/qbsw_legacy_texts.h"
#include "swim/qbsw_person.h"
#include "swim/qbsw_unicode.h"

namespace lnxview {

using namespace legacy;
using lnx::SortByKey;

namespace {

// The shared language instance; it supplies the date names and gender names used in the formatted
// texts below.
const qbsw::TQbSwLanguage& Texts() { return qbsw::TQbSwLanguage::Instance(); }

// Wraps each node in a new View that shares the document, in tree order, with no sorting or
// filtering; an empty node list gives an empty collection.
template <class View, class Intf>
std::shared_ptr<const lnx::TQbItemCollectionNew<Intf>> ViewsOf(const std::vector<TLnxAbstractObject*>& nodes,
                                                               const TLenexPtr& document) {
  auto collection = std::make_shared<lnx::TQbItemCollectionNew<Intf>>();
  for (TLnxAbstractObject* node : nodes) collection->Add(std::make_shared<View>(node, document));
  return collection;
}

}  // namespace

// Example: a club with no NATION under a COMPETITION with NATION "GER" takes "GER"; with neither,
// a CODE "SUI" wins over the name, while a four-letter CODE falls through to a three-letter NAME.
// The chosen text goes through NationOf, even when it is still empty.
std::string ClubNationOf(const TLnxAbstractObject& club) {
  std::string nation = club.GetData(kNation);
  // Ancestor may find no COMPETITION above the club; the nation then stays empty and the code and
  // name are tried.
  if (nation.empty())
    if (TLnxAbstractObject* competition = club.Ancestor(kCompetition)) nation = competition->GetData(kNation);
  if (nation.empty()) {
    std::string code = club.GetData(kCode), name = club.GetData(kName);
    // size() counts bytes, so only a code or name of exactly three bytes qualifies.
    if (code.size() == 3)
      nation = code;
    else if (name.size() == 3)
      nation = name;
  }
  return NationOf(nation);
}

// TYPE decides first and is matched by case-insensitive prefix, so "National team" and "REGIONAL"
// both match. Without such a TYPE, a club counts as a national team only when its code equals its
// derived nation.
int TLnxClub::GetClubType() const {
  std::string type = Data(kType);
  if (qbsw::StartsWithAnyCase(type, "NATION")) return lnx::kClubTypeNationalTeam;
  if (qbsw::StartsWithAnyCase(type, "REGION")) return lnx::kClubTypeRegionalTeam;
  // A club without code is no national team (nation "" would equal code "").
  std::string code = GetCode();
  return !code.empty() && GetNation() == code ? lnx::kClubTypeNationalTeam : 0;
}

std::string TLnxClub::GetNation() const { return ClubNationOf(Object()); }

// Joins nation, region and code with dots, skipping empty parts and any part that equals, ignoring
// case, the part kept just before it. Example: "GER", "", "ger" gives "GER"; "GER", "BY", "SVW"
// gives "GER.BY.SVW". Only the previous kept part is compared, so "GER", "BY", "GER" gives
// "GER.BY.GER".
std::string TLnxClub::GetStatsKey() const {
  std::string key, last;
  for (const std::string& part : {GetNation(), GetRegion(), GetCode()}) {
    if (part.empty() || qbsw::EqualsAnyCase(part, last)) continue;
    if (!key.empty()) key += ".";
    key += part;
    last = part;
  }
  return key;
}

std::shared_ptr<const lnx::IQbLenexContact> TLnxClub::GetContact() const { return ContactOf(Object(), Document()); }

// Example: name "SV Nord" with key "GER.BY" gives "SV Nord (GER.BY)"; an empty key leaves the
// plain name.
std::string TLnxClub::GetStatsName() const {
  std::string key = GetStatsKey();
  return key.empty() ? GetName() : GetName() + " (" + key + ")";
}

std::string TLnxClub::GetNameEn() const { return qbsw::PlainLetters(GetName()); }

// One view per member of the club's PERSONS list. Sort keys are the case-folded full name, or the
// gender followed by the folded name; any other sortOrder keeps tree order.
std::shared_ptr<const lnx::IQbLenexAthletes> TLnxClub::GetAthletes(int sortOrder) const {
  std::vector<std::shared_ptr<const lnx::IQbLenexAthlete>> athletes;
  for (TLnxAbstractObject* person : MembersOf(&Object(), kPersons)) athletes.push_back(Make<TLnxAthlete>(person));
  if (sortOrder == lnx::kAthletesByName)
    SortByKey(athletes, [](const auto& a) { return qbsw::FoldCase(a->GetFullName()); });
  else if (sortOrder == lnx::kAthletesByGenderAndName)
    SortByKey(athletes, [](const auto& a) { return std::make_pair(a->GetGender(), qbsw::FoldCase(a->GetFullName())); });
  return std::make_shared<lnx::IQbLenexAthletes>(std::move(athletes));
}

// The legacy club carries no officials, so every call answers a new empty list.
std::shared_ptr<const lnx::IQbLenexOfficials> TLnxClub::GetOfficials() const {
  return std::make_shared<lnx::IQbLenexOfficials>();
}

// The club's relays own these entries; OwnEntries drops those outside the round set and sorts the
// rest.
std::shared_ptr<const lnx::IQbLenexEntries> TLnxClub::GetRelayEntries(int sortOrder, lnx::TQbRoundSet rounds) const {
  return OwnEntries(MembersOf(&Object(), kRelays), sortOrder, rounds, Document());
}

std::shared_ptr<const lnx::IQbLenexRelays> TLnxClub::GetRelays() const {
  return ViewsOf<TLnxRelay, lnx::IQbLenexRelay>(MembersOf(&Object(), kRelays), Document());
}

std::shared_ptr<const lnx::IQbLenexTeams> TLnxClub::GetTeams() const {
  return ViewsOf<TLnxTeam, lnx::IQbLenexTeam>(MembersOf(&Object(), kTeams), Document());
}

// The stats object is created on the first counter request and then kept in the mutable field, so
// every later counter call from a const method reuses it.
const lnx::IQbLenexClubStats& TLnxClub::Stats() const {
  if (!stats_) stats_ = std::make_shared<lnx::TLnxClubStats>(*this);
  return *stats_;
}

int TLnxClub::GetAthleteCount(lnx::TQbGenderSet genders) const { return Stats().GetAthleteCount(genders); }

int TLnxClub::GetStartCount(lnx::TQbGenderSet genders, bool relay) const {
  return Stats().GetStartCount(genders, relay);
}

// BIRTHDATE wins; otherwise YOB inside 1850..2050 gives 1 January of that year, so YOB 1987 gives
// 1987-01-01, while YOB 0 or 87 gives 0, which the callers here treat as no birthdate.
qb::TDateTime TLnxAthlete::GetBirthdate() const {
  qb::TDateTime birth = legacy::GetDate(Object(), kBirthDate);
  if (birth != 0) return birth;
  int year = DataInt(kYob);
  return year >= 1850 && year <= 2050 ? qb::EncodeDate(year, 1, 1) : 0;
}

// Example: FNAME "?" and NAME "van Dyke Anna" split at the last blank into first "Anna" and last
// "van Dyke". A NAME without a blank leaves both names as read, so the first name can stay "?".
std::pair<std::string, std::string> TLnxAthlete::Names() const {
  std::string first = qb::Trim(Data(kFName)), last = qb::Trim(Data(kName));
  if (first.empty() || first == "?") {
    size_t blank = last.find_last_of(' ');
    if (blank != std::string::npos) return {last.substr(blank + 1), qb::Trim(last.substr(0, blank))};
  }
  return {first, last};
}

std::string TLnxAthlete::GetFirstName() const { return Names().first; }

std::string TLnxAthlete::GetLastName() const { return Names().second; }

std::string TLnxAthlete::GetClubNation() const {
  // The club is looked up with Up(2, kClub); when that finds none, the club nation is empty.
  TLnxAbstractObject* club = Up(2, kClub);
  return club ? ClubNationOf(*club) : std::string();
}

std::string TLnxAthlete::GetNation() const {
  std::string nation = Data(kNation);
  return nation.empty() ? GetClubNation() : NationOf(nation);
}

// Outside a competition the age is taken at the current time with age-date type 0; otherwise a
// temporary meet view supplies the meet's age-date type and age date.
int TLnxAthlete::GetAge() const {
  TLnxAbstractObject* competition = Competition();
  if (!competition) return qbsw::AgeAtDate(0, qb::Now(), GetBirthdate());
  TLnxMeet meet(competition, Document());
  return qbsw::AgeAtDate(meet.GetAgeDateType(), meet.GetAgeDate(), GetBirthdate());
}

std::shared_ptr<const lnx::IQbLenexClub> TLnxAthlete::GetClub() const { return Make<TLnxClub>(Up(2, kClub)); }

std::shared_ptr<const lnx::IQbLenexEntries> TLnxAthlete::GetEntries(int sortOrder, lnx::TQbRoundSet rounds) const {
  return OwnEntries({&Object()}, sortOrder, rounds, Document());
}

std::string TLnxAthlete::GetFirstNameEn() const { return qbsw::PlainLetters(GetFirstName()); }

std::string TLnxAthlete::GetFullName() const {
  auto [first, last] = Names();
  return qbsw::FormatPersonName(first, "", GetNamePrefix(), last, lnx::kPersonNameFlags);
}

// Appends the birthdate as day, month name and four-digit year, with month names from the language
// texts; a birthdate of 0 leaves the bare name.
std::string TLnxAthlete::GetFullNameWithBirthdate() const {
  std::string name = GetFullName();
  qb::TDateTime birth = GetBirthdate();
  if (birth == 0) return name;
  return name + ", " + qbsw::FormatDate(birth, "d mmm yyyy", Texts().DateNames());
}

std::string TLnxAthlete::GetLastNameEn() const { return qbsw::PlainLetters(GetLastName()); }

std::shared_ptr<const lnx::IQbLenexResults> TLnxAthlete::GetResults(int sortOrder, lnx::TQbRoundSet rounds) const {
  return OwnResults(Object(), sortOrder, rounds, Document());
}

// Age text, range and total-age flag all come from the relay's CAT child; without one the text is
// empty, the range is (0, 0) and HasTotalAge is false.
std::string TLnxRelay::GetAgeText() const {
  TLnxAbstractObject* cat = Object().FindObject(kCat);
  return cat ? TLnxAgeGroup(cat, Document()).GetDisplayName(lnx::kAgeGroupNameOnly) : std::string();
}

qbsw::TQbSwAgeRange TLnxRelay::GetAgeRange() const {
  TLnxAbstractObject* cat = Object().FindObject(kCat);
  return cat ? TLnxAgeGroup(cat, Document()).GetRange() : qbsw::TQbSwAgeRange(0, 0);
}

bool TLnxRelay::HasTotalAge() const {
  TLnxAbstractObject* cat = Object().FindObject(kCat);
  return cat && TLnxAgeGroup(cat, Document()).GetRange().IsTotalRange();
}

std::shared_ptr<const lnx::IQbLenexEntries> TLnxRelay::GetEntries(int sortOrder, lnx::TQbRoundSet rounds) const {
  return OwnEntries({&Object()}, sortOrder, rounds, Document());
}

std::shared_ptr<const lnx::IQbLenexResults> TLnxRelay::GetResults(int sortOrder, lnx::TQbRoundSet rounds) const {
  return OwnResults(Object(), sortOrder, rounds, Document());
}

// A relay without NAME is named by TeamText from its number; with withGender set, ", " and the
// gender name are appended.
std::string TLnxRelay::GetName(bool withGender) const {
  std::string name = Data(kName);
  if (name.empty()) name = qbsw::TeamText(GetNumber(), -1);
  if (withGender) name += ", " + Texts().GenderName(GetGender());
  return name;
}

// The athlete is searched by PID across the whole competition, not only within the team's club.
std::shared_ptr<const lnx::IQbLenexAthlete> TLnxTeamAthlete::GetAthlete() const {
  return Make<TLnxAthlete>(FindPersonNode(Competition(), GetAthleteId()));
}

std::shared_ptr<const lnx::IQbLenexResult> TLnxTeamAthlete::GetTeamResult() const {
  auto athlete = GetAthlete();
  if (!athlete) return nullptr;
  // Example: gender 2 and team number 3 give 10 * (100 + 3) = 1030; gender 1 and number 5 give 50.
  // The athlete's results in all rounds (set 0) are scanned, and the first whose event has that id
  // is returned, or null when none has.
  int eventId = 10 * ((athlete->GetGender() - 1) * 100 + GetNumber());
  auto results = athlete->GetResults(lnx::kEntriesByEventNumber, 0);
  for (const auto& result : *results) {
    auto event = result->GetEvent();
    if (event && event->GetId() == eventId) return result;
  }
  return nullptr;
}

// One view per member of the TEAM's ENTRIES list, in tree order.
std::shared_ptr<const lnx::IQbLenexTeamAthletes> TLnxTeam::GetTeamAthletes() const {
  return ViewsOf<TLnxTeamAthlete, lnx::IQbLenexTeamAthlete>(MembersOf(&Object(), kEntries), Document());
}

}  // namespace lnxview

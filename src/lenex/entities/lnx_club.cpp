/*
 * Wraps a CLUB element of a LENEX document: its type, code, nation, names and stats key are read
 * from attributes with fallbacks, and its athletes, officials, relays and teams are wrapped on
 * each call. TLnxClubStats counts a club's athletes and starts per gender. GetStats builds it on
 * first use and keeps it in stats_, and GetAthleteCount, GetStartCount and GetStatsName all answer
 * through it. A start is one distinct event per athlete or relay, taken from its results and
 * entries in the two rounds of kStatsRounds.
 */
#include "lenex/entities/lnx_club.h"

#include <set>
#include <tuple>

#include "lenex/entities/lnx_collection.h"
#include "lenex/entities/lnx_entry.h"
#include "lenex/entities/lnx_participants.h"
#include "lenex/entities/lnx_relay.h"
#include "lenex/model/qb_lenex_entry_intf.h"
#include "lenex/model/qb_lenex_event_intf.h"
#include "swim/qbsw_codes.h"
#include "swim/qbsw_person.h"
#include "swim/qbsw_unicode.h"

namespace lnx {

// An explicit "type" wins; any other value, including an empty one, falls through to the
// code-and-nation test below.
int TLnxClub::GetClubType() const {
  std::string type = Attr("type");
  if (type == "NATIONALTEAM") return kClubTypeNationalTeam;
  if (type == "REGIONALTEAM") return kClubTypeRegionalTeam;
  // A club without code and nation is no national team.
  std::string code = GetCode();
  // GetNation falls back to a three-letter code, so a club coded "GER" with no nation on it or on
  // its meet counts as a national team when NormalizeNationCode gives that code back unchanged.
  return !code.empty() && GetNation() == code ? kClubTypeNationalTeam : kClubTypeClub;
}

std::string TLnxClub::GetCode() const {
  std::string code = Attr("code");
  // A code of "0" is read as no code, so it can neither make a national team nor enter the stats
  // key.
  return code == "0" ? std::string() : code;
}

std::string TLnxClub::GetNation() const {
  // Read twice for every athlete that is saved: through views, no text is copied on the way.
  std::string_view nation = View<"nation">();
  // Declared outside the branch so the meet element stays held while `nation` views its attribute
  // text.
  TQbXmlElementPtr meet;
  if (nation.empty()) {
    meet = Up(2);
    if (meet && meet->NameIs(FixedAtom<"MEET">())) nation = meet->AttributeView(FixedAtom<"nation">());
  }
  // Order of sources: the club's own "nation", then the MEET two levels up (CLUBS sits between),
  // then a three-letter code, then a three-letter name; otherwise empty.
  if (!nation.empty()) return qbsw::NormalizeNationCode(nation);
  std::string code = GetCode();
  std::string name = GetName();
  if (code.size() == 3) return qbsw::NormalizeNationCode(code);
  if (name.size() == 3) return qbsw::NormalizeNationCode(name);
  return {};
}

std::string TLnxClub::GetStatsKey() const {
  // Parts are joined with dots, skipping empty ones and one equal to the part just added. Nation
  // "GER", region "", code "GER" gives "GER"; nation "GER", region "BY", code "123" gives
  // "GER.BY.123".
  std::string key, previous;
  for (const std::string& part : {GetNation(), GetRegion(), GetCode()}) {
    if (part.empty() || part == previous) continue;
    if (!key.empty()) key += ".";
    key += part;
    previous = part;
  }
  return key;
}

std::shared_ptr<const IQbLenexContact> TLnxClub::GetContact() const { return ContactOf(Element(), Index()); }

std::string TLnxClub::GetStatsName() const { return GetStats()->GetDisplayName(); }

std::string TLnxClub::GetNameEn() const {
  std::string en = Attr("name.en");
  return en.empty() ? qbsw::PlainLetters(GetName()) : en;
}

std::string TLnxClub::GetShortName() const {
  std::string shortName = Attr("shortname");
  return shortName.empty() ? GetName() : shortName;
}

std::string TLnxClub::GetShortNameEn() const {
  // The English short name the file gives, else the short name in plain letters (a "shortname"
  // in other letters must not reach where plain letters are asked for).
  std::string en = Attr("shortname.en");
  return en.empty() ? qbsw::PlainLetters(GetShortName()) : en;
}

std::shared_ptr<const IQbLenexAthletes> TLnxClub::GetAthletes(int sortOrder) const {
  std::vector<std::shared_ptr<const IQbLenexAthlete>> athletes;
  static const TQbAtom listAtom = AtomOf("ATHLETES"), athleteAtom = AtomOf("ATHLETE");
  if (const IQbXmlElement* list = Element().FindChild(listAtom)) {
    // A club's athletes live and go together: one block holds them all (reserved up front, so
    // the athletes never move).
    auto block = std::make_shared<std::vector<TLnxAthlete>>();
    // Reserving the full child count before emplacing keeps every TLnxAthlete at a fixed address,
    // which the element pointers paired with `block` rely on.
    block->reserve(list->Children().size());
    athletes.reserve(list->Children().size());
    for (const auto& a : list->Children())
      if (a->NameIs(athleteAtom)) athletes.emplace_back(block, &block->emplace_back(a, Index()));
  }
  // Any other sortOrder keeps document order. SortByKey is stable, so athletes with equal keys
  // keep their document order too.
  if (sortOrder == kAthletesByName)
    SortByKey(athletes, [](const auto& a) { return qbsw::FoldCase(a->GetFullName()); });
  else if (sortOrder == kAthletesByGenderAndName)
    SortByKey(athletes, [](const auto& a) { return std::make_pair(a->GetGender(), qbsw::FoldCase(a->GetFullName())); });
  return std::make_shared<IQbLenexAthletes>(std::move(athletes));
}

std::shared_ptr<const IQbLenexOfficials> TLnxClub::GetOfficials() const {
  return WrapAll<IQbLenexOfficial, TLnxOfficial>(ChildrenNamed(Element().FindChild(AtomOf("OFFICIALS")), "OFFICIAL"),
                                                 Index());
}

std::shared_ptr<const IQbLenexEntries> TLnxClub::GetRelayEntries(int sortOrder, TQbRoundSet rounds) const {
  return OwnEntries(ChildrenNamed(Element().FindChild(AtomOf("RELAYS")), "RELAY"), sortOrder, rounds, Index());
}

std::shared_ptr<const IQbLenexRelays> TLnxClub::GetRelays() const {
  return WrapAll<IQbLenexRelay, TLnxRelay>(ChildrenNamed(Element().FindChild(AtomOf("RELAYS")), "RELAY"), Index());
}

std::shared_ptr<const IQbLenexTeams> TLnxClub::GetTeams() const {
  return WrapAll<IQbLenexTeam, TLnxTeam>(ChildrenNamed(Element().FindChild(AtomOf("TEAMS")), "TEAM"), Index());
}

int TLnxClub::GetAthleteCount(TQbGenderSet genders) const { return GetStats()->GetAthleteCount(genders); }

int TLnxClub::GetStartCount(TQbGenderSet genders, bool relay) const {
  return GetStats()->GetStartCount(genders, relay);
}

std::shared_ptr<const IQbLenexClubStats> TLnxClub::GetStats() const {
  // Computed on the first call and reused afterwards by this wrapper; later changes to the club's
  // children do not reach the counts.
  if (!stats_) stats_ = std::make_shared<TLnxClubStats>(*this);
  return stats_;
}

std::shared_ptr<const IQbLenexClub> TLnxClubs::FindByName(const IQbLenexClub& club) const {
  // Returns the first club whose name matches ignoring case, or nullptr.
  std::string name = club.GetName();
  for (const auto& c : items_)
    if (qbsw::EqualsAnyCase(c->GetName(), name)) return c;
  return nullptr;
}

namespace {

constexpr TQbRoundSet kStatsRounds = RoundBit(qbsw::kRoundTim) | RoundBit(qbsw::kRoundPre);

// Starts of one athlete or relay: every event once, from its results of rounds 1 and 2 and then
// its entries in those rounds.
template <class Owner>
int CountStarts(const Owner& owner) {
  // A set of event ids, so an event with both a result and an entry, or with results in both
  // rounds, counts as one start.
  std::set<int> events;
  auto results = owner.GetResults(0, kStatsRounds);
  for (const auto& r : *results)
    if (auto e = r->GetEvent()) events.insert(e->GetId());
  auto entries = owner.GetEntries(0, kStatsRounds);
  for (const auto& en : *entries)
    if (auto e = en->GetEvent()) events.insert(e->GetId());
  return static_cast<int>(events.size());
}

// Relies on male, female and mixed being consecutive codes, which the loops in GetStartCount also
// assume.
bool IsCountedGender(int gender) { return gender >= qbsw::kGenderMale && gender <= qbsw::kGenderMixed; }

}  // namespace

TLnxClubStats::TLnxClubStats(const IQbLenexClub& club) : name_(club.GetName()), key_(club.GetStatsKey()) {
  auto athletes = club.GetAthletes(0);  // the counts do not depend on the order
  for (const auto& a : *athletes) {
    int gender = a->GetGender();
    if (!IsCountedGender(gender)) continue;
    // Mixed athletes add starts but no athlete count; row 0 of starts_ holds individual starts,
    // row 1 relay starts.
    if (gender != qbsw::kGenderMixed) ++athletes_[gender];
    starts_[0][gender] += CountStarts(*a);
  }
  auto relays = club.GetRelays();
  for (const auto& r : *relays) {
    int gender = r->GetGender();
    if (IsCountedGender(gender)) starts_[1][gender] += CountStarts(*r);
  }
}

int TLnxClubStats::GetAthleteCount(TQbGenderSet genders) const {
  int count = 0;
  // Only male and female are summed, so a mixed bit in `genders` adds nothing to the athlete
  // count.
  for (int g : {qbsw::kGenderMale, qbsw::kGenderFemale})
    if (genders & GenderBit(g)) count += athletes_[g];
  return count;
}

int TLnxClubStats::GetStartCount(TQbGenderSet genders, bool relay) const {
  int count = 0;
  // Unlike athlete counts, starts of every gender from male to mixed can be summed.
  for (int g = qbsw::kGenderMale; g <= qbsw::kGenderMixed; ++g)
    if (genders & GenderBit(g)) count += starts_[relay ? 1 : 0][g];
  return count;
}

// Example: name "Swim Club", key "GER.BY" gives "Swim Club (GER.BY)"; without a key only the name.
std::string TLnxClubStats::GetDisplayName() const { return key_.empty() ? name_ : name_ + " (" + key_ + ")"; }

}  // namespace lnx

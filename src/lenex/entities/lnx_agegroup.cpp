#include "lenex/entities/lnx_agegroup.h"

#include <algorithm>

#include "base/qb_strings.h"
#include "lenex/entities/lnx_collection.h"
#include "lenex/entities/lnx_document_index.h"
#include "lenex/entities/lnx_entry.h"
#include "lenex/entities/lnx_meet.h"
#include "lenex/entities/lnx_time_standard.h"
#include "swim/qbsw_language.h"

namespace lnx {

namespace {
const qbsw::TQbSwLanguage& Texts() { return qbsw::TQbSwLanguage::Instance(); }
}  // namespace

TQbXmlElementPtr FindAgeGroupElement(const IQbXmlElement& event, int ageGroupId) {
  for (const auto& g : ChildrenNamed(event.FindChild(AtomOf("AGEGROUPS")), "AGEGROUP"))
    if (g->GetAsInteger("agegroupid") == ageGroupId) return g;
  return nullptr;
}

TLnxGroupRanks::TLnxGroupRanks(std::vector<Line> lines) : lines_(std::move(lines)) {
  std::stable_sort(lines_.begin(), lines_.end(), [](const Line& a, const Line& b) { return a.resultId < b.resultId; });
  lines_.erase(
      std::unique(lines_.begin(), lines_.end(), [](const Line& a, const Line& b) { return a.resultId == b.resultId; }),
      lines_.end());
}

const TLnxGroupRank* TLnxGroupRanks::Find(int resultId) const {
  auto it = std::lower_bound(lines_.begin(), lines_.end(), resultId,
                             [](const Line& line, int id) { return line.resultId < id; });
  return it == lines_.end() || it->resultId != resultId ? nullptr : &it->rank;
}

TLnxGroupRanks GroupRanksOf(const IQbXmlElement& ageGroup) {
  static const TQbAtom kRankings = AtomOf("RANKINGS"), kRanking = AtomOf("RANKING"), kResultId = AtomOf("resultid"),
                       kPlace = AtomOf("place");
  std::vector<TLnxGroupRanks::Line> lines;
  if (const IQbXmlElement* rankings = ageGroup.FindChild(kRankings)) {
    lines.reserve(rankings->Children().size());
    int order = 0;
    for (const auto& r : rankings->Children()) {
      if (!r->NameIs(kRanking)) continue;
      ++order;
      if (r->HasAttribute(kResultId))
        lines.push_back({r->GetAsInteger(kResultId), TLnxGroupRank{r->GetAsInteger(kPlace), order}});
    }
  }
  return TLnxGroupRanks(std::move(lines));
}

TQbXmlElementPtr NarrowestAgeGroupElement(const IQbXmlElement& event,
                                          const std::function<bool(const TQbXmlElementPtr&)>& accepts) {
  TQbXmlElementPtr best;
  std::pair<bool, int> bestKey;  // open range, span
  for (const auto& g : ChildrenNamed(event.FindChild(AtomOf("AGEGROUPS")), "AGEGROUP")) {
    if (!accepts(g)) continue;
    qbsw::TQbSwAgeRange range(g->GetAsInteger("agemin"), g->GetAsInteger("agemax"));
    std::pair<bool, int> key{range.IsOpen(), range.GetSpan()};
    if (!best || key < bestKey) {
      best = g;
      bestKey = key;
    }
  }
  return best;
}

TQbXmlElementPtr RankingAgeGroupElement(const IQbXmlElement& event, int resultId) {
  static const TQbAtom kRankings = AtomOf("RANKINGS"), kRanking = AtomOf("RANKING"), kResultId = AtomOf("resultid");
  return NarrowestAgeGroupElement(event, [&](const TQbXmlElementPtr& group) {
    if (const IQbXmlElement* rankings = group->FindChild(kRankings))
      for (const auto& r : rankings->Children())
        if (r->NameIs(kRanking) && r->HasAttribute(kResultId) && r->GetAsInteger(kResultId) == resultId) return true;
    return false;
  });
}

TQbXmlElementPtr TLnxAgeGroup::Event() const {
  TQbXmlElementPtr event = Up(2);
  return event && event->GetName() == "EVENT" ? event : nullptr;
}

std::string TLnxAgeGroup::GetText() const { return Texts().ShortAgeGroupText(GetRange(), GetGender(), 0); }

bool TLnxAgeGroup::IsMasters() const { return qb::EqualsNoCaseAscii(Attr("type"), "MASTERS"); }

int TLnxAgeGroup::GetGender() const {
  int own = Texts().GenderFromText(Attr("gender"));
  if (own != 0) return own;
  if (TQbXmlElementPtr event = Event()) return Texts().GenderFromText(event->GetAttribute("gender"));
  TQbXmlElementPtr parent = Up(1);
  if (parent && parent->GetName() == "RELAY") return Texts().GenderFromText(parent->GetAttribute("gender"));
  return qbsw::kGenderMale;
}

std::string TLnxAgeGroup::GetGenderName() const { return Texts().GenderName(GetGender()); }

bool TLnxAgeGroup::IsTotal() const {
  TQbXmlElementPtr event = Event();
  if (!event) return false;
  const IQbXmlElement* style = event->FindChild(AtomOf("SWIMSTYLE"));
  int relayCount = style ? style->GetAsInteger("relaycount") : 0;
  if (relayCount < 2 || relayCount > 254) return false;
  return qb::EqualsNoCaseAscii(Attr("calculate"), "TOTAL") || qb::EqualsNoCaseAscii(Attr("type"), "TOTAL");
}

qbsw::TQbSwAgeRange TLnxAgeGroup::GetRange() const { return qbsw::TQbSwAgeRange(Int("agemin"), Int("agemax")); }

std::shared_ptr<const IQbLenexRankings> TLnxAgeGroup::GetRankings() const { return RankingsOf(*GetResults()); }

std::shared_ptr<const IQbLenexResults> TLnxAgeGroup::GetResults() const {
  TQbXmlElementPtr event = Event();
  TQbXmlElementPtr meet = Ancestor("MEET");
  if (!event || !meet) return std::make_shared<IQbLenexResults>();
  const int id = GetId(), eventId = event->GetAsInteger("eventid");
  TQbXmlElementPtr found = FindEventElement(*meet, eventId, Index());
  const TLnxGroupRanks ranks = GroupRanksOf(Element());
  // From LENEX 3 on, a result's place in this list is the one this group's rankings give it
  // (the best place over all groups would rank an overall group by the age groups' places).
  const bool placesFromRanks = PlacesFromRankings();
  // The event's results with their ids, asked once (from the index, which read them once).
  TQbXmlElementList scanned;
  std::vector<TLnxResultKeys> scannedKeys;
  const TQbXmlElementList* items = &scanned;
  const std::vector<TLnxResultKeys>* keys = &scannedKeys;
  if (Index()) {
    const auto keyed = Index()->KeyedResultsOfEvent(*meet, eventId);
    items = &keyed.items;
    keys = &keyed.keys;
  } else {
    scanned = CollectEventItems(*meet, nullptr, true, eventId, nullptr);
    scannedKeys = ResultKeysOf(scanned);
  }
  auto rankOf = [&](const TLnxResultKeys& k) { return k.hasResultId ? ranks.Find(k.resultId) : nullptr; };
  // The group's own results by "agegroupid", else those its rankings name: LENEX 3 results carry
  // no "agegroupid" (without this every age group of such a file would list nothing).
  std::vector<TLnxListedResult> listed;
  auto take = [&](size_t i, const TLnxGroupRank* rank) {
    listed.push_back(TLnxListedResult{(*items)[i], rank && placesFromRanks ? std::optional(*rank) : std::nullopt});
  };
  for (size_t i = 0; i < items->size(); ++i)
    if ((*keys)[i].ageGroupId == id) take(i, rankOf((*keys)[i]));
  if (listed.empty() && !ranks.Empty())
    for (size_t i = 0; i < items->size(); ++i)
      if (const TLnxGroupRank* rank = rankOf((*keys)[i])) take(i, rank);
  return ResultsInResultOrder(std::move(listed), Index(), found == event ? event : nullptr);
}

std::string TLnxAgeGroup::GetDisplayName(int mode) const {
  std::string name = GetName();
  int gender = GetGender();
  if (name.empty()) name = Texts().LongAgeGroupText(GetRange(), gender, 0);
  bool withGender = mode == kAgeGroupNameWithGender;
  if (mode == kAgeGroupNameGenderWhenOther) {
    TQbXmlElementPtr event = Event();
    withGender = gender != (event ? Texts().GenderFromText(event->GetAttribute("gender")) : 0);
  }
  if (withGender) name += ", " + Texts().GenderName(gender);
  return name;
}

std::int32_t TLnxAgeGroup::GetTimeStandard(int course, int listType) const {
  TQbXmlElementPtr event = Event();
  if (!event) return 0;
  return LookupTimeStandard(Ancestor("LENEX").get(), course, listType, GetRange(), GetGender(),
                            *event->ChildOrEmpty("SWIMSTYLE"));
}

TLnxAgeGroups::TLnxAgeGroups(std::vector<Item> items) {
  items_ = std::move(items);
  if (items_.empty()) {
    combined_ = qbsw::TQbSwAgeRange(0, 0);  // open
    return;
  }
  commonGender_ = items_.front()->GetGender();
  for (const auto& g : items_) {
    combined_.Extend(g->GetRange());
    if (g->GetGender() != commonGender_) commonGender_ = 0;
    if (g->IsTotal()) totalCombined_ = true;
  }
}

std::string TLnxAgeGroups::GetText() const {
  if (items_.empty()) return {};
  if (items_.size() == 1) return items_.front()->GetText();
  return Texts().ShortAgeGroupText(combined_, commonGender_, 0);
}

int TLnxRanking::GetPlace() const {
  int place = result_->GetPlace();
  return place >= 1 && place <= kNoPlace ? place : kNoPlace;
}

std::shared_ptr<const IQbLenexRankings> RankingsOf(const IQbLenexResults& results) {
  auto rankings = std::make_shared<IQbLenexRankings>();
  int order = 0;
  for (const auto& r : results) rankings->Add(std::make_shared<TLnxRanking>(++order, r));
  return rankings;
}

}  // namespace lnx

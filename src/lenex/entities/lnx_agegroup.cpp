#include "lenex/entities/lnx_agegroup.h"

#include "base/qb_strings.h"
#include "lenex/entities/lnx_collection.h"
#include "lenex/entities/lnx_document_index.h"
#include "lenex/entities/lnx_entry.h"
#include "lenex/entities/lnx_meet.h"
#include "lenex/entities/lnx_time_standard.h"
#include "lenex/qb_child_list_generation.h"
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
  // The group's rankings and the event's results with their ids, each read once per document
  // by the index (its answers stay as they are while it is not asked again).
  TLnxGroupRanks scannedRanks;
  const TLnxGroupRanks* ranks = Index() ? Index()->GroupRanks(*event, Element()) : nullptr;
  if (!ranks) {
    scannedRanks = RanksOf(Element().FindChild(AtomOf("RANKINGS")));
    ranks = &scannedRanks;
  }
  std::shared_ptr<const TLnxKeyedResults> ofEvent = Index() ? Index()->KeyedResultsOfEvent(*meet, eventId) : nullptr;
  if (!ofEvent) {
    auto scanned = std::make_shared<TLnxKeyedResults>();
    for (const auto& item : CollectEventItems(*meet, nullptr, true, eventId, nullptr)) AddKeyed(*scanned, item);
    SortKeyed(*scanned);
    ofEvent = std::move(scanned);
  }
  // From LENEX 3 on, a result's place in this list is the one this group's rankings give it
  // (the best place over all groups would rank an overall group by the age groups' places).
  const bool placesFromRanks = PlacesFromRankings();
  std::vector<TLnxListedResult> listed;
  // The ids were read for the event's list, which holds while no attribute changes.
  const std::uint64_t readAt = AttributeGeneration();
  // A listed result holds its element through the event's list, which holds every result of the
  // event: one count for the whole list instead of one in each result element (a large meet's
  // elements are no longer in the caches, and every count written there is a fetch).
  auto take = [&](size_t position, const TLnxGroupRank* rank) {
    listed.push_back(TLnxListedResult{TQbXmlElementPtr(ofEvent, ofEvent->items[position].get()),
                                      rank && placesFromRanks ? std::optional(*rank) : std::nullopt,
                                      TLnxResult::TKnownId{ofEvent->keys[position].resultId, readAt}});
  };
  // The group's own results by "agegroupid".
  for (size_t i = 0; i < ofEvent->items.size(); ++i) {
    const TLnxResultKeys& k = ofEvent->keys[i];
    if (k.ageGroupId == id) take(i, k.hasResultId ? ranks->Find(k.resultId) : nullptr);
  }
  // Else those its rankings name: LENEX 3 results carry no "agegroupid" (without this every age
  // group of such a file would list nothing). Both lists are ordered by result id: one pass
  // pairs them, then the results are taken in the event's order.
  if (listed.empty() && !ranks->Empty()) {
    std::vector<const TLnxGroupRank*> rankAt(ofEvent->items.size(), nullptr);
    size_t count = 0;
    auto line = ranks->Lines().begin();
    const auto lineEnd = ranks->Lines().end();
    for (const auto& at : ofEvent->byResultId) {
      while (line != lineEnd && line->resultId < at.resultId) ++line;
      if (line == lineEnd) break;
      if (line->resultId == at.resultId) rankAt[at.position] = &line->rank, ++count;
    }
    listed.reserve(count);
    for (size_t i = 0; i < rankAt.size(); ++i)
      if (rankAt[i]) take(i, rankAt[i]);
  }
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
  // The rankings of a list live and go together: one block holds them all.
  auto block = std::make_shared<std::vector<TLnxRanking>>();
  block->reserve(static_cast<size_t>(results.GetCount()));
  int order = 0;
  for (const auto& r : results) block->emplace_back(++order, r);
  std::vector<std::shared_ptr<const IQbLenexRanking>> rankings;
  rankings.reserve(block->size());
  for (const TLnxRanking& r : *block) rankings.emplace_back(block, &r);
  return std::make_shared<IQbLenexRankings>(std::move(rankings));
}

}  // namespace lnx

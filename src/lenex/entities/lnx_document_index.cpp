/*
 * Caches look-ups over a meet's XML tree: elements by id along a two-level path, each event's
 * results keyed by result id and age group, and each event's ranking places and per-group
 * rankings. Each table holds a stamp of the child-list and attribute generations plus a record of
 * every container it walked (child count and last child). Holds throws a table away when any
 * attribute changed; when only child lists changed it walks the same containers again and compares
 * their shape before trusting the table. The free functions (ScanForId, CollectEventItems,
 * ScanRankingPlace, RanksOf) read the tree directly for callers that have no index.
 */
#include "lenex/entities/lnx_document_index.h"

#include <algorithm>

#include "lenex/entities/lnx_managed_object.h"
#include "lenex/qb_child_list_generation.h"

namespace lnx {

namespace {

struct PathAtoms {
  TQbAtom outerContainer, outerItem, innerContainer, item, id;
  explicit PathAtoms(const TLnxIdPath& p)
      : outerContainer(AtomOf(p.outerContainer)),
        outerItem(AtomOf(p.outerItem)),
        innerContainer(AtomOf(p.innerContainer)),
        item(AtomOf(p.item)),
        id(AtomOf(p.idAttribute)) {}
};

// The atoms of a path; those of the two paths asked for on every look-up are made once.
PathAtoms AtomsOf(const TLnxIdPath& p) {
  // The two common paths are recognised by address and their atoms built once; any other path gets
  // its atoms built on every call.
  static const PathAtoms events(kEventPath), athletes(kAthletePath);
  return &p == &kEventPath ? events : &p == &kAthletePath ? athletes : PathAtoms(p);
}

// Calls visit(innerContainer) for every inner container in document order (visit(nullptr) for an
// outer item without one) after visitOuter(outerContainer or nullptr).
template <class OuterFn, class InnerFn>
void Walk(const IQbXmlElement& meet, const PathAtoms& a, OuterFn visitOuter, InnerFn visitInner) {
  // A false from either visitor ends the walk. visitInner also sees nullptr for an outer item
  // without an inner container, so a recorded walk holds exactly one entry per outer item.
  IQbXmlElement* outer = meet.FindChild(a.outerContainer);
  if (!visitOuter(outer) || !outer) return;
  for (const auto& o : outer->Children()) {
    if (!o->NameIs(a.outerItem)) continue;
    if (!visitInner(o->FindChild(a.innerContainer))) return;
  }
}

using Walked = TLnxDocumentIndex::Walked;

// A walked container as it is now.
Walked WalkedOf(IQbXmlElement* container) {
  // Child count and last child act as the container's fingerprint; when both match on a later walk
  // the container is taken as unchanged.
  Walked w;
  w.container = SharedOf(container);
  if (container) {
    w.count = container->Children().size();
    if (w.count) w.last = container->Children().back();
  }
  return w;
}

// Records a walked container.
bool Note(std::vector<Walked>& walked, IQbXmlElement* container) {
  walked.push_back(WalkedOf(container));
  return true;
}

// Compares a walk with a recorded one, container by container.
class ShapeCheck {
 public:
  explicit ShapeCheck(const std::vector<Walked>& walked) : walked_(walked) {}
  // Consumes the records in walk order; on any mismatch it returns false, which also stops the
  // walk in progress.
  bool operator()(IQbXmlElement* container) {
    if (i_ >= walked_.size()) return same_ = false;
    const Walked& w = walked_[i_++];
    if (w.container.get() != container) return same_ = false;
    if (!container) return true;
    const auto& children = container->Children();
    return same_ = children.size() == w.count && (children.empty() ? !w.last : children.back() == w.last);
  }
  // Also requires every record to be used, so a walk that now reaches fewer containers than before
  // does not count as the same.
  bool Same() const { return same_ && i_ == walked_.size(); }

 private:
  const std::vector<Walked>& walked_;
  size_t i_ = 0;
  bool same_ = true;
};

struct ResultAtoms {
  TQbAtom clubs = AtomOf("CLUBS"), club = AtomOf("CLUB"), athletes = AtomOf("ATHLETES"), athlete = AtomOf("ATHLETE"),
          relays = AtomOf("RELAYS"), relay = AtomOf("RELAY");
};

// Walks where the entries or results of a meet sit: CLUBS; per CLUB (or only `club`) its ATHLETES
// and each ATHLETE's `items` container, then its RELAYS and each RELAY's. visitContainer(c) sees
// CLUBS, ATHLETES and RELAYS (none when missing), visitItems(owner, c) the item containers (none
// when missing; not called when items is 0); either returns false to stop.
template <class ContainerFn, class ItemsFn>
void WalkItemContainers(const IQbXmlElement& meet, const IQbXmlElement* club, TQbAtom items, ContainerFn visitContainer,
                        ItemsFn visitItems) {
  // With `items` 0 only the CLUBS, ATHLETES and RELAYS containers are visited, which is all the
  // results check needs from this walk.
  static const ResultAtoms a;
  auto owners = [&](const IQbXmlElement& c, TQbAtom container, TQbAtom owner) {
    IQbXmlElement* list = c.FindChild(container);
    if (!visitContainer(list)) return false;
    if (list)
      for (const auto& o : list->Children())
        if (items != 0 && o->NameIs(owner) && !visitItems(o, o->FindChild(items))) return false;
    return true;
  };
  auto scanClub = [&](const IQbXmlElement& c) {
    return owners(c, a.athletes, a.athlete) && owners(c, a.relays, a.relay);
  };
  // For a single club the CLUBS container is not visited and a stop from the visitors simply ends
  // the scan.
  if (club) {
    scanClub(*club);
    return;
  }
  IQbXmlElement* clubs = meet.FindChild(a.clubs);
  if (!visitContainer(clubs) || !clubs) return;
  for (const auto& c : clubs->Children())
    if (c->NameIs(a.club) && !scanClub(*c)) return;
}

// Walks the event's AGEGROUPS and each AGEGROUP's RANKINGS: visit(container, group) sees the
// AGEGROUPS (group none) and each group's RANKINGS (none when missing); it returns false to stop.
template <class Fn>
void WalkRankings(const IQbXmlElement& event, Fn visit) {
  static const TQbAtom groups = AtomOf("AGEGROUPS"), group = AtomOf("AGEGROUP"), rankings = AtomOf("RANKINGS");
  IQbXmlElement* list = event.FindChild(groups);
  if (!visit(list, nullptr) || !list) return;
  for (const auto& g : list->Children())
    if (g->NameIs(group) && !visit(g->FindChild(rankings), g.get())) return;
}

// Reads a RANKINGS container once: placed(resultId, place) for every child with a "place" above 0
// (what ScanRankingPlace counts), and the group's lines: its RANKING children with a "resultid".
template <class PlacedFn>
TLnxGroupRanks ReadRankings(const IQbXmlElement* rankings, PlacedFn placed) {
  // A missing RANKINGS gives an empty rank set.
  static const TQbAtom kRanking = AtomOf("RANKING"), kResultId = AtomOf("resultid"), kPlace = AtomOf("place");
  if (!rankings) return {};
  std::vector<TLnxGroupRanks::Line> lines;
  lines.reserve(rankings->Children().size());
  int order = 0;
  for (const auto& r : rankings->Children()) {
    const bool hasResultId = r->HasAttribute(kResultId);
    const int resultId = hasResultId ? r->GetAsInteger(kResultId) : 0;
    // `placed` sees any child with a positive place, RANKING or not; a child without "resultid"
    // reports id 0. `order` counts RANKING children, including those without an id. Example: a
    // RANKING without an id, then one with resultid 7 and place 2, gives the line {7, place 2,
    // order 2}.
    const int place = r->GetAsInteger(kPlace);
    if (place > 0) placed(resultId, place);
    if (!r->NameIs(kRanking)) continue;
    ++order;
    if (hasResultId) lines.push_back({resultId, TLnxGroupRank{place, order}});
  }
  return TLnxGroupRanks(std::move(lines));
}

}  // namespace

// Returns the first matching item in document order and stops the walk there; nullptr when none
// matches.
TQbXmlElementPtr ScanForId(const IQbXmlElement& meet, const TLnxIdPath& path, int id) {
  const PathAtoms a = AtomsOf(path);
  TQbXmlElementPtr found;
  Walk(
      meet, a, [](IQbXmlElement*) { return true; },
      [&](IQbXmlElement* inner) {
        if (!inner) return true;
        for (const auto& item : inner->Children())
          if (item->NameIs(a.item) && item->GetAsInteger(a.id) == id) {
            found = item;
            return false;
          }
        return true;
      });
  return found;
}

bool TLnxDocumentIndex::StillValid(const Table& table, const TLnxIdPath& path) {
  ShapeCheck check(table.walked);
  // The same check serves as both visitors, so outer and inner containers are matched against the
  // records in the order Build wrote them.
  Walk(*table.meet, AtomsOf(path), std::ref(check), std::ref(check));
  return check.Same();
}

void TLnxDocumentIndex::Build(Table& table, const TLnxIdPath& path) {
  // The stamp is taken before the walk.
  ++builds_;
  table.stamp = Now();
  const PathAtoms a = AtomsOf(path);
  table.walked.clear();
  table.byId.clear();
  auto note = [&](IQbXmlElement* container) { return Note(table.walked, container); };
  Walk(*table.meet, a, note, [&](IQbXmlElement* inner) {
    note(inner);
    if (inner)
      for (const auto& item : inner->Children())
        if (item->NameIs(a.item)) table.byId.emplace(item->GetAsInteger(a.id), item);  // first one stays
    return true;
  });
}

TLnxDocumentIndex::Stamp TLnxDocumentIndex::Now() { return Stamp{ChildListGeneration(), AttributeGeneration()}; }

template <class ShapeFn>
bool TLnxDocumentIndex::Holds(Stamp& stamp, ShapeFn stillSameShape) {
  // Any attribute change rebuilds, since ids or event numbers may have changed. A new child-list
  // generation only costs a shape walk; when the shape holds, checkedAt moves on so later calls
  // skip the walk until the generation moves again.
  if (stamp.attributesAt != AttributeGeneration()) return false;
  const std::uint64_t generation = ChildListGeneration();
  if (stamp.checkedAt != generation && !stillSameShape()) return false;
  stamp.checkedAt = generation;
  return true;
}

TQbXmlElementPtr TLnxDocumentIndex::Find(const IQbXmlElement& meet, const TLnxIdPath& path, int id) {
  // Tables are keyed by the meet's address and the path's address, so the same path names given
  // through another TLnxIdPath object get a table of their own.
  Table& table = tables_[Key{&meet, &path}];
  if (!table.meet) {
    table.meet = SharedOf(const_cast<IQbXmlElement*>(&meet));
    Build(table, path);
  } else if (!Holds(table.stamp, [&] { return StillValid(table, path); })) {
    Build(table, path);
  }
  auto it = table.byId.find(id);
  return it == table.byId.end() ? nullptr : it->second;
}

TQbXmlElementList CollectEventItems(const IQbXmlElement& meet, const IQbXmlElement* club, bool results, int eventId,
                                    const int* ageGroupId) {
  // Items come per club, each club's athletes' items first and then its relays'; with ageGroupId
  // null the age group is not checked.
  TQbXmlElementList items;
  const TQbAtom eventAtom = AtomOf("eventid"), ageGroupAtom = AtomOf("agegroupid");
  WalkItemContainers(
      meet, club, AtomOf(results ? "RESULTS" : "ENTRIES"), [](IQbXmlElement*) { return true; },
      [&](const TQbXmlElementPtr&, IQbXmlElement* container) {
        if (!container) return true;
        for (const auto& item : container->Children()) {
          if (item->GetAsInteger(eventAtom) != eventId) continue;
          if (ageGroupId && item->GetAsInteger(ageGroupAtom) != *ageGroupId) continue;
          items.push_back(item);
        }
        return true;
      });
  return items;
}

int ScanRankingPlace(const IQbXmlElement& event, int resultId) {
  const TQbAtom resultAtom = AtomOf("resultid"), placeAtom = AtomOf("place");
  // The smallest positive place the result has in any age group's RANKINGS, or 0 when it has none;
  // children of any name are checked.
  int best = 0;
  WalkRankings(event, [&](IQbXmlElement* container, const IQbXmlElement* group) {
    if (!container || !group) return true;
    for (const auto& ranking : container->Children()) {
      if (ranking->GetAsInteger(resultAtom) != resultId) continue;
      int place = ranking->GetAsInteger(placeAtom);
      if (place > 0 && (best == 0 || place < best)) best = place;
    }
    return true;
  });
  return best;
}

void TLnxDocumentIndex::BuildResults(ResultTable& table) {
  // `walked` records the CLUBS, ATHLETES and RELAYS containers, and `owners` records each athlete
  // or relay with the fingerprint of its RESULTS container, which is what the results StillValid
  // compares.
  ++builds_;
  table.stamp = Now();
  table.walked.clear();
  table.owners.clear();
  table.byEvent.clear();
  const TQbAtom eventAtom = AtomOf("eventid");
  WalkItemContainers(
      *table.meet, nullptr, AtomOf("RESULTS"), [&](IQbXmlElement* c) { return Note(table.walked, c); },
      [&](const TQbXmlElementPtr& owner, IQbXmlElement* container) {
        table.owners.push_back(Owner{owner, WalkedOf(container)});
        if (container)
          for (const auto& item : container->Children())
            AddKeyed(*table.byEvent[item->GetAsInteger(eventAtom)].results, item);
        return true;
      });
  // Each event's byResultId list is ordered only after all of its results were added, since
  // results of one event are spread over many owners.
  for (auto& [eventId, results] : table.byEvent) SortKeyed(*results.results);
}

// The lists of owners are walked again; the owners' RESULTS containers are checked where they
// are (a container can only be the first RESULTS child of its owner while it still has that
// parent, as children are appended), so the owners themselves are only read when they had none.
bool TLnxDocumentIndex::StillValid(const ResultTable& table) {
  ShapeCheck lists(table.walked);
  WalkItemContainers(*table.meet, nullptr, 0, std::ref(lists),
                     [](const TQbXmlElementPtr&, IQbXmlElement*) { return true; });
  if (!lists.Same()) return false;
  static const TQbAtom results = AtomOf("RESULTS");
  for (const Owner& o : table.owners) {
    IQbXmlElement* c = o.results.container.get();
    // An owner that had no RESULTS when the table was built invalidates the table as soon as it
    // has one.
    if (!c) {
      if (o.owner->FindChild(results)) return false;
      continue;
    }
    const auto& children = c->Children();
    if (c->ParentLink() != o.owner.get() || children.size() != o.results.count ||
        (children.empty() ? o.results.last != nullptr : children.back() != o.results.last))
      return false;
  }
  return true;
}

TLnxDocumentIndex::EventResults* TLnxDocumentIndex::ResultsFor(const IQbXmlElement& meet, int eventId) {
  // Built once per meet for all events together; an event with no result at all gives nullptr.
  ResultTable& table = results_[&meet];
  if (!table.meet) {
    table.meet = SharedOf(const_cast<IQbXmlElement*>(&meet));
    BuildResults(table);
  } else if (!Holds(table.stamp, [&] { return StillValid(table); })) {
    BuildResults(table);
  }
  auto it = table.byEvent.find(eventId);
  return it == table.byEvent.end() ? nullptr : &it->second;
}

const TQbXmlElementList& TLnxDocumentIndex::ResultsOfEvent(const IQbXmlElement& meet, int eventId) {
  // A shared empty list lets callers take a reference even when the event has no results.
  static const TQbXmlElementList kNone;
  const EventResults* found = ResultsFor(meet, eventId);
  return found ? found->results->items : kNone;
}

std::shared_ptr<const TLnxKeyedResults> TLnxDocumentIndex::KeyedResultsOfEvent(const IQbXmlElement& meet, int eventId) {
  // A shared empty list, so callers get a non-null list without a new allocation per miss.
  static const auto kNone = std::make_shared<const TLnxKeyedResults>();
  const EventResults* found = ResultsFor(meet, eventId);
  return found ? found->results : kNone;
}

void AddKeyed(TLnxKeyedResults& results, const TQbXmlElementPtr& item) {
  static const TQbAtom resultAtom = AtomOf("resultid"), ageGroupAtom = AtomOf("agegroupid");
  const IQbXmlElement& r = *item;
  // keys and items stay parallel, but byResultId only gets items with a "resultid". Example:
  // adding results with ids 5, none, 3 gives keys and items of three entries and byResultId {5 at
  // 0, 3 at 2}.
  const bool hasResultId = r.HasAttribute(resultAtom);
  const int resultId = hasResultId ? r.GetAsInteger(resultAtom) : 0;
  if (hasResultId) results.byResultId.push_back({resultId, results.items.size()});
  results.keys.push_back(TLnxResultKeys{resultId, hasResultId, r.GetAsInteger(ageGroupAtom)});
  results.items.push_back(item);
}

void SortKeyed(TLnxKeyedResults& results) {
  // Files mostly number their results in document order: then the list is in order already.
  auto byIdThenPosition = [](const auto& a, const auto& b) {
    // Equal ids keep their document order because position is the tie-break.
    return a.resultId < b.resultId || (a.resultId == b.resultId && a.position < b.position);
  };
  if (!std::is_sorted(results.byResultId.begin(), results.byResultId.end(), byIdThenPosition))
    std::sort(results.byResultId.begin(), results.byResultId.end(), byIdThenPosition);
}

TLnxGroupRanks RanksOf(const IQbXmlElement* rankings) {
  // Only the group's lines are wanted here, so places are not collected.
  return ReadRankings(rankings, [](int, int) {});
}

void TLnxDocumentIndex::BuildPlaces(PlaceTable& table) {
  ++builds_;
  table.stamp = Now();
  table.walked.clear();
  table.byResult.clear();
  table.groups.clear();
  // `walked` records AGEGROUPS first and then each group's RANKINGS (nullptr when the group has
  // none), the order the shape check in PlacesFor walks again.
  WalkRankings(*table.event, [&](IQbXmlElement* container, const IQbXmlElement* group) {
    Note(table.walked, container);
    if (group)
      table.groups.push_back({group, ReadRankings(container, [&](int resultId, int place) {
                                table.byResult.push_back(Ranked{resultId, place});
                              })});
    return true;
  });
  // Per result id the smallest place.
  auto& ranked = table.byResult;
  // After sorting by id then place, unique keeps the first entry of each id, its smallest place.
  // Example: result 7 placed 3 in one group and 1 in another leaves {7, 1}.
  std::sort(ranked.begin(), ranked.end(), [](const Ranked& a, const Ranked& b) {
    return a.resultId < b.resultId || (a.resultId == b.resultId && a.place < b.place);
  });
  ranked.erase(std::unique(ranked.begin(), ranked.end(),
                           [](const Ranked& a, const Ranked& b) { return a.resultId == b.resultId; }),
               ranked.end());
}

TLnxDocumentIndex::PlaceTable& TLnxDocumentIndex::PlacesFor(const IQbXmlElement& event) {
  // The results of one event are often asked one after the other.
  if (!lastPlaces_ || lastPlaces_->event.get() != &event) lastPlaces_ = &places_[&event];
  PlaceTable& table = *lastPlaces_;
  if (!table.event) {
    table.event = SharedOf(const_cast<IQbXmlElement*>(&event));
    BuildPlaces(table);
  } else if (!Holds(table.stamp, [&] {
               // Walks the AGEGROUPS and RANKINGS again and compares each against the containers
               // recorded by BuildPlaces.
               ShapeCheck check(table.walked);
               WalkRankings(event, [&](IQbXmlElement* container, const IQbXmlElement*) { return check(container); });
               return check.Same();
             })) {
    BuildPlaces(table);
  }
  return table;
}

int TLnxDocumentIndex::RankingPlace(const IQbXmlElement& event, int resultId) {
  const PlaceTable& table = PlacesFor(event);
  // byResult is sorted by id with one entry per id, so a binary search finds the place; 0 means no
  // positive place, as in ScanRankingPlace.
  auto it = std::lower_bound(table.byResult.begin(), table.byResult.end(), resultId,
                             [](const Ranked& r, int id) { return r.resultId < id; });
  return it == table.byResult.end() || it->resultId != resultId ? 0 : it->place;
}

const TLnxGroupRanks* TLnxDocumentIndex::GroupRanks(const IQbXmlElement& event, const IQbXmlElement& group) {
  // Matched by the group's address; nullptr for an element that is not one of the event's AGEGROUP
  // children, and then TLnxAgeGroup::GetResults reads the group's RANKINGS itself.
  for (const auto& g : PlacesFor(event).groups)
    if (g.group == &group) return &g.ranks;
  return nullptr;
}

}  // namespace lnx

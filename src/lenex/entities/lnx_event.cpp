/*
 * Answers questions about an EVENT element: most getters read its attributes or its SWIMSTYLE, FEE
 * and AGEGROUPS children. Entries and results are collected from the enclosing MEET by this
 * event's id. The previous event is found by id, the session by walking two levels up. GetSortKey
 * builds one text out of order, daytime minutes, number and round. BuildEvents wraps the EVENT
 * children of several containers, keeps those whose round the set accepts, and orders them with
 * SortEvents.
 */
#include "lenex/entities/lnx_event.h"

#include <cmath>
#include <tuple>

#include "base/qb_strings.h"
#include "lenex/entities/lnx_agegroup.h"
#include "lenex/entities/lnx_collection.h"
#include "lenex/entities/lnx_document_index.h"
#include "lenex/entities/lnx_entry.h"
#include "lenex/entities/lnx_fee.h"
#include "lenex/entities/lnx_heat.h"
#include "lenex/entities/lnx_meet.h"
#include "lenex/entities/lnx_session.h"
#include "lenex/entities/lnx_swim_style.h"
#include "lenex/entities/lnx_time_standard.h"
#include "swim/qbsw_language.h"

namespace lnx {

// A time of day is a fraction of a day. Example: 0.396 × 1440 = 570.2, rounded to 570 (9:30), so a
// stored value just under a minute still gives that minute.
int DaytimeMinutes(qb::TDateTime daytime) { return static_cast<int>(std::lround(daytime * 24 * 60)); }

std::shared_ptr<const IQbLenexAgeGroups> TLnxEvent::GetAgeGroups() const {
  std::vector<TLnxAgeGroups::Item> groups;
  // The age groups are kept in document order.
  for (const auto& g : ChildrenNamed(Container("AGEGROUPS").get(), "AGEGROUP")) groups.push_back(Make<TLnxAgeGroup>(g));
  return std::make_shared<TLnxAgeGroups>(std::move(groups));
}

int TLnxEvent::SessionCourse() const {
  auto session = GetSession();
  // Without a session, course 0 is passed on to the swim style texts.
  return session ? session->GetCourse() : 0;
}

std::string TLnxEvent::GetDistanceText() const { return GetSwimStyle().GetDistanceText(SessionCourse()); }

std::shared_ptr<const IQbLenexEntries> TLnxEvent::GetEntries(int sortOrder,
                                                             const std::shared_ptr<const IQbLenexClub>& club) const {
  std::vector<std::shared_ptr<const IQbLenexEntry>> entries;
  TQbXmlElementPtr meet = Ancestor("MEET");
  TQbXmlElementPtr clubElement;
  if (club) {
    // A club of another document model has no element here and so no entries in this event.
    auto* of = dynamic_cast<const IQbElementOf*>(club.get());
    clubElement = of ? of->GetElementOf() : nullptr;
  }
  // With no club, entries of every club are collected. A club without an element, or an event
  // outside any MEET, gives an empty list.
  if (meet && (!club || clubElement)) {
    for (const auto& e : CollectEventItems(*meet, clubElement.get(), false, GetId(), nullptr))
      entries.push_back(Make<TLnxEntry>(e));
  }
  // The entries are sorted only after all of them are collected; an unknown sort order keeps the
  // collected order.
  SortEntries(entries, sortOrder);
  return std::make_shared<IQbLenexEntries>(std::move(entries));
}

std::string TLnxEvent::GetTitle() const {
  // Example: number 5 gives "5. " followed by the swim style text, a comma and the gender name.
  return qb::Format("%d. %s, %s", GetNumber(), GetSwimStyleText().c_str(), GetGenderName().c_str());
}

std::shared_ptr<const IQbLenexFee> TLnxEvent::GetFee() const { return Make<TLnxFee>(Container("FEE")); }

int TLnxEvent::GetGender() const { return qbsw::TQbSwLanguage::Instance().GenderFromText(Attr("gender")); }

std::string TLnxEvent::GetGenderName() const { return qbsw::TQbSwLanguage::Instance().GenderName(GetGender()); }

std::shared_ptr<const IQbLenexHeats> TLnxEvent::GetHeats() const { return HeatsOf(element_, Index()); }

int TLnxEvent::GetMaxEntries() const {
  int max = Int("maxentries");
  // A missing, zero or negative "maxentries" is reported as 32767.
  return max > 0 ? max : 32767;
}

std::string TLnxEvent::GetNumberText() const { return qb::Format("%d.", GetNumber()); }

std::shared_ptr<const IQbLenexEvent> TLnxEvent::GetPreviousEvent() const {
  // An event that names no previous event has none (an id of 0 would find events without an id).
  TQbXmlElementPtr meet = Ancestor("MEET");
  if (!meet || !Element().HasAttribute("preveventid")) return nullptr;
  return Make<TLnxEvent>(FindEventElement(*meet, Int("preveventid"), Index()));
}

std::string TLnxEvent::GetSortKey() const {
  // Example: order 12, daytime 9:30, number 7 and round 3 give "000012_0570_00007_003". The zero
  // padding makes text order match numeric order while the values fit the widths.
  return qb::Format("%.6d_%.4d_%.5d_%.3d", GetOrder(), DaytimeMinutes(GetDaytime()), GetNumber(), GetRound());
}

std::shared_ptr<const IQbLenexResults> TLnxEvent::GetResults() const {
  TQbXmlElementPtr meet = Ancestor("MEET");
  if (!meet) return std::make_shared<IQbLenexResults>();
  // The results name this event only when the meet finds this event by their "eventid".
  int id = GetId();
  TQbXmlElementPtr found = FindEventElement(*meet, id, Index());
  // This element is passed as the known event only when the lookup finds this very element;
  // otherwise each result looks up its own event.
  return ResultsInResultOrder(ResultsOfEvent(*meet, id, nullptr, Index()), Index(),
                              found == element_ ? element_ : nullptr);
}

int TLnxEvent::GetRound() const {
  int round = qbsw::TQbSwLanguage::Instance().RoundFromText(Attr("round"));
  // A round text the language table does not know (0) defaults to kRoundTim.
  return round != 0 ? round : qbsw::kRoundTim;
}

std::string TLnxEvent::GetRoundName() const { return qbsw::TQbSwLanguage::Instance().RoundName(GetRound()); }

std::shared_ptr<const IQbLenexSession> TLnxEvent::GetSession() const {
  // An EVENT sits under SESSION/EVENTS, so its session is the grandparent; any other grandparent
  // gives no session.
  TQbXmlElementPtr session = Up(2);
  return session && session->GetName() == "SESSION" ? Make<TLnxSession>(session) : nullptr;
}

qbsw::TQbSwSwimStyle TLnxEvent::GetSwimStyle() const { return SwimStyleOf(*Container("SWIMSTYLE")); }

std::string TLnxEvent::GetSwimStyleText() const { return GetSwimStyle().GetFullText(SessionCourse()); }

std::shared_ptr<const IQbLenexTimeStandardRefs> TLnxEvent::GetTimeStandardRefs() const {
  return WrapChildren<IQbLenexTimeStandardRef, TLnxTimeStandardRef>(Container("TIMESTANDARDREFS"), "TIMESTANDARDREF",
                                                                    Index());
}

std::int32_t TLnxEvent::GetTimeStandard(int course, int listType) const {
  // Looks up the time standard from the LENEX root with this event's gender and swim style, and an
  // age range of 0 to 0.
  return LookupTimeStandard(Ancestor("LENEX").get(), course, listType, qbsw::TQbSwAgeRange(0, 0), GetGender(),
                            *Container("SWIMSTYLE"));
}

std::shared_ptr<const IQbLenexEvents> BuildEvents(const TQbXmlElementList& eventsContainers, int sortOrder,
                                                  TQbRoundSet rounds, const TLnxIndexPtr& index) {
  std::vector<std::shared_ptr<const IQbLenexEvent>> events;
  for (const auto& container : eventsContainers)
    for (const auto& e : ChildrenNamed(container.get(), "EVENT")) {
      auto event = std::make_shared<TLnxEvent>(e, index);
      // The round filter runs before sorting, so rejected events are never sorted.
      if (RoundSetAccepts(rounds, event->GetRound())) events.push_back(std::move(event));
    }
  SortEvents(events, sortOrder);
  return std::make_shared<IQbLenexEvents>(std::move(events));
}

void SortEvents(std::vector<std::shared_ptr<const IQbLenexEvent>>& events, int sortOrder) {
  switch (sortOrder) {
    case kEventsByNumber:
      SortByKey(events, [](const auto& e) { return e->GetNumber(); });
      break;
    case kEventsBySwimStyle:
      // Equal swim styles: the higher round first.
      SortByKey(events, [](const auto& e) {
        // Negating the round puts the higher round first: rounds 2 and 1 give keys -2 and -1.
        return std::make_tuple(e->GetSwimStyle().GetSortText(e->GetGender()), -e->GetRound());
      });
      break;
    case kEventsBySortKey:
      // Compares the padded text keys built by GetSortKey.
      SortByKey(events, [](const auto& e) { return e->GetSortKey(); });
      break;
    default:
      break;
  }
}

}  // namespace lnx

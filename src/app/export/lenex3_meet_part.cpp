// The meet side of a LENEX 3 document: the meet's attributes, sessions, events with their swim
// styles, age groups with their rankings, and heats.
#include "app/export/lenex3_parts.h"
#include "swim/qbsw_language.h"

namespace app::lenex3 {

using lnx::TQbXmlElementPtr;
using qbsw::TQbSwCodeList;

namespace {

TQbXmlElementPtr BuildQualify(const lnx::IQbLenexMeet& meet) {
  auto e = NewElement("QUALIFY");
  const lnx::TQbLenexDateRange period = meet.GetQualifyPeriod();
  // Without a period the model answers one up to the meet's last day.
  const qb::TDateTime last = period.GetLast();
  if (period.GetFirst() != 0 ||
      (last != lnx::TQbLenexDateRange::kLastKnownDay && last != meet.GetDateRange().GetLast())) {
    e->SetAsDate("from", period.GetFirst());
    e->SetAsDate("until", period.GetLast());
  }
  SetCode(*e, "conversion", TQbSwCodeList::QualConversion, meet.GetQualifyConversion());
  SetCode(*e, "relaymode", TQbSwCodeList::QualRelayMode, meet.GetQualifyRelayMode());
  return e;
}

TQbXmlElementPtr BuildPointTable(const lnx::IQbLenexPointTable* table) {
  auto e = NewElement("POINTTABLE");
  if (!table) return e;
  e->SetAsInteger("pointtableid", table->GetId());
  e->SetAttribute("name", table->GetName());
  e->SetAttribute("version", table->GetVersion());
  return e;
}

TQbXmlElementPtr BuildSwimStyle(const qbsw::TQbSwSwimStyle& style) {
  auto e = NewElement("SWIMSTYLE");
  e->SetAsInteger("distance", style.GetDistance());
  e->SetAsInteger("relaycount", style.GetRelayCount() > 0 ? style.GetRelayCount() : 1);
  std::string_view stroke = qbsw::ExchangeCode(TQbSwCodeList::Stroke, style.GetStroke());
  e->SetAttribute("stroke", stroke.empty() ? std::string_view("UNKNOWN") : stroke);
  SetCode(*e, "technique", TQbSwCodeList::Technique, style.GetTechnique());
  e->SetAttribute("code", style.GetCode());
  e->SetAttribute("name", style.GetName());
  e->SetAsInteger("swimstyleid", style.GetUniqueId());
  return e;
}

// The group's name; a group without one gets the name it is shown with when a reader of this
// file would show another (converted formats name their groups by other rules).
std::string AgeGroupName(const lnx::IQbLenexAgeGroup& group) {
  std::string name = group.GetName();
  if (!name.empty()) return name;
  std::string shown = group.GetDisplayName(lnx::kAgeGroupNameOnly);
  const std::string derived = qbsw::TQbSwLanguage::Instance().LongAgeGroupText(group.GetRange(), group.GetGender(), 0);
  return shown == derived ? std::string() : shown;
}

// RANKINGS of the group: every result the group lists, in its order, with the group's place.
TQbXmlElementPtr BuildRankings(const lnx::IQbLenexAgeGroup& group, const TResultIds& results) {
  auto e = NewElement("RANKINGS");
  auto rankings = group.GetRankings();
  if (!rankings) return e;
  for (const auto& ranking : *rankings) {
    auto result = ranking->GetResult();
    const int id = result ? results.Find(*result) : 0;
    if (id == 0) continue;
    auto r = AddNew(*e, "RANKING");
    r->SetAsInteger("order", ranking->GetOrder());
    const int place = ranking->GetPlace();
    r->SetAsInteger("place", place >= 1 && place < lnx::kNoPlace ? place : -1);
    r->SetAsInteger("resultid", id);
  }
  return e;
}

TQbXmlElementPtr BuildAgeGroups(const lnx::IQbLenexEvent& event, const TResultIds& results, TIdPlan& ids) {
  auto e = NewElement("AGEGROUPS");
  auto groups = event.GetAgeGroups();
  if (!groups) return e;
  for (const auto& group : *groups) ids.Add(group->GetId());
  ids.Finish();
  size_t index = 0;
  for (const auto& group : *groups) {
    auto g = AddNew(*e, "AGEGROUP");
    g->SetAsInteger("agegroupid", ids.IdAt(index++));
    const qbsw::TQbSwAgeRange range = group->GetRange();
    g->SetAsInteger("agemin", range.GetMin());
    g->SetAsInteger("agemax", range.GetMax());
    SetCode(*g, "gender", TQbSwCodeList::Gender, group->GetGender());
    g->SetAttribute("name", AgeGroupName(*group));
    if (group->IsTotal()) g->SetAttribute("calculate", "TOTAL");
    if (group->IsMasters()) g->SetAttribute("type", "MASTERS");
    g->SetAttribute("levelmin", group->GetLevelMin());
    g->SetAttribute("levelmax", group->GetLevelMax());
    AttachIfAny(*g, BuildRankings(*group, results));
  }
  return e;
}

TQbXmlElementPtr BuildHeats(const std::vector<THeatTable::TRow>& rows, const TIdPlan& ageGroupIds) {
  auto e = NewElement("HEATS");
  for (const THeatTable::TRow& row : rows) {
    auto h = AddNew(*e, "HEAT");
    h->SetAsInteger("heatid", row.id);
    h->SetAsInteger("number", row.number);
    if (!row.heat) continue;
    h->SetAsInteger("order", row.heat->GetOrder());
    h->SetAsTime("daytime", row.heat->GetDaytime());
    SetCode(*h, "status", TQbSwCodeList::HeatStatus, row.heat->GetStatus());
    h->SetAttribute("final", row.heat->GetFinal());
    if (auto group = row.heat->GetAgeGroup()) h->SetAsInteger("agegroupid", ageGroupIds.Map(group->GetId()));
  }
  return e;
}

TQbXmlElementPtr BuildEvent(const lnx::IQbLenexEvent& event, int id, TMeetWriting& writing) {
  auto e = NewElement("EVENT");
  e->SetAsInteger("eventid", id);
  e->SetAsInteger("number", event.GetNumber());
  SetCode(*e, "gender", TQbSwCodeList::Gender, event.GetGender());
  SetCode(*e, "round", TQbSwCodeList::Round, event.GetRound());
  e->SetAsInteger("order", event.GetOrder());
  e->SetAsTime("daytime", event.GetDaytime());
  if (auto previous = event.GetPreviousEvent()) e->SetAsInteger("preveventid", writing.events.Map(previous->GetId()));
  if (const int maxEntries = event.GetMaxEntries(); maxEntries != 32767) e->SetAsInteger("maxentries", maxEntries);
  e->AddChild(BuildSwimStyle(event.GetSwimStyle()));
  TIdPlan ageGroupIds;
  AttachIfAny(*e, BuildAgeGroups(event, writing.results, ageGroupIds));
  AttachIfAny(*e, BuildHeats(writing.heats.Of(id), ageGroupIds));
  return e;
}

TQbXmlElementPtr BuildSession(const lnx::IQbLenexSession& session) {
  auto e = NewElement("SESSION");
  e->SetAsInteger("number", session.GetNumber());
  e->SetAsDate("date", session.GetDate());
  e->SetAsTime("daytime", session.GetDaytime());
  e->SetAttribute("name", session.GetName());
  SetCode(*e, "course", TQbSwCodeList::Course, session.GetCourse());
  e->SetAsTime("warmupfrom", session.GetWarmupFrom());
  e->SetAsTime("warmupuntil", session.GetWarmupUntil());
  e->SetAsTime("officialmeeting", session.GetOfficialMeeting());
  e->SetAsTime("teamleadermeeting", session.GetTeamLeaderMeeting());
  auto pool = NewElement("POOL");
  pool->SetAsInteger("lanemin", session.GetLaneMin());
  pool->SetAsInteger("lanemax", session.GetLaneMax());
  AttachIfAny(*e, pool);
  return e;
}

}  // namespace

TQbXmlElementPtr BuildMeetElement(const lnx::IQbLenexMeet& meet) {
  auto e = NewElement("MEET");
  e->SetAttribute("name", meet.GetName());
  SetUnlessSame(*e, "name.en", meet.GetNameEn(), meet.GetName());
  e->SetAttribute("city", meet.GetCity());
  SetUnlessSame(*e, "city.en", meet.GetCityEn(), meet.GetCity());
  e->SetAttribute("nation", meet.GetNation());
  SetCode(*e, "course", TQbSwCodeList::Course, meet.GetCourse());
  e->SetAttribute("number", meet.GetNumber());
  e->SetAttribute("organizer", meet.GetOrganizer());
  e->SetAttribute("promoter", meet.GetPromoter());
  e->SetAttribute("state", meet.GetState());
  SetCode(*e, "timing", TQbSwCodeList::Timing, meet.GetTiming());
  SetCode(*e, "type", TQbSwCodeList::MeetType, meet.GetMeetType());
  e->SetAsDate("deadline", meet.GetDeadline());
  if (const qbsw::TQbSwFinaId finaId = meet.GetFinaId(); finaId.IsValid()) e->SetAsFinaId("finaid", finaId);

  auto ageDate = AddNew(*e, "AGEDATE");
  ageDate->SetAsDate("value", meet.GetAgeDate());
  SetCode(*ageDate, "type", TQbSwCodeList::AgeCalc, meet.GetAgeDateType());
  auto pool = NewElement("POOL");
  pool->SetAttribute("name", meet.GetPoolName());
  pool->SetAsInteger("lanemin", meet.GetLaneMin());
  pool->SetAsInteger("lanemax", meet.GetLaneMax());
  AttachIfAny(*e, pool);
  AttachIfAny(*e, BuildQualify(meet));
  AttachIfAny(*e, BuildContact(meet.GetContact().get()));
  AttachIfAny(*e, BuildPointTable(meet.GetPointTable().get()));
  return e;
}

void PlanEvents(TMeetWriting& writing) {
  if (auto sessions = writing.meet.GetSessions()) {
    for (const auto& session : *sessions) {
      writing.sessions.push_back(session);
      auto& events = writing.sessionEvents.emplace_back();
      if (auto list = session->GetEvents(kDocumentOrder, 0))
        for (const auto& event : *list) {
          events.push_back(event);
          writing.events.Add(event->GetId());
        }
    }
  }
  writing.events.Finish();
  size_t index = 0;
  for (const auto& events : writing.sessionEvents)
    for (const auto& event : events) {
      const int id = writing.events.IdAt(index++);
      if (auto heats = event->GetHeats())
        for (const auto& heat : *heats) writing.heats.AddSourceHeat(id, heat);
    }
  writing.heats.Finish();
}

TQbXmlElementPtr BuildSessions(TMeetWriting& writing) {
  auto e = NewElement("SESSIONS");
  size_t index = 0;
  for (size_t s = 0; s < writing.sessions.size(); ++s) {
    auto session = BuildSession(*writing.sessions[s]);
    auto events = NewElement("EVENTS");
    for (const auto& event : writing.sessionEvents[s])
      events->AddChild(BuildEvent(*event, writing.events.IdAt(index++), writing));
    AttachIfAny(*session, events);
    e->AddChild(session);
  }
  return e;
}

}  // namespace app::lenex3

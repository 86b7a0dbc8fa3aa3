// The meet side of a LENEX 3 document: the meet's attributes, sessions, events with their swim
// styles, age groups with their rankings, and heats.
#include "app/export/lenex3_parts.h"
#include "swim/qbsw_language.h"

namespace app::lenex3 {

using qbsw::TQbSwCodeList;

namespace {

void WriteQualify(TXmlStream& x, const lnx::IQbLenexMeet& meet) {
  x.Open("QUALIFY");
  const lnx::TQbLenexDateRange period = meet.GetQualifyPeriod();
  // Without a period the model answers one up to the meet's last day.
  const qb::TDateTime last = period.GetLast();
  // The period is written only when it has a first day, or a last day other than both
  // kLastKnownDay and the meet's last day, so a period the model fills in by default is left out.
  if (period.GetFirst() != 0 ||
      (last != lnx::TQbLenexDateRange::kLastKnownDay && last != meet.GetDateRange().GetLast())) {
    x.Date("from", period.GetFirst());
    x.Date("until", period.GetLast());
  }
  x.Code("conversion", TQbSwCodeList::QualConversion, meet.GetQualifyConversion());
  x.Code("relaymode", TQbSwCodeList::QualRelayMode, meet.GetQualifyRelayMode());
  x.Close(TXmlStream::kDropEmpty);
}

void WritePointTable(TXmlStream& x, const lnx::IQbLenexPointTable* table) {
  x.Open("POINTTABLE");
  if (table) {
    x.Integer("pointtableid", table->GetId());
    x.Attribute("name", table->GetName());
    x.Attribute("version", table->GetVersion());
  }
  x.Close(TXmlStream::kDropEmpty);
}

void WriteSwimStyle(TXmlStream& x, const qbsw::TQbSwSwimStyle& style) {
  x.Open("SWIMSTYLE");
  x.Integer("distance", style.GetDistance());
  // relaycount is at least 1, so a style whose relay count is 0 or less is written as a single
  // swimmer's.
  x.Integer("relaycount", style.GetRelayCount() > 0 ? style.GetRelayCount() : 1);
  std::string_view stroke = qbsw::ExchangeCode(TQbSwCodeList::Stroke, style.GetStroke());
  // A stroke with no exchange code is written as UNKNOWN rather than left out.
  x.Attribute("stroke", stroke.empty() ? std::string_view("UNKNOWN") : stroke);
  x.Code("technique", TQbSwCodeList::Technique, style.GetTechnique());
  x.Attribute("code", style.GetCode());
  x.Attribute("name", style.GetName());
  x.Integer("swimstyleid", style.GetUniqueId());
  x.Close();
}

// The group's name; a group without one gets the name it is shown with when a reader of this
// file would show another (converted formats name their groups by other rules).
std::string AgeGroupName(const lnx::IQbLenexAgeGroup& group) {
  std::string name = group.GetName();
  if (!name.empty()) return name;
  std::string shown = group.GetDisplayName(lnx::kAgeGroupNameOnly);
  const std::string derived = qbsw::TQbSwLanguage::Instance().LongAgeGroupText(group.GetRange(), group.GetGender(), 0);
  // An empty name is returned when the shown name is exactly the text LongAgeGroupText derives
  // from the range and gender, so only names a reader would not derive itself are written.
  return shown == derived ? std::string() : shown;
}

// RANKINGS of the group: every result the group lists, in its order, with the group's place.
void WriteRankings(TXmlStream& x, const lnx::IQbLenexAgeGroup& group, const TResultIds& results) {
  x.Open("RANKINGS");
  if (auto rankings = group.GetRankings())
    for (const auto& ranking : *rankings) {
      auto result = ranking->GetResult();
      // Rankings with no result, or whose result was not written (Find gives 0), are left out, so
      // the written order values may have gaps.
      const int id = result ? results.Find(*result) : 0;
      if (id == 0) continue;
      x.Open("RANKING");
      x.Integer("order", ranking->GetOrder());
      const int place = ranking->GetPlace();
      x.Integer("place", place >= 1 && place < lnx::kNoPlace ? place : -1);
      x.Integer("resultid", id);
      x.Close();
    }
  x.Close(TXmlStream::kDropEmpty);
}

void WriteAgeGroups(TXmlStream& x, const lnx::IQbLenexEvent& event, const TResultIds& results, TIdPlan& ids) {
  x.Open("AGEGROUPS");
  if (auto groups = event.GetAgeGroups()) {
    // All of the event's groups go into ids before its single Finish, so AGEGROUP ids and the
    // heats' agegroupid come from one plan; WriteEvent passes a new plan for each event.
    for (const auto& group : *groups) ids.Add(group->GetId());
    ids.Finish();
    size_t index = 0;
    for (const auto& group : *groups) {
      x.Open("AGEGROUP");
      // index walks the groups in the same order they were added, so IdAt gives each group its own
      // id.
      x.Integer("agegroupid", ids.IdAt(index++));
      const qbsw::TQbSwAgeRange range = group->GetRange();
      x.Integer("agemin", range.GetMin());
      x.Integer("agemax", range.GetMax());
      x.Code("gender", TQbSwCodeList::Gender, group->GetGender());
      x.Attribute("name", AgeGroupName(*group));
      if (group->IsTotal()) x.Attribute("calculate", "TOTAL");
      if (group->IsMasters()) x.Attribute("type", "MASTERS");
      x.Attribute("levelmin", group->GetLevelMin());
      x.Attribute("levelmax", group->GetLevelMax());
      WriteRankings(x, *group, results);
      x.Close();
    }
  }
  x.Close(TXmlStream::kDropEmpty);
}

void WriteHeats(TXmlStream& x, const std::vector<THeatTable::TRow>& rows, const TIdPlan& ageGroupIds) {
  x.Open("HEATS");
  for (const THeatTable::TRow& row : rows) {
    x.Open("HEAT");
    x.Integer("heatid", row.id);
    x.Integer("number", row.number);
    // A heat known only by number has no heat object and writes only heatid and number.
    if (row.heat) {
      x.Integer("order", row.heat->GetOrder());
      x.Time("daytime", row.heat->GetDaytime());
      x.Code("status", TQbSwCodeList::HeatStatus, row.heat->GetStatus());
      x.Attribute("final", row.heat->GetFinal());
      // Map gives 0 for a group id that none of the event's age groups carries, including when the
      // event has no age groups.
      if (auto group = row.heat->GetAgeGroup()) x.Integer("agegroupid", ageGroupIds.Map(group->GetId()));
    }
    x.Close();
  }
  x.Close(TXmlStream::kDropEmpty);
}

void WriteEvent(TXmlStream& x, const lnx::IQbLenexEvent& event, int id, TMeetWriting& writing) {
  x.Open("EVENT");
  x.Integer("eventid", id);
  x.Integer("number", event.GetNumber());
  x.Code("gender", TQbSwCodeList::Gender, event.GetGender());
  x.Code("round", TQbSwCodeList::Round, event.GetRound());
  x.Integer("order", event.GetOrder());
  x.Time("daytime", event.GetDaytime());
  // events.Map gives 0 when the previous event is not in the meet's sessions.
  if (auto previous = event.GetPreviousEvent()) x.Integer("preveventid", writing.events.Map(previous->GetId()));
  if (const int maxEntries = event.GetMaxEntries(); maxEntries != 32767) x.Integer("maxentries", maxEntries);
  WriteSwimStyle(x, event.GetSwimStyle());
  TIdPlan ageGroupIds;
  // The rankings call writing.results.Find, so the results must already be finished by WriteClubs.
  WriteAgeGroups(x, event, writing.results, ageGroupIds);
  // Heats are read by the written event id, the same key that PlanEvents and the starts used with
  // writing.heats.
  WriteHeats(x, writing.heats.Of(id), ageGroupIds);
  x.Close();
}

void WritePool(TXmlStream& x, std::string_view name, int laneMin, int laneMax) {
  x.Open("POOL");
  x.Attribute("name", name);
  x.Integer("lanemin", laneMin);
  x.Integer("lanemax", laneMax);
  x.Close(TXmlStream::kDropEmpty);
}

// SESSION with its attributes and POOL.
void OpenSession(TXmlStream& x, const lnx::IQbLenexSession& session) {
  x.Open("SESSION");
  x.Integer("number", session.GetNumber());
  x.Date("date", session.GetDate());
  x.Time("daytime", session.GetDaytime());
  x.Attribute("name", session.GetName());
  x.Code("course", TQbSwCodeList::Course, session.GetCourse());
  x.Time("warmupfrom", session.GetWarmupFrom());
  x.Time("warmupuntil", session.GetWarmupUntil());
  x.Time("officialmeeting", session.GetOfficialMeeting());
  x.Time("teamleadermeeting", session.GetTeamLeaderMeeting());
  // The session's pool carries only lanes; its name is empty.
  WritePool(x, {}, session.GetLaneMin(), session.GetLaneMax());
}

}  // namespace

// Leaves MEET open after writing its AGEDATE, POOL, QUALIFY, CONTACT and POINTTABLE children.
void OpenMeet(TXmlStream& x, const lnx::IQbLenexMeet& meet) {
  x.Open("MEET");
  x.Attribute("name", meet.GetName());
  x.UnlessSame("name.en", meet.GetNameEn(), meet.GetName());
  x.Attribute("city", meet.GetCity());
  x.UnlessSame("city.en", meet.GetCityEn(), meet.GetCity());
  x.Attribute("nation", meet.GetNation());
  x.Code("course", TQbSwCodeList::Course, meet.GetCourse());
  x.Attribute("number", meet.GetNumber());
  x.Attribute("organizer", meet.GetOrganizer());
  x.Attribute("promoter", meet.GetPromoter());
  x.Attribute("state", meet.GetState());
  x.Code("timing", TQbSwCodeList::Timing, meet.GetTiming());
  x.Code("type", TQbSwCodeList::MeetType, meet.GetMeetType());
  x.Date("deadline", meet.GetDeadline());
  if (const qbsw::TQbSwFinaId finaId = meet.GetFinaId(); finaId.IsValid()) x.FinaId("finaid", finaId);

  x.Open("AGEDATE");
  x.Date("value", meet.GetAgeDate());
  x.Code("type", TQbSwCodeList::AgeCalc, meet.GetAgeDateType());
  x.Close();
  WritePool(x, meet.GetPoolName(), meet.GetLaneMin(), meet.GetLaneMax());
  WriteQualify(x, meet);
  WriteContact(x, meet.GetContact().get());
  WritePointTable(x, meet.GetPointTable().get());
}

// Must run before anything maps event or heat ids. It adds every event in session order and fixes
// their ids, then adds each event's own heats under its written id and fixes the heat ids.
void PlanEvents(TMeetWriting& writing) {
  if (auto sessions = writing.meet.GetSessions()) {
    for (const auto& session : *sessions) {
      // sessions and sessionEvents grow together, one entry per session, so WriteSessions can
      // index both by s.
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
  // index walks the events in the same session-then-event order as the Adds above, so IdAt(index)
  // is each event's own id.
  size_t index = 0;
  for (const auto& events : writing.sessionEvents)
    for (const auto& event : events) {
      const int id = writing.events.IdAt(index++);
      if (auto heats = event->GetHeats())
        for (const auto& heat : *heats) writing.heats.AddSourceHeat(id, heat);
    }
  writing.heats.Finish();
}

void WriteSessions(TXmlStream& x, TMeetWriting& writing) {
  x.Open("SESSIONS");
  // index runs across all sessions in the order PlanEvents added the events, so each event is
  // matched with its planned id.
  size_t index = 0;
  for (size_t s = 0; s < writing.sessions.size(); ++s) {
    OpenSession(x, *writing.sessions[s]);
    x.Open("EVENTS");
    for (const auto& event : writing.sessionEvents[s]) WriteEvent(x, *event, writing.events.IdAt(index++), writing);
    x.Close(TXmlStream::kDropEmpty);
    // Closes the SESSION opened by OpenSession, after its EVENTS.
    x.Close();
  }
  x.Close(TXmlStream::kDropEmpty);
}

}  // namespace app::lenex3

// The participant side of a LENEX 3 document: clubs, athletes and relays with their entries and
// results (splits, relay positions, heats and lanes).
#include "app/export/lenex3_parts.h"
#include "base/qb_strings.h"
#include "lenex/model/qb_lenex_event_intf.h"
#include "swim/qbsw_swim_time.h"

namespace app::lenex3 {

using lnx::TQbXmlElementPtr;
using qbsw::TQbSwCodeList;

namespace {

bool HasTime(std::int32_t time) { return time > 0 && time < qbsw::kNoSwimTime; }

TQbXmlElementPtr BuildMeetInfo(const lnx::IQbLenexMeetInfo* info) {
  auto e = NewElement("MEETINFO");
  if (!info) return e;
  e->SetAttribute("approved", info->GetApproved());
  e->SetAttribute("city", info->GetCity());
  SetCode(*e, "course", TQbSwCodeList::Course, info->GetCourse());
  e->SetAsDate("date", info->GetDate());
  e->SetAttribute("name", info->GetName());
  e->SetAttribute("nation", info->GetNation());
  const std::int32_t time = info->GetQualificationTime();
  if (HasTime(time)) e->SetAsSwimTime("qualificationtime", time);
  return e;
}

TQbXmlElementPtr BuildSplits(const lnx::IQbLenexSplits* splits) {
  auto e = NewElement("SPLITS");
  if (!splits) return e;
  for (const auto& split : *splits) {
    auto s = AddNew(*e, "SPLIT");
    s->SetAsInteger("distance", split->GetDistance());
    const std::int32_t time = split->GetSwimTime();
    if (HasTime(time)) s->SetAsSwimTime("swimtime", time);
  }
  return e;
}

// RELAYPOSITIONS of a relay's entry or result; a position whose athlete the meet does not hold
// is left out (its reference could not be kept).
TQbXmlElementPtr BuildPositions(const lnx::IQbLenexEntry& start, int startStatus, const TIdPlan& athletes) {
  auto e = NewElement("RELAYPOSITIONS");
  auto positions = start.GetRelayPositions();
  if (!positions) return e;
  for (const auto& position : *positions) {
    const int athleteId = athletes.Map(position->GetAthleteId());
    if (athleteId == 0) continue;
    auto p = AddNew(*e, "RELAYPOSITION");
    p->SetAsInteger("athleteid", athleteId);
    p->SetAsInteger("number", position->GetNumber());
    p->SetAsIntegerOrNone("reactiontime", position->GetReactionTime());
    const int status = position->GetStatus();
    if (status != startStatus) SetCode(*p, "status", TQbSwCodeList::ResultStatus, status);
    AttachIfAny(*p, BuildMeetInfo(position->GetMeetInfo().get()));
  }
  return e;
}

// What an entry and a result share: event, heat and lane. Answers the written event id, 0 when
// the start belongs to no event of the meet (and is not written).
int SetStart(lnx::IQbXmlElement& e, const lnx::IQbLenexEntry& start, TMeetWriting& writing) {
  auto event = start.GetEvent();
  if (!event) return 0;
  const int eventId = writing.events.Map(event->GetId());
  if (eventId == 0) return 0;
  e.SetAsInteger("eventid", eventId);
  auto heat = start.GetHeat();
  e.SetAsInteger("heatid", writing.heats.IdFor(eventId, heat.get()));
  e.SetAsInteger("lane", start.GetLane());
  return eventId;
}

TQbXmlElementPtr BuildEntries(const lnx::IQbLenexEntries* entries, bool relay, TMeetWriting& writing) {
  auto e = NewElement("ENTRIES");
  if (!entries) return e;
  for (const auto& entry : *entries) {
    auto n = NewElement("ENTRY");
    if (SetStart(*n, *entry, writing) == 0) continue;
    const std::int32_t time = entry->GetEntryTime();
    if (HasTime(time)) n->SetAsSwimTime("entrytime", time);
    const int status = entry->GetStatus();
    SetCode(*n, "status", TQbSwCodeList::ResultStatus, status);
    if (relay) AttachIfAny(*n, BuildPositions(*entry, status, writing.athletes));
    AttachIfAny(*n, BuildMeetInfo(entry->GetMeetInfo().get()));
    e->AddChild(n);
  }
  return e;
}

TQbXmlElementPtr BuildResults(const lnx::IQbLenexResults* results, bool relay, TMeetWriting& writing) {
  auto e = NewElement("RESULTS");
  if (!results) return e;
  for (const auto& result : *results) {
    auto r = NewElement("RESULT");
    if (SetStart(*r, *result, writing) == 0) continue;
    const std::int32_t time = result->GetSwimTime();
    if (HasTime(time)) r->SetAsSwimTime("swimtime", time);
    const int status = result->GetResultStatus();
    SetCode(*r, "status", TQbSwCodeList::ResultStatus, status);
    r->SetAttribute("comment", result->GetComment());
    r->SetAsIntegerOrNone("reactiontime", result->GetReactionTime());
    r->SetAsInteger("points", result->GetPoints());
    const int place = result->GetPlace();
    if (place >= 1 && place < lnx::kNoPlace) r->SetAsInteger("place", place);
    AttachIfAny(*r, BuildSplits(result->GetSplits().get()));
    if (relay) AttachIfAny(*r, BuildPositions(*result, status, writing.athletes));
    writing.results.Add(result, r);
    e->AddChild(r);
  }
  return e;
}

TQbXmlElementPtr BuildAthlete(const lnx::IQbLenexAthlete& athlete, int id, TMeetWriting& writing) {
  auto e = NewElement("ATHLETE");
  e->SetAsInteger("athleteid", id);
  e->SetAttribute("lastname", athlete.GetLastName());
  e->SetAttribute("firstname", athlete.GetFirstName());
  e->SetAttribute("middlename", athlete.GetMiddleName());
  e->SetAttribute("nameprefix", athlete.GetNamePrefix());
  SetUnlessSame(*e, "lastname.en", athlete.GetLastNameEn(), athlete.GetLastName());
  SetUnlessSame(*e, "firstname.en", athlete.GetFirstNameEn(), athlete.GetFirstName());
  SetCode(*e, "gender", TQbSwCodeList::Gender, athlete.GetGender());
  e->SetAsDate("birthdate", athlete.GetBirthdate());
  e->SetAttribute("license", athlete.GetLicense());
  const std::string nation = athlete.GetNation();
  if (nation != athlete.GetClubNation()) e->SetAttribute("nation", nation);
  e->SetAttribute("passport", athlete.GetPassport());
  e->SetAttribute("externalid", athlete.GetExternalId());
  if (const qbsw::TQbSwFinaId finaId = athlete.GetFinaId(); finaId.IsValid()) e->SetAsFinaId("finaid", finaId);
  AttachIfAny(*e, BuildEntries(athlete.GetEntries(kDocumentOrder, 0).get(), false, writing));
  AttachIfAny(*e, BuildResults(athlete.GetResults(kDocumentOrder, 0).get(), false, writing));
  return e;
}

TQbXmlElementPtr BuildRelay(const lnx::IQbLenexRelay& relay, TMeetWriting& writing) {
  auto e = NewElement("RELAY");
  e->SetAsInteger("number", relay.GetNumber());
  SetCode(*e, "gender", TQbSwCodeList::Gender, relay.GetGender());
  // The name as shown; the text a reader gives a relay without name is not written.
  std::string name = relay.GetName(false);
  if (name != qb::Format("%d. team", relay.GetNumber())) e->SetAttribute("name", name);
  const qbsw::TQbSwAgeRange range = relay.GetAgeRange();
  if (!range.IsOpen()) {
    const bool total = relay.HasTotalAge();
    e->SetAsInteger(total ? "agetotalmin" : "agemin", range.GetMin());
    e->SetAsInteger(total ? "agetotalmax" : "agemax", range.GetMax());
  }
  AttachIfAny(*e, BuildEntries(relay.GetEntries(kDocumentOrder, 0).get(), true, writing));
  AttachIfAny(*e, BuildResults(relay.GetResults(kDocumentOrder, 0).get(), true, writing));
  return e;
}

TQbXmlElementPtr BuildClub(const lnx::IQbLenexClub& club, size_t& athleteIndex, TMeetWriting& writing) {
  auto e = NewElement("CLUB");
  e->SetAttribute("name", club.GetName());
  SetUnlessSame(*e, "name.en", club.GetNameEn(), club.GetName());
  const std::string shortName = club.GetShortName();
  if (shortName != club.GetName()) e->SetAttribute("shortname", shortName);
  SetUnlessSame(*e, "shortname.en", club.GetShortNameEn(), shortName);
  e->SetAttribute("code", club.GetCode());
  e->SetAttribute("nation", club.GetNation());
  e->SetAttribute("region", club.GetRegion());
  e->SetAsInteger("number", club.GetNumber());
  if (club.GetClubType() != lnx::kClubTypeClub) SetCode(*e, "type", TQbSwCodeList::ClubType, club.GetClubType());
  AttachIfAny(*e, BuildContact(club.GetContact().get()));
  auto athletes = NewElement("ATHLETES");
  if (auto list = club.GetAthletes(kDocumentOrder))
    for (const auto& athlete : *list)
      athletes->AddChild(BuildAthlete(*athlete, writing.athletes.IdAt(athleteIndex++), writing));
  AttachIfAny(*e, athletes);
  auto relays = NewElement("RELAYS");
  if (auto list = club.GetRelays())
    for (const auto& relay : *list) relays->AddChild(BuildRelay(*relay, writing));
  AttachIfAny(*e, relays);
  return e;
}

}  // namespace

void PlanAthletes(TMeetWriting& writing) {
  if (auto clubs = writing.meet.GetClubs(kDocumentOrder))
    for (const auto& club : *clubs)
      if (auto athletes = club->GetAthletes(kDocumentOrder))
        for (const auto& athlete : *athletes) writing.athletes.Add(athlete->GetId());
  writing.athletes.Finish();
}

TQbXmlElementPtr BuildClubs(TMeetWriting& writing) {
  auto e = NewElement("CLUBS");
  size_t athleteIndex = 0;
  if (auto clubs = writing.meet.GetClubs(kDocumentOrder))
    for (const auto& club : *clubs) e->AddChild(BuildClub(*club, athleteIndex, writing));
  writing.results.Finish();
  return e;
}

}  // namespace app::lenex3

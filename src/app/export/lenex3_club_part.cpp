// The participant side of a LENEX 3 document: clubs, athletes and relays with their entries and
// results (splits, relay positions, heats and lanes).
#include "app/export/lenex3_parts.h"
#include "base/qb_strings.h"
#include "lenex/model/qb_lenex_event_intf.h"
#include "swim/qbsw_swim_time.h"

namespace app::lenex3 {

using qbsw::TQbSwCodeList;

namespace {

// A time counts only when it is above 0 and below qbsw::kNoSwimTime, so zero, negative and no-time
// values leave their attribute out.
bool HasTime(std::int32_t time) { return time > 0 && time < qbsw::kNoSwimTime; }

void WriteMeetInfo(TXmlStream& x, const lnx::IQbLenexMeetInfo* info) {
  x.Open("MEETINFO");
  if (info) {
    x.Attribute("approved", info->GetApproved());
    x.Attribute("city", info->GetCity());
    x.Code("course", TQbSwCodeList::Course, info->GetCourse());
    x.Date("date", info->GetDate());
    x.Attribute("name", info->GetName());
    x.Attribute("nation", info->GetNation());
    const std::int32_t time = info->GetQualificationTime();
    if (HasTime(time)) x.SwimTime("qualificationtime", time);
  }
  x.Close(TXmlStream::kDropEmpty);
}

void WriteSplits(TXmlStream& x, const std::vector<lnx::TQbSplitTime>& splits) {
  // A result without split times gets no SPLITS element at all, while a split with no valid time
  // still keeps its distance.
  if (splits.empty()) return;
  x.Open("SPLITS");
  for (const lnx::TQbSplitTime& split : splits) {
    x.Open("SPLIT");
    x.Integer("distance", split.distance);
    if (HasTime(split.swimTime)) x.SwimTime("swimtime", split.swimTime);
    x.Close();
  }
  x.Close();
}

// RELAYPOSITIONS of a relay's entry or result; a position whose athlete the meet does not hold
// is left out (its reference could not be kept).
void WritePositions(TXmlStream& x, const lnx::IQbLenexEntry& start, int startStatus, const TIdPlan& athletes) {
  x.Open("RELAYPOSITIONS");
  if (auto positions = start.GetRelayPositions())
    for (const auto& position : *positions) {
      const int athleteId = athletes.Map(position->GetAthleteId());
      if (athleteId == 0) continue;
      x.Open("RELAYPOSITION");
      x.Integer("athleteid", athleteId);
      x.Integer("number", position->GetNumber());
      x.IntegerOrNone("reactiontime", position->GetReactionTime());
      const int status = position->GetStatus();
      // A position's status is written only where it differs from the status of its entry or
      // result, so positions that share that status leave it out.
      if (status != startStatus) x.Code("status", TQbSwCodeList::ResultStatus, status);
      WriteMeetInfo(x, position->GetMeetInfo().get());
      x.Close();
    }
  x.Close(TXmlStream::kDropEmpty);
}

// The event of an entry or result: its source id (-1 without one) and its written id, 0 when it
// belongs to no event of the meet (and is not written).
struct TStartEvent {
  int sourceId = -1;
  int id = 0;
};
// A start with no event gets the defaults {-1, 0}, and an event the meet does not hold gets id 0
// from writing.events.Map; callers skip both.
TStartEvent EventOf(const lnx::IQbLenexEntry& start, const TMeetWriting& writing) {
  auto event = start.GetEvent();
  if (!event) return {};
  const int sourceId = event->GetId();
  return {sourceId, writing.events.Map(sourceId)};
}

// Opens ENTRY or RESULT with what both share: event, heat and lane; gives the lane.
int OpenStart(TXmlStream& x, std::string_view name, const lnx::IQbLenexEntry& start, int eventId,
              TMeetWriting& writing) {
  x.Open(name);
  x.Integer("eventid", eventId);
  auto heat = start.GetHeat();
  // IdFor may add a heat known only by number to writing.heats, so the events' HEATS, which are
  // read from writing.heats.Of, include such heats only when they are written after the
  // participant side.
  x.Integer("heatid", writing.heats.IdFor(eventId, heat.get()));
  const int lane = start.GetLane();
  x.Integer("lane", lane);
  // The lane is returned for the result key, which must hold the same value KeyOf reads through
  // GetLane.
  return lane;
}

void WriteEntries(TXmlStream& x, const lnx::IQbLenexEntries* entries, bool relay, TMeetWriting& writing) {
  x.Open("ENTRIES");
  if (entries)
    for (const auto& entry : *entries) {
      const int eventId = EventOf(*entry, writing).id;
      if (eventId == 0) continue;
      OpenStart(x, "ENTRY", *entry, eventId, writing);
      const std::int32_t time = entry->GetEntryTime();
      if (HasTime(time)) x.SwimTime("entrytime", time);
      const int status = entry->GetStatus();
      // Unlike a position's status, an entry's status is always written, since the positions are
      // compared against it.
      x.Code("status", TQbSwCodeList::ResultStatus, status);
      // Only relay entries carry RELAYPOSITIONS, and their athletes are mapped through the ids
      // fixed by PlanAthletes.
      if (relay) WritePositions(x, *entry, status, writing.athletes);
      WriteMeetInfo(x, entry->GetMeetInfo().get());
      x.Close();
    }
  x.Close(TXmlStream::kDropEmpty);
}

// swimmer: the key parts of the athlete or relay whose results these are.
void WriteResults(TXmlStream& x, const lnx::IQbLenexResults* results, bool relay, const TResultKey& swimmer,
                  TMeetWriting& writing) {
  x.Open("RESULTS");
  if (results)
    for (const auto& result : *results) {
      const TStartEvent event = EventOf(*result, writing);
      const int eventId = event.id;
      if (eventId == 0) continue;
      const int lane = OpenStart(x, "RESULT", *result, eventId, writing);
      const std::int32_t time = result->GetSwimTime();
      if (HasTime(time)) x.SwimTime("swimtime", time);
      const int status = result->GetResultStatus();
      x.Code("status", TQbSwCodeList::ResultStatus, status);
      x.Attribute("comment", result->GetComment());
      x.IntegerOrNone("reactiontime", result->GetReactionTime());
      x.Integer("points", result->GetPoints());
      const int place = result->GetPlace();
      if (place >= 1 && place < lnx::kNoPlace) x.Integer("place", place);
      // The result's id is not known yet, because results.Finish fixes it only at the end of
      // WriteClubs. The stream position is kept here, one per results.Add and in the same order,
      // so the index-th position pairs with results.IdAt(index).
      writing.resultIdGaps.push_back(x.Position());
      TResultKey key = swimmer;
      // This is the event's source id, not its written id, and the lane comes from OpenStart. The
      // key then equals what TResultIds::KeyOf later reads from the same result when a ranking
      // looks it up.
      key.eventId = event.sourceId;
      key.sourceId = result->GetId();
      key.swimTime = time;
      key.status = status;
      key.lane = lane;
      writing.results.Add(key);
      // The single writing.splitTimes vector is reused for every result rather than one per
      // result.
      result->GetSplitTimes(writing.splitTimes);
      WriteSplits(x, writing.splitTimes);
      if (relay) WritePositions(x, *result, status, writing.athletes);
      x.Close();
    }
  x.Close(TXmlStream::kDropEmpty);
}

void WriteAthlete(TXmlStream& x, const lnx::IQbLenexAthlete& athlete, int id, TMeetWriting& writing) {
  x.Open("ATHLETE");
  x.Integer("athleteid", id);
  x.Attribute("lastname", athlete.GetLastName());
  x.Attribute("firstname", athlete.GetFirstName());
  x.Attribute("middlename", athlete.GetMiddleName());
  x.Attribute("nameprefix", athlete.GetNamePrefix());
  x.UnlessSame("lastname.en", athlete.GetLastNameEn(), athlete.GetLastName());
  x.UnlessSame("firstname.en", athlete.GetFirstNameEn(), athlete.GetFirstName());
  x.Code("gender", TQbSwCodeList::Gender, athlete.GetGender());
  x.Date("birthdate", athlete.GetBirthdate());
  x.Attribute("license", athlete.GetLicense());
  const std::string nation = athlete.GetNation();
  // An athlete's nation is left out when it equals the club's nation.
  if (nation != athlete.GetClubNation()) x.Attribute("nation", nation);
  x.Attribute("passport", athlete.GetPassport());
  x.Attribute("externalid", athlete.GetExternalId());
  if (const qbsw::TQbSwFinaId finaId = athlete.GetFinaId(); finaId.IsValid()) x.FinaId("finaid", finaId);
  // Entries are written before results, both in document order and with the same TMeetWriting, so
  // heats known only by number are added in the order the file is written.
  WriteEntries(x, athlete.GetEntries(kDocumentOrder, 0).get(), false, writing);
  TResultKey swimmer;
  swimmer.swimmer = 'A';
  // This is the source athlete id, not the written one, since KeyOf reads athlete->GetId() from a
  // result.
  swimmer.athleteId = athlete.GetId();
  WriteResults(x, athlete.GetResults(kDocumentOrder, 0).get(), false, swimmer, writing);
  x.Close();
}

void WriteRelay(TXmlStream& x, const lnx::IQbLenexClub& club, const lnx::IQbLenexRelay& relay, TMeetWriting& writing) {
  x.Open("RELAY");
  x.Integer("number", relay.GetNumber());
  x.Code("gender", TQbSwCodeList::Gender, relay.GetGender());
  // The name as shown; the text a reader gives a relay without name is not written.
  std::string name = relay.GetName(false);
  // For example, relay number 2 whose name is "2. team" gets no name attribute, while any other
  // name is written.
  if (name != qb::Format("%d. team", relay.GetNumber())) x.Attribute("name", name);
  const qbsw::TQbSwAgeRange range = relay.GetAgeRange();
  // When HasTotalAge holds, a closed range is written as bounds on the swimmers' total age,
  // otherwise as each swimmer's bounds; an open range writes neither.
  if (!range.IsOpen()) {
    const bool total = relay.HasTotalAge();
    x.Integer(total ? "agetotalmin" : "agemin", range.GetMin());
    x.Integer(total ? "agetotalmax" : "agemax", range.GetMax());
  }
  WriteEntries(x, relay.GetEntries(kDocumentOrder, 0).get(), true, writing);
  TResultKey swimmer;
  swimmer.swimmer = 'R';
  // The relay's place comes from the same TRelayPlaces that KeyOf uses with result.GetClub(), so
  // relay results that share a source id can still be matched.
  swimmer.relayPlace = writing.relays.NumberOf(&club, relay);
  WriteResults(x, relay.GetResults(kDocumentOrder, 0).get(), true, swimmer, writing);
  x.Close();
}

void WriteClub(TXmlStream& x, const lnx::IQbLenexClub& club, const lnx::IQbLenexAthletes* athletes,
               size_t& athleteIndex, TMeetWriting& writing) {
  x.Open("CLUB");
  x.Attribute("name", club.GetName());
  x.UnlessSame("name.en", club.GetNameEn(), club.GetName());
  const std::string shortName = club.GetShortName();
  // The short name is dropped when it equals the name, and its English form is compared with the
  // short name, not with the name.
  if (shortName != club.GetName()) x.Attribute("shortname", shortName);
  x.UnlessSame("shortname.en", club.GetShortNameEn(), shortName);
  x.Attribute("code", club.GetCode());
  x.Attribute("nation", club.GetNation());
  x.Attribute("region", club.GetRegion());
  x.Integer("number", club.GetNumber());
  if (club.GetClubType() != lnx::kClubTypeClub) x.Code("type", TQbSwCodeList::ClubType, club.GetClubType());
  WriteContact(x, club.GetContact().get());
  x.Open("ATHLETES");
  if (athletes)
    for (const auto& athlete : *athletes) WriteAthlete(x, *athlete, writing.athletes.IdAt(athleteIndex++), writing);
  x.Close(TXmlStream::kDropEmpty);
  x.Open("RELAYS");
  if (auto list = club.GetRelays())
    for (const auto& relay : *list) WriteRelay(x, club, *relay, writing);
  x.Close(TXmlStream::kDropEmpty);
  x.Close();
}

}  // namespace

// Must run before WriteClubs. It fixes every athlete's written id from the clubs' athlete lists in
// document order, and keeps each list, null ones included, so that athletesOfClub[c] stays aligned
// with club c.
void PlanAthletes(TMeetWriting& writing) {
  writing.clubList = writing.meet.GetClubs(kDocumentOrder);
  if (writing.clubList)
    for (const auto& club : *writing.clubList) {
      auto athletes = club->GetAthletes(kDocumentOrder);
      if (athletes)
        for (const auto& athlete : *athletes) writing.athletes.Add(athlete->GetId());
      writing.athletesOfClub.push_back(std::move(athletes));
    }
  writing.athletes.Finish();
}

void WriteClubs(TMeetWriting& writing, int level) {
  // About what a saved athlete takes with their results and the club's relays: the text grows
  // once or twice instead of being copied over and over (room not used costs no memory).
  constexpr size_t kBytesPerAthlete = 2048;
  writing.clubs.reserve(writing.athletes.Count() * kBytesPerAthlete);
  TXmlStream x(writing.clubs, level);
  x.Open("CLUBS");
  size_t athleteIndex = 0;
  if (writing.clubList)
    for (int c = 0; c < writing.clubList->GetCount(); ++c) {
      // These are the athletes PlanAthletes kept for club c; index c matches because both loops
      // walk the same clubList.
      auto& athletes = writing.athletesOfClub[static_cast<size_t>(c)];
      WriteClub(x, *writing.clubList->GetItem(c), athletes.get(), athleteIndex, writing);
      athletes.reset();
    }
  x.Close(TXmlStream::kDropEmpty);
  // Results get their ids only after every club is written, and Find, which the rankings use,
  // needs this Finish first.
  writing.results.Finish();
}

}  // namespace app::lenex3

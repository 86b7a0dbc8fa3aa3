// The parts of a LENEX 3 document as the writer writes them, and what they share while one meet
// is written: its ids, heats and relay places.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/browse/relay_places.h"
#include "app/export/lenex3_ids.h"
#include "lenex/model/qb_lenex_meet_intf.h"
#include "lenex/qb_xml_stream.h"

namespace app::lenex3 {

using lnx::TXmlStream;

// Collections in the order of the document (any sort order the model does not know).
inline constexpr int kDocumentOrder = -1;

struct TMeetWriting {
  explicit TMeetWriting(const lnx::IQbLenexMeet& m) : meet(m), relays(m), results(relays) {}
  const lnx::IQbLenexMeet& meet;
  TIdPlan events, athletes;
  THeatTable heats;
  TRelayPlaces relays;
  TResultIds results;
  std::vector<std::shared_ptr<const lnx::IQbLenexSession>> sessions;
  std::vector<std::vector<std::shared_ptr<const lnx::IQbLenexEvent>>> sessionEvents;  // per session
  // The meet's clubs and each one's athletes as the athlete ids were planned; a club's athletes
  // are let go once the club is written.
  std::shared_ptr<const lnx::IQbLenexClubs> clubList;
  std::vector<std::shared_ptr<const lnx::IQbLenexAthletes>> athletesOfClub;
  // The clubs' text, written before the sessions; each written RESULT leaves a gap for its
  // "resultid" (the last attribute), filled when the ids are known: where, in result order.
  std::string clubs;
  std::vector<size_t> resultIdGaps;
  std::vector<lnx::TQbSplitTime> splitTimes;  // one result's splits at a time (one buffer for all)
};

// Steps, in this order: event ids and heats, athlete ids, the clubs (which give the result ids),
// then the sessions (whose rankings name the results).
void PlanEvents(TMeetWriting& writing);
void PlanAthletes(TMeetWriting& writing);
// CLUBS into writing.clubs, at the level given.
void WriteClubs(TMeetWriting& writing, int level);
void WriteSessions(TXmlStream& x, TMeetWriting& writing);
// Opens MEET, with its attributes and the meet-wide children before the sessions.
void OpenMeet(TXmlStream& x, const lnx::IQbLenexMeet& meet);

// CONTACT of a contact; none when every field is empty.
void WriteContact(TXmlStream& x, const lnx::IQbLenexContact* contact);

}  // namespace app::lenex3

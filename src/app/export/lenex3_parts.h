// The parts of a LENEX 3 document as the writer builds them, and what they share while one meet
// is written: its ids, heats and relay places.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/browse/relay_places.h"
#include "app/export/lenex3_ids.h"
#include "lenex/model/qb_lenex_meet_intf.h"
#include "lenex/model/qb_xml_element_intf.h"
#include "swim/qbsw_codes.h"

namespace app::lenex3 {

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
};

// Steps, in this order: event ids and heats, athlete ids, the clubs (which give the result ids),
// then the sessions (whose rankings name the results).
void PlanEvents(TMeetWriting& writing);
void PlanAthletes(TMeetWriting& writing);
lnx::TQbXmlElementPtr BuildClubs(TMeetWriting& writing);
lnx::TQbXmlElementPtr BuildSessions(TMeetWriting& writing);
// The MEET element with its attributes and the meet-wide children before the sessions.
lnx::TQbXmlElementPtr BuildMeetElement(const lnx::IQbLenexMeet& meet);

// ---- element helpers shared by the parts
// A new element of the written tree, made in the arena of the current TQbXmlArena::TUse (the
// writer holds one, of an unwatched arena, while it builds the tree).
lnx::TQbXmlElementPtr NewElement(std::string_view name);
// A new element of the written tree appended to the parent.
lnx::TQbXmlElementPtr AddNew(lnx::IQbXmlElement& parent, std::string_view name);
// The exchange code of a value; nothing for a value without one.
void SetCode(lnx::IQbXmlElement& element, std::string_view name, qbsw::TQbSwCodeList list, int code);
// The value, unless it equals the value it is the English form of ("name.en" of "name"): a
// reader takes the base then. An English form the model derived (the name in plain letters) is
// written as it is shown.
void SetUnlessSame(lnx::IQbXmlElement& element, std::string_view name, const std::string& value,
                   const std::string& base);
// Adds the child when it holds anything.
void AttachIfAny(lnx::IQbXmlElement& parent, const lnx::TQbXmlElementPtr& child);
// CONTACT of a contact; none when every field is empty.
lnx::TQbXmlElementPtr BuildContact(const lnx::IQbLenexContact* contact);

}  // namespace app::lenex3

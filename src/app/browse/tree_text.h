// The two browse trees as text, one node per line (two blanks of indent per level), as
// "lapscope-cli events" and "participants" print them: events and age groups carry their ids,
// athletes their id, relays "[relay=C.R]" (club and relay place, from 0); a group's or club's
// counters follow it as "# label<TAB>number" lines.
#pragma once

#include <iosfwd>

#include "lenex/model/qb_lenex_meet_intf.h"

namespace app {

void WriteEventsTree(const lnx::IQbLenexMeet& meet, std::ostream& out);
void WriteParticipantsTree(const lnx::IQbLenexMeet& meet, std::ostream& out);

}  // namespace app

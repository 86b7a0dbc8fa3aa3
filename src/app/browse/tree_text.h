// The two browse trees as text, one node per line (two blanks of indent per level), as
// "lapscope-cli events" and "participants" print them: events and age groups carry their ids,
// athletes their id, relays "[relay=C.R]" (club and relay place, from 0); a group's or club's
// counters follow it as "# label<TAB>number" lines.
#pragma once

#include <iosfwd>
#include <string>

#include "lenex/model/qb_lenex_meet_intf.h"

namespace app {

void WriteEventsTree(const lnx::IQbLenexMeet& meet, std::ostream& out);
void WriteParticipantsTree(const lnx::IQbLenexMeet& meet, std::ostream& out);
// The participants whose line the page's search finds for the text, one line each as above
// (without indent), in tree order.
void WriteParticipantMatches(const lnx::IQbLenexMeet& meet, const std::string& text, std::ostream& out);

}  // namespace app

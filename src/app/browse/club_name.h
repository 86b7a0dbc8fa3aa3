// The name a club is shown with in the trees, the lists and the copied text.
#pragma once

#include <string>

#include "lenex/model/qb_lenex_participants_intf.h"

namespace app {

// The club's name; a club without one (national teams often have none) shows its short name,
// else its code.
std::string ClubDisplayName(const lnx::IQbLenexClub& club);

}  // namespace app

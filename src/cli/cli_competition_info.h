// The competition information of a meet as "info" prints it below the meet's line.
#pragma once

#include <iosfwd>

#include "lenex/model/qb_lenex_meet_intf.h"

namespace lapscope::cli {

// One indented "key: value" line per value the meet holds: contact (name, streets, zip and
// city), phone, fax, email, internet, timing, deadline, point-table.
void PrintCompetitionInfo(const lnx::IQbLenexMeet& meet, std::ostream& out);

}  // namespace lapscope::cli

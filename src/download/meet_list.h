// The meets of a result server's meet list, their date texts, sort keys and nation filter, and
// the name a downloaded result file is stored under.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/date_time.h"

namespace dl {

struct TNodeDownloadMeet {
  qb::TDateTime first = 0;  // 0: no date
  qb::TDateTime last = 0;
  std::string name;
  std::string city;
  std::string nation;
  std::string url;  // the result file
};

struct TMeetList {
  std::vector<TNodeDownloadMeet> meets;  // in file order
  std::vector<std::string> nations;      // each once (any case), sorted without regard to case
};

// Reads a meet list file: a header line naming the columns (MEETNAME, MEETCITY, MEETNATION, URL,
// MEETFROM, MEETUNTIL, any case and order) and one tab-separated line per meet. A file whose
// header has no MEETNAME or no URL column (an error page, say) holds no meets.
TMeetList ReadMeetList(const std::string& fileName);

// A list date "yyyymmdd": the digits followed by "000000000" must be exactly 17 digits and
// a valid date; otherwise 0 (no date).
qb::TDateTime ParseListDate(std::string_view text);

// The date range in the form "d.m.yyyy": "12. - 14.3.2009", "30.4. - 2.5.2009", one date for a
// single day; fromText/toText + " " + the date when only one side is set; empty when none is.
// A day counts as unset when its day number is 0 or less, or 73050 or more.
std::string MeetDateRangeText(qb::TDateTime first, qb::TDateTime last, const std::string& fromText,
                              const std::string& toText);
// Sort key of the date column: the last day, then the first day, each as yyyymmddhhnnsszzz.
std::string MeetDateSortKey(const TNodeDownloadMeet& meet);
// Whether the meet shows under a nation filter (empty: every meet).
bool MeetMatchesNation(const TNodeDownloadMeet& meet, std::string_view nationFilter);

// The file name part of an address reduced to a plain name: no query or fragment, percent
// escapes decoded, nothing up to the last "/" or "\" (so "../" climbs nowhere), no control
// characters, at most 200 bytes; "result" when nothing usable is left.
std::string PlainFileName(std::string_view url);

}  // namespace dl

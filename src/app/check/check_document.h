// The data-quality check of a meet: faults a reader of the file would otherwise find by eye
// (splits that run backwards, relays with a missing or doubled swimmer, places that skip or
// disagree with the times, names garbled by a wrong code page, a swimmer twice). Written over
// the document interfaces only, so every format the program reads is checked alike.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "lenex/model/qb_lenex_meet_intf.h"

namespace app {

enum class TCheckSeverity { Error, Warning, Note };

// Where a finding is: any of event, age group, athlete (ids, 0 for none) or relay ("C.R": club
// C among the meet's clubs, relay R among the club's relays, both from 0; empty for none).
struct TCheckWhere {
  int eventId = 0;
  int ageGroupId = 0;
  int athleteId = 0;
  std::string relay;
};

// Every kind of finding, in the order the findings' counts are given.
inline constexpr std::array<const char*, 8> kCheckKinds{"split-order", "relay-legs", "ranking-gap",       "place-order",
                                                        "status-time", "age-group",  "duplicate-athlete", "mojibake"};

struct TCheckFinding {
  std::string kind;  // one of kCheckKinds
  TCheckSeverity severity = TCheckSeverity::Warning;
  TCheckWhere where;
  std::string textKey;            // the message's key in the language files ("#Check.<name>")
  std::vector<std::string> args;  // its "%s" values in order
};

// Every finding of the meet: per event in the meet's order (results, then rankings), then the
// clubs' athletes and names.
std::vector<TCheckFinding> CheckDocument(const lnx::IQbLenexMeet& meet);

// How many findings there are of each severity and of each kind (in the order of kCheckKinds).
struct TCheckCounts {
  int errors = 0, warnings = 0, notes = 0;
  std::array<int, kCheckKinds.size()> byKind{};
};
TCheckCounts CountFindings(const std::vector<TCheckFinding>& findings);
// "%d errors, %d warnings, %d notes" in the current language.
std::string CountsText(const TCheckCounts& counts);

// The finding's message in the current language.
std::string CheckMessage(const TCheckFinding& finding);
// "error", "warning", "note" (stable, not translated).
const char* SeverityCode(TCheckSeverity severity);
// The kind's and the severity's names in the current language.
std::string CheckKindTitle(const std::string& kind);
std::string SeverityTitle(TCheckSeverity severity);
// "[eventid=E] [agegroupid=A] [athleteid=N] [relay=C.R]", the parts that are there.
std::string WhereTags(const TCheckWhere& where);

}  // namespace app

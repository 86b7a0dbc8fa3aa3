#include "import/framework/lnx_legacy_kinds.h"

#include <array>

namespace legacy {

// Pins several enum values, so adding or moving a kind without moving its name in the table below
// fails to compile; the table is indexed by kind number.
static_assert(kTeam == 22 && kSplit == 23 && kCats == 24 && kSplits == 38 && kAgeDate == 39 && kFrom == 60 &&
              kPeid == 83 && kZip == 110 && kUnknownKind == 111);

namespace {

// Index k holds the name of kind k, and the last entry is the marker's name.
constexpr std::array<std::string_view, kKindCount> kKindNames = {
    "LENEX",      "FINA",      "CONTACT",      "CONSTRUCTOR", "MEETINFO", "POINTTABLE",   "QUALIFY",    "STYLE",
    "POOL",       "CAT",       "CLUB",         "COMPETITION", "ENTRY",    "EVENT",        "JUDGE",      "PERIOD",
    "PERSON",     "POSITION",  "RECORD",       "RECORDLIST",  "RELAY",    "RESULT",       "TEAM",       "SPLIT",
    "CATS",       "CLUBS",     "COMPETITIONS", "ENTRIES",     "EVENTS",   "JUDGES",       "PERIODS",    "PERSONS",
    "POSITIONS",  "RECORDS",   "RECORDLISTS",  "RELAYS",      "RESULTS",  "TEAMS",        "SPLITS",     "AGEDATE",
    "AGEMAX",     "AGEMIN",    "BIRTHDATE",    "CID",         "CODE",     "COMMENT",      "CONVERSION", "COURSE",
    "DATE",       "DEADLINE",  "DIS",          "DISCNT",      "EID",      "EMAIL",        "FAX",        "FEE",
    "FINE",       "FINAID",    "FNAME",        "FNAME2",      "FROM",     "GROUP",        "HEAT",       "INITIAL",
    "INTERNET",   "LANE",      "LANEMAX",      "LANEMIN",     "LCT",      "LICENSE",      "LSC",        "MAX",
    "MAXENTRIES", "MIN",       "MOBILE",       "NAME",        "NAME2",    "NAMEPREFIX",   "NATION",     "NUM",
    "ORDER",      "ORGANIZER", "PASSPORT",     "PEID",        "PHONE",    "PID",          "PLACE",      "PL",
    "PM",         "POINTS",    "POOLNAME",     "PROMOTER",    "RANK",     "REGISTRATION", "RELAYMODE",  "RT",
    "SCT",        "SEX",       "SID",          "STR",         "STATE",    "STREET",       "STREET2",    "TI",
    "TIME",       "TYPE",      "UNTIL",        "UPDATED",     "VERSION",  "YOB",          "ZIP",        "???",
};

constexpr std::array<std::string_view, kAttrUnknown + 1> kAttributeNames = {"currency", "dis",     "id", "nation",
                                                                            "type",     "version", "???"};

}  // namespace

// Any number from the marker up, 200 for example, reads the marker entry instead of indexing past
// the table.
std::string_view KindName(TLnxKind kind) { return kind < kUnknownKind ? kKindNames[kind] : kKindNames[kUnknownKind]; }

TLnxKind KindOfName(std::string_view name) {
  for (int k = 0; k < kUnknownKind; ++k)
    if (kKindNames[static_cast<size_t>(k)] == name) return static_cast<TLnxKind>(k);
  return kUnknownKind;
}

std::string_view AttributeName(TLnxAttribute attribute) {
  return attribute < kAttrUnknown ? kAttributeNames[attribute] : kAttributeNames[kAttrUnknown];
}

TLnxAttribute AttributeOfName(std::string_view name) {
  // The alias is checked before the table, so "distance" and "dis" both give kAttrDis, and
  // AttributeName then answers "dis".
  if (name == "distance") return kAttrDis;
  for (int a = 0; a < kAttrUnknown; ++a)
    if (kAttributeNames[static_cast<size_t>(a)] == name) return static_cast<TLnxAttribute>(a);
  return kAttrUnknown;
}

}  // namespace legacy

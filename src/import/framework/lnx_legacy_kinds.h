// The vocabulary of the legacy meet tree: one fixed table of element names, each node known by
// its number in it, and a second small table of attribute names.
//
// Kinds 0..22 are objects (children, optional numeric id), 24..38 collections (all children of
// the kind 15 below), every other kind a data element (a text, no children). 111 marks an
// unknown name.
#pragma once

#include <cstdint>
#include <string_view>

namespace legacy {

using TLnxKind = std::uint8_t;

// clang-format off
enum : TLnxKind {
  // objects 0..22
  kLenex, kFina, kContact, kConstructor, kMeetInfo, kPointTable, kQualify, kStyle, kPool,
  kCat, kClub, kCompetition, kEntry, kEvent, kJudge, kPeriod, kPerson, kPosition, kRecord, kRecordList, kRelay,
  kResult, kTeam,
  // data element 23
  kSplit,
  // collections 24..38
  kCats, kClubs, kCompetitions, kEntries, kEvents, kJudges, kPeriods, kPersons, kPositions, kRecords, kRecordLists,
  kRelays, kResults, kTeams, kSplits,
  // data elements 39..110
  kAgeDate, kAgeMax, kAgeMin, kBirthDate, kCid, kCode, kComment, kConversion, kCourse, kDate, kDeadline, kDis,
  kDisCnt, kEid, kEmail, kFax, kFee, kFine, kFinaId, kFName, kFName2,
  kFrom, kGroup, kHeat, kInitial, kInternet, kLane, kLaneMax, kLaneMin, kLct, kLicense, kLsc, kMax, kMaxEntries,
  kMin, kMobile, kName, kName2, kNamePrefix, kNation, kNum, kOrder, kOrganizer, kPassport,
  kPeid, kPhone, kPid, kPlace, kPl, kPm, kPoints, kPoolName, kPromoter, kRank, kRegistration, kRelayMode, kRt, kSct,
  kSex, kSid, kStr, kState, kStreet, kStreet2, kTi, kTime, kType, kUntil, kUpdated, kVersion, kYob, kZip,
  // marker 111
  kUnknownKind,
};
// clang-format on

constexpr int kKindCount = kUnknownKind + 1;
constexpr TLnxKind kFirstCollection = kCats;
constexpr TLnxKind kLastCollection = kSplits;
constexpr int kMemberOffset = 15;  // a collection of kind k holds members of kind k - 15

inline constexpr bool IsObjectKind(TLnxKind kind) { return kind <= kTeam; }
inline constexpr bool IsCollectionKind(TLnxKind kind) { return kind >= kFirstCollection && kind <= kLastCollection; }
inline constexpr bool IsDataKind(TLnxKind kind) { return !IsObjectKind(kind) && !IsCollectionKind(kind); }
inline constexpr TLnxKind MemberKind(TLnxKind collection) { return static_cast<TLnxKind>(collection - kMemberOffset); }

// The element name of a kind ("???" for the marker and any number beyond it).
std::string_view KindName(TLnxKind kind);
// The kind of an element name (exact comparison); kUnknownKind when none matches.
TLnxKind KindOfName(std::string_view name);

// Attribute numbers.
using TLnxAttribute = std::uint8_t;
enum : TLnxAttribute { kAttrCurrency, kAttrDis, kAttrId, kAttrNation, kAttrType, kAttrVersion, kAttrUnknown };

std::string_view AttributeName(TLnxAttribute attribute);
// Exact comparison; "distance" reads as "dis"; kAttrUnknown when none matches.
TLnxAttribute AttributeOfName(std::string_view name);

}  // namespace legacy

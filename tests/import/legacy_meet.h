// Small legacy meet trees for the tests of the converter road, built as a converter would.
#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

#include "import/framework/lnx_legacy_document.h"
#include "import/framework/lnx_legacy_values.h"
#include "import/view/lnx_tree.h"
#include "lenex/model/qb_lenex_intf.h"

namespace legacy_test {

using namespace legacy;
using TData = std::initializer_list<std::pair<TLnxKind, std::string>>;

// Data elements of a node.
inline void Set(TLnxAbstractObject& node, TData data) {
  // Pairs are set in order through SetData, so a kind given twice keeps its last text.
  for (const auto& [kind, text] : data) node.SetData(kind, text);
}

// A new member of the parent's collection (made when missing), with an id and data elements.
inline TLnxObject& Add(TLnxAbstractObject& parent, TLnxKind collection, int id, TData data = {}) {
  // Each call appends a new member, so two calls with the same id give two members with equal ids,
  // which Prepare reports as duplicates within one competition.
  auto& members = static_cast<TLnxCollection&>(parent.GetOrCreateObject(collection));
  TLnxObject& member = members.NewObject();
  member.SetId(id);
  Set(member, data);
  return member;
}

// A document with a root and one COMPETITION holding empty PERIODS and CLUBS.
inline std::shared_ptr<TLenex> NewMeet(TData competitionData = {}) {
  // PERIODS and CLUBS are created even when empty, so Add can append to them and the view finds
  // both.
  auto document = std::make_shared<TLenex>();
  document->NewDocument("Test", "1");
  TLnxObject& competition = Add(*document->Root(), kCompetitions, 0, competitionData);
  competition.GetOrCreateObject(kPeriods);
  competition.GetOrCreateObject(kClubs);
  return document;
}

inline TLnxAbstractObject& Competition(const TLenex& document, int index = 0) {
  // at() throws std::out_of_range when the document has fewer competitions than index + 1.
  return *document.Competitions().at(static_cast<size_t>(index));
}

// The document view over the tree (prepared first).
inline lnx::TQbLenexPtr View(const std::shared_ptr<TLenex>& document, bool oldLenex = false) {
  // Prepare fills the defaults and checks ids before the view reads the tree; the view then gets
  // the same shared document, not a copy.
  document->Prepare();
  return std::make_shared<lnxview::TLnxTree>(document, oldLenex, "Test format");
}

inline void AddSplits(TLnxAbstractObject& result, std::initializer_list<std::pair<int, const char*>> splits) {
  // Each split is a data element under SPLITS, with the distance in the dis attribute and the
  // prefixed time as its text.
  auto& collection = static_cast<TLnxCollection&>(result.GetOrCreateObject(kSplits));
  for (const auto& [distance, time] : splits) {
    auto& split = static_cast<TLnxDataElement&>(collection.NewMember());
    split.SetAttribute(kAttrDis, std::to_string(distance));
    split.SetText(time);
  }
}

// The meet of tests/data/copy_text/meet.lef as a legacy tree.
inline std::shared_ptr<TLenex> SmallMeet() {
  // The meet has four events. Event 10 is a men's 100 FR with age groups 101 and 102, and event 20
  // is a women's 200 BA with type "FIN". Event 30 is a mixed relay with a count of 4, and event 40
  // is a women's 50 BU that has only entries.
  auto document = NewMeet({{kName, "Spring Cup"}, {kPlace, "Bern"}, {kNation, "SUI"}, {kPl, "50"}, {kPm, "m"}});
  TLnxAbstractObject& meet = Competition(*document);
  TLnxObject& session = Add(meet, kPeriods, 0, {{kNum, "1"}, {kDate, "20240302"}});
  TLnxObject& e10 = Add(session, kEvents, 10,
                        {{kNum, "1"}, {kSex, "M"}, {kType, "TIM"}, {kDis, "100"}, {kStr, "FR"}, {kDisCnt, "1"}});
  Add(e10, kCats, 101, {{kMin, "2012"}, {kMax, "2014"}});
  Add(e10, kCats, 102, {{kMin, "-1"}, {kMax, "2011"}});
  Add(session, kEvents, 20, {{kNum, "2"}, {kSex, "F"}, {kType, "FIN"}, {kDis, "200"}, {kStr, "BA"}});
  Add(session, kEvents, 30, {{kNum, "3"}, {kSex, "X"}, {kType, "TIM"}, {kDis, "100"}, {kStr, "FR"}, {kDisCnt, "4"}});
  Add(session, kEvents, 40, {{kNum, "4"}, {kSex, "F"}, {kType, "TIM"}, {kDis, "50"}, {kStr, "BU"}});

  TLnxObject& aare = Add(meet, kClubs, 0, {{kName, "SC Aare"}, {kCode, "SCA"}, {kNation, "SUI"}});
  TLnxObject& jonas =
      Add(aare, kPersons, 1, {{kName, "Müller"}, {kFName, "Jonas"}, {kSex, "M"}, {kBirthDate, "20120503"}});
  // Results point to their event and age group by id through kEid and kCid; Jonas is ranked first
  // in group 101 of event 10.
  AddSplits(Add(jonas, kResults, 1, {{kEid, "10"}, {kCid, "101"}, {kRank, "1"}, {kTime, "V00h01:02.34"}}),
            {{50, "V00h00:30.10"}});
  TLnxObject& nina =
      Add(aare, kPersons, 2, {{kName, "Keller"}, {kFName, "Nina"}, {kSex, "F"}, {kBirthDate, "20101120"}});
  // Nina's result has no kCid, so it names no age group.
  AddSplits(Add(nina, kResults, 2, {{kEid, "20"}, {kRank, "1"}, {kTime, "V00h02:20.50"}}),
            {{50, "V00h00:33.00"}, {100, "V00h01:08.20"}, {150, "V00h01:44.75"}});
  TLnxObject& luca =
      Add(aare, kPersons, 3, {{kName, "Rossi"}, {kFName, "Luca"}, {kSex, "M"}, {kBirthDate, "20110115"}});
  // Luca has only an entry, with heat and lane, and no result. Lea, added next, has neither.
  Add(luca, kEntries, 0, {{kEid, "40"}, {kTime, "E00h00:31.20"}, {kHeat, "2"}, {kLane, "5"}});
  Add(aare, kPersons, 4, {{kName, "Weber"}, {kFName, "Lea"}, {kSex, "F"}, {kBirthDate, "20100708"}});
  TLnxObject& relay = Add(aare, kRelays, 0, {{kNum, "1"}, {kSex, "X"}, {kName, "SC Aare 1"}});
  TLnxObject& relayResult = Add(relay, kResults, 5, {{kEid, "30"}, {kRank, "1"}, {kTime, "V00h04:10.00"}});
  AddSplits(relayResult, {{50, "V00h00:30.00"}, {100, "V00h01:03.00"}, {150, "V00h01:35.00"}, {200, "V00h02:08.00"}});
  // Five positions are added to the relay result, and the fifth names person 1 again.
  for (auto [leg, person] : {std::pair{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 1}})
    Add(relayResult, kPositions, 0, {{kPid, std::to_string(person)}, {kNum, std::to_string(leg)}});

  TLnxObject& basel = Add(meet, kClubs, 0, {{kName, "TV Basel"}, {kCode, "TVB"}, {kNation, "SUI"}});
  TLnxObject& tim = Add(basel, kPersons, 11, {{kName, "Frei"}, {kFName, "Tim"}, {kSex, "M"}, {kBirthDate, "20110202"}});
  Add(tim, kResults, 11, {{kEid, "10"}, {kCid, "101"}, {kRank, "2"}, {kTime, "V00h01:05.00"}});
  TLnxObject& ben =
      Add(basel, kPersons, 12, {{kName, "Huber"}, {kFName, "Ben"}, {kSex, "M"}, {kBirthDate, "20110830"}});
  // Ben has two results in event 10, one in each age group, both without a rank. One has code
  // "DSQ" and a comment; the other has code "EX".
  Add(ben, kResults, 12,
      {{kEid, "10"}, {kCid, "101"}, {kCode, "DSQ"}, {kTime, "V00h01:01.00"}, {kComment, "False start"}});
  Add(ben, kResults, 13, {{kEid, "10"}, {kCid, "102"}, {kCode, "EX"}, {kTime, "V00h01:00.00"}});
  TLnxObject& mia = Add(basel, kPersons, 13, {{kName, "Graf"}, {kFName, "Mia"}, {kSex, "F"}, {kBirthDate, "20100404"}});
  // Mia's entry has no heat or lane.
  Add(mia, kEntries, 0, {{kEid, "40"}, {kTime, "E00h00:33.00"}});
  return document;
}

}  // namespace legacy_test

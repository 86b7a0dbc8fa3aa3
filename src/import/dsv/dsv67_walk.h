// TDsv67Walk: the lines of a DSV list of format 6 or 7 (result or definition list) into the
// competition: sections, events with their age groups, clubs, individual and relay results with
// split and reaction times, fees and the entry address.
//
// Swimmers and relays carry a meet-wide id in the list; the split, reaction and relay swimmer
// lines name their result by that id, the event number and the round letter.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "import/dsv/dsv_meet.h"
#include "import/dsv/dsv_reader.h"

namespace dsv {

class TDsv67Walk {
 public:
  TDsv67Walk(const TVntDsvReader& reader, TDsvMeet& meet) : reader_(reader), meet_(meet) {}
  void Run();

 private:
  struct TRelayResult {
    legacy::TLnxObject* relay = nullptr;
    legacy::TLnxObject* result = nullptr;
    std::vector<legacy::TLnxObject*> swimmers;
  };

  void OnSection(std::string_view fields);
  void OnEvent(std::string_view fields);
  void OnAgeGroup(std::string_view fields);
  void OnClub(std::string_view fields);
  void OnFee(std::string_view fields);
  void OnPersonResult(std::string_view fields);
  void OnPersonSplit(std::string_view fields);
  void OnPersonReaction(std::string_view fields);
  void OnRelayResult(std::string_view fields);
  void OnRelaySwimmer(std::string_view fields);
  void OnRelaySplit(std::string_view fields);
  void FinishRelays();
  // Rank (field 4), status word (5), age group (3), the time and the remark after it.
  void SetResultValues(legacy::TLnxObject& result, const legacy::TLnxObject& event, std::string_view fields,
                       int timeField) const;
  // A further line of a result: the rank (field 4) in the age group (field 3) it names.
  void AddRanking(legacy::TLnxObject& result, const legacy::TLnxObject& event, std::string_view fields) const;
  // A split from the start, stored when it lies before the full distance (the result time) and
  // the result has none at that distance yet.
  static void AddSplitBeforeEnd(legacy::TLnxObject& result, const legacy::TLnxObject* event, int distance,
                                std::string_view time);

  legacy::TLnxObject* EventOf(std::string_view fields, int numberField) const;
  // The result key: swimmer or relay id, event number and round letter.
  static std::string ResultKey(std::string_view id, std::string_view number, std::string_view round);
  // The age group of a result: the CAT made from the WERTUNG line of that id, 0 for none.
  int CatOf(const legacy::TLnxObject& event, std::string_view ageGroupId) const;

  const TVntDsvReader& reader_;
  TDsvMeet& meet_;
  double singleFee_ = 0;
  double relayFee_ = 0;
  std::unordered_map<std::string, int> cats_;  // event id + WERTUNG id -> CAT id
  std::unordered_map<std::string, legacy::TLnxObject*> personResults_;
  std::unordered_map<std::string, TRelayResult> relayResults_;
  std::vector<std::string> relayOrder_;
};

}  // namespace dsv

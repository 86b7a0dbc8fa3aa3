// TQbLenexReaderPCE3: French PCE 3 result archives (format "FRA: PCE 3") straight into the
// element tree: the meet from "rcomp.txt", its programme and age groups from "pcomp.txt" and
// "categori.txt", entries and results (with later rounds, splits and relay swimmers) from
// "engag.txt", "prres.txt" and "relais.txt", clubs and athletes from "club.txt" and
// "licence.txt" as they are named. Places are worked out from the times.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "import/pce3/pce3_codes.h"
#include "import/pce3/pce3_tables.h"
#include "lenex/model/qb_lenex_intf.h"
#include "lenex/reader/qb_lenex_reader_meet.h"

namespace pce3 {

class TQbLenexReaderPCE3 final : public lnx::TQbLenexReaderMeet {
 public:
  static constexpr char kClassName[] = "TQbLenexReaderPCE3";
  static constexpr char kFormatName[] = "FRA: PCE 3";

  using TQbLenexReaderMeet::TQbLenexReaderMeet;

  // Over tables already in memory (tests, fuzzing).
  static std::unique_ptr<TQbLenexReaderPCE3> FromTables(TPce3Tables tables);

  bool Read() override;

 private:
  bool ReadMeet();
  void ReadProgramme();
  void ReadEntries();
  void ReadResults();
  void AddRelayPositions(const lnx::TQbXmlElementPtr& result, std::string_view line);
  void CleanUp();

  // ---- lookups (qb_lenex_reader_pce3_lookups.cpp)
  // The event of the line's event code (columns 4-5) for the round of the text's first letter;
  // a later round is added after the programme event it follows.
  lnx::TQbXmlElementPtr RoundEvent(std::string_view line, std::string_view roundText);
  // The athlete or the relay of a 19-character licence key.
  lnx::TQbXmlElementPtr Owner(std::string_view key, bool relay);
  lnx::TQbXmlElementPtr Club(std::string_view clubKey);
  lnx::TQbXmlElementPtr Athlete(std::string_view key);
  lnx::TQbXmlElementPtr Relay(std::string_view key);
  void IndexTables();

  TPce3Tables tables_;
  bool tablesGiven_ = false;
  int course_ = 0;
  int lanes_ = 0;
  int meetYear_ = 0;
  std::string meetCode_;
  // Events that a later round follows; they become preliminaries.
  std::set<int> laterRoundEvents_;
  // Lines of "licence.txt" by licence key (columns 1-19), of "club.txt" by club key (1-13) and of
  // "relais.txt" by relay key (1-24).
  std::map<std::string, std::vector<const std::string*>, std::less<>> licenceLines_;
  std::map<std::string, const std::string*, std::less<>> clubLines_;
  std::map<std::string, const std::string*, std::less<>> relayLines_;
  std::map<std::string, lnx::TQbXmlElementPtr, std::less<>> athletes_;
};

const lnx::TQbLenexReaderClass& Pce3ReaderClass();
// Reads a PCE 3 archive into a document (always one; its errors say what went wrong).
lnx::TQbLenexPtr OpenPce3(const std::string& file, const qb::TReadProgress& progress = {});

}  // namespace pce3

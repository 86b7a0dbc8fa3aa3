// TVntLenexConverterDSV45: DSV lists into the legacy meet tree (format "GER: DSV"). The FORMAT
// line chooses the walk: lists of formats 4 and 5 -- club entry lists, club result lists, event
// result lists and event definition lists -- are walked here; lists of formats 6 and 7 by
// TDsv67Walk.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "import/dsv/dsv_meet.h"
#include "import/dsv/dsv_reader.h"
#include "import/framework/vnt_lenex_converter.h"
#include "lenex/model/qb_lenex_intf.h"

namespace dsv {

// Years of birth of an age class text ("AK 25", "AK 80+", "JG 1990 1994"); -1 open.
struct TDsvAgeClass {
  int min = -1;
  int max = -1;
};
TDsvAgeClass AgeClassOfText(std::string_view text, int meetYear);

class TVntLenexConverterDSV45 : public legacy::TVntLenexConverterAbstract {
 public:
  static constexpr char kClassName[] = "TVntLenexConverterDSV45";
  static constexpr char kFormatName[] = "GER: DSV";

  // encodingName: the text encoding of 8-bit imports; empty for the guess.
  TVntLenexConverterDSV45(legacy::TLenex& document, std::string encodingName)
      : TVntLenexConverterAbstract(document), encodingName_(std::move(encodingName)) {}

  void Convert(const std::string& file) override;
  // The same over the UTF-8 text of a DSV file.
  void ConvertText(std::string_view text);

 private:
  void ReadMeet();
  void ReadSections();
  void ReadEvents();
  legacy::TLnxObject& ReadClub(int line);
  legacy::TLnxObject& TimedEvent(std::string_view number) const;

  void ConvertClubEntryList();
  void ConvertClubResultList();
  void ConvertEventResultList();
  void ConvertEventDefinitionList();

  void AddPersonResult(legacy::TLnxObject& person, std::string_view fields);
  void AddRelayResult(legacy::TLnxObject& club, legacy::TLnxObject& relay, std::string_view fields);
  void ConvertEventBlock(std::vector<std::string> lines);
  void AddEntries(legacy::TLnxObject& owner, std::string_view starts);

  static void SetResult(legacy::TLnxObject& result, std::string_view statusOrRank,
                        const std::vector<std::string_view>& fields);
  static void AddSplitAt(legacy::TLnxObject& result, int total, const std::vector<std::string_view>& fields,
                         size_t position, int distance);
  static void AddIndividualSplits(legacy::TLnxObject& result, const legacy::TLnxObject& event, size_t first,
                                  const std::vector<std::string_view>& fields);
  static void AddRelaySplits(legacy::TLnxObject& result, const legacy::TLnxObject& event, size_t first,
                             const std::vector<std::string_view>& fields);

  std::string encodingName_;
  TVntDsvReader reader_;
  std::unique_ptr<TDsvMeet> meet_;
};

// The converter class of DSV files reading 8-bit text in that encoding (empty: the guess).
legacy::TVntLenexConverterClass DsvConverterClass(const std::string& encodingName);
// Converts the file into a document, telling the progress how far it has come.
lnx::TQbLenexPtr OpenDsv(const std::string& file, const std::string& encodingName,
                         const qb::TReadProgress& progress = {});

}  // namespace dsv

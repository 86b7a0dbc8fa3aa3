// The SDIF converter: fills a legacy meet tree with one COMPETITION from an SDIF file -- its
// teams with their swimmers, relays, entries, results with heat and lane, and split times.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "base/text_encoding.h"
#include "import/framework/vnt_lenex_converter.h"
#include "import/sdif/sdif_reader.h"
#include "lenex/model/qb_lenex_intf.h"

namespace sdif {

class TVntLenexConverterSDIF : public legacy::TVntLenexConverterAbstract {
 public:
  static constexpr char kClassName[] = "TVntLenexConverterSDIF";
  static constexpr char kFormatName[] = "USA: SDIF";

  TVntLenexConverterSDIF(legacy::TLenex& document, qb::TTextEncoding encoding)
      : TVntLenexConverterAbstract(document), encoding_(encoding) {}

  void Convert(const std::string& file) override;
  // The same over the bytes of an SDIF file in memory.
  void ConvertText(std::string_view bytes);

 private:
  static constexpr int kRounds = 3;  // prelim, swim-off, final

  struct TPeriodDraft {
    std::vector<std::unique_ptr<legacy::TLnxObject>> events;
  };
  // Where a D0 or E0 record keeps the times of its rounds (0 for none).
  struct TSwimColumns {
    std::array<int, kRounds> time, place, heat, lane;
    int seed = 0;
    int seedCourse = 0;
    bool anyText = false;  // any text in a time field makes a result, else a time or a status word
  };
  static const TSwimColumns kIndividualColumns;
  static const TSwimColumns kRelayColumns;
  // One D0 or E0 record: who swam what.
  struct TSwim {
    const TSDifRecord* record = nullptr;
    const TSwimColumns* columns = nullptr;
    legacy::TLnxObject* owner = nullptr;
    int gender = -1;
    std::string distanceAndStroke;
    int eventNumber = 0;
    std::string ageCode;
    int totalAge = 0;
    qb::TDateTime date = 0;
  };

  void ConvertRead();
  void ConvertClub(const TSDifClubIndexEntry& club);
  void OnIndividual(const TSDifRecord& record);
  void OnIndividualInfo(const TSDifRecord& record);
  void OnRelay(const TSDifRecord& record);
  void OnRelaySwimmer(const TSDifRecord& record);
  void OnSplits(const TSDifRecord& record);
  void StartSwim();
  // The results of the rounds swum, or an entry when no round has a time; true for results.
  bool ConvertSwim(const TSwim& swim);
  void AddResult(const TSwim& swim, int round);
  legacy::TLnxObject& AddEntry(const TSwim& swim, legacy::TLnxObject* event);

  legacy::TLnxObject& PersonLookup(const TSDifRecord& record, int nameColumn, int sexColumn, int idColumn,
                                   int birthColumn);
  legacy::TLnxObject& RelayLookup(const TSDifRecord& record);
  legacy::TLnxObject* EventLookup(int gender, int number, char course, const std::string& distanceAndStroke,
                                  qb::TDateTime date, int round);
  int AgeGroupLookup(legacy::TLnxObject& event, std::string_view ageCode, int totalAge);
  // A new member of the owner's collection, made when missing.
  legacy::TLnxObject& Append(legacy::TLnxAbstractObject& owner, legacy::TLnxKind collection);
  qb::TDateTime SwimDate(const TSDifRecord& record, int column) const;
  int NextId() { return ++lastId_; }
  void FinishPeriods();
  void LinkRounds();

  qb::TTextEncoding encoding_;
  TSDifReader reader_;
  legacy::TLnxObject* competition_ = nullptr;
  legacy::TLnxCollection* persons_ = nullptr;
  legacy::TLnxCollection* relays_ = nullptr;
  int lastId_ = 0;
  int meetYear_ = 0;
  std::map<std::pair<int, int>, TPeriodDraft> periods_;  // (day, course) -> its events
  std::unordered_map<std::string, legacy::TLnxObject*> events_;
  std::unordered_map<std::string, legacy::TLnxObject*> personsByKey_;
  std::unordered_map<std::string, legacy::TLnxObject*> relaysByKey_;

  // The walk over one team's records.
  legacy::TLnxObject* person_ = nullptr;
  legacy::TLnxObject* relay_ = nullptr;
  legacy::TLnxObject* entry_ = nullptr;
  std::array<legacy::TLnxObject*, kRounds> results_{};
  std::array<std::int64_t, kRounds> offsets_{};
  std::array<std::int64_t, kRounds> splitSums_{};
  int legDistance_ = 0;
  int legCount_ = 0;
  int legCounter_ = 0;
  bool numberedLegs_ = false;
};

// The converter class of SDIF files reading with that encoding ("auto": the guess).
legacy::TVntLenexConverterClass SdifConverterClass(qb::TTextEncoding encoding);
// Converts the file into a document.
lnx::TQbLenexPtr OpenSdif(const std::string& file, qb::TTextEncoding encoding, const qb::TReadProgress& progress = {});

}  // namespace sdif

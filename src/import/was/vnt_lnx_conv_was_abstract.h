// TVntLnxConvWASAbstract: W.A.S. result records into the legacy meet tree. The conversion reads
// its records only through the record cursor below, so any source of such records can be
// plugged in; TVntLenexConverterWAS_XML is the one over XML files.
//
// The first record names the meet; every record is one swim. A first pass makes the individual
// results, a second the relay results; records without a final time, stroke or distance are
// left out.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/date_time.h"
#include "import/framework/vnt_lenex_converter.h"

namespace was {

class TVntLnxConvWASAbstract : public legacy::TVntLenexConverterAbstract {
 public:
  using TVntLenexConverterAbstract::TVntLenexConverterAbstract;

  void Convert(const std::string& file) final;

 protected:
  // ---- the record cursor
  // Reads the records (and starts the document); false when there is nothing to convert, after
  // putting the reason into the document.
  virtual bool Open(const std::string& file) = 0;
  virtual void Close() = 0;
  // Positions on the first record.
  virtual void First() = 0;
  virtual void Next() = 0;
  virtual bool NotAtEnd() const = 0;
  // How many records there are.
  virtual std::int64_t Count() const = 0;
  // A field of the current record; a missing one reads as the neutral value.
  virtual qb::TDateTime GetDate(std::string_view field) const = 0;
  virtual int GetInt(std::string_view field) const = 0;
  virtual std::string GetText(std::string_view field) const = 0;
  // For sources that list every swimmer of a relay; the record names only the first.
  virtual void AddRelaySwimmers(legacy::TLnxObject& club, legacy::TLnxObject& event,
                                legacy::TLnxCollection& positions) {}

 private:
  enum class TPass { Individual, Relay };

  void ConvertRecord(TPass pass);
  legacy::TLnxObject& FindOrAddClub(const std::string& name);
  // Gender 0 boys, 1 girls; none when the record's stroke or distance cannot be read.
  legacy::TLnxObject* FindOrAddEvent(int gender);
  legacy::TLnxObject& FindOrAddPeriod(qb::TDateTime date);
  legacy::TLnxObject& FindOrAddPerson(legacy::TLnxObject& club, std::string_view genderLetter);
  legacy::TLnxObject& FindOrAddRelay(legacy::TLnxObject& club, std::string_view genderLetter);
  legacy::TLnxObject& AddResult(legacy::TLnxObject& owner, const legacy::TLnxObject& event, std::int64_t finalTime);
  void AddSplits(legacy::TLnxObject& result, std::int64_t finalTime, int fullDistance, const int* distances, int count);
  int YearOfBirth(std::string_view startNumber) const;

  legacy::TLnxCollection* periods_ = nullptr;
  int lastEventId_ = 0;
  int lastPersonId_ = 0;
};

}  // namespace was

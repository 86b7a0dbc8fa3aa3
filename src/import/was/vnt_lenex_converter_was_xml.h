// TVntLenexConverterWAS_XML: the record cursor of W.A.S. XML files (format "NED: W.A.S XML"),
// over a ".xml" file or the first XML entry of a ZIP archive.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "import/was/vnt_lnx_conv_was_abstract.h"
#include "import/was/was_xml_records.h"
#include "lenex/model/qb_lenex_intf.h"

namespace was {

class TVntLenexConverterWAS_XML final : public TVntLnxConvWASAbstract {
 public:
  static constexpr char kClassName[] = "TVntLenexConverterWAS_XML";
  static constexpr char kFormatName[] = "NED: W.A.S XML";

  using TVntLnxConvWASAbstract::TVntLnxConvWASAbstract;

 protected:
  bool Open(const std::string& file) override;
  void Close() override {}
  void First() override { position_ = 0; }
  void Next() override { ++position_; }
  bool NotAtEnd() const override { return position_ < records_.size(); }
  std::int64_t Count() const override { return static_cast<std::int64_t>(records_.size()); }
  qb::TDateTime GetDate(std::string_view field) const override;
  int GetInt(std::string_view field) const override;
  std::string GetText(std::string_view field) const override;

 private:
  std::vector<TWasRecord> records_;
  size_t position_ = 0;
};

// The bytes of the file, or of the first entry "*.xml" (in name order) of a ZIP archive; none
// when the file cannot be read or the archive holds no such entry.
std::optional<std::string> ReadWasBytes(const std::string& file);

legacy::TVntLenexConverterClass WasConverterClass();
// Converts the file into a document (always one; its errors say what went wrong).
lnx::TQbLenexPtr OpenWas(const std::string& file, const qb::TReadProgress& progress = {});

}  // namespace was

// TLnxTree: a legacy meet tree presented as a meet document (IQbLenex). It owns the TLenex; the
// views it hands out keep that alive.
#pragma once

#include <memory>
#include <string>

#include "import/framework/lnx_legacy_document.h"
#include "lenex/model/qb_lenex_intf.h"

namespace lnxview {

class TLnxTree final : public lnx::IQbLenex {
 public:
  TLnxTree(std::shared_ptr<legacy::TLenex> document, bool oldLenex, std::string formatName)
      : document_(std::move(document)), oldLenex_(oldLenex), formatName_(std::move(formatName)) {}

  std::string GetConstructorName() const override;
  std::string GetConstructorVersion() const override;
  std::uint8_t GetEncoding() const override;
  const std::vector<std::string>& GetErrors() const override { return document_->Errors(); }
  std::string GetFormatName() const override { return formatName_; }
  // 1 for an old LENEX file, 0 for a converted one.
  int GetVersion() const override { return oldLenex_ ? 1 : 0; }
  std::shared_ptr<const lnx::IQbLenexMeets> GetMeets() const override;
  std::shared_ptr<const lnx::IQbLenexRecordLists> GetRecordLists() const override;
  // There is no element tree.
  lnx::TQbXmlElementPtr GetRoot() const override { return nullptr; }
  std::shared_ptr<const lnx::IQbLenexTimeStandardLists> GetTimeStandardLists() const override;
  void SetConstructor(const std::string&, const std::string&, const std::string&) override {}
  std::string GetVersionText() const override;
  const std::vector<std::string>& GetWarnings() const override { return document_->Warnings(); }
  // Writing old LENEX files is not built: answers false.
  bool SaveToFile(const std::string& file, bool packed) override;
  std::string SaveAsText(bool) override { return {}; }

  legacy::TLenex& Document() const { return *document_; }

 private:
  std::shared_ptr<legacy::TLenex> document_;
  bool oldLenex_;
  std::string formatName_;
};

}  // namespace lnxview

// Fees, the point table and the record lists: plain attribute views.
#pragma once

#include "lenex/entities/lnx_managed_object.h"
#include "lenex/model/qb_lenex_fee_intf.h"
#include "lenex/model/qb_lenex_record_list_intf.h"

namespace lnx {

// "%s %.2f" of currency and value; "-" for no value.
std::string FeeText(const IQbLenexFee& fee);

// Wraps a FEE element; each getter reads the element again on every call.
class TLnxFee final : public TLnxManagedObject, public IQbLenexFee {
 public:
  using TLnxManagedObject::TLnxManagedObject;
  std::string GetCurrency() const override { return Attr("currency"); }
  std::string GetText() const override;
  // The value is read through the element's hundredths reader; FeeText then prints it with two
  // decimals.
  double GetValue() const override { return Element().GetAsHundredths("value"); }
};

class TLnxPointTable final : public TLnxManagedObject, public IQbLenexPointTable {
 public:
  using TLnxManagedObject::TLnxManagedObject;
  // The id comes from the element's own GetId, not from a named attribute read here.
  int GetId() const override { return Element().GetId(); }
  std::string GetName() const override { return Attr("name"); }
  // This wrapper never provides a points table; it always returns null.
  std::shared_ptr<const IQbPointsTable> GetPointsTable() const override { return nullptr; }
  std::string GetText() const override;
  std::string GetVersion() const override { return Attr("version"); }
};

// Wraps a record list element; its name and type come straight from attributes.
class TLnxRecordList final : public TLnxManagedObject, public IQbLenexRecordList {
 public:
  using TLnxManagedObject::TLnxManagedObject;
  std::string GetName() const override { return Attr("name"); }
  std::string GetType() const override { return Attr("type"); }
};

}  // namespace lnx

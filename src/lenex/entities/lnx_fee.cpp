/*
 * Builds the display texts of fees and point tables.
 */
#include "lenex/entities/lnx_fee.h"

#include "base/qb_strings.h"

namespace lnx {

std::string FeeText(const IQbLenexFee& fee) {
  double value = fee.GetValue();
  // Example: currency "EUR" with value 12.5 gives "EUR 12.50".
  if (value == 0) return "-";
  return qb::Format("%s %.2f", fee.GetCurrency().c_str(), value);
}

std::string TLnxFee::GetText() const { return FeeText(*this); }

// Trim drops the space left over when the name or the version is empty.
std::string TLnxPointTable::GetText() const { return qb::Trim(GetName() + " " + GetVersion()); }

}  // namespace lnx

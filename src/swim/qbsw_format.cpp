/*
 * Fills "%d" places in translated texts by hand and works with the ";"-separated item lists of
 * language files. FormatInts walks the format once and uses the values in order. The item helpers
 * check every index, so a position outside a list gives an empty text.
 */
#include "swim/qbsw_format.h"

#include "base/qb_strings.h"

namespace qbsw {

std::string FormatInts(std::string_view format, std::initializer_list<long long> values) {
  std::string result;
  auto next = values.begin();
  for (size_t i = 0; i < format.size(); ++i) {
    // A "%" at the very end is copied as it is; for example, "%d%" with {5} gives "5%".
    if (format[i] == '%' && i + 1 < format.size()) {
      if (format[i + 1] == '%') {
        result += '%';
        ++i;
        continue;
      }
      // Surplus values are ignored; "%d - %d years" with {8, 10} gives "8 - 10 years".
      if (format[i + 1] == 'd' && next != values.end()) {
        result += std::to_string(*next++);
        ++i;
        continue;
      }
    }
    result += format[i];
  }
  return result;
}

}  // namespace qbsw

namespace qbsw {

std::string_view ItemViewAt(const std::vector<std::string>& items, int index) {
  return index >= 0 && index < static_cast<int>(items.size()) ? std::string_view(items[static_cast<size_t>(index)])
                                                              : std::string_view();
}

std::string ItemAt(const std::vector<std::string>& items, int index) { return std::string(ItemViewAt(items, index)); }

void ReplaceItems(std::string_view text, std::vector<std::string>& items) {
  if (text.empty()) return;
  const std::vector<std::string> translated = qb::Split(text, ';');
  // The list never grows: translated items past its size are dropped.
  for (size_t i = 0; i < translated.size() && i < items.size(); ++i) items[i] = translated[i];
}

// With '-', "a--b---c" becomes "a-b-c"; other characters are never touched.
std::string FoldRepeats(std::string_view text, char c) {
  std::string result;
  for (char ch : text)
    if (ch != c || result.empty() || result.back() != c) result += ch;
  return result;
}

}  // namespace qbsw

// The one exception of the PDF library: misuse is reported with a fixed English text.
#pragma once

#include <stdexcept>
#include <string>

namespace pdf {

class EPdfInvalidValue : public std::runtime_error {
 public:
  explicit EPdfInvalidValue(const std::string& text) : std::runtime_error(text) {}
};

}  // namespace pdf

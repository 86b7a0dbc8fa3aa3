// TVntLenexConverter: the converter of old LENEX (1.x) files. It loads the file into the legacy
// meet tree as it stands; OpenConverted uses it for files given without a converter class.
#pragma once

#include <string>

#include "import/framework/vnt_lenex_converter.h"

namespace legacy {

class TVntLenexConverter final : public TVntLenexConverterAbstract {
 public:
  using TVntLenexConverterAbstract::TVntLenexConverterAbstract;
  void Convert(const std::string& file) override;

  int ErrorCount() const { return errorCount_; }
  // The errors in the language's wording (empty without errors).
  const std::string& Message() const { return message_; }

 private:
  int errorCount_ = 0;
  std::string message_;
};

// The converter class of old LENEX files ("LENEX").
const TVntLenexConverterClass& OldLenexConverterClass();
// Registers it under kOldLenexConverterClass; calling again changes nothing.
void RegisterOldLenexConverter();

}  // namespace legacy

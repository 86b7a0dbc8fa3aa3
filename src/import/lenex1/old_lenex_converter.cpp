/*
 * Loads an old LENEX file into the legacy document, turns its load errors into one message, and
 * registers the converter's class once.
 */
#include "import/lenex1/old_lenex_converter.h"

#include "base/qb_strings.h"
#include "frame/language/language_manager.h"

namespace legacy {

void TVntLenexConverter::Convert(const std::string& file) {
  Document().LoadFromFile(file, &Progress());
  const auto& errors = Document().Errors();
  errorCount_ = static_cast<int>(errors.size());
  message_.clear();
  if (errors.empty()) return;
  // The errors are joined by line breaks and put where the language text has %s; without errors
  // the message stays empty, as cleared above.
  std::string list;
  for (const std::string& error : errors) list += (list.empty() ? "" : "\n") + error;
  message_ = qb::ReplaceAll(frame::Language().GetText('S', 43), "%s", list);
}

const TVntLenexConverterClass& OldLenexConverterClass() {
  static const TVntLenexConverterClass converterClass{kOldLenexConverterClass, "LENEX", [](TLenex& document) {
                                                        return std::make_unique<TVntLenexConverter>(document);
                                                      }};
  return converterClass;
}

void RegisterOldLenexConverter() {
  // The static's initializer runs only once, so later calls register nothing more.
  static const bool registered = (RegisterConverterClass(OldLenexConverterClass()), true);
  (void)registered;
}

}  // namespace legacy

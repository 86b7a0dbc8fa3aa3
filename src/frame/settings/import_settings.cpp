/*
 * Reads and writes the import encoding as its encoding name; a name that no encoding matches is
 * read back as auto.
 */
#include "frame/settings/import_settings.h"

namespace frame::settings {

qb::TTextEncoding ReadImportEncoding(const TVntIniFile& ini) {
  const std::string name = ini.ReadString(kSpecial, kImportEncoding, "");
  return qb::TextEncodingOfName(name).value_or(qb::TTextEncoding::Auto);
}

void WriteImportEncoding(TVntIniFile& ini, qb::TTextEncoding encoding) {
  ini.WriteString(kSpecial, kImportEncoding, qb::TextEncodingName(encoding));
}

}  // namespace frame::settings

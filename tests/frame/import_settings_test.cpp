/*
 * Checks that the import encoding is stored in the Special section by its name, reads back through
 * a new ini object, and reads as Auto when absent or unknown.
 */
#include "frame/settings/import_settings.h"

#include <gtest/gtest.h>

#include "test_support.h"

TEST(ImportSettings, EncodingIsStoredByNameAndUnknownNamesReadAsAuto) {
  testing_support::ScratchDir dir;
  frame::TVntIniFile ini(dir.File("lapscope.ini"));
  EXPECT_EQ(frame::settings::ReadImportEncoding(ini), qb::TTextEncoding::Auto);
  frame::settings::WriteImportEncoding(ini, qb::TTextEncoding::Windows1251);
  EXPECT_EQ(ini.ReadString("Special", "ImportEncoding", ""), "Windows-1251");
  EXPECT_EQ(frame::settings::ReadImportEncoding(frame::TVntIniFile(dir.File("lapscope.ini"))),
            qb::TTextEncoding::Windows1251);
  // An unknown name such as EBCDIC reads as Auto.
  ini.WriteString("Special", "ImportEncoding", "EBCDIC");
  EXPECT_EQ(frame::settings::ReadImportEncoding(ini), qb::TTextEncoding::Auto);
}

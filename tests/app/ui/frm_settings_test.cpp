/*
 * Tests the settings dialog's import encoding choice. With fresh English settings, the combo box
 * offers five entries and starts on "auto". ApplyOk writes the chosen entry to the program ini,
 * where ReadImportEncoding reads it back as Windows1251. A second dialog then opens with that
 * entry selected.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>

#include "app/ui/frm_settings.h"
#include "frame/settings/import_settings.h"
#include "ui_test_support.h"

using lapscope::ui::TfrmSettings;

TEST(SettingsDialog, OffersTheImportEncodingAndStoresTheChoice) {
  testing_support::FreshSettings settings(3);  // English
  {
    TfrmSettings dialog(nullptr);
    EXPECT_EQ(dialog.windowTitle(), "Settings");
    EXPECT_EQ(dialog.findChild<QLabel*>("lblImportEncoding")->text(), "Text &encoding of SDIF and DSV files:");
    QComboBox* box = dialog.ImportEncodingBox();
    ASSERT_EQ(box->count(), 5);
    EXPECT_EQ(box->currentText(), "auto");
    box->setCurrentIndex(box->findText("Windows-1251"));
    dialog.ApplyOk();
  }
  EXPECT_EQ(frame::settings::ReadImportEncoding(frame::ProgramIni()), qb::TTextEncoding::Windows1251);
  TfrmSettings again(nullptr);
  EXPECT_EQ(again.ImportEncodingBox()->currentText(), "Windows-1251");
}

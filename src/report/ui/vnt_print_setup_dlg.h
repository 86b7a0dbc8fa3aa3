// TvntPrintSetupDlg: the page setup of a report document. It works on the document directly:
// every change of a field (on leaving it, on changing the printer or the orientation) is stored
// into the document at once, so the document always shows what the window shows. The caller
// saves the settings on OK and reloads them on cancel. Values are shown in millimetres.
//
// Tabs: margins and fonts (orientation, margins, text columns, fonts, address position), footer
// lines (left, centred, right, their size in percent), pictures (the picture list) and
// miscellaneous (HTML template and table width).
#pragma once

#include <QDialog>
#include <string>
#include <utility>
#include <vector>

#include "report/engine/picture_entry.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPrinter;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;

namespace report {
class TVntDocument;
}

namespace report_ui {

class TvntPrintSetupDlg : public QDialog {
  Q_OBJECT
 public:
  // printer: the print dialog's printer; the printer list changes it.
  TvntPrintSetupDlg(QWidget* parent, QPrinter& printer);

  void Init(report::TVntDocument& document, bool allowHtml);
  void LoadControls();
  void StoreControls();

  // The two default sets: 0 one column in portrait, 1 two columns in landscape.
  void mnuStandard1Click() { ApplyDefaultSet(0); }
  void mnuStandard2Click() { ApplyDefaultSet(1); }
  void BtnSetupClick();
  void CBPrintersClick();
  void NoteBookPageChanged(int page);
  void edtColCountChange();
  void edtLeftFootExit();  // the footer line count
  void lbxImagesClick();   // the fields of the selected picture entry
  void btnNewClick();
  void btnDeleteClick();
  void BEditHttClick();

  // The picture entries as the list holds them (empty ones included).
  const std::vector<std::string>& PictureLines() const { return pictures_; }
  int CurrentPicture() const;
  QString FooterCountText() const;

 private:
  QWidget* MakeMarginsPage();
  QWidget* MakeFooterPage();
  QWidget* MakePicturesPage();
  QWidget* MakeMiscPage();
  // A spin box that calls `changed` (by default StoreControls) on every change.
  QSpinBox* SpinBox(const char* name, int minimum, int maximum,
                    void (TvntPrintSetupDlg::*changed)() = &TvntPrintSetupDlg::StoreControls);
  // The fields shown in mm with the document values (0.1 mm) they stand for.
  std::vector<std::pair<QSpinBox*, int*>> MmFields() const;
  void ApplyDefaultSet(int set);
  void ApplyEnabling();
  void FillFonts();
  // Stores the picture fields into the selected entry and refreshes its list text.
  void StorePictureFields();
  void RefreshPictureList(int select);
  void BrowsePicture();
  void BrowseTemplate();

  QPrinter& printer_;
  report::TVntDocument* document_ = nullptr;
  bool allowHtml_ = true;
  bool loading_ = false;
  std::vector<std::string> pictures_;

  QTabWidget* notebook_;
  QComboBox* printers_;
  QPushButton* printerSetup_;
  QLabel* info_;
  QGroupBox *orientationGroup_, *marginsGroup_, *columnsGroup_, *fontsGroup_, *addressGroup_;
  QRadioButton *portrait_, *landscape_;
  QSpinBox *top_, *bottom_, *left_, *right_, *gap_, *columns_, *addressX_, *addressY_;
  QCheckBox* headOnColumn_;
  QComboBox *propFont_, *fixedFont_;
  QWidget *footerPage_, *picturesPage_, *miscPage_;
  QPlainTextEdit *footLeft_, *footCentre_, *footRight_;
  QSpinBox* footPercent_;
  QLabel* footCount_;
  QListWidget* images_;
  QSpinBox *imageX_, *imageY_, *imageScale_;
  QComboBox* imageAlign_;
  QLineEdit* imageFile_;
  QLineEdit* htmlTemplate_;
  QSpinBox* htmlWidth_;
};

}  // namespace report_ui

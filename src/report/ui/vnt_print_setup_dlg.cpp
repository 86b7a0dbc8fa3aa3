/*
 * Page setup window that edits a report document in place, together with the caller's QPrinter.
 * Init hands over the document, and LoadControls fills every widget while loading_ suppresses the
 * change handlers. Almost every widget change then calls StoreControls, which writes all fields
 * back into the document at once, so the caller decides by OK or cancel whether to save or reload.
 * Pictures are edited in pictures_, a list of lines parsed through TPictureEntry; the picture
 * fields rewrite the current line and then store. ApplyEnabling enables or hides the groups
 * according to the document's flags.
 */
#include "report/ui/vnt_print_setup_dlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include "base/qb_strings.h"
#include "frame/language/language_manager.h"
#include "frame/ui/ok_cancel_buttons.h"
#include "frame/ui/vnt_form.h"
#include "frame/ui/vnt_messages.h"
#include "report/engine/vnt_document.h"
#include "report/ui/printer_canvas.h"
#include "report/ui/vnt_note_edit_dlg.h"

namespace report_ui {

namespace {

// These values must match the addTab order in the constructor. They index setTabEnabled and the
// currentChanged handler.
enum TPage { kMarginsPage, kFooterPage, kPicturesPage, kMiscPage };

QString Q(const std::string& text) { return QString::fromStdString(text); }
QString ProgramText(int number) { return Q(frame::Language().GetText('G', number)); }

QString Joined(const std::vector<std::string>& lines) {
  QStringList list;
  for (const std::string& line : lines) list << Q(line);
  return list.join('\n');
}

// Empty text gives no lines rather than one empty line, so a blank footer stays empty. Any other
// text goes through qb::Split on '\n'.
std::vector<std::string> Lines(const QPlainTextEdit* edit) {
  const std::string text = edit->toPlainText().toStdString();
  return text.empty() ? std::vector<std::string>{} : qb::Split(text, '\n');
}

QLabel* Label(const char* name, const char* caption, QWidget* parent) {
  auto* label = new QLabel(QString::fromUtf8(caption), parent);
  label->setObjectName(name);
  return label;
}

QWidget* NewPage(const char* name) {
  auto* page = new QWidget;
  page->setObjectName(name);
  return page;
}

// Not auto-default, so a focused button does not take the Enter key.
QPushButton* Button(const char* name, const char* caption, QWidget* parent) {
  auto* button = new QPushButton(QString::fromUtf8(caption), parent);
  button->setObjectName(name);
  button->setAutoDefault(false);
  return button;
}

}  // namespace

// printer_ is a reference to the caller's printer, so a printer switch or property change made
// here acts on the caller's printer too.
TvntPrintSetupDlg::TvntPrintSetupDlg(QWidget* parent, QPrinter& printer) : QDialog(parent), printer_(printer) {
  setObjectName("TvntPrintSetupDlg");
  setWindowTitle("Seite einrichten");
  auto* layout = new QVBoxLayout(this);

  auto* printerRow = new QHBoxLayout;
  printers_ = new QComboBox(this);
  printers_->setObjectName("CBPrinters");
  // Filled before the signal is connected, so no handler runs while the dialog is being built.
  printers_->addItems(QPrinterInfo::availablePrinterNames());
  printerSetup_ = Button("BtnSetup", "Eigenschaften...", this);
  printerRow->addWidget(Label("lblPrinter", "Drucker:", this));
  printerRow->addWidget(printers_, 1);
  printerRow->addWidget(printerSetup_);
  layout->addLayout(printerRow);
  info_ = new QLabel(this);
  info_->setObjectName("lblInfo");
  layout->addWidget(info_);

  notebook_ = new QTabWidget(this);
  notebook_->setObjectName("NoteBook");
  notebook_->addTab(MakeMarginsPage(), "Ränder und Schriften");
  notebook_->addTab(footerPage_ = MakeFooterPage(), "Fußzeilen");
  notebook_->addTab(picturesPage_ = MakePicturesPage(), "Bilder");
  notebook_->addTab(miscPage_ = MakeMiscPage(), "Verschiedenes");
  layout->addWidget(notebook_, 1);

  auto* bottom = new QHBoxLayout;
  auto* defaults = Button("BtnDefaults", "Standard", this);
  auto* menu = new QMenu(defaults);
  menu->setObjectName("mnuStandard");
  QAction* set1 = menu->addAction("Eine Spalte, Hochformat");
  set1->setObjectName("mnuStandard1");
  QAction* set2 = menu->addAction("Zwei Spalten, Querformat");
  set2->setObjectName("mnuStandard2");
  defaults->setMenu(menu);
  bottom->addWidget(defaults);
  // The OK/Cancel row receives StoreControls as its callback, so the document gets the current
  // widget values.
  bottom->addLayout(frame::ui::MakeOkCancelButtons(this, [this] { StoreControls(); }), 1);
  layout->addLayout(bottom);

  connect(set1, &QAction::triggered, this, &TvntPrintSetupDlg::mnuStandard1Click);
  connect(set2, &QAction::triggered, this, &TvntPrintSetupDlg::mnuStandard2Click);
  connect(printers_, &QComboBox::currentIndexChanged, this, &TvntPrintSetupDlg::CBPrintersClick);
  connect(printerSetup_, &QPushButton::clicked, this, &TvntPrintSetupDlg::BtnSetupClick);
  connect(notebook_, &QTabWidget::currentChanged, this, &TvntPrintSetupDlg::NoteBookPageChanged);
  adjustSize();  // placed by its real size
  (new frame::ui::TVntForm(this, {"TvntPrintSetupDlg"}, false))->Loaded();
}

// Each box built here connects valueChanged to the given member handler.
QSpinBox* TvntPrintSetupDlg::SpinBox(const char* name, int minimum, int maximum, void (TvntPrintSetupDlg::*changed)()) {
  auto* box = new QSpinBox(this);
  box->setObjectName(name);
  box->setRange(minimum, maximum);
  connect(box, &QSpinBox::valueChanged, this, changed);
  return box;
}

QWidget* TvntPrintSetupDlg::MakeMarginsPage() {
  QWidget* page = NewPage("tabMargins");
  auto* grid = new QGridLayout(page);

  orientationGroup_ = new QGroupBox("Ausrichtung", page);
  orientationGroup_->setObjectName("gbxOrientation");
  auto* orientation = new QVBoxLayout(orientationGroup_);
  portrait_ = new QRadioButton("Hochformat", orientationGroup_);
  portrait_->setObjectName("RBHochformat");
  landscape_ = new QRadioButton("Querformat", orientationGroup_);
  landscape_->setObjectName("RBQuerformat");
  orientation->addWidget(portrait_);
  orientation->addWidget(landscape_);
  // Only one button is connected: in an exclusive pair a switch toggles both, so this covers
  // either direction.
  connect(landscape_, &QRadioButton::toggled, this, &TvntPrintSetupDlg::StoreControls);

  marginsGroup_ = new QGroupBox("Ränder (mm)", page);
  marginsGroup_->setObjectName("gbxMargins");
  auto* margins = new QFormLayout(marginsGroup_);
  // The boxes show whole millimetres, while the document fields hold tenths (see MmFields).
  margins->addRow(Label("lblTop", "Oben:", marginsGroup_), top_ = SpinBox("edtTop", 0, 100));
  margins->addRow(Label("lblBottom", "Unten:", marginsGroup_), bottom_ = SpinBox("edtBottom", 0, 100));
  margins->addRow(Label("lblLeft", "Links:", marginsGroup_), left_ = SpinBox("edtLeft", 0, 100));
  margins->addRow(Label("lblRight", "Rechts:", marginsGroup_), right_ = SpinBox("edtRight", 0, 100));

  columnsGroup_ = new QGroupBox("Spalten", page);
  columnsGroup_->setObjectName("gbxColumns");
  auto* columns = new QFormLayout(columnsGroup_);
  columns->addRow(Label("lblColCount", "Anzahl:", columnsGroup_), columns_ = SpinBox("edtColCount", 1, 9));
  columns->addRow(Label("lblColGap", "Abstand (mm):", columnsGroup_), gap_ = SpinBox("edtColGap", 0, 100));
  headOnColumn_ = new QCheckBox("Kopf- und Fußzeilen je Spalte", columnsGroup_);
  headOnColumn_->setObjectName("chkHeadOnColumn");
  columns->addRow(headOnColumn_);
  // The column count also goes through edtColCountChange, which enables or disables the gap and
  // the per-column header before storing.
  connect(columns_, &QSpinBox::valueChanged, this, &TvntPrintSetupDlg::edtColCountChange);
  connect(headOnColumn_, &QCheckBox::toggled, this, &TvntPrintSetupDlg::StoreControls);

  fontsGroup_ = new QGroupBox("Schriften", page);
  fontsGroup_->setObjectName("gbxFonts");
  auto* fonts = new QFormLayout(fontsGroup_);
  propFont_ = new QComboBox(fontsGroup_);
  propFont_->setObjectName("CBPropFont");
  fixedFont_ = new QComboBox(fontsGroup_);
  fixedFont_->setObjectName("CBFixedFont");
  for (QComboBox* font : {propFont_, fixedFont_}) {
    font->setEditable(true);
    font->setMinimumContentsLength(18);
    font->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // Typed font names are kept as text but never added to the list. Each text change stores at
    // once.
    font->setInsertPolicy(QComboBox::NoInsert);
    connect(font, &QComboBox::currentTextChanged, this, &TvntPrintSetupDlg::StoreControls);
  }
  fonts->addRow(Label("lblPropFont", "Proportional:", fontsGroup_), propFont_);
  fonts->addRow(Label("lblFixedFont", "Feste Breite:", fontsGroup_), fixedFont_);

  addressGroup_ = new QGroupBox("Adressposition (mm)", page);
  addressGroup_->setObjectName("gbxAddress");
  auto* address = new QFormLayout(addressGroup_);
  address->addRow(Label("lblAddressX", "Von links:", addressGroup_), addressX_ = SpinBox("edtAddressX", 0, 200));
  address->addRow(Label("lblAddressY", "Von oben:", addressGroup_), addressY_ = SpinBox("edtAddressY", 0, 200));

  grid->addWidget(orientationGroup_, 0, 0);
  grid->addWidget(marginsGroup_, 0, 1, 2, 1);
  grid->addWidget(columnsGroup_, 1, 0);
  grid->addWidget(addressGroup_, 2, 0);
  grid->addWidget(fontsGroup_, 2, 1);
  grid->setRowStretch(3, 1);
  return page;
}

QWidget* TvntPrintSetupDlg::MakeFooterPage() {
  QWidget* page = NewPage("tabFooter");
  auto* layout = new QVBoxLayout(page);
  auto* fields = new QGridLayout;
  // Pointers to the member pointers let the loop assign all three edits. Each one stores and
  // recounts footer lines on every text change.
  QPlainTextEdit** edits[] = {&footLeft_, &footCentre_, &footRight_};
  const char* names[] = {"edtLeftFoot", "edtCenterFoot", "edtRightFoot"};
  const char* labels[] = {"lblLeftFoot", "lblCenterFoot", "lblRightFoot"};
  const char* captions[] = {"Links:", "Mitte:", "Rechts:"};
  for (int i = 0; i < 3; ++i) {
    auto* edit = new QPlainTextEdit(page);
    edit->setObjectName(names[i]);
    edit->setLineWrapMode(QPlainTextEdit::NoWrap);
    connect(edit, &QPlainTextEdit::textChanged, this, &TvntPrintSetupDlg::edtLeftFootExit);
    *edits[i] = edit;
    fields->addWidget(Label(labels[i], captions[i], page), 0, i);
    fields->addWidget(edit, 1, i);
  }
  layout->addLayout(fields, 1);
  auto* row = new QHBoxLayout;
  row->addWidget(Label("lblFootPercent", "Schriftgröße (%):", page));
  row->addWidget(footPercent_ = SpinBox("edtFootPercent", 10, 300));
  row->addStretch();
  footCount_ = new QLabel(page);
  footCount_->setObjectName("lblFootCount");
  row->addWidget(footCount_);
  layout->addLayout(row);
  layout->addWidget(Label("lblFootNote", "Platzhalter: @PAGE@ Seite, @DATE@ Datum, @TIME@ Uhrzeit", page));
  return page;
}

QWidget* TvntPrintSetupDlg::MakePicturesPage() {
  QWidget* page = NewPage("tabPictures");
  auto* layout = new QHBoxLayout(page);
  auto* left = new QVBoxLayout;
  images_ = new QListWidget(page);
  images_->setObjectName("lbxImages");
  left->addWidget(images_, 1);
  auto* listButtons = new QHBoxLayout;
  auto* add = Button("btnNew", "Neu", page);
  auto* remove = Button("btnDelete", "Löschen", page);
  listButtons->addWidget(add);
  listButtons->addWidget(remove);
  left->addLayout(listButtons);
  layout->addLayout(left, 1);

  auto* form = new QFormLayout;
  // Offsets range from -1000 to 1000 and the scale from 1 to 10000. Any change rewrites the
  // current picture line.
  imageX_ = SpinBox("edtImgLeft", -1000, 1000, &TvntPrintSetupDlg::StorePictureFields);
  imageY_ = SpinBox("edtImgTop", -1000, 1000, &TvntPrintSetupDlg::StorePictureFields);
  imageScale_ = SpinBox("edtImgScale", 1, 10000, &TvntPrintSetupDlg::StorePictureFields);
  imageAlign_ = new QComboBox(page);
  imageAlign_->setObjectName("cbxImgAlign");
  imageFile_ = new QLineEdit(page);
  imageFile_->setObjectName("edtImgFile");
  imageFile_->setMinimumWidth(imageFile_->fontMetrics().horizontalAdvance(QString(24, 'x')));
  auto* browse = Button("btnImgFile", "...", page);
  browse->setFixedWidth(browse->fontMetrics().horizontalAdvance("....") + 16);
  auto* fileRow = new QHBoxLayout;
  fileRow->addWidget(imageFile_, 1);
  fileRow->addWidget(browse);
  form->addRow(Label("lblImgLeft", "Von links (mm):", page), imageX_);
  form->addRow(Label("lblImgTop", "Von oben (mm):", page), imageY_);
  form->addRow(Label("lblImgScale", "Maßstab (%):", page), imageScale_);
  form->addRow(Label("lblImgAlign", "Ausrichtung:", page), imageAlign_);
  form->addRow(Label("lblImgFile", "Bilddatei:", page), fileRow);
  layout->addLayout(form, 1);

  connect(images_, &QListWidget::currentRowChanged, this, &TvntPrintSetupDlg::lbxImagesClick);
  connect(add, &QPushButton::clicked, this, &TvntPrintSetupDlg::btnNewClick);
  connect(remove, &QPushButton::clicked, this, &TvntPrintSetupDlg::btnDeleteClick);
  connect(browse, &QPushButton::clicked, this, &TvntPrintSetupDlg::BrowsePicture);
  connect(imageAlign_, &QComboBox::currentIndexChanged, this, &TvntPrintSetupDlg::StorePictureFields);
  connect(imageFile_, &QLineEdit::textChanged, this, &TvntPrintSetupDlg::StorePictureFields);
  return page;
}

QWidget* TvntPrintSetupDlg::MakeMiscPage() {
  QWidget* page = NewPage("tabMisc");
  auto* form = new QFormLayout(page);
  htmlTemplate_ = new QLineEdit(page);
  htmlTemplate_->setObjectName("edtHtmlTemplate");
  htmlTemplate_->setMinimumWidth(htmlTemplate_->fontMetrics().horizontalAdvance(QString(32, 'x')));
  // Stored only when editing finishes, not on each keystroke. The browse path stores on its own.
  connect(htmlTemplate_, &QLineEdit::editingFinished, this, &TvntPrintSetupDlg::StoreControls);
  auto* browse = Button("btnHttFile", "...", page);
  browse->setFixedWidth(browse->fontMetrics().horizontalAdvance("....") + 16);
  auto* edit = Button("BEditHtt", "Bearbeiten...", page);
  auto* row = new QHBoxLayout;
  row->addWidget(htmlTemplate_, 1);
  row->addWidget(browse);
  row->addWidget(edit);
  form->addRow(Label("lblHtmlTemplate", "HTML-Vorlage:", page), row);
  // The caption says -1 means a width in percent, which is why the range starts at -1.
  htmlWidth_ = SpinBox("edtHtmlWidth", -1, 1000);
  form->addRow(Label("lblHtmlWidth", "Tabellenbreite (-1 = in Prozent):", page), htmlWidth_);
  connect(browse, &QPushButton::clicked, this, &TvntPrintSetupDlg::BrowseTemplate);
  connect(edit, &QPushButton::clicked, this, &TvntPrintSetupDlg::BEditHttClick);
  return page;
}

// Must run before the dialog is used: until document_ is set, LoadControls and StoreControls
// return at once.
void TvntPrintSetupDlg::Init(report::TVntDocument& document, bool allowHtml) {
  document_ = &document;
  allowHtml_ = allowHtml;
  LoadControls();
}

// The proportional list gets every family and the fixed list only the fixed-pitch ones. Both are
// cleared first because every LoadControls call refills them.
void TvntPrintSetupDlg::FillFonts() {
  const QStringList families = QFontDatabase::families();
  QStringList fixed;
  for (const QString& family : families)
    if (QFontDatabase::isFixedPitch(family)) fixed << family;
  propFont_->clear();
  propFont_->addItems(families);
  fixedFont_->clear();
  fixedFont_->addItems(fixed);
}

// Pairs each millimetre box with its document field, in tenths of a millimetre. Load and store
// walk the same list, so the two stay matched.
std::vector<std::pair<QSpinBox*, int*>> TvntPrintSetupDlg::MmFields() const {
  report::TVntDocument& d = *document_;
  return {{top_, &d.TopMargin}, {bottom_, &d.BottomMargin}, {left_, &d.LeftMargin},  {right_, &d.RightMargin},
          {gap_, &d.ColumnGap}, {addressX_, &d.AddressX},   {addressY_, &d.AddressY}};
}

// loading_ keeps the setValue and setText calls below from running StoreControls and the picture
// handlers. After it is reset, edtLeftFootExit stores once, so the document takes the normalised
// values straight away, such as Columns forced to 1 without doMultiCol.
void TvntPrintSetupDlg::LoadControls() {
  if (!document_) return;
  loading_ = true;
  const report::TVntDocument& d = *document_;
  printers_->setCurrentIndex(printers_->findText(printer_.printerName()));
  FillFonts();
  propFont_->setCurrentText(Q(d.PropFontName));
  fixedFont_->setCurrentText(Q(d.FixedFontName));
  // Integer division: a stored 125 shows as 12.
  for (auto [box, value] : MmFields()) box->setValue(*value / 10);
  columns_->setValue(d.Columns);
  htmlTemplate_->setText(Q(d.HtmlTemplate));
  htmlWidth_->setValue(d.HTMLWidth);
  (d.Orientation == 1 ? landscape_ : portrait_)->setChecked(true);
  headOnColumn_->setChecked(d.HeadOnColumn);
  footPercent_->setValue(d.FooterPercent);
  footLeft_->setPlainText(Joined(d.FooterLeft));
  footCentre_->setPlainText(Joined(d.FooterCentre));
  footRight_->setPlainText(Joined(d.FooterRight));
  imageAlign_->clear();
  // The alignment names come from one language text split at ';'. The same text is passed to
  // ListText for the list captions.
  imageAlign_->addItems(ProgramText(69).split(';'));
  // pictures_ is a working copy taken through PicturesWithFile. StoreControls writes it back
  // through the same function.
  pictures_ = report::PicturesWithFile(d.Pictures);
  RefreshPictureList(0);
  loading_ = false;
  ApplyEnabling();
  edtLeftFootExit();
  info_->setText(Q(d.Description()));
}

// The top margin is editable with doCanSetMargins or doCanSetTopOfs, the other margins and the
// footer tab only with the first. doCanSetAddressPos shows the address group in place of the
// columns and orientation groups. The column gap and the per-column header need more than one
// column.
void TvntPrintSetupDlg::ApplyEnabling() {
  const report::TVntDocument& d = *document_;
  const bool margins = d.Has(report::doCanSetMargins);
  top_->setEnabled(margins || d.Has(report::doCanSetTopOfs));
  for (QSpinBox* box : {bottom_, left_, right_}) box->setEnabled(margins);
  fontsGroup_->setEnabled(!d.Has(report::doNoFontChange));
  const bool address = d.Has(report::doCanSetAddressPos);
  addressGroup_->setVisible(address);
  columnsGroup_->setVisible(!address);
  orientationGroup_->setVisible(!address);
  columns_->setEnabled(d.Has(report::doMultiCol));
  const bool orientation = d.Has(report::doChgOrientation);
  orientationGroup_->setEnabled(orientation);
  htmlWidth_->setEnabled(orientation);
  notebook_->setTabEnabled(kFooterPage, margins);
  notebook_->setTabEnabled(kMiscPage, allowHtml_);
  const bool several = columns_->value() > 1;
  gap_->setEnabled(several);
  headOnColumn_->setEnabled(several);
  printerSetup_->setEnabled(printers_->currentIndex() >= 0);
}

// The paper is detected again on every store while a printer is selected. Strings are trimmed
// before they are written, and the description label is refreshed at the end.
void TvntPrintSetupDlg::StoreControls() {
  if (loading_ || !document_) return;
  report::TVntDocument& d = *document_;
  if (printers_->currentIndex() >= 0) d.DetectPaper(TPrinterCanvas::PaperCode(printer_));
  // Stored back only when the mm value was changed, so an untouched 12.5 mm stays 12.5 mm.
  for (auto [box, value] : MmFields())
    if (box->value() != *value / 10) *value = box->value() * 10;
  // Without doMultiCol the document always gets one column, and without doChgOrientation always
  // portrait, whatever the widgets show.
  d.Columns = d.Has(report::doMultiCol) ? columns_->value() : 1;
  d.Orientation = d.Has(report::doChgOrientation) && landscape_->isChecked() ? 1 : 0;
  d.HeadOnColumn = headOnColumn_->isChecked();
  d.PropFontName = propFont_->currentText().trimmed().toStdString();
  d.FixedFontName = fixedFont_->currentText().trimmed().toStdString();
  d.HtmlTemplate = htmlTemplate_->text().trimmed().toStdString();
  d.HTMLWidth = htmlWidth_->value();
  d.FooterPercent = footPercent_->value();
  d.FooterLeft = Lines(footLeft_);
  d.FooterCentre = Lines(footCentre_);
  d.FooterRight = Lines(footRight_);
  d.Pictures = report::PicturesWithFile(pictures_);
  info_->setText(Q(d.Description()));
}

// Resets the document to the given default set and reloads every widget from it.
void TvntPrintSetupDlg::ApplyDefaultSet(int set) {
  if (!document_) return;
  document_->ResetDefaults(set);
  LoadControls();
}

// The system dialog edits the shared printer in place, and its result is ignored. Storing
// afterwards detects the paper of the possibly changed printer.
void TvntPrintSetupDlg::BtnSetupClick() {
  if (printers_->currentIndex() < 0) return;
  QPrintDialog dialog(&printer_, this);
  dialog.exec();
  StoreControls();
}

// Ignored while loading, since LoadControls sets the index itself. Otherwise it switches the
// shared printer, stores, and refreshes the enabling, including the printer setup button.
void TvntPrintSetupDlg::CBPrintersClick() {
  if (loading_) return;
  if (printers_->currentIndex() >= 0) TPrinterCanvas::SelectPrinter(printer_, printers_->currentText());
  StoreControls();
  ApplyEnabling();
}

// Opening the pictures tab with an empty list adds a blank entry, so the fields can be edited at
// once.
void TvntPrintSetupDlg::NoteBookPageChanged(int page) {
  if (page == kPicturesPage && pictures_.empty()) btnNewClick();
}

void TvntPrintSetupDlg::edtColCountChange() {
  ApplyEnabling();
  StoreControls();
}

// No lines gives text 62. Otherwise text 63 is formatted with the count.
QString TvntPrintSetupDlg::FooterCountText() const {
  const int count = document_ ? document_->FooterLineCount() : 0;
  return count == 0 ? ProgramText(62) : Q(frame::Language().FormatText('G', 63, {count}));
}

// Runs on every text change of the three footer edits, not only when focus leaves.
void TvntPrintSetupDlg::edtLeftFootExit() {
  StoreControls();
  footCount_->setText(FooterCountText());
}

int TvntPrintSetupDlg::CurrentPicture() const { return images_->currentRow(); }

// The previous loading_ is restored rather than cleared, because LoadControls calls this while
// already loading. The selection is clamped: with 3 entries, select 5 gives row 2, and an empty
// list gives -1. The explicit lbxImagesClick fills the fields even when no row change was
// signalled.
void TvntPrintSetupDlg::RefreshPictureList(int select) {
  const bool wasLoading = loading_;
  loading_ = true;
  images_->clear();
  const std::string names = frame::Language().GetText('G', 69);
  const std::string noFile = frame::Language().GetText('G', 11);
  for (const std::string& line : pictures_)
    images_->addItem(Q(report::TPictureEntry::Parse(line).ListText(names, noFile)));
  loading_ = wasLoading;
  images_->setCurrentRow(select < images_->count() ? select : images_->count() - 1);
  lbxImagesClick();
}

// The fields are enabled only while a row is selected. loading_ is set while they are filled, so
// StorePictureFields does not write half-updated values back.
void TvntPrintSetupDlg::lbxImagesClick() {
  if (loading_) return;
  const int row = CurrentPicture();
  const bool entry = row >= 0;
  for (QWidget* field : std::initializer_list<QWidget*>{imageX_, imageY_, imageScale_, imageAlign_, imageFile_})
    field->setEnabled(entry);
  if (!entry) return;
  const report::TPictureEntry picture = report::TPictureEntry::Parse(pictures_[static_cast<size_t>(row)]);
  loading_ = true;
  imageX_->setValue(picture.x);
  imageY_->setValue(picture.y);
  imageScale_->setValue(picture.scale);
  imageAlign_->setCurrentIndex(picture.alignment);
  imageFile_->setText(Q(picture.file));
  loading_ = false;
}

// The whole entry is rebuilt from all five fields, replacing the line and its list caption, and
// then the document is stored. An empty alignment combo reports -1, which becomes 0.
void TvntPrintSetupDlg::StorePictureFields() {
  const int row = CurrentPicture();
  if (loading_ || row < 0) return;
  report::TPictureEntry picture;
  picture.x = imageX_->value();
  picture.y = imageY_->value();
  picture.scale = imageScale_->value();
  picture.alignment = std::max(0, imageAlign_->currentIndex());
  picture.file = imageFile_->text().trimmed().toStdString();
  pictures_[static_cast<size_t>(row)] = picture.Line();
  images_->item(row)->setText(
      Q(picture.ListText(frame::Language().GetText('G', 69), frame::Language().GetText('G', 11))));
  StoreControls();
}

// Appends a default entry and selects it. The document itself is not stored here.
void TvntPrintSetupDlg::btnNewClick() {
  pictures_.push_back(report::TPictureEntry().Line());
  RefreshPictureList(static_cast<int>(pictures_.size()) - 1);
}

// At least one entry always remains. The same row number is selected again and clamped by
// RefreshPictureList: deleting row 2 of 3 selects row 1.
void TvntPrintSetupDlg::btnDeleteClick() {
  const int row = CurrentPicture();
  if (row < 0) return;
  pictures_.erase(pictures_.begin() + row);
  if (pictures_.empty()) pictures_.push_back(report::TPictureEntry().Line());
  RefreshPictureList(row);
  StoreControls();
}

// Setting the text fires textChanged, which stores the picture, so no explicit store is needed.
void TvntPrintSetupDlg::BrowsePicture() {
  const QString file =
      QFileDialog::getOpenFileName(this, QString(), imageFile_->text(), "*.png *.jpg *.jpeg *.gif *.bmp;;*");
  if (!file.isEmpty()) imageFile_->setText(file);
}

// A save dialog lets a new, not yet existing template name be chosen. setText does not fire
// editingFinished, hence the explicit store.
void TvntPrintSetupDlg::BrowseTemplate() {
  const QString file = QFileDialog::getSaveFileName(this, QString(), htmlTemplate_->text(), "*.htt *.htm *.html;;*",
                                                    nullptr, QFileDialog::DontConfirmOverwrite);
  if (file.isEmpty()) return;
  htmlTemplate_->setText(file);
  StoreControls();
}

// With no name the user browses first. A missing file opens the editor only after a Yes to
// question 90. An empty name after browsing ends here.
void TvntPrintSetupDlg::BEditHttClick() {
  if (htmlTemplate_->text().trimmed().isEmpty()) BrowseTemplate();
  const QString file = htmlTemplate_->text().trimmed();
  if (file.isEmpty()) return;
  if (!QFileInfo::exists(file) && frame::ui::ShowMessage(this, frame::ui::TMessageKind::Question, ProgramText(90)) !=
                                      frame::ui::TMessageAnswer::Yes)
    return;
  TvntNoteEditDlg editor(this);
  editor.LoadFile(file);
  editor.exec();
}

}  // namespace report_ui

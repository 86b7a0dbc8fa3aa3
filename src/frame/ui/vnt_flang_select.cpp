/*
 * The language selection dialog has three lists, for screen, print and help. They are filled with
 * the languages whose files exist, preselected from the language service and applied on OK. The
 * constructor builds the widgets and fills the lists before TVntForm is attached, so translation
 * and the stored window state come after filling. Execute either shows the dialog or, with fewer
 * than two screen languages, applies at once. SelectLanguageAtFirstStart does nothing once a
 * screen language key is stored.
 */
#include "frame/ui/vnt_flang_select.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>
#include <filesystem>

#include "frame/app_folders.h"
#include "frame/language/language_manager.h"
#include "frame/language/language_table.h"
#include "frame/settings/lapscope_settings.h"
#include "frame/settings/settings_store.h"
#include "frame/ui/flag_pictures.h"
#include "frame/ui/ok_cancel_buttons.h"
#include "frame/ui/vnt_form.h"

namespace fs = std::filesystem;

namespace frame::ui {

namespace {
// Each item carries its language index in this role, because sorting by name changes the row
// order.
constexpr int kIndexRole = Qt::UserRole + 1;

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  return label;
}

QListWidget* MakeList(QWidget* parent, const char* name) {
  auto* list = new QListWidget(parent);
  list->setObjectName(name);
  list->setIconSize(QSize(18, 12));
  list->setMinimumHeight(120);
  return list;
}

bool Exists(const std::string& file) {
  std::error_code ec;
  return fs::is_regular_file(file, ec);
}
}  // namespace

TvntFLangSelect::TvntFLangSelect(QWidget* parent, bool showHelpList) : QDialog(parent) {
  setObjectName("FLangSelect");
  setWindowTitle(QString::fromUtf8("Sprache auswählen"));
  lbxLanguage_ = MakeList(this, "lbxLanguage");
  lbxPrnLanguage_ = MakeList(this, "lbxPrnLanguage");
  lbxHlpLanguage_ = MakeList(this, "lbxHlpLanguage");
  lblHlpLanguage_ = MakeLabel(this, "lblHlpLanguage", QString::fromUtf8("Sprache für Hilfeanzeige:"));

  auto* grid = new QGridLayout;
  grid->addWidget(MakeLabel(this, "lblLanguage", QString::fromUtf8("Sprache Bildschirmanzeige:")), 0, 0);
  grid->addWidget(MakeLabel(this, "lblPrnLanguage", QString::fromUtf8("Sprache für Ausdrucke:")), 0, 1);
  grid->addWidget(lblHlpLanguage_, 0, 2);
  grid->addWidget(lbxLanguage_, 1, 0);
  grid->addWidget(lbxPrnLanguage_, 1, 1);
  grid->addWidget(lbxHlpLanguage_, 1, 2);
  auto* note = MakeLabel(this, "lblNote",
                         QString::fromUtf8("Die neuegewählte Sprache wird erst beim nächsten Neustart des Programmes "
                                           "überall korrekt verwendet."));
  note->setWordWrap(true);

  QHBoxLayout* buttons = MakeOkCancelButtons(this, [this] { ApplyOk(); });

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addWidget(note);
  layout->addLayout(buttons);

  lbxHlpLanguage_->setVisible(showHelpList);
  lblHlpLanguage_->setVisible(showHelpList);
  // The narrower width fits the two lists left when the help list is hidden.
  resize(showHelpList ? 550 : 370, 300);
  FillLists();

  // Attached last so Loaded sees every widget; with sizeable false, a stored width and height are
  // not applied.
  vntForm_ = new TVntForm(this, {"TvntFLangSelect"}, false);
  vntForm_->Loaded();
}

void TvntFLangSelect::FillLists() {
  TLanguage& language = Language();
  const std::string& folder = language.Texts().Search().folder;
  const std::string& program = language.Texts().Search().programName;
  // Runs through indexes 0 .. kLanguageIndexCount - 2; each name is looked up with index + 1.
  for (int index = 0; index < kLanguageIndexCount - 1; ++index) {
    QString name = QString::fromStdString(language.GetText('G', 149, index + 1));
    QIcon flag(FlagPicture(FlagCodeOfLanguageIndex(index)));
    auto add = [&](QListWidget* list) {
      auto* item = new QListWidgetItem(flag, name, list);
      item->setData(kIndexRole, index);
    };
    // A language is offered for screen and print only when the program's text file for its code
    // exists in the text search folder, and for help only when its help file exists, so the lists
    // can differ in length.
    std::string file = folder + "/" + program + ".x" + std::string(LanguageCodeOfIndex(index));
    if (Exists(file)) {
      add(lbxLanguage_);
      add(lbxPrnLanguage_);
    }
    if (Exists(language.HelpFileOf(index))) add(lbxHlpLanguage_);
  }
  for (QListWidget* list : {lbxLanguage_, lbxPrnLanguage_, lbxHlpLanguage_}) list->sortItems();
  SelectIndex(lbxLanguage_, language.ScreenIndex());
  SelectIndex(lbxPrnLanguage_, language.PrintIndex());
  SelectIndex(lbxHlpLanguage_, language.HelpIndex());
}

// Selects the row whose stored index matches. If that index is not listed, e.g. -1 before any
// choice, the first row is taken; an empty list keeps no current row.
void TvntFLangSelect::SelectIndex(QListWidget* list, int index) {
  for (int row = 0; row < list->count(); ++row)
    if (list->item(row)->data(kIndexRole).toInt() == index) {
      list->setCurrentRow(row);
      return;
    }
  if (list->count() > 0) list->setCurrentRow(0);
}

bool TvntFLangSelect::Execute() {
  // With zero or one screen language there is nothing to choose, so the current selection is
  // applied at once and counted as accepted.
  if (lbxLanguage_->count() < 2) {
    ApplyOk();
    return true;
  }
  return exec() == QDialog::Accepted;
}

void TvntFLangSelect::ApplyOk() {
  TLanguage& language = Language();
  TVntIniFile& ini = ProgramIni();
  const QListWidgetItem* screenItem = lbxLanguage_->currentItem();
  int screen = 3;  // English when nothing can be chosen
  // Without a current item no screen key is written, so LanguageChosen stays false and the dialog
  // is offered again at the next start.
  if (screenItem) {
    screen = screenItem->data(kIndexRole).toInt();
    ini.WriteInteger(settings::kConfig, settings::kScreenLanguage, screen);
  }
  if (const QListWidgetItem* print = lbxPrnLanguage_->currentItem()) {
    language.SetPrintLanguage(print->data(kIndexRole).toInt());
    // The value written is the index the language service holds after setting, which may differ
    // from the item's.
    ini.WriteInteger(settings::kConfig, settings::kPrintLanguage, language.PrintIndex());
  }
  // A hidden help list, as at first start, leaves the help language and its key unchanged.
  if (!lbxHlpLanguage_->isHidden()) {
    if (const QListWidgetItem* help = lbxHlpLanguage_->currentItem()) {
      language.SetHelpLanguage(help->data(kIndexRole).toInt());
      ini.WriteInteger(settings::kConfig, settings::kHelpLanguage, language.HelpIndex());
    }
  }
  // The screen language is switched last, after the keys are written, and only when it differs
  // from the current one.
  if (screen != language.ScreenIndex()) language.SetScreenLanguage(screen, true);
}

void SelectLanguageAtFirstStart(QWidget* parent) {
  if (settings::LanguageChosen(ProgramIni())) return;
  TvntFLangSelect dialog(parent, false);
  dialog.Execute();
}

}  // namespace frame::ui

// Help and the start-up screen: F1 in every form shows the main window's help page in the
// current language; the start-up and about screens speak the user's language.
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QTabWidget>
#include <QTextBrowser>

#include "app/ui/frm_view.h"
#include "app/ui/vantor_screen.h"
#include "frame/ui/vnt_flang_select.h"
#include "ui_test_support.h"

namespace {

using lapscope::ui::TfrmView;
using lapscope::ui::TVntFVantorScreen;

// The F1 key of a form that is not the main window (the key TVntForm gives every form).
QShortcut* HelpKey(QWidget* form) {
  for (QShortcut* key : form->findChildren<QShortcut*>())
    if (key->key() == QKeySequence(Qt::Key_F1) && key->isEnabled()) return key;
  return nullptr;
}

bool ShowsHelp(const TfrmView& view) { return view.Pages()->currentWidget() == view.HelpText()->parentWidget(); }

}  // namespace

TEST(Help, F1ShowsTheHelpPageOfTheCurrentLanguageFromEveryForm) {
  testing_support::FreshSettings settings(3);  // English
  TfrmView view({});
  QAction* help = view.Action("ActShowHelp");
  // The main window's F1 is its visible help action; its form's own key stays off (one owner).
  EXPECT_EQ(help->shortcut(), QKeySequence(Qt::Key_F1));
  EXPECT_TRUE(help->isVisible() && help->isEnabled());
  EXPECT_EQ(HelpKey(&view), nullptr);

  // The page's buttons may show the other language; F1 brings back the current one.
  view.findChild<QPushButton*>("BtnGerman")->click();
  EXPECT_FALSE(view.HelpText()->toPlainText().contains("Opening a file"));
  ASSERT_FALSE(ShowsHelp(view));
  help->trigger();
  EXPECT_TRUE(ShowsHelp(view));
  EXPECT_TRUE(view.HelpText()->toPlainText().contains("Opening a file"));
  // Its tab shows while the help is shown.
  EXPECT_TRUE(view.Pages()->isTabVisible(2));

  // From another form: the language dialog and the about screen.
  frame::Language().SetScreenLanguage(1, true);  // German
  view.Pages()->setCurrentIndex(0);
  EXPECT_FALSE(view.Pages()->isTabVisible(2));
  {
    frame::ui::TvntFLangSelect dialog(&view);
    QShortcut* key = HelpKey(&dialog);
    ASSERT_NE(key, nullptr);
    emit key->activated();
  }
  EXPECT_TRUE(ShowsHelp(view));
  EXPECT_FALSE(view.HelpText()->toPlainText().contains("Opening a file"));
  EXPECT_TRUE(view.HelpText()->toPlainText().contains(QString::fromUtf8("Schwimmwettkämpfen ansehen")));
  view.Pages()->setCurrentIndex(1);
  TVntFVantorScreen about(&view, TVntFVantorScreen::Mode::About);
  ASSERT_NE(HelpKey(&about), nullptr);
  emit HelpKey(&about)->activated();
  EXPECT_TRUE(ShowsHelp(view));
}

TEST(StartScreen, SpeaksTheLanguageOfTheUser) {
  struct Case {
    int language;
    const char* product;
    const char* build;
  } cases[] = {{3, "Lapscope – results of swimming competitions", "(build "},
               {1, "Lapscope – Ergebnisse von Schwimmwettkämpfen", "(Build "}};
  for (const Case& c : cases) {
    testing_support::FreshSettings settings(c.language);
    for (auto mode : {TVntFVantorScreen::Mode::StartUp, TVntFVantorScreen::Mode::About}) {
      TVntFVantorScreen screen(nullptr, mode);
      EXPECT_EQ(screen.findChild<QLabel*>("LblProduct")->text().toStdString(), c.product) << c.language;
      QString build = screen.findChild<QLabel*>("LblBuild")->text();
      EXPECT_TRUE(build.startsWith("Version ") && build.contains(c.build)) << build.toStdString();
    }
  }
}

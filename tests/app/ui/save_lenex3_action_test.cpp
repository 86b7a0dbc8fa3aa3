// "Save as LENEX 3..." of the File menu: enabled with a document, writes the name the user
// chooses, refuses the opened file with a message.
#include <gtest/gtest.h>

#include <QAction>

#include "app/ui/frm_view.h"
#include "frame/ui/vnt_messages.h"
#include "import/registry/open_result_file.h"
#include "test_support.h"
#include "ui_test_support.h"

// The action follows the document: it is disabled before one is open and again after it closes.
// Saving asks for a name through a replaceable callback instead of a dialog, so the test steers
// the answer.
TEST(SaveLenex3Action, WritesTheChosenFileAndRefusesTheOpenedOne) {
  testing_support::FreshSettings settings(3);  // English
  testing_support::ScratchDir dir;
  // Every message box is answered Ok and recorded, so a refusal shows up in messages instead of
  // blocking the test.
  testing_support::MessageRecorder recorder(frame::ui::TMessageAnswer::Ok);
  const auto& messages = recorder.messages;
  lapscope::ui::TfrmView view({});
  QAction* save = view.findChild<QAction*>("ActSaveLenex3");
  ASSERT_NE(save, nullptr);
  EXPECT_FALSE(save->isEnabled());

  const std::string opened =
      dir.Write("meet.lef", testing_support::ReadFile(testing_support::DataPath("copy_text/meet.lef")));
  ASSERT_TRUE(view.OpenResultFile(QString::fromStdString(opened), true));
  EXPECT_TRUE(save->isEnabled());
  QString asked;
  QString answer = QString::fromStdString(dir.File("copy"));  // no extension: the chosen filter's
  // The callback gets the suggested path as its second argument and returns the user's choice;
  // returning answer lets the test change that choice between triggers.
  view.SetAskSaveName([&](const QString&, const QString& suggested, const QString&) {
    asked = suggested;
    return answer;
  });
  save->trigger();
  EXPECT_EQ(asked, QString::fromStdString(dir.File("meet-lenex3.lxf")));
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(imp::OpenResultDocument(dir.File("copy.lxf")).kind, imp::TOpenOutcome::Kind::Loaded);

  // Choosing the opened file itself must leave it byte for byte as it was, which is checked
  // against this copy.
  const std::string before = testing_support::ReadFile(opened);
  answer = QString::fromStdString(opened);
  save->trigger();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].text.find("cannot be replaced"), std::string::npos) << messages[0].text;
  EXPECT_EQ(testing_support::ReadFile(opened), before);

  view.CloseDocument();
  EXPECT_FALSE(save->isEnabled());
}

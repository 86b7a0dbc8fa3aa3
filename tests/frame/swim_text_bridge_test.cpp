/*
 * Switching the frame language changes the texts the swim library gives for its value lists, here
 * a gender name shown in German and then in English.
 */
#include <gtest/gtest.h>

#include "frame/language/language_manager.h"
#include "frame/language/language_table.h"
#include "frame/language/qb_language_txt_files.h"
#include "frame/language/swim_text_bridge.h"
#include "swim/qbsw_language.h"

// The language service holds the text store: both go, the service first.
TEST(SwimTextBridge, SwimTextsFollowTheLanguage) {
  frame::ResetLanguage();
  frame::ResetQbLanguage();
  qbsw::TQbSwLanguage::ResetInstance();
  // The swim texts are connected only after all three resets.
  frame::ConnectSwimValueTexts();
  frame::QbLanguage().SetLanguage(frame::kLanguageGerman);
  EXPECT_EQ(qbsw::TQbSwLanguage::Instance().ListItem(qbsw::TQbSwTextList::GenderNames, 2), "Frauen");
  // Language 4 gives the English list texts.
  frame::QbLanguage().SetLanguage(4);
  EXPECT_EQ(qbsw::TQbSwLanguage::Instance().ListItem(qbsw::TQbSwTextList::GenderNames, 2), "Women");
  qbsw::TQbSwLanguage::SetTextSource(nullptr);
  qbsw::TQbSwLanguage::ResetInstance();
  frame::ResetLanguage();
  frame::ResetQbLanguage();
}

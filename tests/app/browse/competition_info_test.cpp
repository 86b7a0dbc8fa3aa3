// What the competition information dialog shows of a meet.
#include "app/browse/competition_info.h"

#include <gtest/gtest.h>

#include "frame/language/language_manager.h"
#include "meet_builder.h"

using namespace meet_builder;

TEST(CompetitionInfo, ValuesOfTheMeetAndNoneWhereItHoldsNone) {
  Meet full = ReadMeet(
      "name=\"Spring Cup\" city=\"Lyon\" nation=\"FRA\" course=\"SCM\" timing=\"MANUAL3\" deadline=\"2024-05-20\"",
      "<CONTACT name=\"Swim Club\" street=\"Rue 1\" zip=\"69001\" city=\"Lyon\" phone=\"123\" "
      "internet=\"www.example.org\"/><POINTTABLE name=\"Points\" version=\"2024\"/>");
  app::TCompetitionInfo info = app::ReadCompetitionInfo(*full.meet);
  EXPECT_EQ(info.name, "Spring Cup");
  EXPECT_EQ(info.place, "Lyon  (FRA)");
  // Timing code 2 (manual) shows the second item of S.47.
  EXPECT_EQ(info.timing, frame::Language().GetText('S', 47, 2));
  EXPECT_FALSE(info.deadline.empty());
  EXPECT_TRUE(info.hasContact);
  EXPECT_EQ(info.zipAndCity, "69001 Lyon");
  EXPECT_EQ(info.internet, "www.example.org");
  EXPECT_EQ(info.pointTableName + " " + info.pointTableVersion, "Points 2024");

  Meet automatic = ReadMeet("city=\"Lyon\" timing=\"AUTOMATIC\"", "");
  EXPECT_EQ(app::ReadCompetitionInfo(*automatic.meet).timing, frame::Language().GetText('S', 47, 1));

  // Nothing given: no timing (not "manual"), no deadline, no contact, no point table.
  Meet bare = ReadMeet("city=\"Lyon\"", "<CONTACT city=\"Lyon\"/>");
  info = app::ReadCompetitionInfo(*bare.meet);
  EXPECT_EQ(info.place, "Lyon");
  EXPECT_TRUE(info.timing.empty());
  EXPECT_TRUE(info.deadline.empty());
  EXPECT_EQ(info.zipAndCity, "Lyon");
  EXPECT_TRUE(info.pointTableName.empty());
  EXPECT_FALSE(app::ReadCompetitionInfo(*ReadMeet("city=\"Lyon\"", "").meet).hasContact);
}

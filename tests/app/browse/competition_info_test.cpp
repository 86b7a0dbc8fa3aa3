// What the competition information dialog shows of a meet.
#include "app/browse/competition_info.h"

#include <gtest/gtest.h>

#include "frame/language/language_manager.h"
#include "import/registry/open_result_file.h"
#include "meet_builder.h"
#include "test_support.h"

using namespace meet_builder;

// Three kinds of meet are read: a full one, meets that differ only in timing, and a bare one. This
// checks that each field holds what the meet gives and stays empty where the meet gives nothing.
TEST(CompetitionInfo, ValuesOfTheMeetAndNoneWhereItHoldsNone) {
  // ReadMeet takes the meet's own attributes and then its inner elements. The contact here has
  // both zip and city, so zipAndCity joins them with one blank.
  Meet full = ReadMeet(
      "name=\"Spring Cup\" city=\"Lyon\" nation=\"FRA\" course=\"SCM\" timing=\"MANUAL3\" deadline=\"2024-05-20\"",
      "<CONTACT name=\"Swim Club\" street=\"Rue 1\" zip=\"69001\" city=\"Lyon\" phone=\"123\" "
      "internet=\"www.example.org\"/><POINTTABLE name=\"Points\" version=\"2024\"/>");
  app::TCompetitionInfo info = app::ReadCompetitionInfo(*full.meet);
  EXPECT_EQ(info.name, "Spring Cup");
  // The city and the nation in parentheses are joined by two blanks. With no nation, as in the
  // bare meet below, only the city is shown.
  EXPECT_EQ(info.place, "Lyon  (FRA)");
  // Timing code 2 (manual) shows the second item of S.47.
  EXPECT_EQ(info.timing, frame::Language().GetText('S', 47, 2));
  // Only presence is checked, so any date format the reader chooses passes.
  EXPECT_FALSE(info.deadline.empty());
  EXPECT_TRUE(info.hasContact);
  EXPECT_EQ(info.zipAndCity, "69001 Lyon");
  EXPECT_EQ(info.internet, "www.example.org");
  // Name and version stay separate fields; they are joined here only to compare them in one go.
  EXPECT_EQ(info.pointTableName + " " + info.pointTableVersion, "Points 2024");

  Meet automatic = ReadMeet("city=\"Lyon\" timing=\"AUTOMATIC\"", "");
  // Each timing value picks its own item of text S.47: automatic gives 1, manual gives 2 and
  // semi-automatic gives 3.
  EXPECT_EQ(app::ReadCompetitionInfo(*automatic.meet).timing, frame::Language().GetText('S', 47, 1));
  // LENEX 3 also knows semi-automatic timing (real meets use it); it is not shown as manual.
  Meet semi = ReadMeet("city=\"Lyon\" timing=\"SEMIAUTOMATIC\"", "");
  EXPECT_EQ(app::ReadCompetitionInfo(*semi.meet).timing, frame::Language().GetText('S', 47, 3));

  // Nothing given: no timing (not "manual"), no deadline, no contact, no point table.
  Meet bare = ReadMeet("city=\"Lyon\"", "<CONTACT city=\"Lyon\"/>");
  // Reused for the bare meet; every field read from the full meet is overwritten.
  info = app::ReadCompetitionInfo(*bare.meet);
  EXPECT_EQ(info.place, "Lyon");
  EXPECT_TRUE(info.timing.empty());
  EXPECT_TRUE(info.deadline.empty());
  // With only a city, zipAndCity carries no leading blank.
  EXPECT_EQ(info.zipAndCity, "Lyon");
  EXPECT_TRUE(info.pointTableName.empty());
  // A meet with no CONTACT element at all reports no contact.
  EXPECT_FALSE(app::ReadCompetitionInfo(*ReadMeet("city=\"Lyon\"", "").meet).hasContact);
}

// Every value a real meet holds shows: no "..." where the file has the attribute.
TEST(CompetitionInfo, RealFilesShowEveryValueTheyHold) {
  // Files with these extensions under the lenex3 data folder; without any the test is skipped, not
  // failed.
  auto files = testing_support::RealDataFiles("lenex3", {".lef", ".lxf"});
  if (files.empty()) GTEST_SKIP() << "no real data";
  int values = 0;
  for (const std::string& file : files) {
    imp::TOpenOutcome opened = imp::OpenResultDocument(file);
    // Files that do not load are passed over, so only readable meets count.
    if (opened.kind != imp::TOpenOutcome::Kind::Loaded) continue;
    auto meets = opened.document->GetMeets();
    // The i-th meet object is paired with the i-th child element of MEETS, so both must come in
    // the same order.
    auto meetsElement = opened.document->GetRoot()->GetOrCreateChild("MEETS");
    for (int i = 0; i < meets->GetCount(); ++i) {
      const app::TCompetitionInfo info = app::ReadCompetitionInfo(*meets->GetItem(i));
      auto meet = meetsElement->GetChild(i);
      // An absent element or an empty attribute is not counted, so a meet without contact or point
      // table adds nothing. Each attribute that is present counts once and must give a non-empty
      // field.
      auto shown = [&](const lnx::IQbXmlElement* element, const char* attribute, const std::string& value) {
        if (!element || element->GetAttribute(attribute).empty()) return;
        ++values;
        EXPECT_FALSE(value.empty()) << file << " " << attribute;
      };
      shown(meet.get(), "name", info.name);
      shown(meet.get(), "city", info.place);
      shown(meet.get(), "course", info.course);
      shown(meet.get(), "timing", info.timing);
      shown(meet.get(), "deadline", info.deadline);
      auto contact = meet->FindChild(lnx::AtomOf("CONTACT"));
      // hasContact must match whether the meet element has a CONTACT child.
      EXPECT_EQ(info.hasContact, contact != nullptr) << file;
      // zip and city both land in zipAndCity, so either one alone must make it non-empty.
      for (const auto& [attribute, value] : {std::pair{"name", info.contactName},
                                             {"street", info.street},
                                             {"street2", info.street2},
                                             {"city", info.zipAndCity},
                                             {"zip", info.zipAndCity},
                                             {"phone", info.phone},
                                             {"fax", info.fax},
                                             {"email", info.email},
                                             {"internet", info.internet}})
        shown(contact, attribute, value);
      auto table = meet->FindChild(lnx::AtomOf("POINTTABLE"));
      shown(table, "name", info.pointTableName);
      shown(table, "version", info.pointTableVersion);
    }
  }
  // More than 100 checked values are required, so the test cannot pass just because the files hold
  // few attributes.
  EXPECT_GT(values, 100);
}

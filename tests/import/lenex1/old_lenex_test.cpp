// Old LENEX (1.x) files: the tokenizer's messages, loading fixtures through the format table and
// the command-line program, and writing a tree back so that reading it again keeps every value.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "cli_run.h"
#include "import/framework/open_converted.h"
#include "import/lenex1/lnx_legacy_writer.h"
#include "import/lenex1/lnx_parser.h"
#include "import/lenex1/old_lenex_converter.h"
#include "import/registry/open_result_file.h"
#include "swim/qbsw_language.h"
#include "test_support.h"

using namespace legacy;
namespace fs = std::filesystem;

namespace {

std::string Messages(const TLenex& document) {
  // Errors come first, then warnings, each line marked E or W, so one string comparison checks
  // both lists and their order.
  std::string text;
  for (const std::string& e : document.Errors()) text += "E " + e + "\n";
  for (const std::string& w : document.Warnings()) text += "W " + w + "\n";
  return text;
}

// Parses an in-memory text; the returned root is nullptr when the first element is not LENEX.
std::unique_ptr<TLnxObject> ParseText(TLenex& document, const std::string& text) {
  std::istringstream in(text);
  return TLnxParser(document).ParseStream(in);
}

std::string FixtureFolder() { return testing_support::DataPath("legacy_lenex"); }

// Both trees hold the same nodes, ids, attributes and texts, in the same order; data elements
// that the writer leaves out (empty or "0") may be missing on the right.
void ExpectSameTree(const TLnxAbstractElement& a, const TLnxAbstractElement& b, const std::string& path) {
  // ASSERT leaves only this call, so a kind mismatch stops the comparison of that branch while its
  // siblings are still compared.
  ASSERT_EQ(a.Kind(), b.Kind()) << path;
  std::string here = path + "/" + std::string(KindName(a.Kind()));
  EXPECT_EQ(a.AttributeNumbers(), b.AttributeNumbers()) << here;
  EXPECT_EQ(a.AttributeValues(), b.AttributeValues()) << here;
  EXPECT_EQ(IdOf(&a), IdOf(&b)) << here;
  if (auto* data = dynamic_cast<const TLnxDataElement*>(&a)) {
    // The kinds are equal here, so b is read as a data element too.
    EXPECT_EQ(data->Text(), static_cast<const TLnxDataElement&>(b).Text()) << here;
    return;
  }
  const auto& left = static_cast<const TLnxAbstractObject&>(a).Children();
  const auto& right = static_cast<const TLnxAbstractObject&>(b).Children();
  // r walks the right-hand children in step with the left ones, but advances only for the left
  // children that are compared.
  size_t r = 0;
  for (const TLnxNodePtr& child : left) {
    auto* data = dynamic_cast<const TLnxDataElement*>(child.get());
    // For example, the constructor's rank of "0" in the round-trip test is skipped on the left,
    // and the written copy must not have it.
    if (data && (data->Text().empty() || data->Text() == "0")) continue;
    ASSERT_LT(r, right.size()) << here << " lacks " << KindName(child->Kind());
    ExpectSameTree(*child, *right[r++], here);
  }
  // Every right-hand child must have been matched, so a copy with extra nodes fails.
  EXPECT_EQ(r, right.size()) << here;
}

}  // namespace

TEST(OldLenexParser, Messages) {
  struct Case {
    const char* name;
    std::string text;
    std::string messages;
    bool root;
  } cases[] = {
      // Positions are the line or the count of start tags so far, whichever is larger.
      {"first element not LENEX", "<?xml version=\"1.0\"?>\n<MEET><VERSION>01.03.0007</VERSION></MEET>",
       "E No LENEX - File !\n", false},
      {"unknown element skipped whole",
       "<LENEX>\n<VERSION>01.03.0007</VERSION>\n<X><x>\n<X/></x><NAME>in</NAME></X>\n<COMPETITIONS/>\n</LENEX>",
       "W Line 4: Unknown Tag: X !\n", true},
      {"expired version", "<LENEX><VERSION>01.01.0001</VERSION></LENEX>", "W Expired LENEX - Version !\n", true},
      {"one line: element counter", "<LENEX><VERSION>01.03.0007</VERSION><COMPETITIONS><CLUB/></COMPETITIONS></LENEX>",
       "E Line 5: Unallowed tag in collection: CLUB !\n", true},
      {"element inside data",
       "<LENEX>\n<VERSION>01.03.0007</VERSION>\n<CONSTRUCTOR><NAME>a<NUM>1</NUM></NAME></CONSTRUCTOR></LENEX>",
       "W Line 6: No child elements allowed !\n", true},
      {"data in an object", "<LENEX>\n<VERSION>01.03.0007</VERSION>\ntext\n</LENEX>", "W Line 4: Unexpected Data !\n",
       true},
      {"crossed end tag", "<LENEX>\n<VERSION>01.03.0007</VERSION>\n<COMPETITIONS>\n</CLUBS></COMPETITIONS></LENEX>",
       "E Line 4: Unexpected tag: /CLUBS !\n", true},
      {"unquoted value", "<LENEX>\n<VERSION>01.03.0007</VERSION>\n<CONSTRUCTOR type=x></CONSTRUCTOR></LENEX>",
       "E Line 4: Quote \" expected !\nE Line 4: Value expected !\nE Line 4: = expected !\nE Line 4: Value expected "
       "!\n",
       true},
      {"missing =", "<LENEX>\n<VERSION>01.03.0007</VERSION>\n<CONSTRUCTOR type></CONSTRUCTOR></LENEX>",
       "E Line 4: = expected !\nE Line 4: Value expected !\n", true},
      {"end tag not closed", "<LENEX>\n<VERSION>01.03.0007</VERSION\n x></LENEX>",
       "E Line 3: > expected !\nW Line 3: Unexpected Data !\n", true},
      {"file ends inside", "<LENEX>\n<VERSION>01.03.0007</VERSION>\n<COMPETITIONS>",
       "W Line 4: Unexpected end of file !\n", true},
      {"doctype and comments",
       "<!DOCTYPE LENEX [<!ENTITY a \"b\">]><!-- c --><LENEX><!-- d --><VERSION>01.03.0007"
       "</VERSION></LENEX>",
       "", true},
  };
  for (const Case& c : cases) {
    // A fresh document for each case keeps messages from piling up across cases.
    TLenex document;
    auto root = ParseText(document, c.text);
    EXPECT_EQ(root != nullptr, c.root) << c.name;
    EXPECT_EQ(Messages(document), c.messages) << c.name;
  }
}

TEST(OldLenexParser, ValuesIdsMarksAndLongTexts) {
  // The comment and the padding are long enough that the parser must read them across more than
  // one buffer fill.
  std::string comment(10000, 'x');
  std::string padding(5000, ' ');
  std::string text = "<?xml version=\"1.0\" encoding=\"Windows-1252\"?>\n<LENEX>" + padding +
                     "<VERSION>01.03.0007</VERSION><COMPETITIONS><COMPETITION><CLUBS><CLUB><NAME>M\xFC"
                     "ller &amp; S&#246;hne</NAME><PERSONS><PERSON id=\"12\" Distance=\"50\"/><PERSON id=\"x\"/>"
                     "<PERSON id=\"3\"><COMMENT>" +
                     comment +
                     "</COMMENT><NAME>a<NUM/></NAME></PERSON></PERSONS>"
                     "</CLUB></CLUBS></COMPETITION></COMPETITIONS></LENEX>";
  TLenex document;
  auto root = ParseText(document, text);
  ASSERT_TRUE(root);
  auto* club = MembersOf(MembersOf(root.get(), kCompetitions)[0], kClubs)[0];
  EXPECT_EQ(club->GetData(kName), "Müller & Söhne");
  auto persons = MembersOf(club, kPersons);
  ASSERT_EQ(persons.size(), 3u);
  EXPECT_EQ(IdOf(persons[0]), 12);
  EXPECT_EQ(persons[0]->GetAttribute(kAttrDis), "50");  // "distance" in any case reads as "dis"
  // An id that is not a number reads as 0 through IdOf, while the attribute keeps its text.
  EXPECT_EQ(IdOf(persons[1]), 0);
  EXPECT_EQ(persons[1]->GetAttribute(kAttrId), "x");
  EXPECT_EQ(persons[2]->GetData(kComment), comment);  // longer than the buffer
  // The child of NAME marks NAME (syntax) and its ancestors (structure).
  EXPECT_EQ(persons[2]->FindData(kName)->State(), kStateDuplicateId);
  EXPECT_EQ(persons[2]->State(), kStateChildSyntaxError);
  EXPECT_EQ(root->State(), kStateChildSyntaxError);
  EXPECT_EQ(persons[0]->State(), kStateNormal);
  // The stored declaration is the text between "<?" and "?>".
  EXPECT_EQ(document.XmlDeclaration(), "xml version=\"1.0\" encoding=\"Windows-1252\"");
}

TEST(OldLenexFiles, FixturesOpenThroughTheFormatTable) {
  qbsw::TQbSwLanguage::ResetInstance();
  int opened = 0;
  // Every file in the folder is tried: names starting with "bad" must give errors, and every other
  // file must load as version 1 with events and clubs.
  for (const auto& entry : fs::directory_iterator(FixtureFolder())) {
    std::string name = entry.path().filename().string();
    imp::TOpenOutcome outcome = imp::OpenResultDocument(entry.path().string());
    // rfind at position 0 is a prefix test.
    if (name.rfind("bad", 0) == 0) {
      EXPECT_EQ(outcome.kind, imp::TOpenOutcome::Kind::Errors) << name;
      continue;
    }
    ++opened;
    ASSERT_EQ(outcome.kind, imp::TOpenOutcome::Kind::Loaded) << name;
    EXPECT_EQ(outcome.document->GetVersion(), 1) << name;
    auto meet = outcome.document->GetMeets()->GetItem(0);
    EXPECT_GT(meet->GetEvents(lnx::kEventsByNumber, 0)->GetCount(), 0) << name;
    EXPECT_GT(meet->GetClubs(lnx::kClubsByName)->GetCount(), 0) << name;
  }
  // At least four good files must have loaded, so an empty or misplaced folder fails.
  EXPECT_GE(opened, 4);
}

TEST(OldLenexFiles, BadFixturesTellWhy) {
  struct Case {
    const char* file;
    const char* message;
  } cases[] = {
      {"bad_unquoted_attribute.lef", "Line 5: Quote \" expected !"},
      {"bad_unallowed_in_collection.lef", "Line 5: Unallowed tag in collection: CLUB !"},
      {"bad_crossed_end_tags.lef", "Line 7: Unexpected tag: /COMPETITIONS !"},
      {"bad_two_lef.lxf", ".LXF File should contain one .LEF - file !"},
  };
  for (const Case& c : cases) {
    TLenex document;
    // Loading can return true and still record errors; only bad_two_lef.lxf makes LoadFromFile
    // return false.
    EXPECT_EQ(document.LoadFromFile(FixtureFolder() + "/" + c.file), std::string(c.file) != "bad_two_lef.lxf");
    ASSERT_FALSE(document.Errors().empty()) << c.file;
    EXPECT_EQ(document.Errors()[0], c.message) << c.file;
  }
  TLenex missing;
  // A missing file fails with exactly one error and no warnings.
  EXPECT_FALSE(missing.LoadFromFile(FixtureFolder() + "/none.lef"));
  EXPECT_EQ(Messages(missing), "E Can not open file !\n");
}

TEST(OldLenexFiles, LoadingNamesTheFileAndTheSoftware) {
  TLenex document;
  ASSERT_TRUE(document.LoadFromFile(FixtureFolder() + "/one_line_expired.lef"));
  // FileName keeps only the file's name, without its folder.
  EXPECT_EQ(document.FileName(), "one_line_expired.lef");
  EXPECT_EQ(document.Root()->FindObject(kConstructor)->GetData(kName), "Unknown software");
  EXPECT_EQ(Messages(document), "W Line 4: Unknown Tag: EXTRA !\nW Expired LENEX - Version !\n");

  TLenex scrambled;
  ASSERT_TRUE(scrambled.LoadFromFile(FixtureFolder() + "/club_meet_scrambled.snf"));
  // The .snf file is read as scrambled, and IsEncrypted reports it.
  EXPECT_TRUE(scrambled.IsEncrypted());
  EXPECT_EQ(scrambled.Root()->FindObject(kConstructor)->GetData(kName), "Meet Manager Classic");
}

TEST(OldLenexWriter, RoundTripKeepsEveryValue) {
  testing_support::ScratchDir dir;
  TLenex original;
  ASSERT_TRUE(original.LoadFromFile(FixtureFolder() + "/club_meet.lef"));
  // What the writer must escape and what it leaves out.
  auto* constructor = original.Root()->FindObject(kConstructor);
  // The values hold characters the writer must escape in text and in an attribute, and a rank of
  // "0" that it leaves out.
  constructor->SetData(kComment, "<a> & \"b\" 'c'");
  constructor->SetData(kRank, "0");
  constructor->SetAttribute(kAttrType, "x\"y");
  // Each mode writes its own file. The returned path is the one actually written, and it is empty
  // on failure with the reason in error.
  for (int mode : {kPlainLef, kZippedLxf, kScrambledSnf, kScrambledLxf, kZippedLxb}) {
    std::string error;
    std::string written = WriteLenexFile(*original.Root(), dir.File("copy " + std::to_string(mode)), mode, &error);
    ASSERT_FALSE(written.empty()) << mode << ": " << error;
    TLenex copy;
    ASSERT_TRUE(copy.LoadFromFile(written)) << mode << "\n" << Messages(copy);
    EXPECT_EQ(Messages(copy), "") << mode;
    // Only the two scrambled modes load back as encrypted.
    EXPECT_EQ(copy.IsEncrypted(), mode == kScrambledSnf || mode == kScrambledLxf) << mode;
    ExpectSameTree(*original.Root(), *copy.Root(), "");
    EXPECT_FALSE(copy.Root()->FindObject(kConstructor)->HasChild(kRank));
  }
  // The zipped .lxb mode replaces the given ".txt" extension with ".lxb".
  EXPECT_EQ(fs::path(WriteLenexFile(*original.Root(), dir.File("a.txt"), kZippedLxb)).extension(), ".lxb");

  // The document view saves through the same writer, zipped as ".lxf" when packed.
  RegisterOldLenexConverter();
  auto view = OpenConverted(FixtureFolder() + "/club_meet.lef", nullptr);
  // Saving packed under "saved.lef" writes "saved.lxf", which is the file loaded back.
  ASSERT_TRUE(view->SaveToFile(dir.File("saved.lef"), true));
  TLenex saved;
  ASSERT_TRUE(saved.LoadFromFile(dir.File("saved.lxf")));
  TLenex plain;
  ASSERT_TRUE(plain.LoadFromFile(FixtureFolder() + "/club_meet.lef"));
  plain.Prepare();  // the view's document was prepared
  ExpectSameTree(*plain.Root(), *saved.Root(), "");
}

TEST(OldLenexFiles, CommandLineListsEvents) {
  // The zipped .lxf fixture goes through the same command-line program that users run.
  std::string file = "'" + FixtureFolder() + "/club_meet.lxf'";
  testing_support::CliRun info = testing_support::Cli("info " + file);
  EXPECT_EQ(info.status, 0) << info.out;
  EXPECT_NE(info.out.find("Frühjahrsmeeting & Cup"), std::string::npos) << info.out;
  testing_support::CliRun events = testing_support::Cli("events " + file);
  EXPECT_EQ(events.status, 0) << events.out;
  EXPECT_NE(events.out.find("3. 4 x 100m Freestyle, Women, Final"), std::string::npos) << events.out;
  // A broken file makes the program return status 1 and print the parser's message.
  testing_support::CliRun bad = testing_support::Cli("info '" + FixtureFolder() + "/bad_crossed_end_tags.lef'");
  EXPECT_EQ(bad.status, 1) << bad.out;
  EXPECT_NE(bad.out.find("Unexpected tag: /COMPETITIONS !"), std::string::npos) << bad.out;
}

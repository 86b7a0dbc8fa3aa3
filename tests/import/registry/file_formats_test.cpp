// The format table: which row a file is, opening through it, and the open dialog's filters.
#include "import/registry/file_formats.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "frame/language/language_table.h"
#include "frame/language/qb_language_txt_files.h"
#include "import/registry/file_recognition.h"
#include "import/registry/open_dialog_filters.h"
#include "import/registry/open_result_file.h"
#include "lenex/container/crypted_zip_reader.h"
#include "lenex/container/zip_writer.h"
#include "test_support.h"

namespace {

using imp::TFileSample;
using imp::TOpenOutcome;

// A LENEX 3.0 document with two meets of different course. It is used as a plain .lef, as the
// entry of zip archives, and as the file the replaced reader hands back.
const char* const kTwoMeets =
    "<LENEX version=\"3.0\"><MEETS>"
    "<MEET name=\"Winter Cup\" city=\"Bern\" course=\"SCM\"><SESSIONS/></MEET>"
    "<MEET name=\"Summer Cup\" city=\"Thun\" course=\"LCM\"><SESSIONS/></MEET>"
    "</MEETS></LENEX>";

// Reduces a sample to the type of the row RecognizeFormat picks, or "-" when it picks none, so
// each case compares one string.
std::string TypeOf(const TFileSample& sample) {
  const imp::TFileFormat* format = imp::RecognizeFormat(sample);
  return format ? format->type : "-";
}

// A sample is written as {type key, entry names of an archive, first bytes}. The cases show that
// an rcomp.txt entry in any folder and in any case makes "pce3", even next to a LENEX entry. XML
// is told apart by its first bytes, past a byte-order mark, declaration, comment or doctype. A
// root that only begins with LENEX falls to the "was" row.
TEST(FileFormats, RecognisedByExtensionListingAndFirstBytes) {
  struct Case {
    const char* name;
    TFileSample sample;
    const char* type;
  } cases[] = {
      {"plain LENEX", {".lef", {}, ""}, "lenex"},
      {"old container", {".fxl", {}, ""}, "lenex"},
      {"rcomp.txt anywhere wins over a LENEX entry", {".lef", {"data/a.lef", "sub/RCOMP.TXT"}, ""}, "pce3"},
      {"zip of a DSV 7 file", {".dsv7", {"x.dsv7"}, ""}, "dsv"},
      {"SDIF", {".sd3", {}, ""}, "sdif"},
      {"LENEX named .xml",
       {".xml", {}, "\xEF\xBB\xBF<?xml version=\"1.0\"?>\r\n<!-- x --><LENEX version=\"3.0\">"},
       "lenex"},
      {"LENEX .xml with a doctype", {".xml", {}, "<!DOCTYPE LENEX [<!ENTITY a \"b\">]>\n<lenex>"}, "lenex"},
      {"other XML", {".xml", {}, "<?xml version=\"1.0\"?><uitslagen><uitslagxml/>"}, "was"},
      {"root only starts like LENEX", {".xml", {}, "<LENEXX>"}, "was"},
      {"empty or unreadable zip", {".zip", {}, ""}, "-"},
      {"unknown extension", {".txt", {}, ""}, "-"},
      {"no extension", {"", {}, ""}, "-"},
  };
  for (const Case& c : cases) EXPECT_EQ(TypeOf(c.sample), c.type) << c.name;
}

// SampleFile reads real files. A zip is described by its entries, and a scrambled zip is opened
// far enough to take its type key and head from the entry inside.
TEST(FileFormats, SampleListsArchivesAlsoScrambledOnes) {
  testing_support::ScratchDir dir;
  std::string pce = dir.File("pce.zip");
  ASSERT_TRUE(lnx::WriteZipWithOneEntry(pce, "export/Rcomp.txt", "line", nullptr));
  EXPECT_EQ(TypeOf(imp::SampleFile(pce)), "pce3");

  // Scrambling needs an archive of two blocks at least: pad the entry with text that does not pack.
  std::string padding = "<!--";
  // x steps a linear congruential sequence, and bits 16 and up pick each letter. This gives about
  // 6000 letters with little repetition, inside an XML comment so the document still parses once
  // "-->" is added.
  for (unsigned x = 1; padding.size() < 6000; x = x * 1103515245u + 12345u) padding += char('a' + (x >> 16) % 26);
  std::string xml = dir.File("lenex.ZIP");
  ASSERT_TRUE(lnx::WriteZipWithOneEntry(xml, "meet.xml", std::string(kTwoMeets) + padding + "-->", nullptr));
  ASSERT_TRUE(lnx::ScrambleFileInPlace(xml, nullptr));
  TFileSample sample = imp::SampleFile(xml);
  // The type key is the entry's ".xml", not the archive's ".ZIP", and head holds exactly kHeadSize
  // bytes of it.
  EXPECT_EQ(sample.typeKey, ".xml");
  EXPECT_EQ(sample.head.size(), imp::kHeadSize);
  EXPECT_EQ(TypeOf(sample), "lenex");

  // A .zip that is no archive keeps ".zip" as its key. A file shorter than kHeadSize has all its
  // content as head.
  EXPECT_EQ(imp::SampleFile(dir.Write("notazip.zip", "plain text")).typeKey, ".zip");
  EXPECT_EQ(imp::SampleFile(dir.Write("short.lef", "<LENEX/>")).head, "<LENEX/>");
}

// OpenResultDocument sorts every file into a Kind. Each case checks that a document comes back for
// every kind except Unsupported, including NoMeets and Errors.
TEST(FileFormats, OpensLenexAndRefusesWhatHasNoReaderYet) {
  testing_support::ScratchDir dir;
  std::string lef = dir.Write("meets.LEF", kTwoMeets);
  TOpenOutcome plain = imp::OpenResultDocument(lef);
  ASSERT_EQ(plain.kind, TOpenOutcome::Kind::Loaded);
  EXPECT_EQ(plain.format->type, "lenex");
  EXPECT_EQ(plain.document->GetMeets()->GetCount(), 2);

  // A zip archive whose first entry is a LENEX file is read as that file.
  ASSERT_TRUE(plain.document->SaveToFile(dir.File("packed.zip"), true));
  EXPECT_EQ(imp::OpenResultDocument(dir.File("packed.zip")).kind, TOpenOutcome::Kind::Loaded);

  // Each case writes a file with the given name and content and names the kind it must open as.
  // Plain text is Errors for old.stf and x.dsv but Unsupported for notazip.zip and x.pdf.
  struct Case {
    std::string name, content;
    TOpenOutcome::Kind kind;
  } cases[] = {
      {"none.lef", "<LENEX version=\"3.0\"><MEETS/></LENEX>", TOpenOutcome::Kind::NoMeets},
      {"broken.lef", "<LENEX version=\"3.0\"><MEETS><MEET name=\"x\"></CLUB></MEETS></LENEX>",
       TOpenOutcome::Kind::Errors},
      {"meets.xml", kTwoMeets, TOpenOutcome::Kind::Loaded},
      {"old.stf", "not even an archive", TOpenOutcome::Kind::Errors},
      // LENEX 1.x is read again by the older reader, in its own vocabulary.
      {"old.lef", "<LENEX><VERSION>01.03.0007</VERSION><COMPETITIONS><COMPETITION><NAME>x</NAME></COMPETITION>"
       "</COMPETITIONS></LENEX>", TOpenOutcome::Kind::Loaded},
      {"old-meets.lef", "<LENEX><Version>01.05</Version><MEETS><MEET name=\"x\"/></MEETS></LENEX>",
       TOpenOutcome::Kind::NoMeets},
      {"x.dsv7", "FORMAT:Wettkampfergebnisliste;7;\nVERANSTALTUNG:Cup;Bonn;25;", TOpenOutcome::Kind::Loaded},
      {"x.dsv", "no list at all", TOpenOutcome::Kind::Errors},
      {"x.cl2", "A01V3      02", TOpenOutcome::Kind::Loaded},
      {"x.sd3", "B1 no header", TOpenOutcome::Kind::Errors},
      // Any other XML file is W.A.S. XML; this one holds no records.
      {"x.xml", "<Meet/>", TOpenOutcome::Kind::Errors},
      {"x.pdf", "%PDF", TOpenOutcome::Kind::Unsupported},
      {"notazip.zip", "plain text", TOpenOutcome::Kind::Unsupported},
  };
  for (const Case& c : cases) {
    TOpenOutcome outcome = imp::OpenResultDocument(dir.Write(c.name, c.content));
    EXPECT_EQ(outcome.kind, c.kind) << c.name;
    EXPECT_EQ(outcome.document == nullptr, c.kind == TOpenOutcome::Kind::Unsupported) << c.name;
  }
  // A file that does not exist gives Errors, not Unsupported.
  EXPECT_EQ(imp::OpenResultDocument(dir.File("missing.lef")).kind, TOpenOutcome::Kind::Errors);
}

TEST(FileFormats, ANewRowIsAllAFormatNeeds) {
  // A table with a reader for ".cl2" opens such files and offers them in the dialog.
  testing_support::ScratchDir dir;
  std::string converted = dir.Write("converted.lef", kTwoMeets);
  // A copy of the program's table. Only this copy, passed explicitly below, is changed.
  std::vector<imp::TFileFormat> formats = imp::FileFormats();
  // The sdif row gets a reader that ignores its file and options and returns the LENEX reading of
  // converted. So "x.CL2", with its extension in capitals, loads through the sdif row.
  for (imp::TFileFormat& format : formats)
    if (format.type == "sdif")
      format.read = [&](const std::string&, const imp::TReadOptions&) { return imp::ReadAs("lenex", converted, {}); };
  TOpenOutcome outcome = imp::OpenResultDocument(dir.Write("x.CL2", "A01V3"), {}, formats);
  EXPECT_EQ(outcome.kind, TOpenOutcome::Kind::Loaded);
  EXPECT_EQ(outcome.format->type, "sdif");

  // Labels come from the English texts in the source tree's data folder, which is why the expected
  // filters are English.
  frame::TQbLanguageTxtFiles texts({std::string(LAPSCOPE_SOURCE_DIR) + "/data"});
  texts.SetLanguage(frame::kLanguageEnglish);
  // The first filter joins the extensions of the rows with a reader, followed by one filter per
  // format, then ZIP archives, then all files.
  EXPECT_EQ(imp::OpenDialogFilters(texts, formats),
            (std::vector<std::string>{
                "Result files (*.lef *.lxf *.snf *.lxb *.stf *.fxl *.cl2 *.sd3 *.xml *.dsv *.dsv4 *.dsv5 *.dsv6 "
                "*.dsv7 *.zip)",
                "LENEX files (*.lef *.lxf *.snf *.lxb *.stf *.fxl)", "SDIF files (*.cl2 *.sd3)",
                "W.A.S. XML files (*.xml)", "DSV files (*.dsv *.dsv4 *.dsv5 *.dsv6 *.dsv7)", "ZIP archives (*.zip)",
                "All files (*.*)"}));
  // Every format of the program's own table has a reader: all of them, ZIP and all files.
  EXPECT_EQ(imp::OpenDialogFilters(texts).size(), 7u);
}

// Hands each reader a progress callback and records every percentage it reports, in order.
TEST(FileFormats, EveryReaderTellsARisingProgressThatEndsAt100) {
  testing_support::ScratchDir dir;
  // A LENEX file of a few hundred KB: its reader tells the position on the way.
  std::string padded = kTwoMeets;
  // 300000 characters of comment in front of the first MEET make the file long enough for the
  // LENEX reader to report values between 0 and 100.
  padded.insert(padded.find("<MEET "), "<!--" + std::string(300000, 'x') + "-->");
  struct Case {
    std::string file;
    bool toldOnTheWay;  // long enough to tell a value between 0 and 100 before the end
  } cases[] = {
      {dir.Write("padded.lef", padded), true},
      {testing_support::DataPath("dsv45/event_results_5.dsv"), true},
      {testing_support::DataPath("was/kring_utrecht_25m.xml"), true},
      {testing_support::DataPath("pce3/meeting_montpellier_25m.zip"), true},
      {testing_support::DataPath("legacy_lenex/club_meet.lef"), false},
      {dir.Write("x.cl2", "A01V3      02"), false},
  };
  for (const Case& c : cases) {
    std::vector<int> told;
    TOpenOutcome outcome = imp::OpenResultDocument(c.file, {"", [&](int percent) { told.push_back(percent); }});
    EXPECT_EQ(outcome.kind, TOpenOutcome::Kind::Loaded) << c.file;
    ASSERT_FALSE(told.empty()) << c.file;
    EXPECT_EQ(told.back(), 100) << c.file;
    // With greater_equal, adjacent_find stops at the first pair whose earlier value is not below
    // the later one. Getting end() therefore means the values rise strictly, with no repeats.
    EXPECT_EQ(std::adjacent_find(told.begin(), told.end(), std::greater_equal<int>()), told.end()) << c.file;
    if (c.toldOnTheWay)
      EXPECT_TRUE(std::any_of(told.begin(), told.end(), [](int percent) { return percent > 0 && percent < 100; }))
          << c.file;
  }
}

// Reads every .lef and .lxf in the optional real data folder and skips when there is none. Each
// file must come back as a LENEX document.
TEST(FileFormats, EveryRealLenexFileOpensWithItsMeets) {
  auto files = testing_support::RealDataFiles("lenex3", {".lef", ".lxf"});
  if (files.empty()) GTEST_SKIP() << "no real data";
  for (const std::string& file : files) {
    TOpenOutcome outcome = imp::OpenResultDocument(file);
    ASSERT_NE(outcome.document, nullptr) << file;
    EXPECT_EQ(outcome.format->type, "lenex") << file;
    // Record lists carry no meet; every other real file shows.
    bool records = outcome.document->GetMeets()->GetCount() == 0;
    EXPECT_EQ(outcome.kind, records ? TOpenOutcome::Kind::NoMeets : TOpenOutcome::Kind::Loaded) << file;
  }
}

}  // namespace

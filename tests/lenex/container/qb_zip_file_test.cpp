/*
 * Exercises TQbZipFile and the lower TZipArchive on archives that zip_fixtures::MakeZip builds in
 * a ScratchDir. TQbZipFile opens an archive path together with a base folder. It lists entries,
 * reads them into memory, and extracts one entry or all of them below that folder, keeping the
 * last failure in Error(). TZipArchive takes a TZipLimits, opens a path, and reads or extracts
 * entries by index, refusing sizes and ratios beyond its limits. The failing cases check both the
 * value returned and that no partial output file is left.
 */
#include "lenex/container/qb_zip_file.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "lenex/container/zip_archive.h"
#include "test_support.h"
#include "zip_fixtures.h"

namespace fs = std::filesystem;
using testing_support::ReadFile;
using testing_support::ScratchDir;
using zip_fixtures::MakeZip;

TEST(QbZipFile, ListsReadsAndExtractsEntries) {
  ScratchDir dir;
  std::string archive = dir.File("meet.zip");
  // The archive holds three entries with "sub/" second, so index 2 is "sub/meet.lef" and index 3
  // is past the end.
  MakeZip(archive, {{"notes.txt", "hello"}, {"sub/", "", true, true}, {"sub/meet.lef", "<LENEX/>", false}});
  lnx::TQbZipFile zip(archive, dir.File("out"));
  ASSERT_TRUE(zip.IsOpen()) << zip.Error();
  // The base folder comes back with a trailing slash.
  EXPECT_EQ(zip.BaseFolder(), dir.File("out") + "/");
  ASSERT_EQ(zip.EntryCount(), 3);
  EXPECT_EQ(zip.EntryName(2), "sub/meet.lef");
  // Indexes outside 0..EntryCount()-1 give an empty name instead of failing.
  EXPECT_EQ(zip.EntryName(3), "");
  EXPECT_EQ(zip.EntryName(-1), "");
  // List gives "name;size" for each entry, with backslashes as folder separators; "notes.txt;5"
  // counts the five bytes of "hello".
  EXPECT_EQ(zip.List(), (std::vector<std::string>{"notes.txt;5", "sub\\;0", "sub\\meet.lef;8"}));

  EXPECT_EQ(zip.ExtractToMemory("notes.txt").value_or("?"), "hello");
  EXPECT_EQ(zip.EntryReader("sub/meet.lef").value_or("?"), "<LENEX/>");
  // A name that is not in the archive gives no value and leaves a message in Error().
  EXPECT_FALSE(zip.EntryReader("missing.lef").has_value());
  EXPECT_FALSE(zip.Error().empty());

  // Contains accepts either a full path below the base folder or the bare entry name; a path that
  // maps to no entry name gives false.
  EXPECT_TRUE(zip.Contains(dir.File("out/sub/meet.lef")));
  EXPECT_TRUE(zip.Contains("notes.txt"));
  EXPECT_FALSE(zip.Contains(dir.File("out/meet.lef")));

  std::string single = dir.File("single.txt");
  EXPECT_FALSE(zip.Extract(single));  // "single.txt" is not in the archive
  fs::create_directories(dir.File("out"));
  // The entry is found from the target path relative to the base folder, as with Contains.
  EXPECT_TRUE(zip.Extract(dir.File("out/notes.txt"))) << zip.Error();
  EXPECT_EQ(ReadFile(dir.File("out/notes.txt")), "hello");

  // ExtractAll writes every entry below the base folder, so out/sub and its file come from this
  // extraction.
  EXPECT_EQ(zip.ExtractAll(), lnx::TZipExtractResult::Done) << zip.Error();
  EXPECT_EQ(ReadFile(dir.File("out/sub/meet.lef")), "<LENEX/>");
}

TEST(QbZipFile, ExtractAllStopsWhenAborted) {
  ScratchDir dir;
  std::string archive = dir.File("two.zip");
  MakeZip(archive, {{"a.lef", "A"}, {"b.lef", "B"}});
  lnx::TQbZipFile zip(archive, dir.Path());
  std::vector<std::string> told;
  // The callback gets each entry's name before that entry is written, and returning false stops
  // the run. For "a.lef" the count is 1 and the run goes on; for "b.lef" it is 2, false comes
  // back, and b.lef is never written.
  auto result = zip.ExtractAll([&](const std::string& name) {
    told.push_back(name);
    return told.size() < 2;
  });
  EXPECT_EQ(result, lnx::TZipExtractResult::Aborted);
  EXPECT_EQ(told, (std::vector<std::string>{"a.lef", "b.lef"}));
  EXPECT_TRUE(fs::exists(dir.File("a.lef")));
  EXPECT_FALSE(fs::exists(dir.File("b.lef")));
}

TEST(QbZipFile, NeverWritesOutsideTheBaseFolder) {
  ScratchDir dir;
  std::string archive = dir.File("slip.zip");
  // Three names resolve outside the base folder: one climbs with "..", one goes through a
  // subfolder and back up, and one is an absolute path. Only "ok.txt" stays inside.
  MakeZip(archive, {{"../evil.txt", "x"}, {"sub/../../evil2.txt", "x"}, {dir.File("abs.txt"), "x"}, {"ok.txt", "ok"}});
  fs::create_directories(dir.File("base"));
  lnx::TQbZipFile zip(archive, dir.File("base"));
  ASSERT_EQ(zip.EntryCount(), 4);
  // One rejected entry makes the whole run Failed, yet later entries are still extracted, as
  // ok.txt shows.
  EXPECT_EQ(zip.ExtractAll(), lnx::TZipExtractResult::Failed);
  EXPECT_NE(zip.Error().find("outside the target folder"), std::string::npos) << zip.Error();
  EXPECT_EQ(ReadFile(dir.File("base/ok.txt")), "ok");
  EXPECT_FALSE(fs::exists(dir.File("evil.txt")));
  EXPECT_FALSE(fs::exists(dir.File("evil2.txt")));
  EXPECT_FALSE(fs::exists(dir.File("abs.txt")));
}

TEST(QbZipFile, UnreadableArchivesGiveErrors) {
  ScratchDir dir;
  std::string good = dir.File("good.zip");
  MakeZip(good, {{"meet.lef", std::string(5000, 'x')}});
  std::string bytes = ReadFile(good);
  struct Case {
    const char* name;
    std::string content;
  } cases[] = {{"text.lxf", "this is not an archive"},
               {"empty.lxf", ""},
               {"truncated.lxf", bytes.substr(0, bytes.size() / 2)},
               {"tail-missing.lxf", bytes.substr(0, bytes.size() - 10)}};
  // The cases hold bytes that are no archive, no bytes at all, the first half of a real archive,
  // and a real archive with its last ten bytes cut, which removes the end-of-directory record.
  for (const auto& c : cases) {
    lnx::TQbZipFile zip(dir.Write(c.name, c.content));
    EXPECT_FALSE(zip.IsOpen()) << c.name;
    EXPECT_NE(zip.Error().find("not a readable ZIP archive"), std::string::npos) << c.name << ": " << zip.Error();
    EXPECT_EQ(zip.EntryCount(), 0);
    // After a failed open the object reports no entries and fails ExtractAll.
    EXPECT_EQ(zip.ExtractAll(), lnx::TZipExtractResult::Failed);
  }
  lnx::TQbZipFile missing(dir.File("missing.lxf"));
  // A file that does not exist gives a different message from a file that exists but is no
  // archive.
  EXPECT_EQ(missing.Error(), "Can not open file !");
}

TEST(ZipArchive, DamagedEntryDataIsAnErrorAndLeavesNoFile) {
  ScratchDir dir;
  std::string path = dir.File("damaged.zip");
  MakeZip(path, {{"meet.lef", std::string(20000, 'a') + std::string(20000, 'b')}});
  std::string bytes = ReadFile(path);
  // The entry data starts after the 30-byte local file header and the 8 bytes of "meet.lef".
  size_t data = 30 + 8;  // local header and name
  // Two bytes in, 38 bytes of the entry data are XORed. The central directory is left as it was,
  // so Open still succeeds and only extraction notices.
  for (size_t i = data + 2; i < data + 40; ++i) bytes[i] = static_cast<char>(bytes[i] ^ 0x5A);
  dir.Write("damaged.zip", bytes);
  lnx::TZipArchive zip;
  ASSERT_TRUE(zip.Open(path)) << zip.Error();
  EXPECT_FALSE(zip.ExtractTo(0, dir.File("out.lef")));
  EXPECT_FALSE(zip.Error().empty());
  // The failed extraction must not leave a partial out.lef behind.
  EXPECT_FALSE(fs::exists(dir.File("out.lef")));
}

TEST(ZipArchive, ExtractionIsBounded) {
  ScratchDir dir;
  const std::uint32_t kTwoGiB = 0x80000000u;
  struct Case {
    const char* what;
    std::string content;
    bool deflate;
    std::uint32_t forgedSize;  // 0: the true size
    lnx::TZipLimits limits;
    const char* message;
  } cases[] = {
      {"declared size above 1 GiB", "small", false, kTwoGiB, {}, "too large"},
      {"absurd declared ratio", std::string(100, 'z'), false, 600u << 20, {}, "plausible"},
      {"more data than declared", std::string(5000, 'z'), false, 10, {}, "declared size"},
      {"deflate bomb", std::string(4u << 20, '\0'), true, 0, {100000000, 1u << 20, 100}, "plausible"},
      {"large entry", std::string(5000, 'z'), true, 0, {1000, 1u << 20, 1000}, "too large"},
  };
  // Each case breaks a single size. The first declares 2 GiB, above the default bound. The next
  // two declare 100 bytes as 600 MiB and 5000 bytes as 10. The fourth is 4 MiB of zeros that
  // deflate to a small fraction of their size under tight limits. The last is a 5000-byte entry
  // against a first limit of 1000.
  for (const auto& c : cases) {
    std::string path = dir.File("bomb.zip");
    MakeZip(path, {{"bomb.lef", c.content, c.deflate}});
    // A forged size of 0 keeps the true declared size.
    if (c.forgedSize) zip_fixtures::ForgeDeclaredSize(path, c.forgedSize);
    lnx::TZipArchive zip(c.limits);
    ASSERT_TRUE(zip.Open(path)) << c.what << ": " << zip.Error();
    // Read and ExtractTo must both refuse, and the message part given in the case tells which
    // check fired.
    EXPECT_FALSE(zip.Read(0).has_value()) << c.what;
    EXPECT_NE(zip.Error().find(c.message), std::string::npos) << c.what << ": " << zip.Error();
    EXPECT_FALSE(zip.ExtractTo(0, dir.File("out.lef"))) << c.what;
    EXPECT_FALSE(fs::exists(dir.File("out.lef"))) << c.what;
  }
  // The same entry within the limits reads fine.
  std::string path = dir.File("fine.zip");
  // With the default limits the same 4 MiB of zeros reads back whole, so the bomb case fails on
  // its limits and not on its content.
  MakeZip(path, {{"fine.lef", std::string(4u << 20, '\0')}});
  lnx::TZipArchive zip;
  ASSERT_TRUE(zip.Open(path));
  EXPECT_EQ(zip.Read(0).value_or("").size(), 4u << 20);
}

TEST(ZipArchive, DosCodePageNamesCanBeListedAndExtracted) {
  ScratchDir dir;
  std::string path = dir.File("cyr.lxf");
  // The stored name is raw bytes in a DOS code page; listing, lookup and extraction all use its
  // UTF-8 form shown below.
  MakeZip(path, {{"\x8f\x91\x8a\x84_28.lef", "<LENEX/>"}});
  lnx::TQbZipFile zip(path, dir.File("out"));
  ASSERT_EQ(zip.EntryName(0), "ПСКД_28.lef");
  EXPECT_EQ(zip.List(), std::vector<std::string>{"ПСКД_28.lef;8"});
  EXPECT_EQ(zip.ExtractToMemory("ПСКД_28.lef").value_or("?"), "<LENEX/>");
  EXPECT_EQ(zip.ExtractAll(), lnx::TZipExtractResult::Done) << zip.Error();
  EXPECT_EQ(ReadFile(dir.File("out/ПСКД_28.lef")), "<LENEX/>");
}

TEST(ZipArchive, FindsTheFirstFileEntryOfAMaskInStoredOrNameOrder) {
  ScratchDir dir;
  std::string archive = dir.File("mixed.zip");
  // Index 0 is a folder entry, which no mask matches, even though its name fits "*.xml".
  MakeZip(archive, {{"a.xml/", "", true, true},
                    {"z/Results.XML", "1"},
                    {"list.dsv7", "2"},
                    {"b/heats.xml", "3"},
                    {"notes.txt", "4"}});
  lnx::TZipArchive zip;
  ASSERT_TRUE(zip.Open(archive)) << zip.Error();
  struct Case {
    const char* mask;
    bool inNameOrder;
    std::int64_t entry;
  } cases[] = {
      {"*", false, 1},      {"*.xml", false, 1},  {"*.xml", true, 3},
      {"*.dsv*", false, 2}, {"*.pdf", false, -1}, {"*.pdf", true, -1},
  };
  // In stored order, "*" and "*.xml" both give 1, the first file entry, because ".XML" matches
  // without regard to case. In name order "b/heats.xml" sorts before "z/Results.XML", giving 3. No
  // match gives -1.
  for (const Case& c : cases) EXPECT_EQ(zip.FindFirstFile(c.mask, c.inNameOrder), c.entry) << c.mask << c.inNameOrder;
}

#include "app/check/check_document.h"

#include <gtest/gtest.h>

#include <functional>

#include "app/check/mojibake.h"
#include "base/code_pages.h"
#include "import/registry/open_result_file.h"
#include "lenex/qb_lenex.h"
#include "test_support.h"

namespace {

using lnx::TQbXmlElementPtr;

// The first element named `name` (depth first) for which `accept` holds, or none.
TQbXmlElementPtr FindElement(const TQbXmlElementPtr& from, const std::string& name,
                             const std::function<bool(const TQbXmlElementPtr&)>& accept) {
  for (const auto& child : from->Children()) {
    if (child->GetName() == name && accept(child)) return child;
    if (auto found = FindElement(child, name, accept)) return found;
  }
  return nullptr;
}

// The element `levels` steps above.
TQbXmlElementPtr Up(TQbXmlElementPtr element, int levels) {
  while (levels-- > 0 && element) element = element->GetParent();
  return element;
}

bool Reports(const std::vector<app::TCheckFinding>& findings, const std::string& kind, int eventId, int athleteId) {
  for (const auto& f : findings)
    if (f.kind == kind && f.where.eventId == eventId && f.where.athleteId == athleteId) return true;
  return false;
}

int CountOf(const std::vector<app::TCheckFinding>& findings, const std::string& kind) {
  int n = 0;
  for (const auto& f : findings) n += f.kind == kind;
  return n;
}

// A real results file (splits, relay swimmers, places), faults put in by editing the loaded
// document: each is reported with its kind and where; the untouched file reports none of them.
TEST(CheckDocument, FindsFaultsPutIntoARealFile) {
  const std::string dir = testing_support::RealDataDir();
  if (dir.empty()) GTEST_SKIP() << "no real data";
  auto outcome = imp::OpenResultDocument(dir + "/lenex3/MELBOURNE.lef");
  ASSERT_TRUE(outcome.document);
  auto meet = outcome.document->GetMeets()->GetItem(0);
  ASSERT_TRUE(meet);
  auto root = outcome.document->GetRoot();

  auto untouched = app::CheckDocument(*meet);
  for (const char* kind : {"split-order", "relay-legs", "ranking-gap", "mojibake"})
    EXPECT_EQ(CountOf(untouched, kind), 0) << kind;

  // A swapped pair of splits of a swimmer.
  auto splits = FindElement(root, "SPLITS", [](const TQbXmlElementPtr& s) {
    return s->GetChildCount() >= 3 && Up(s, 3)->GetName() == "ATHLETE";
  });
  ASSERT_TRUE(splits);
  auto first = splits->GetChild(0), second = splits->GetChild(1);
  const std::string firstTime = first->GetAttribute("swimtime");
  first->SetAttribute("swimtime", second->GetAttribute("swimtime"));
  second->SetAttribute("swimtime", firstTime);
  const int splitEvent = std::stoi(Up(splits, 1)->GetAttribute("eventid"));
  const int splitAthlete = std::stoi(Up(splits, 3)->GetAttribute("athleteid"));

  // A removed relay leg.
  auto positions =
      FindElement(root, "RELAYPOSITIONS", [](const TQbXmlElementPtr& p) { return p->GetChildCount() == 4; });
  ASSERT_TRUE(positions);
  positions->RemoveChild(positions->GetChild(1));
  const int relayEvent = std::stoi(Up(positions, 1)->GetAttribute("eventid"));

  // A doubled place: the second of an event placed first.
  auto second_place = FindElement(root, "RESULT", [](const TQbXmlElementPtr& r) {
    return r->GetAttribute("place") == "2" && Up(r, 2)->GetName() == "ATHLETE";
  });
  ASSERT_TRUE(second_place);
  second_place->SetAttribute("place", "1");
  const int placeEvent = std::stoi(second_place->GetAttribute("eventid"));
  const int placeAthlete = std::stoi(Up(second_place, 2)->GetAttribute("athleteid"));

  // A name written as UTF-8 and read as Windows-1252.
  auto garbled = FindElement(root, "ATHLETE", [](const TQbXmlElementPtr& a) {
    return qb::IsValidUtf8(a->GetAttribute("lastname")) &&
           a->GetAttribute("lastname").find('\xC3') != std::string::npos;
  });
  ASSERT_TRUE(garbled);
  garbled->SetAttribute("lastname", qb::CodePageToUtf8(garbled->GetAttribute("lastname"), 1252));
  const int garbledAthlete = std::stoi(garbled->GetAttribute("athleteid"));

  auto findings = app::CheckDocument(*meet);
  EXPECT_TRUE(Reports(findings, "split-order", splitEvent, splitAthlete));
  EXPECT_TRUE(Reports(findings, "ranking-gap", placeEvent, placeAthlete));
  EXPECT_TRUE(Reports(findings, "mojibake", 0, garbledAthlete));
  bool relayReported = false;
  for (const auto& f : findings)
    relayReported |= f.kind == "relay-legs" && f.where.eventId == relayEvent && !f.where.relay.empty() &&
                     f.severity == app::TCheckSeverity::Error;
  EXPECT_TRUE(relayReported);
  EXPECT_EQ(CountOf(findings, "split-order"), 1);
  EXPECT_EQ(CountOf(findings, "relay-legs"), 1);
  EXPECT_EQ(CountOf(findings, "mojibake"), 1);
}

TEST(CheckDocument, MisdecodedText) {
  struct Case {
    const char* name;
    std::string text;
    bool misdecoded;
  };
  const Case cases[] = {
      {"umlaut read as 1252",
       "M\xC3\x83\xC2\xBC"
       "ller",
       true},                                               // "MÃ¼ller"
      {"Cyrillic read as 1252", "\xC3\x90\xC2\xB8", true},  // "Ð¸"
      {"replacement character", "M\xEF\xBF\xBDller", true},
      {"plain umlaut", "M\xC3\xBCller", false},
      {"Portuguese tilde", "Jo\xC3\xA3o", false},
      {"Cyrillic", "\xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD", false},
      {"Czech", "Borikov\xC3\xA1", false},
  };
  for (const Case& c : cases) EXPECT_EQ(app::LooksMisdecoded(c.text), c.misdecoded) << c.name;
}

// Every real file is checked without a crash, and every finding says where it is.
TEST(CheckDocument, ChecksEveryRealFile) {
  std::vector<std::string> files;
  for (const char* folder : {"lenex3", "dsv", "sdif"})
    for (const auto& file :
         testing_support::RealDataFiles(folder, {".lef", ".lxf", ".zip", ".xml", ".dsv6", ".dsv7", ".cl2", ".sd3"}))
      files.push_back(file);
  if (files.empty()) GTEST_SKIP() << "no real data";
  for (const auto& file : files) {
    auto outcome = imp::OpenResultDocument(file);
    if (!outcome.document) continue;
    auto meets = outcome.document->GetMeets();
    for (int m = 0; meets && m < meets->GetCount(); ++m) {
      for (const auto& f : app::CheckDocument(*meets->GetItem(m))) {
        EXPECT_FALSE(app::WhereTags(f.where).empty()) << file << " " << f.kind;
      }
    }
  }
}

}  // namespace

/*
 * Exercises the legacy tree under the old-format converters: the name tables for element kinds and
 * attribute names, and nodes with data children, attributes and member collections. It also covers
 * the text codecs for swim times, dates, money, course and timing, and the document's Prepare pass
 * with its defaults and duplicate-id messages. A small converter builds two competitions and then
 * throws, to show that Run catches the failure and keeps what was already built. The last tests
 * cover message lists, the encoding name taken from the XML declaration, and looking up converter
 * classes by name.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "base/date_time.h"
#include "import/framework/lnx_legacy_document.h"
#include "import/framework/lnx_legacy_values.h"
#include "import/framework/vnt_lenex_converter.h"
#include "swim/qbsw_swim_time.h"

using namespace legacy;

TEST(LegacyKinds, NamesAndGroups) {
  EXPECT_EQ(KindOfName("LENEX"), kLenex);
  EXPECT_EQ(KindOfName("COMPETITION"), 11);
  EXPECT_EQ(KindOfName("SPLIT"), 23);
  EXPECT_EQ(KindOfName("ZIP"), 110);
  EXPECT_EQ(KindOfName("competition"), kUnknownKind);  // exact
  EXPECT_EQ(KindName(kPeriods), "PERIODS");
  EXPECT_EQ(KindName(200), "???");
  EXPECT_EQ(MemberKind(kCats), kCat);
  EXPECT_EQ(MemberKind(kSplits), kSplit);
  EXPECT_TRUE(IsDataKind(kSplit));
  EXPECT_TRUE(IsObjectKind(kTeam));
  EXPECT_TRUE(IsCollectionKind(kSplits));
  EXPECT_EQ(AttributeOfName("distance"), kAttrDis);
  EXPECT_EQ(AttributeOfName("id"), kAttrId);
  EXPECT_EQ(AttributeOfName("ID"), kAttrUnknown);
}

TEST(LegacyNodes, DataChildrenAttributesAndMembers) {
  TLnxObject event(kEvent);
  EXPECT_EQ(event.GetData(kNum), "");
  EXPECT_EQ(event.GetDataInt(kNum), 0);
  event.SetDataInt(kNum, 12);
  // SetData on a kind that already has a child replaces that child's text rather than adding a
  // second one: 12 becomes 13, and Children stays at one.
  event.SetData(kNum, "13");  // the same child
  EXPECT_EQ(event.Children().size(), 1u);
  EXPECT_EQ(event.GetDataInt(kNum), 13);
  event.SetData(kDis, "x1");
  // Text that is not a number, such as "x1", reads as 0 through GetDataInt.
  EXPECT_EQ(event.GetDataInt(kDis), 0);

  // Setting type again keeps its first place in the order. Removing id leaves type and version in
  // the order they were first set.
  event.SetAttribute(kAttrType, "a");
  event.SetAttribute(kAttrId, "7");
  event.SetAttribute(kAttrType, "b");
  event.SetAttribute(kAttrVersion, "v");
  event.RemoveAttribute(kAttrId);
  EXPECT_EQ(event.AttributeNumbers(), (std::vector<TLnxAttribute>{kAttrType, kAttrVersion}));
  EXPECT_EQ(event.GetAttribute(kAttrType), "b");
  EXPECT_EQ(event.GetAttribute(kAttrId), "");

  // The last argument decides whether a missing child is created. With false the result is
  // nullptr; with true the fee is made once, and a second call returns that same node.
  EXPECT_EQ(event.FindChildWith(kFee, kAttrCurrency, "EUR", false), nullptr);
  TLnxAbstractElement* fee = event.FindChildWith(kFee, kAttrCurrency, "EUR", true);
  ASSERT_NE(fee, nullptr);
  EXPECT_EQ(event.FindChildWith(kFee, kAttrCurrency, "EUR", true), fee);

  // NewObject appends a CAT whose parent is the CATS collection. The event is therefore two levels
  // up, found both by Up(2) and by Ancestor(kEvent).
  auto& cats = static_cast<TLnxCollection&>(event.GetOrCreateObject(kCats));
  TLnxObject& cat = cats.NewObject();
  EXPECT_EQ(cat.Kind(), kCat);
  EXPECT_EQ(cat.Parent(), &cats);
  EXPECT_EQ(cat.Up(2), &event);
  EXPECT_EQ(cat.Ancestor(kEvent), &event);
  EXPECT_EQ(MembersOf(&event, kCats).size(), 1u);
  // Members of a SPLITS collection are data elements rather than objects, which is why AddSplits
  // in legacy_meet.h uses NewMember.
  TLnxCollection splits(kSplits);
  EXPECT_TRUE(IsDataKind(splits.NewMember().Kind()));
}

TEST(LegacyValues, SwimTimesWithPrefixes) {
  struct Case {
    const char* name;
    const char* text;
    int prefix;
    std::int32_t ms;
  };
  // With kPrefixResult only a "V" time is read, and any other letter gives no time; kPrefixAny
  // takes any letter. 00h59:59.99 reads as no time. Worked example: 01h02:03.45 is 3600000 +
  // 120000 + 3450 = 3723450 ms.
  const Case cases[] = {
      {"result time", "V00h01:02.34", kPrefixResult, 62340},
      {"no-time marker", "V00h59:59.99", kPrefixResult, qbsw::kNoSwimTime},
      {"other letter", "E00h01:02.34", kPrefixResult, qbsw::kNoSwimTime},
      {"any letter", "E00h01:02.34", kPrefixAny, 62340},
      {"hours", "V01h02:03.45", kPrefixResult, 3723450},
      {"empty", "", kPrefixAny, qbsw::kNoSwimTime},
      {"garbage", "Vxx", kPrefixAny, qbsw::kNoSwimTime},
  };
  for (const Case& c : cases) EXPECT_EQ(LegacyTimeToMilliseconds(LegacyTimeFromText(c.text, c.prefix)), c.ms) << c.name;

  // Writing puts the prefix's letter in front, and kLegacyNoTime is written as the 00h59:59.99
  // marker.
  EXPECT_EQ(LegacyTimeToText(kPrefixResult, qbsw::SwimTimeToLegacy(62340)), "V00h01:02.34");
  EXPECT_EQ(LegacyTimeToText(kPrefixLimit, qbsw::SwimTimeToLegacy(3723450)), "L01h02:03.45");
  EXPECT_EQ(LegacyTimeToText(kPrefixEntry, qbsw::kLegacyNoTime), "E00h59:59.99");
  TLnxObject result(kResult);
  // The prefix letter is part of the stored text, so reading it back with the result prefix yields
  // kLegacyNoTime.
  SetSwimTime(result, kTime, kPrefixEntry, qbsw::SwimTimeToLegacy(9870));
  EXPECT_EQ(GetSwimTime(result, kTime, kPrefixEntry), qbsw::SwimTimeToLegacy(9870));
  EXPECT_EQ(GetSwimTime(result, kTime, kPrefixResult), qbsw::kLegacyNoTime);
}

TEST(LegacyValues, DatesTimesMoneyCourseTiming) {
  // Dates are eight digits, year, month and day. An impossible day such as 31 February, or a short
  // text, gives 0, and 0 is written as an empty string.
  EXPECT_EQ(DateFromText("20080301"), qb::EncodeDate(2008, 3, 1));
  EXPECT_EQ(DateFromText("20080231"), 0);
  EXPECT_EQ(DateFromText("2008"), 0);
  EXPECT_EQ(DateToText(qb::EncodeDate(2008, 3, 1)), "20080301");
  EXPECT_EQ(DateToText(0), "");
  EXPECT_EQ(TimeOfDayToText(TimeOfDayFromText("0930")), "0930");
  // "2561" cannot be read as a time of day and gives 0, which is written as an empty string.
  EXPECT_EQ(TimeOfDayFromText("2561"), 0);
  EXPECT_EQ(TimeOfDayToText(0), "");

  TLnxObject competition(kCompetition);
  // Money is stored as whole cents: 12.5 is written as "1250" and read back as 12.5.
  SetMoney(competition, kFee, 12.5);
  EXPECT_EQ(competition.GetData(kFee), "1250");
  EXPECT_DOUBLE_EQ(GetMoney(competition, kFee), 12.5);

  // Every course code from 0 to 7 survives a write and a read.
  for (int course = 0; course <= 7; ++course) {
    SetCourse(competition, course);
    EXPECT_EQ(GetCourse(competition), course) << course;
  }
  // Written by hand, pool length 25 with "Y" reads as course 3, while a length of 30 reads as 0.
  competition.SetData(kPl, "25");
  competition.SetData(kPm, "Y");
  EXPECT_EQ(GetCourse(competition), 3);
  competition.SetData(kPl, "30");
  EXPECT_EQ(GetCourse(competition), 0);

  // TimingFromText and TimingText are checked only on these values; "M2" is not read as a timing
  // and gives 0.
  EXPECT_EQ(TimingFromText("m1"), 3);
  EXPECT_EQ(TimingFromText("A"), 1);
  EXPECT_EQ(TimingFromText("M2"), 0);
  EXPECT_EQ(TimingText(2), "M3");
}

TEST(LegacyValues, SwimStyleOfAnEvent) {
  TLnxObject relay(kEvent);
  // A four-swimmer relay of 100 IM writes the distance, stroke "IM" and count "4", and gender 1 is
  // written as "F". Reading it back gives an equal style.
  SetSwimStyle(relay, 1, qbsw::TQbSwSwimStyle(100, 5, 4));
  EXPECT_EQ(relay.GetData(kDis), "100");
  EXPECT_EQ(relay.GetData(kStr), "IM");
  EXPECT_EQ(relay.GetData(kDisCnt), "4");
  EXPECT_EQ(relay.GetData(kSex), "F");
  EXPECT_TRUE(GetSwimStyle(relay).Equals(qbsw::TQbSwSwimStyle(100, 5, 4)));

  TLnxObject odd(kEvent);
  // A stroke with no known code is written as "XX", with the style's number in the id attribute
  // and its name in kName. No sex and no count child are written, and reading it back gives stroke
  // 0.
  SetSwimStyle(odd, 2, qbsw::TQbSwSwimStyle::FromAttributes(25, 1, "UNKNOWN", "", "", "Kick", 42));
  EXPECT_EQ(odd.GetData(kStr), "XX");
  EXPECT_EQ(odd.FindData(kStr)->GetAttribute(kAttrId), "42");
  EXPECT_EQ(odd.GetData(kName), "Kick");
  EXPECT_FALSE(odd.HasChild(kSex));
  EXPECT_FALSE(odd.HasChild(kDisCnt));
  EXPECT_EQ(GetSwimStyle(odd).GetStroke(), 0);
}

namespace {

// The node is made with NewNode so that it carries a source line, which Prepare uses in its
// duplicate-id messages; NewObject would give no line.
TLnxObject& AddEvent(TLnxAbstractObject& period, int id, int line) {
  auto& events = static_cast<TLnxCollection&>(period.GetOrCreateObject(kEvents));
  auto& event = static_cast<TLnxObject&>(*events.AddChild(NewNode(kEvent, line)));
  event.SetId(id);
  return event;
}

// Same as AddEvent, for any collection; the member's kind comes from MemberKind.
TLnxObject& AddMember(TLnxAbstractObject& parent, TLnxKind collection, int id, int line) {
  auto& c = parent.GetOrCreateObject(collection);
  auto& member = static_cast<TLnxObject&>(*c.AddChild(NewNode(MemberKind(collection), line)));
  member.SetId(id);
  return member;
}

// A converter that fills two competitions and then fails, as a broken source file would.
class TTwoMeetsThenFail final : public TVntLenexConverterAbstract {
 public:
  using TVntLenexConverterAbstract::TVntLenexConverterAbstract;
  // Both competitions reuse event id 1 and person id 5. The name " One " has spaces around it,
  // which AddCompetition removes.
  void Convert(const std::string&) override {
    StartDocument("Test", "1.0", "3.0");
    for (const char* name : {" One ", "Two"}) {
      TLnxObject& competition = AddCompetition(name, 2);
      // The PERIODS collection is used straight from FindObject, so AddCompetition must already
      // have created it.
      TLnxObject& period = static_cast<TLnxCollection*>(competition.FindObject(kPeriods))->NewObject();
      AddEvent(period, 1, 10).SetDataInt(kNum, 1);
      AddMember(Clubs()->NewObject(), kPersons, 5, 20);
    }
    throw std::runtime_error("broken record");
  }
};

}  // namespace

TEST(LegacyDocument, PrepareSetsDefaultsAndRejectsDuplicateIds) {
  TLenex document;
  TTwoMeetsThenFail converter(document);
  // Run catches the exception. Failed and FailureMessage then report it, and both competitions
  // built before the throw stay in the document.
  converter.Run("ignored");
  EXPECT_TRUE(converter.Failed());
  EXPECT_EQ(converter.FailureMessage(), "broken record");
  ASSERT_EQ(document.Competitions().size(), 2u);
  TLnxAbstractObject& first = *document.Competitions()[0];
  EXPECT_EQ(first.GetData(kName), "One");
  EXPECT_EQ(document.Root()->GetData(kVersion), "3.0");

  // The same ids in two competitions are fine.
  document.Prepare();
  EXPECT_TRUE(document.Errors().empty());
  EXPECT_TRUE(document.IsPrepared());
  // Prepare fills in values that are missing: timing "A", and for each event a count of "1", sex
  // "X" and type "TIM".
  EXPECT_EQ(first.GetData(kTi), "A");
  EXPECT_EQ(first.GetData(kPl), "25");  // kept
  TLnxAbstractObject& event = *MembersOf(MembersOf(&first, kPeriods)[0], kEvents)[0];
  EXPECT_EQ(event.GetData(kDisCnt), "1");
  EXPECT_EQ(event.GetData(kSex), "X");
  EXPECT_EQ(event.GetData(kType), "TIM");

  // Within one competition they are errors, with the line of the repeated node.
  TLenex twice;
  // This tree is built by hand, with the source line of each node, so the messages can be checked
  // exactly.
  twice.NewDocument("Test", "1");
  auto& competitions = static_cast<TLnxCollection&>(twice.Root()->GetOrCreateObject(kCompetitions));
  TLnxObject& competition = competitions.NewObject();
  TLnxObject& period = AddMember(competition, kPeriods, 0, 0);
  TLnxObject& e1 = AddEvent(period, 3, 11);
  // Each message names the line of the later node. CAT 1 repeats at 13, EVENT 3 at 14 (first at
  // 11), and PERSON 9 at 17, because person ids are compared across the clubs of one competition.
  AddMember(e1, kCats, 1, 12);
  AddMember(e1, kCats, 1, 13);
  TLnxObject& e2 = AddEvent(period, 3, 14);
  AddMember(e2, kCats, 2, 15);
  AddMember(AddMember(competition, kClubs, 0, 0), kPersons, 9, 16);
  AddMember(AddMember(competition, kClubs, 0, 0), kPersons, 9, 17);  // another club
  // A club with no persons gets a PERSONS child from Prepare.
  TLnxObject& bare = static_cast<TLnxCollection*>(competition.FindObject(kClubs))->NewObject();
  twice.Prepare();
  EXPECT_EQ(twice.Errors(), (std::vector<std::string>{"Line 13: Duplicate CAT id !", "Line 14: Duplicate EVENT id !",
                                                      "Line 17: Duplicate PERSON id !"}));
  // Only the repeated event is marked as a duplicate.
  EXPECT_EQ(e2.State(), kStateDuplicateId);
  // A competition with no pool length gets "50" with "m", while one that already has a length
  // keeps it, as "25" did above.
  EXPECT_EQ(competition.GetData(kPl), "50");
  EXPECT_EQ(competition.GetData(kPm), "m");
  EXPECT_TRUE(bare.HasChild(kPersons));
  // A second Prepare adds no messages; the count stays at 3.
  twice.Prepare();  // once only
  EXPECT_EQ(twice.Errors().size(), 3u);
}

TEST(LegacyDocument, MessagesAndEncoding) {
  TLenex document;
  document.AddMessage("plain", 0, false);
  document.AddMessage("odd", 7, true);
  EXPECT_EQ(document.Errors(), std::vector<std::string>{"plain"});
  EXPECT_EQ(document.Warnings(), std::vector<std::string>{"Line 7: odd"});
  // NewDocument clears the earlier error. It sets the root version to kLegacyDocumentVersion and
  // writes a constructor with the given name and a contact email.
  document.NewDocument("Lapscope", "1.0");
  EXPECT_TRUE(document.Errors().empty());
  EXPECT_EQ(document.Root()->GetData(kVersion), kLegacyDocumentVersion);
  auto* constructor = document.Root()->FindObject(kConstructor);
  ASSERT_NE(constructor, nullptr);
  EXPECT_EQ(constructor->GetData(kName), "Lapscope");
  EXPECT_FALSE(constructor->FindObject(kContact)->GetData(kEmail).empty());

  // Only a quoted encoding value that is also closed yields a name. Spaces around "=" and inside
  // the quotes are allowed and trimmed, while an unquoted or unclosed value gives an empty name.
  const std::pair<const char*, const char*> declarations[] = {
      {"<?xml version=\"1.0\" encoding = \" Windows-1250 \" ?>", "Windows-1250"},
      {"<?xml version=\"1.0\"?>", ""},
      {"<?xml encoding=ISO-8859-2 ?>", ""},
      {"<?xml encoding=\"UTF-8 ?>", ""},
  };
  for (const auto& [declaration, name] : declarations) {
    document.SetXmlDeclaration(declaration);
    EXPECT_EQ(document.GetEncodingName(), name) << declaration;
  }
}

TEST(ConverterClasses, RegisteredByName) {
  // A class is registered with its class name, format name and factory, and found again only by
  // its exact class name.
  RegisterConverterClass(
      {"TTestConverter", "Test format", [](TLenex& d) { return std::make_unique<TTwoMeetsThenFail>(d); }});
  const TVntLenexConverterClass* found = FindConverterClass("TTestConverter");
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->formatName, "Test format");
  EXPECT_EQ(FindConverterClass("TNoSuchConverter"), nullptr);
}

/*
 * Exercises the XML element model behind the LENEX reader: names interned as atoms, attributes
 * kept in insertion order with an element's text listed under the empty name, parent and child
 * links, cloning and packing, and the global counters that record changes to trees. The later
 * tests build trees in arenas or load them through the reader, then check that elements still held
 * outside a tree keep working after the tree goes. The generation counters are shared by every
 * test, so their checks compare values before and after a change, never exact numbers.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "lenex/model/qb_xml_element_intf.h"
#include "lenex/qb_attribute_forms.h"
#include "lenex/qb_child_list_generation.h"
#include "lenex/qb_name_atoms.h"
#include "lenex/qb_xml_arena.h"
#include "lenex/qb_xml_element.h"
#include "lenex/reader/qb_lenex_reader_default.h"

using namespace lnx;

TEST(NameAtoms, AtomsAreStableAndCaseSensitive) {
  EXPECT_EQ(AtomOf(""), kTextAtom);
  TQbAtom a = AtomOf("LENEX");
  EXPECT_EQ(AtomOf("LENEX"), a);
  EXPECT_NE(AtomOf("Lenex"), a);
  EXPECT_EQ(AtomName(a), "LENEX");
}

TEST(XmlElement, AttributesKeepOrderAndEmptyRemoves) {
  auto e = NewXmlElement("MEET");
  e->SetAttribute("name", "Open");
  e->SetAttribute("city", "Bern");
  e->SetAttribute("name", "Spring Open");  // overwritten in place
  // Overwriting keeps the attribute's first slot, so "name" still comes before "city".
  EXPECT_EQ(e->GetAttributeNames(), (std::vector<std::string>{"name", "city"}));
  EXPECT_EQ(e->GetAttribute("name"), "Spring Open");
  // An empty value removes the attribute instead of storing an empty string.
  e->SetAttribute("name", "");
  EXPECT_FALSE(e->HasAttribute("name"));
  EXPECT_EQ(e->GetAttribute("city"), "Bern");
  e->SetText("hello");
  EXPECT_EQ(e->GetText(), "hello");
  // With "name" removed, the text is listed after "city", in the order it was set.
  EXPECT_EQ(e->GetAttributeNames(), (std::vector<std::string>{"city", ""}));
  // Setting kNoValue through the OrNone setter stores nothing, and the OrNone getter answers
  // kNoValue for the missing attribute.
  e->SetAsIntegerOrNone("agemin", kNoValue);
  EXPECT_FALSE(e->HasAttribute("agemin"));
  EXPECT_EQ(e->GetAsIntegerOrNone("agemin"), kNoValue);
}

// Short values and names are stored with a small header, long ones with a larger one; a value
// changing between the two moves its neighbours and keeps the order.
TEST(XmlElement, LongValuesAndLateNamesKeepTheirNeighbours) {
  TQbAtom late = 0;
  // Interns fresh names until the returned atom reaches 0x10000, the late names that the comment
  // above says take the larger header.
  for (int i = 0; late < 0x10000; ++i) late = AtomOf("late-name-" + std::to_string(i));
  // A text long enough to need the larger value header.
  const std::string longText(70000, 'x');
  auto e = NewXmlElement("MEET");
  e->SetAttribute("name", "Open");
  e->SetText(longText);
  e->SetAttribute(late, "late");
  e->SetAttribute("city", "Bern");
  EXPECT_EQ(e->GetText(), longText);
  EXPECT_EQ(e->AttributeView(late), "late");
  e->SetText("short");
  // Text shrinking and "name" growing both change header size in the middle of the list; the next
  // check shows all four entries still in insertion order.
  e->SetAttribute("name", longText);
  EXPECT_EQ(e->GetAttributeNames(), (std::vector<std::string>{"name", "", AtomName(late), "city"}));
  EXPECT_EQ(e->GetAttribute("name"), longText);
  EXPECT_EQ(e->GetText(), "short");
  EXPECT_EQ(e->AttributeView(late), "late");
  EXPECT_EQ(e->GetAttribute("city"), "Bern");
  e->SetAttribute("name", "");
  e->SetAttribute(late, "");
  EXPECT_EQ(e->GetAttributeNames(), (std::vector<std::string>{"", "city"}));
  // A shallow clone reads the attributes correctly after these moves.
  EXPECT_EQ(e->Clone(false)->GetAttribute("city"), "Bern");
}

TEST(XmlElement, IdFormUsesTheLowerCasedElementName) {
  auto e = NewXmlElement("AGEGROUP");
  // SetId writes the attribute named by the lower-cased element name plus "id": AGEGROUP gives
  // "agegroupid".
  e->SetId(7);
  EXPECT_EQ(e->GetAttribute("agegroupid"), "7");
  EXPECT_EQ(e->GetId(), 7);
}

TEST(XmlElement, ChildrenParentsAndInheritance) {
  auto meet = NewXmlElement("MEET");
  meet->SetAttribute("course", "LCM");
  auto sessions = meet->GetOrCreateChild("SESSIONS");
  // A second GetOrCreateChild returns the existing child instead of adding another.
  EXPECT_EQ(meet->GetOrCreateChild("SESSIONS"), sessions);
  auto session = sessions->AddNewChild("SESSION");
  EXPECT_EQ(session->GetParent(), sessions);
  // Inherited lookup walks up the parents until one has the attribute, answers "" when none does,
  // and an element's own value wins.
  EXPECT_EQ(session->GetInheritedAttribute("course"), "LCM");
  EXPECT_EQ(session->GetInheritedAttribute("missing"), "");
  session->SetAttribute("course", "SCM");
  EXPECT_EQ(session->GetInheritedAttribute("course"), "SCM");
  EXPECT_TRUE(meet->HasChild("SESSIONS"));
  // An index past the end answers nullptr.
  EXPECT_EQ(meet->GetChild(5), nullptr);

  // No SESSION has number 2 yet, so one is added, making two; the lookup by the string "2" then
  // finds that same element.
  auto a = sessions->GetOrCreateChildWithInteger("SESSION", "number", 2);
  EXPECT_EQ(sessions->GetChildCount(), 2);
  EXPECT_EQ(sessions->GetOrCreateChildWith("SESSION", "number", "2"), a);
  // Detaching drops the element from its parent's list and clears its parent link.
  a->Detach();
  EXPECT_EQ(sessions->GetChildCount(), 1);
  EXPECT_EQ(a->GetParent(), nullptr);

  auto enumerator = sessions->GetEnumerator();
  int n = 0;
  while (enumerator.MoveNext()) {
    EXPECT_EQ(enumerator.GetCurrent(), session);
    ++n;
  }
  EXPECT_EQ(n, 1);
}

TEST(XmlElement, ParentDiesFirst) {
  auto child = NewXmlElement("EVENT");
  {
    auto parent = NewXmlElement("EVENTS");
    // The parent holds the child; the child keeps only a weak link back.
    parent->AddChild(child);
    EXPECT_NE(child->GetParent(), nullptr);
  }
  EXPECT_EQ(child->GetParent(), nullptr);  // the weak link is cleared, never dangling
}

TEST(XmlElement, PackRemovesEmptySubtrees) {
  auto root = NewXmlElement("LENEX");
  root->GetOrCreateChild("MEETS")->GetOrCreateChild("MEET")->GetOrCreateChild("SESSIONS");
  root->GetOrCreateChild("CONSTRUCTOR")->SetAttribute("name", "x");
  // MEETS, MEET and SESSIONS carry nothing and are removed, CONSTRUCTOR keeps its attribute; Pack
  // answers false because the root is not left empty, and true for the bare X below.
  EXPECT_FALSE(root->Pack());
  EXPECT_FALSE(root->HasChild("MEETS"));
  EXPECT_TRUE(root->HasChild("CONSTRUCTOR"));
  auto empty = NewXmlElement("X");
  EXPECT_TRUE(empty->Pack());
}

TEST(XmlElement, CloneAndChildrenOfAnother) {
  // The second argument is the line number, which a clone keeps.
  auto src = NewXmlElement("SPLITS", 12);
  src->AddNewChild("SPLIT")->SetAttribute("distance", "50");
  src->AddNewChild("SPLIT")->SetAttribute("distance", "100");
  auto shallow = src->Clone(false);
  EXPECT_EQ(shallow->GetLine(), 12);
  EXPECT_EQ(shallow->GetChildCount(), 0);
  auto deep = src->Clone(true);
  ASSERT_EQ(deep->GetChildCount(), 2);
  EXPECT_EQ(deep->GetChild(1)->GetAttribute("distance"), "100");
  // A deep clone makes new child elements rather than sharing the source's.
  EXPECT_NE(deep->GetChild(1), src->GetChild(1));

  auto target = NewXmlElement("SPLITS");
  // The children now name target as their parent, while src still lists them too.
  target->AddChildrenOf(src);
  EXPECT_EQ(target->GetChildCount(), 2);
  EXPECT_EQ(src->GetChildCount(), 2);  // the other element still lists them
  EXPECT_EQ(src->GetChild(0)->GetParent(), target);
}

TEST(XmlElement, LinesOfAChild) {
  auto meet = NewXmlElement("MEET");
  auto message = meet->GetOrCreateChild("MESSAGE");
  message->AddNewChild("LINE")->SetAttribute("value", "first");
  message->AddNewChild("OTHER")->SetAttribute("value", "skip");
  message->AddNewChild("LINE")->SetAttribute("value", "second");
  // Collects the "value" of each LINE child of MESSAGE in order, skipping other names.
  EXPECT_EQ(meet->GetLines("MESSAGE"), (std::vector<std::string>{"first", "second"}));
  EXPECT_TRUE(meet->GetLines("NOTES").empty());
  EXPECT_FALSE(meet->HasChild("NOTES"));  // reading leaves the tree as it is
}

// Changes of heap and arena trees count as changes of a tree's shape and attributes; an arena tree outlives its
// maker's hold on the arena.
TEST(XmlElement, TreeChangesCount) {
  TQbXmlArena* arena = TQbXmlArena::Create();
  auto counted = NewXmlElementIn(*arena, "MEETS");
  // The maker lets go of the arena at once; the element made in it keeps it alive.
  arena->Release();
  std::uint64_t before = ChildListGeneration();
  // TQbXmlArena::Of finds the element's arena, so new children go into the same one after the
  // maker's release.
  for (int i = 0; i < 100; ++i) counted->AddChild(NewXmlElementIn(*TQbXmlArena::Of(counted.get()), "MEET"));
  counted->RemoveChildAt(0);
  EXPECT_GT(ChildListGeneration(), before);
  EXPECT_EQ(counted->GetChildCount(), 99);
  counted->GetChild(98)->SetAttribute("name", "last");
  EXPECT_EQ(counted->GetChild(98)->GetAttribute("name"), "last");
  before = ChildListGeneration();
  // A heap tree's new child counts as a change as well.
  NewXmlElement("MEETS")->AddNewChild("MEET");
  EXPECT_GT(ChildListGeneration(), before);

  // Attributes count in a tree (a child, a parent), and as an element joins one; not on their own.
  auto attributeChange = [](const std::function<void()>& change) {
    // Answers whether the attribute counter moved while the change ran.
    const std::uint64_t at = AttributeGeneration();
    change();
    return AttributeGeneration() != at;
  };
  auto lone = NewXmlElement("MEET");
  // An element with no parent and no children counts no change.
  EXPECT_FALSE(attributeChange([&] { lone->SetAttribute("name", "alone"); }));
  EXPECT_TRUE(attributeChange([&] { counted->AddChild(lone); }));
  EXPECT_TRUE(attributeChange([&] { lone->SetAttribute("name", "joined"); }));
  EXPECT_TRUE(attributeChange([&] { counted->SetAttribute("name", "parent"); }));
  // Setting text counts like an attribute change.
  EXPECT_TRUE(attributeChange([&] { lone->SetText("text"); }));
}

// A loaded tree goes at once when nothing outside holds any of it; whatever is still held when
// it goes keeps working (run under the address sanitizer, a use of freed memory or a leak fails
// here too).
TEST(XmlElement, ALoadedTreeGoesWhileItsPartsAreHeld) {
  const std::string kText =
      "<LENEX version=\"3.0\"><MEETS><MEET name=\"A\"><EVENTS>"
      "<EVENT eventid=\"1\" number=\"1\"><SWIMSTYLE distance=\"100\"/></EVENT>"
      "<EVENT eventid=\"2\" number=\"2\"/></EVENTS></MEET></MEETS></LENEX>";
  auto eventsOf = [](const TQbXmlElementPtr& root) {
    return root->GetChild(0)->GetChild(0)->GetChild(0);  // MEETS, MEET, EVENTS
  };
  // Each case prepares the tree and answers what it checks once the tree is gone.
  struct Case {
    const char* name;
    std::function<std::function<void()>(const TQbXmlElementPtr& root)> prepare;
  };
  const Case cases[] = {
      {"nothing held", [](const TQbXmlElementPtr&) { return [] {}; }},
      {"an element",
       [&](const TQbXmlElementPtr& root) {
         TQbXmlElementPtr event = eventsOf(root)->GetChild(0);
         return [event] {
           EXPECT_EQ(event->GetAttribute("number"), "1");
           EXPECT_EQ(event->GetChild(0)->GetAttribute("distance"), "100");
           // An element that outlived its tree has its parent link cleared.
           EXPECT_EQ(event->GetParent(), nullptr);
           // A longer value and a new child still work on the surviving element.
           event->SetAttribute("number", "a longer number than before");
           event->AddNewChild("HEATS");
           EXPECT_EQ(event->GetAttribute("number"), "a longer number than before");
         };
       }},
      {"a weak pointer",
       [&](const TQbXmlElementPtr& root) {
         std::weak_ptr<IQbXmlElement> weak = eventsOf(root)->GetChild(1);
         // A weak pointer to an element nobody holds expires, so the tree was freed at once.
         return [weak] { EXPECT_TRUE(weak.expired()); };
       }},
      {"an element taken out of the tree",
       [&](const TQbXmlElementPtr& root) {
         TQbXmlElementPtr event = eventsOf(root)->GetChild(0);
         eventsOf(root)->RemoveChild(event);
         // An element removed before the tree goes keeps its own subtree.
         return [event] { EXPECT_EQ(event->GetChild(0)->GetAttribute("distance"), "100"); };
       }},
      {"a heap element added, not held",
       [&](const TQbXmlElementPtr& root) {
         eventsOf(root)->GetChild(1)->AddNewChild("HEATS")->SetAttribute("note", "made later");
         return [] {};
       }},
      {"a heap element added and held",
       [&](const TQbXmlElementPtr& root) {
         TQbXmlElementPtr heats = eventsOf(root)->GetChild(1)->AddNewChild("HEATS");
         // A heap child added to the loaded tree and held survives it with no parent.
         return [heats] { EXPECT_EQ(heats->GetParent(), nullptr); };
       }},
      {"an element listed twice",
       [&](const TQbXmlElementPtr& root) {
         // Freeing the tree must cope with one element reached from two parents.
         root->AddChildrenOf(root->GetChild(0));  // MEET in MEETS and in LENEX
         return [] {};
       }},
      {"changed attributes",
       [&](const TQbXmlElementPtr& root) {
         // Long values replace the loaded short ones before the tree goes.
         for (const auto& event : eventsOf(root)->Children()) event->SetAttribute("gender", std::string(300, 'M'));
         return [] {};
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh reader per case, so every case starts from an untouched tree.
    auto reader = TQbLenexReaderDefault::FromText(kText);
    ASSERT_TRUE(reader->Read());
    TQbXmlElementPtr root = reader->Root();
    // The reader goes before prepare so only root and the case hold any of the tree.
    reader.reset();
    auto check = c.prepare(root);
    // Dropping the root lets the tree go; check then tests what the case kept.
    root.reset();
    check();
  }
}

// The maker of an arena may let trees in it go and make new ones before it lets go of the arena.
TEST(XmlElement, TreesComeAndGoInAnArenaItsMakerHolds) {
  TQbXmlArena* arena = TQbXmlArena::Create();
  for (int round = 0; round < 3; ++round) {
    auto root = NewXmlElementIn(*arena, "MEETS");
    for (int i = 0; i < 50; ++i) root->AddChild(NewXmlElementIn(*arena, "MEET"))->SetAttribute("name", "x");
    // Only the second round keeps one element past its root.
    TQbXmlElementPtr kept = round == 1 ? root->GetChild(7) : nullptr;
    root.reset();
    // One live owner remains only while kept holds an element of that round's tree.
    EXPECT_EQ(arena->LiveOwners(), kept ? 1u : 0u);
    if (kept) EXPECT_EQ(kept->GetAttribute("name"), "x");
  }
  // The maker lets go of the arena only after all three rounds.
  arena->Release();
}

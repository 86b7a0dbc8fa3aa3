#include <gtest/gtest.h>

#include <string>

#include "lenex/model/qb_xml_element_intf.h"
#include "lenex/qb_attribute_forms.h"
#include "lenex/qb_child_list_generation.h"
#include "lenex/qb_name_atoms.h"
#include "lenex/qb_xml_arena.h"
#include "lenex/qb_xml_element.h"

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
  EXPECT_EQ(e->GetAttributeNames(), (std::vector<std::string>{"name", "city"}));
  EXPECT_EQ(e->GetAttribute("name"), "Spring Open");
  e->SetAttribute("name", "");
  EXPECT_FALSE(e->HasAttribute("name"));
  EXPECT_EQ(e->GetAttribute("city"), "Bern");
  e->SetText("hello");
  EXPECT_EQ(e->GetText(), "hello");
  EXPECT_EQ(e->GetAttributeNames(), (std::vector<std::string>{"city", ""}));
  e->SetAsIntegerOrNone("agemin", kNoValue);
  EXPECT_FALSE(e->HasAttribute("agemin"));
  EXPECT_EQ(e->GetAsIntegerOrNone("agemin"), kNoValue);
}

// Short values and names are stored with a small header, long ones with a larger one; a value
// changing between the two moves its neighbours and keeps the order.
TEST(XmlElement, LongValuesAndLateNamesKeepTheirNeighbours) {
  TQbAtom late = 0;
  for (int i = 0; late < 0x10000; ++i) late = AtomOf("late-name-" + std::to_string(i));
  const std::string longText(70000, 'x');
  auto e = NewXmlElement("MEET");
  e->SetAttribute("name", "Open");
  e->SetText(longText);
  e->SetAttribute(late, "late");
  e->SetAttribute("city", "Bern");
  EXPECT_EQ(e->GetText(), longText);
  EXPECT_EQ(e->AttributeView(late), "late");
  e->SetText("short");
  e->SetAttribute("name", longText);
  EXPECT_EQ(e->GetAttributeNames(), (std::vector<std::string>{"name", "", AtomName(late), "city"}));
  EXPECT_EQ(e->GetAttribute("name"), longText);
  EXPECT_EQ(e->GetText(), "short");
  EXPECT_EQ(e->AttributeView(late), "late");
  EXPECT_EQ(e->GetAttribute("city"), "Bern");
  e->SetAttribute("name", "");
  e->SetAttribute(late, "");
  EXPECT_EQ(e->GetAttributeNames(), (std::vector<std::string>{"", "city"}));
  EXPECT_EQ(e->Clone(false)->GetAttribute("city"), "Bern");
}

TEST(XmlElement, IdFormUsesTheLowerCasedElementName) {
  auto e = NewXmlElement("AGEGROUP");
  e->SetId(7);
  EXPECT_EQ(e->GetAttribute("agegroupid"), "7");
  EXPECT_EQ(e->GetId(), 7);
}

TEST(XmlElement, ChildrenParentsAndInheritance) {
  auto meet = NewXmlElement("MEET");
  meet->SetAttribute("course", "LCM");
  auto sessions = meet->GetOrCreateChild("SESSIONS");
  EXPECT_EQ(meet->GetOrCreateChild("SESSIONS"), sessions);
  auto session = sessions->AddNewChild("SESSION");
  EXPECT_EQ(session->GetParent(), sessions);
  EXPECT_EQ(session->GetInheritedAttribute("course"), "LCM");
  EXPECT_EQ(session->GetInheritedAttribute("missing"), "");
  session->SetAttribute("course", "SCM");
  EXPECT_EQ(session->GetInheritedAttribute("course"), "SCM");
  EXPECT_TRUE(meet->HasChild("SESSIONS"));
  EXPECT_EQ(meet->GetChild(5), nullptr);

  auto a = sessions->GetOrCreateChildWithInteger("SESSION", "number", 2);
  EXPECT_EQ(sessions->GetChildCount(), 2);
  EXPECT_EQ(sessions->GetOrCreateChildWith("SESSION", "number", "2"), a);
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
    parent->AddChild(child);
    EXPECT_NE(child->GetParent(), nullptr);
  }
  EXPECT_EQ(child->GetParent(), nullptr);  // the weak link is cleared, never dangling
}

TEST(XmlElement, PackRemovesEmptySubtrees) {
  auto root = NewXmlElement("LENEX");
  root->GetOrCreateChild("MEETS")->GetOrCreateChild("MEET")->GetOrCreateChild("SESSIONS");
  root->GetOrCreateChild("CONSTRUCTOR")->SetAttribute("name", "x");
  EXPECT_FALSE(root->Pack());
  EXPECT_FALSE(root->HasChild("MEETS"));
  EXPECT_TRUE(root->HasChild("CONSTRUCTOR"));
  auto empty = NewXmlElement("X");
  EXPECT_TRUE(empty->Pack());
}

TEST(XmlElement, CloneAndChildrenOfAnother) {
  auto src = NewXmlElement("SPLITS", 12);
  src->AddNewChild("SPLIT")->SetAttribute("distance", "50");
  src->AddNewChild("SPLIT")->SetAttribute("distance", "100");
  auto shallow = src->Clone(false);
  EXPECT_EQ(shallow->GetLine(), 12);
  EXPECT_EQ(shallow->GetChildCount(), 0);
  auto deep = src->Clone(true);
  ASSERT_EQ(deep->GetChildCount(), 2);
  EXPECT_EQ(deep->GetChild(1)->GetAttribute("distance"), "100");
  EXPECT_NE(deep->GetChild(1), src->GetChild(1));

  auto target = NewXmlElement("SPLITS");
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
  EXPECT_EQ(meet->GetLines("MESSAGE"), (std::vector<std::string>{"first", "second"}));
  EXPECT_TRUE(meet->GetLines("NOTES").empty());
  EXPECT_FALSE(meet->HasChild("NOTES"));  // reading leaves the tree as it is
}

// A tree made in an unwatched arena changes without counting as a change of any tree (caches
// over loaded trees stay valid); heap and watched-arena trees count; the tree outlives its
// maker's hold on the arena.
TEST(XmlElement, UnwatchedArenaTreesChangeWithoutCounting) {
  TQbXmlArena* unwatched = TQbXmlArena::Create(false);
  TQbXmlArena* watched = TQbXmlArena::Create(true);
  auto quiet = NewXmlElementIn(*unwatched, "MEETS");
  auto counted = NewXmlElementIn(*watched, "MEETS");
  unwatched->Release();
  watched->Release();
  std::uint64_t before = ChildListGeneration();
  for (int i = 0; i < 100; ++i) quiet->AddChild(NewXmlElementIn(*TQbXmlArena::Of(quiet.get()), "MEET"));
  quiet->RemoveChildAt(0);
  EXPECT_EQ(ChildListGeneration(), before);
  EXPECT_EQ(quiet->GetChildCount(), 99);
  quiet->GetChild(98)->SetAttribute("name", "last");
  EXPECT_EQ(quiet->GetChild(98)->GetAttribute("name"), "last");

  counted->AddNewChild("MEET");
  EXPECT_GT(ChildListGeneration(), before);
  before = ChildListGeneration();
  NewXmlElement("MEETS")->AddNewChild("MEET");
  EXPECT_GT(ChildListGeneration(), before);
}

#include "app/export/lenex3_writer.h"

#include <filesystem>
#include <memory>
#include <system_error>

#include "app/export/lenex3_parts.h"
#include "lenex/container/save_document.h"
#include "lenex/qb_maker_contact.h"
#include "lenex/qb_text_writer.h"
#include "lenex/qb_xml_arena.h"
#include "lenex/qb_xml_writer.h"

namespace app {

namespace {

lnx::TQbXmlElementPtr BuildMeet(const lnx::IQbLenexMeet& meet) {
  lenex3::TMeetWriting writing(meet);
  lenex3::PlanEvents(writing);
  lenex3::PlanAthletes(writing);
  lnx::TQbXmlElementPtr clubs = lenex3::BuildClubs(writing);
  lnx::TQbXmlElementPtr e = lenex3::BuildMeetElement(meet);
  lenex3::AttachIfAny(*e, lenex3::BuildSessions(writing));
  lenex3::AttachIfAny(*e, clubs);
  return e;
}

// The tree is made in an arena of its own, which goes at once with the tree; its changes do not
// count as changes of the source tree, so the model's caches over it stay valid while it is read.
lnx::TQbXmlElementPtr BuildRoot(const lnx::IQbLenex& document, int meetIndex) {
  lnx::TQbXmlArena* arena = lnx::TQbXmlArena::Create(false);
  lnx::TQbXmlArena::TUse use(arena);
  std::unique_ptr<lnx::TQbXmlArena, void (*)(lnx::TQbXmlArena*)> hold(arena, [](lnx::TQbXmlArena* a) { a->Release(); });
  auto root = lenex3::NewElement("LENEX");
  root->SetAttribute("version", "3.0");
  auto constructor = lenex3::AddNew(*root, "CONSTRUCTOR");
  constructor->SetAttribute("name", "Lapscope");
  constructor->SetAttribute("version", LAPSCOPE_VERSION);
  auto contact = lenex3::AddNew(*constructor, "CONTACT");
  for (const auto& field : lnx::kMakerContact) contact->SetAttribute(field.key, field.value);
  auto meets = lenex3::AddNew(*root, "MEETS");
  if (auto list = document.GetMeets())
    for (int i = 0; i < list->GetCount(); ++i)
      if (meetIndex == kAllMeets || meetIndex == i) meets->AddChild(BuildMeet(*list->GetItem(i)));
  return root;
}

bool SameFile(const std::string& a, const std::string& b) {
  namespace fs = std::filesystem;
  std::error_code ec;
  if (fs::equivalent(a, b, ec)) return true;
  std::error_code ecA, ecB;
  const fs::path pa = fs::weakly_canonical(a, ecA), pb = fs::weakly_canonical(b, ecB);
  return !ecA && !ecB && pa == pb;
}

}  // namespace

std::string Lenex3Text(const lnx::IQbLenex& document, int meetIndex) {
  lnx::TStringTextWriter writer;
  lnx::WriteXmlDeclaration(writer, true);
  BuildRoot(document, meetIndex)->WriteElement(0, writer, true);
  return writer.TakeText();
}

TLenex3Outcome WriteLenex3(const lnx::IQbLenex& document, const std::string& source, const std::string& output,
                           int meetIndex) {
  if (!source.empty() && SameFile(source, output)) return TLenex3Outcome::SameFile;
  auto meets = document.GetMeets();
  if (meetIndex != kAllMeets && (!meets || !meets->GetItem(meetIndex))) return TLenex3Outcome::NoMeet;
  return lnx::SaveDocumentText(output, Lenex3Text(document, meetIndex), false) ? TLenex3Outcome::Written
                                                                               : TLenex3Outcome::WriteFailed;
}

}  // namespace app

#include "app/export/lenex3_writer.h"

#include <filesystem>
#include <string_view>
#include <system_error>

#include "app/export/lenex3_parts.h"
#include "lenex/container/save_document.h"
#include "lenex/qb_attribute_forms.h"
#include "lenex/qb_maker_contact.h"
#include "lenex/qb_text_writer.h"
#include "lenex/qb_xml_writer.h"

namespace app {

namespace {

// The clubs' text, each result's id put in the gap its RESULT left for it, handed to the writer
// piece by piece.
void WriteClubsWithIds(const lenex3::TMeetWriting& writing, lnx::ITextWriter& writer) {
  const std::string_view clubs = writing.clubs;
  size_t from = 0;
  std::string id;
  for (size_t i = 0; i < writing.resultIdGaps.size(); ++i) {
    const size_t gap = writing.resultIdGaps[i];
    writer.Write(clubs.substr(from, gap - from));
    id.clear();
    lnx::TXmlStream::AppendFormAttribute(id, "resultid", lnx::IntegerText(writing.results.IdAt(i)).View());
    writer.Write(id);
    from = gap;
  }
  writer.Write(clubs.substr(from));
}

// The clubs are written first, into a text of their own: their results fix the result ids that
// the sessions' rankings name. The text so far (up to the sessions) goes to the writer, then the
// clubs' text with the ids: the document is never put together in one string.
void WriteMeet(lenex3::TXmlStream& x, const lnx::IQbLenexMeet& meet, lnx::ITextWriter& writer) {
  lenex3::TMeetWriting writing(meet);
  lenex3::PlanEvents(writing);
  lenex3::PlanAthletes(writing);
  lenex3::OpenMeet(x, meet);
  lenex3::WriteClubs(writing, x.ChildLevel());
  // About what the sessions take per result (its RANKING, with the events and heats around): the
  // text is not copied over and over while it grows.
  constexpr size_t kSessionBytesPerResult = 64;
  x.Reserve(writing.resultIdGaps.size() * kSessionBytesPerResult);
  lenex3::WriteSessions(x, writing);
  x.Flush(writer);
  WriteClubsWithIds(writing, writer);
  x.Close();
}

// The one assembly of the document's text, for both the string (Lenex3Text) and the file.
void WriteDocument(const lnx::IQbLenex& document, int meetIndex, lnx::ITextWriter& writer) {
  lnx::WriteXmlDeclaration(writer, true);
  std::string text;
  {
    lenex3::TXmlStream x(text, 0);
    x.Open("LENEX");
    x.Attribute("version", "3.0");
    x.Open("CONSTRUCTOR");
    x.Attribute("name", "Lapscope");
    x.Attribute("version", LAPSCOPE_VERSION);
    x.Open("CONTACT");
    for (const auto& field : lnx::kMakerContact) x.Attribute(field.key, field.value);
    x.Close();
    x.Close();
    x.Open("MEETS");
    if (auto list = document.GetMeets())
      for (int i = 0; i < list->GetCount(); ++i)
        if (meetIndex == kAllMeets || meetIndex == i) WriteMeet(x, *list->GetItem(i), writer);
    x.Close();
    x.Close();
  }  // the text is complete when the stream is gone
  writer.Write(text);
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
  WriteDocument(document, meetIndex, writer);
  return writer.TakeText();
}

TLenex3Outcome WriteLenex3(const lnx::IQbLenex& document, const std::string& source, const std::string& output,
                           int meetIndex) {
  if (!source.empty() && SameFile(source, output)) return TLenex3Outcome::SameFile;
  auto meets = document.GetMeets();
  if (meetIndex != kAllMeets && (!meets || !meets->GetItem(meetIndex))) return TLenex3Outcome::NoMeet;
  const bool written =
      lnx::SaveDocument(output, false, [&](lnx::ITextWriter& writer) { WriteDocument(document, meetIndex, writer); });
  return written ? TLenex3Outcome::Written : TLenex3Outcome::WriteFailed;
}

}  // namespace app

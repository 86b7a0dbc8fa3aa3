/*
 * Answers the meet view's questions from a legacy Lenex document: constructor name and version,
 * encoding, version text, a list of meets built from its competitions, and saving. Record lists
 * and time standard lists always come back empty, and every call builds a fresh result.
 */
#include "import/view/lnx_tree.h"

#include "import/lenex1/lnx_legacy_writer.h"
#include "import/view/lnx_view_meet.h"
#include "swim/qbsw_unicode.h"

namespace lnxview {

using namespace legacy;

namespace {
std::string ConstructorData(const TLenex& document, TLnxKind kind) {
  // A document without a root, or without a constructor, yields an empty text.
  const TLnxAbstractObject* constructor = document.Root() ? document.Root()->FindObject(kConstructor) : nullptr;
  return constructor ? constructor->GetData(kind) : std::string();
}
}  // namespace

std::string TLnxTree::GetConstructorName() const { return ConstructorData(*document_, kName); }

std::string TLnxTree::GetConstructorVersion() const { return ConstructorData(*document_, kVersion); }

std::uint8_t TLnxTree::GetEncoding() const {
  std::string name = document_->GetEncodingName();
  // Only these two names, in any case, map to the Windows-1250 code.
  return qbsw::EqualsAnyCase(name, "Windows-1250") || qbsw::EqualsAnyCase(name, "ISO-8859-2")
             ? lnx::kEncodingWindows1250
             : lnx::kEncodingOther;
}

std::shared_ptr<const lnx::IQbLenexMeets> TLnxTree::GetMeets() const {
  auto meets = std::make_shared<lnx::IQbLenexMeets>();
  // Each meet wraps its competition together with the document.
  for (TLnxAbstractObject* competition : document_->Competitions())
    meets->Add(std::make_shared<TLnxMeet>(competition, document_));
  return meets;
}

std::shared_ptr<const lnx::IQbLenexRecordLists> TLnxTree::GetRecordLists() const {
  return std::make_shared<lnx::IQbLenexRecordLists>();
}

std::shared_ptr<const lnx::IQbLenexTimeStandardLists> TLnxTree::GetTimeStandardLists() const {
  return std::make_shared<lnx::IQbLenexTimeStandardLists>();
}

std::string TLnxTree::GetVersionText() const {
  return document_->Root() ? document_->Root()->GetData(kVersion) : std::string();
}

bool TLnxTree::SaveToFile(const std::string& file, bool packed) {
  // False without a root; otherwise true when the writer returns a non-empty result, zipped when
  // packed.
  return document_->Root() && !WriteLenexFile(*document_->Root(), file, packed ? kZippedLxf : kPlainLef).empty();
}

}  // namespace lnxview

/*
 * TQbLenex holds one LENEX element tree and shows it as meets, record lists and time standard
 * lists. The constructors either build an empty tree stamped with constructor data or run a reader
 * and take over its root, encoding, errors, warnings and version. Documents from the default
 * reader then get the id reference check unless the reader already proved its tree clean. Views
 * made from the tree all share one document index. Saving writes the XML text, and for packed
 * output puts it into a one-entry zip through a temporary file.
 */
#include "lenex/qb_lenex.h"

#include "base/qb_strings.h"
#include "base/temp_files.h"
#include "lenex/container/save_document.h"
#include "lenex/container/zip_writer.h"
#include "lenex/entities/lnx_collection.h"
#include "lenex/entities/lnx_document_index.h"
#include "lenex/entities/lnx_fee.h"
#include "lenex/entities/lnx_meet.h"
#include "lenex/entities/lnx_time_standard.h"
#include "lenex/qb_id_ref_checker.h"
#include "lenex/qb_maker_contact.h"
#include "lenex/qb_text_writer.h"
#include "lenex/qb_xml_writer.h"

namespace lnx {

TQbLenex::TQbLenex() : root_(NewXmlElement("LENEX")), index_(std::make_shared<TLnxDocumentIndex>()) {
  // Also sets the root's version attribute and fills CONTACT from kMakerContact, so even an empty
  // document carries a complete CONSTRUCTOR.
  SetConstructor("?", "?", "");
}

TQbLenex::TQbLenex(const std::string& file, const TQbLenexReaderClass* readerClass, const qb::TReadProgress& progress)
    : TQbLenex() {
  const TQbLenexReaderClass& cls = readerClass ? *readerClass : DefaultLenexReaderClass();
  formatName_ = cls.formatName;
  auto reader = cls.make(file);
  reader->SetProgress(progress);
  bool ok = reader->Read();
  // Finish runs whether or not Read succeeded, so the progress always reaches its end.
  reader->Progress().Finish();
  // A class counts as the default reader when it is the default object itself or carries its class
  // name; only then does TakeOver run the id check.
  TakeOver(*reader, ok, &cls == &DefaultLenexReaderClass() || cls.className == "TQbLenexReaderDefault");
}

std::shared_ptr<TQbLenex> TQbLenex::FromReader(TQbLenexReader& reader, bool isDefaultReader) {
  auto doc = std::make_shared<TQbLenex>();
  bool ok = reader.Read();
  doc->TakeOver(reader, ok, isDefaultReader);
  return doc;
}

void TQbLenex::TakeOver(TQbLenexReader& reader, bool readOk, bool isDefaultReader) {
  // On a failed read or a null reader root, the empty tree from the delegated constructor stays,
  // so root_ is never null.
  if (readOk && reader.Root()) root_ = reader.Root();
  encoding_ = reader.GetEncoding();
  errors_.insert(errors_.end(), reader.Errors().begin(), reader.Errors().end());
  warnings_.insert(warnings_.end(), reader.Warnings().begin(), reader.Warnings().end());
  version_ = reader.GetVersion();
  // The check is left out only when the reader made this tree and already found it clean.
  if (isDefaultReader && !(readOk && root_ == reader.Root() && reader.IdReferencesKnownClean())) {
    auto messages = CheckIdReferences(*root_);
    errors_.insert(errors_.end(), messages.begin(), messages.end());
  }
}

std::string TQbLenex::GetConstructorName() const {
  // A document without a CONSTRUCTOR child gives an empty string rather than failing.
  auto* c = root_->FindChild(AtomOf("CONSTRUCTOR"));
  return c ? std::string(c->AttributeView(AtomOf("name"))) : std::string();
}

std::string TQbLenex::GetConstructorVersion() const {
  auto* c = root_->FindChild(AtomOf("CONSTRUCTOR"));
  return c ? std::string(c->AttributeView(AtomOf("version"))) : std::string();
}

std::shared_ptr<const IQbLenexMeets> TQbLenex::GetMeets() const {
  // ChildOrEmpty lets a tree without MEETS give an empty list; every view gets index_ so ids
  // resolve across the document.
  return WrapChildren<IQbLenexMeet, TLnxMeet>(root_->ChildOrEmpty("MEETS"), "MEET", index_);
}

std::shared_ptr<const IQbLenexRecordLists> TQbLenex::GetRecordLists() const {
  return WrapChildren<IQbLenexRecordList, TLnxRecordList, IQbLenexRecordLists>(root_->ChildOrEmpty("RECORDLISTS"),
                                                                               "RECORDLIST", index_);
}

std::shared_ptr<const IQbLenexTimeStandardLists> TQbLenex::GetTimeStandardLists() const {
  return WrapChildren<IQbLenexTimeStandardList, TLnxTimeStandardList>(root_->ChildOrEmpty("TIMESTANDARDLISTS"),
                                                                      "TIMESTANDARDLIST", index_);
}

void TQbLenex::SetConstructor(const std::string& name, const std::string& version, const std::string& registration) {
  // Overwrites any version read from the file, e.g. "3.0" when kDefaultLenexVersion is 3.
  root_->SetAttribute("version", qb::Format("%d.0", kDefaultLenexVersion));
  auto constructor = root_->GetOrCreateChild("CONSTRUCTOR");
  constructor->SetAttribute("name", name);
  constructor->SetAttribute("registration", registration);
  constructor->SetAttribute("version", version);
  auto contact = constructor->GetOrCreateChild("CONTACT");
  for (const auto& c : kMakerContact) contact->SetAttribute(c.key, c.value);
}

std::string TQbLenex::GetVersionText() const { return root_->GetAttribute("version"); }

std::string TQbLenex::DocumentText() {
  TStringTextWriter writer;
  WriteXmlDeclaration(writer, true);
  // Pack changes the tree before writing, which is why DocumentText is not const.
  root_->Pack();
  root_->WriteElement(0, writer, true);
  return writer.TakeText();
}

bool TQbLenex::SaveToFile(const std::string& file, bool packed) {
  return SaveDocumentText(file, DocumentText(), packed);
}

std::string TQbLenex::SaveAsText(bool packed) {
  std::string text = DocumentText();
  if (!packed) return text;
  qb::TTempFile temp(qb::MakeUniqueTempFile("lapscope-", ".lxf"));
  std::string content;
  // If the temporary file cannot be made or the zip cannot be written, content stays empty, and
  // that empty string is the caller's only sign of failure.
  if (!temp.Empty() && WriteZipWithOneEntry(temp.Path(), "LenexData.lef", text, nullptr))
    qb::ReadWholeFile(temp.Path(), content);
  return content;
}

TQbLenexPtr ReadLenexDocument(const std::string& file, const TQbLenexReaderClass* readerClass,
                              const qb::TReadProgress& progress) {
  return std::make_shared<TQbLenex>(file, readerClass, progress);
}

}  // namespace lnx

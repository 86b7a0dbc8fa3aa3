/*
 * Supplies the record cursor for W.A.S. XML. Open reads the file's bytes, either plain or the
 * first XML entry of a ZIP archive by name, and parses them into records. On failure it puts a
 * message into the document; otherwise GetText, GetInt and GetDate read fields of the record at
 * position_. WasConverterClass builds the factory entry for this converter, and OpenWas runs the
 * generic conversion with it.
 */
#include "import/was/vnt_lenex_converter_was_xml.h"

#include <algorithm>

#include "base/qb_strings.h"
#include "base/temp_files.h"
#include "frame/language/language_manager.h"
#include "import/framework/open_converted.h"
#include "import/was/was_fields.h"
#include "lenex/container/zip_archive.h"

namespace was {

std::optional<std::string> ReadWasBytes(const std::string& file) {
  std::string bytes;
  if (!qb::ReadWholeFile(file, bytes)) return std::nullopt;
  // Only a file that begins with the ZIP local-file signature is opened as an archive; every other
  // file is taken as the XML text itself.
  if (!qb::StartsWith(bytes, "PK\x03\x04")) return bytes;
  lnx::TZipArchive zip;
  if (!zip.Open(file)) return std::nullopt;
  const std::int64_t entry = zip.FindFirstFile("*.xml", true);
  if (entry < 0) return std::nullopt;
  return zip.Read(entry);
}

bool TVntLenexConverterWAS_XML::Open(const std::string& file) {
  StartDocument("W.A.S. XML", "", "");
  // Cleared before anything is read, so after a failed Open the cursor is empty and NotAtEnd is
  // false.
  records_.clear();
  position_ = 0;
  const std::string unreadable = frame::Language().GetText('C', 156);
  std::optional<std::string> bytes = ReadWasBytes(file);
  if (!bytes) {
    Document().AddMessage(unreadable, 0, false);
    return false;
  }
  TWasXmlRecords read = ReadWasXmlRecords(*bytes);
  if (!read.ok) {
    Document().AddMessage(unreadable, read.errorLine, false);
    return false;
  }
  // Well-formed XML that holds no record element gets its own message rather than the one for
  // unreadable files.
  if (read.records.empty()) {
    Document().AddMessage(frame::Language().Texts().LookupText("#QB.WasNoRecords"), 0, false);
    return false;
  }
  records_ = std::move(read.records);
  return true;
}

std::string TVntLenexConverterWAS_XML::GetText(std::string_view field) const {
  // Past the last record every field reads empty, so GetInt gives 0 and GetDate gives 0, since
  // empty text is shorter than the ten characters WasDateOfText needs.
  if (!NotAtEnd()) return {};
  auto it = records_[position_].find(field);
  return it == records_[position_].end() ? std::string() : it->second;
}

int TVntLenexConverterWAS_XML::GetInt(std::string_view field) const {
  int value = 0;
  // Text that does not parse, such as an empty field, gives 0, the same as a field that holds "0".
  return qb::TryParseInt(GetText(field), value) ? value : 0;
}

qb::TDateTime TVntLenexConverterWAS_XML::GetDate(std::string_view field) const { return WasDateOfText(GetText(field)); }

legacy::TVntLenexConverterClass WasConverterClass() {
  return {TVntLenexConverterWAS_XML::kClassName, TVntLenexConverterWAS_XML::kFormatName,
          [](legacy::TLenex& document) { return std::make_unique<TVntLenexConverterWAS_XML>(document); }};
}

lnx::TQbLenexPtr OpenWas(const std::string& file, const qb::TReadProgress& progress) {
  // Built once on the first call; its address, passed to OpenConverted, stays valid for the life
  // of the program.
  static const legacy::TVntLenexConverterClass kClass = WasConverterClass();
  return legacy::OpenConverted(file, &kClass, progress);
}

}  // namespace was

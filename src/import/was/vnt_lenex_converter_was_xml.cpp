#include "import/was/vnt_lenex_converter_was_xml.h"

#include <algorithm>

#include "base/qb_strings.h"
#include "base/temp_files.h"
#include "frame/language/language_manager.h"
#include "import/framework/open_converted.h"
#include "import/was/was_fields.h"
#include "lenex/container/zip_archive.h"
#include "lenex/container/zip_entry_names.h"

namespace was {

namespace {

std::optional<std::string> ReadFirstXmlEntry(const std::string& file) {
  lnx::TZipArchive zip;
  if (!zip.Open(file)) return std::nullopt;
  std::int64_t first = -1;
  std::string firstName;
  for (std::int64_t i = 0; i < zip.Count(); ++i) {
    std::string name = zip.Name(i);
    if (zip.IsFolder(i) || !lnx::MatchesFileMask(qb::ExtractFileName(name), "*.xml")) continue;
    if (first < 0 || name < firstName) {
      first = i;
      firstName = std::move(name);
    }
  }
  if (first < 0) return std::nullopt;
  return zip.Read(first);
}

}  // namespace

std::optional<std::string> ReadWasBytes(const std::string& file) {
  std::string bytes;
  if (!qb::ReadWholeFile(file, bytes)) return std::nullopt;
  if (qb::StartsWith(bytes, "PK\x03\x04")) return ReadFirstXmlEntry(file);
  return bytes;
}

bool TVntLenexConverterWAS_XML::Open(const std::string& file) {
  StartDocument("W.A.S. XML", "", "");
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
  if (read.records.empty()) {
    Document().AddMessage(frame::Language().Texts().LookupText("#QB.WasNoRecords"), 0, false);
    return false;
  }
  records_ = std::move(read.records);
  return true;
}

std::string TVntLenexConverterWAS_XML::GetText(std::string_view field) const {
  if (!NotAtEnd()) return {};
  auto it = records_[position_].find(field);
  return it == records_[position_].end() ? std::string() : it->second;
}

int TVntLenexConverterWAS_XML::GetInt(std::string_view field) const {
  int value = 0;
  return qb::TryParseInt(GetText(field), value) ? value : 0;
}

qb::TDateTime TVntLenexConverterWAS_XML::GetDate(std::string_view field) const { return WasDateOfText(GetText(field)); }

legacy::TVntLenexConverterClass WasConverterClass() {
  return {TVntLenexConverterWAS_XML::kClassName, TVntLenexConverterWAS_XML::kFormatName,
          [](legacy::TLenex& document) { return std::make_unique<TVntLenexConverterWAS_XML>(document); }};
}

lnx::TQbLenexPtr OpenWas(const std::string& file, const qb::TReadProgress& progress) {
  static const legacy::TVntLenexConverterClass kClass = WasConverterClass();
  return legacy::OpenConverted(file, &kClass, progress);
}

}  // namespace was

/*
 * Reads the PCE 3 tables of a ZIP archive into lines keyed by lower-case table name; Open fills
 * them from the archive, Put from bytes, and Lines answers lookups.
 */
#include "import/pce3/pce3_tables.h"

#include "base/code_pages.h"
#include "base/qb_strings.h"
#include "frame/language/language_manager.h"
#include "lenex/container/zip_archive.h"

namespace pce3 {

namespace {

// The folder part of an entry name ("" or ending with a separator).
std::string_view FolderOf(std::string_view name) {
  size_t at = name.find_last_of("/\\");
  return at == std::string_view::npos ? std::string_view{} : name.substr(0, at + 1);
}

std::vector<std::string> LinesOf(std::string_view bytes) {
  // Decoded text is split on line feeds and the carriage returns of CRLF ends are removed; a final
  // line break leaves one empty last line, which is dropped.
  std::vector<std::string> lines = qb::Split(qb::Utf8OrWindows1252(bytes), '\n');
  for (std::string& line : lines)
    if (!line.empty() && line.back() == '\r') line.pop_back();
  if (!lines.empty() && lines.back().empty()) lines.pop_back();
  return lines;
}

}  // namespace

bool TPce3Tables::Open(const std::string& archiveFile) {
  // Clearing first keeps no table or error of an earlier Open.
  tables_.clear();
  error_.clear();
  const frame::TQbLanguageTxtFiles& texts = frame::Language().Texts();
  lnx::TZipArchive zip;
  if (!zip.Open(archiveFile)) {
    error_ = texts.FormatText("#QB.Pce3Unreadable", {zip.Error()});
    return false;
  }
  // The folder of the first rcomp.txt entry; it stays empty, the archive's root, when there is
  // none.
  std::string folder;
  for (std::int64_t i = 0; i < zip.Count(); ++i) {
    std::string name = zip.Name(i);
    if (!zip.IsFolder(i) && qb::EqualsNoCaseAscii(qb::ExtractFileName(name), kTableMeet)) {
      folder = FolderOf(name);
      break;
    }
  }
  for (std::int64_t i = 0; i < zip.Count(); ++i) {
    std::string name = zip.Name(i);
    if (zip.IsFolder(i) || FolderOf(name) != folder) continue;
    std::string table = qb::ToLowerAscii(qb::ExtractFileName(name));
    bool known = false;
    for (std::string_view t : kAllTables) known = known || t == table;
    // Unknown files are skipped, and of names differing only in case the first one read is kept.
    if (!known || tables_.count(table)) continue;
    std::optional<std::string> bytes = zip.Read(i);
    // A table that cannot be read ends Open with an error; tables read before it stay in the map.
    if (!bytes) {
      error_ = texts.FormatText("#QB.Pce3TableUnreadable", {name, zip.Error()});
      return false;
    }
    tables_[table] = LinesOf(*bytes);
  }
  return true;
}

void TPce3Tables::Put(std::string_view table, std::string_view bytes) { tables_[std::string(table)] = LinesOf(bytes); }

const std::vector<std::string>& TPce3Tables::Lines(std::string_view table) const {
  static const std::vector<std::string> kNone;
  auto it = tables_.find(table);
  return it == tables_.end() ? kNone : it->second;
}

}  // namespace pce3

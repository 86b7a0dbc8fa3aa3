/*
 * Wraps a libzip archive opened read-only. Open resets the state and records each failure as text
 * in error_, and lookups map entry names to indices. Every checked content read goes through
 * Stream, which tests the declared size and the compression ratio against limits_ before and
 * during decompression. Read gathers an entry into a string, and ExtractTo writes it to a file,
 * removing the file on failure. ReadHead reads a prefix without those checks. Close runs from the
 * destructor and before each Open, so one object can be reopened.
 */
#include "lenex/container/zip_archive.h"

#include <zip.h>

#include <cstdio>
#include <filesystem>

#include "base/qb_strings.h"
#include "lenex/container/zip_entry_names.h"

namespace lnx {

namespace {

// Turns a zip_open error code into libzip's message; the error struct is finalised once the text
// has been copied.
std::string LibzipText(int code) {
  zip_error_t err;
  zip_error_init_with_code(&err, code);
  std::string text = zip_error_strerror(&err);
  zip_error_fini(&err);
  return text;
}

}  // namespace

TZipArchive::~TZipArchive() { Close(); }

void TZipArchive::Close() {
  // zip_discard closes the archive without writing anything back.
  if (archive_) zip_discard(archive_);
  archive_ = nullptr;
}

bool TZipArchive::Fail(std::string message) {
  error_ = std::move(message);
  return false;
}

bool TZipArchive::Open(const std::string& path) {
  Close();
  error_.clear();
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return Fail("Can not open file !");
  // An empty file is refused before libzip sees it, and so is a file whose size cannot be read (ec
  // set).
  if (std::filesystem::file_size(path, ec) == 0 || ec) return Fail("The file is not a readable ZIP archive !");
  int code = 0;
  archive_ = zip_open(path.c_str(), ZIP_RDONLY, &code);
  if (archive_) return true;
  // Open and read failures are reported as a file problem; every other libzip code counts as a
  // damaged archive, with libzip's text appended.
  if (code == ZIP_ER_OPEN || code == ZIP_ER_READ) return Fail("Can not open file !");
  return Fail("The file is not a readable ZIP archive ! (" + LibzipText(code) + ")");
}

std::int64_t TZipArchive::Count() const { return archive_ ? zip_get_num_entries(archive_, 0) : 0; }

std::string TZipArchive::Name(std::int64_t index) const {
  if (!archive_ || index < 0 || index >= Count()) return {};
  // Names are taken raw and decoded by DecodeZipEntryName instead of by libzip.
  const char* raw = zip_get_name(archive_, static_cast<zip_uint64_t>(index), ZIP_FL_ENC_RAW);
  return raw ? DecodeZipEntryName(raw) : std::string();
}

bool TZipArchive::IsFolder(std::int64_t index) const {
  std::string name = Name(index);
  // An entry whose name ends in either slash counts as a folder.
  return !name.empty() && (name.back() == '/' || name.back() == '\\');
}

std::int64_t TZipArchive::DeclaredSize(std::int64_t index) const {
  if (!archive_ || index < 0 || index >= Count()) return -1;
  zip_stat_t st;
  if (zip_stat_index(archive_, static_cast<zip_uint64_t>(index), 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE)) return -1;
  return static_cast<std::int64_t>(st.size);
}

std::int64_t TZipArchive::Find(std::string_view name) const {
  // An exact match returns at once; otherwise the result is the first match that ignores case, or
  // -1.
  std::int64_t count = Count(), caseless = -1;
  for (std::int64_t i = 0; i < count; ++i) {
    std::string entry = Name(i);
    if (entry == name) return i;
    if (caseless < 0 && qb::EqualsNoCaseAscii(entry, name)) caseless = i;
  }
  return caseless;
}

std::int64_t TZipArchive::FindFirstFile(std::string_view mask, bool inNameOrder) const {
  std::int64_t first = -1;
  std::string firstName;
  for (std::int64_t i = 0; i < Count(); ++i) {
    std::string name = Name(i);
    // Only the file-name part of the entry is matched against the mask, so "data/x.xml" matches
    // "*.xml".
    if (IsFolder(i) || !MatchesFileMask(qb::ExtractFileName(name), mask)) continue;
    if (!inNameOrder) return i;
    // In name order the smallest full name by byte comparison wins, so "B.xml" comes before
    // "a.xml".
    if (first < 0 || name < firstName) {
      first = i;
      firstName = std::move(name);
    }
  }
  return first;
}

bool TZipArchive::CheckDeclared(std::int64_t index, std::uint64_t& size) {
  zip_stat_t st;
  if (zip_stat_index(archive_, static_cast<zip_uint64_t>(index), 0, &st) != 0)
    return Fail("The ZIP archive is damaged !");
  std::string name = Name(index);
  // Without a declared size the maximum is assumed, so while streaming only maxEntrySize bounds
  // the entry.
  size = (st.valid & ZIP_STAT_SIZE) ? st.size : limits_.maxEntrySize;
  if (size > limits_.maxEntrySize) return Fail("The archive entry \"" + name + "\" is too large to be extracted !");
  // A compressed size of 0 counts as 1. An entry of 10 000 000 bytes packed into 1 000 has ratio
  // 10 000 and fails when that exceeds maxRatio and its size exceeds ratioCheckFrom.
  if ((st.valid & ZIP_STAT_COMP_SIZE) && size > limits_.ratioCheckFrom &&
      size / std::max<zip_uint64_t>(st.comp_size, 1) > limits_.maxRatio)
    return Fail("The archive entry \"" + name + "\" expands beyond any plausible size and is not extracted !");
  return true;
}

bool TZipArchive::Stream(std::int64_t index, const std::function<bool(const char*, size_t)>& sink) {
  error_.clear();
  if (!archive_ || index < 0 || index >= Count()) return Fail("The archive entry does not exist !");
  std::uint64_t declared = 0;
  if (!CheckDeclared(index, declared)) return false;
  zip_stat_t st;
  zip_stat_index(archive_, static_cast<zip_uint64_t>(index), 0, &st);
  // Without a compressed size the ratio is taken against 1, so the raw total is compared with
  // maxRatio.
  std::uint64_t compressed = (st.valid & ZIP_STAT_COMP_SIZE) ? st.comp_size : 0;
  std::string name = Name(index);

  zip_file_t* file = zip_fopen_index(archive_, static_cast<zip_uint64_t>(index), 0);
  if (!file) return Fail("The archive entry \"" + name + "\" can not be read: " + zip_strerror(archive_));
  std::uint64_t total = 0;
  char buffer[65536];
  bool ok = true;
  while (ok) {
    zip_int64_t n = zip_fread(file, buffer, sizeof buffer);
    if (n < 0) {
      ok = Fail("The archive entry \"" + name + "\" can not be read: " + zip_file_strerror(file));
      break;
    }
    if (n == 0) break;
    total += static_cast<std::uint64_t>(n);
    // The limits are checked again on the bytes actually produced, which may exceed the declared
    // size. The chunk that breaks a limit never reaches the sink.
    if (total > limits_.maxEntrySize || total > declared)
      ok = Fail("The archive entry \"" + name + "\" is larger than its declared size and is not extracted !");
    else if (total > limits_.ratioCheckFrom && total / std::max<std::uint64_t>(compressed, 1) > limits_.maxRatio)
      ok = Fail("The archive entry \"" + name + "\" expands beyond any plausible size and is not extracted !");
    else if (!sink(buffer, static_cast<size_t>(n)))
      ok = Fail("The archive entry \"" + name + "\" can not be written !");
  }
  zip_fclose(file);
  return ok;
}

std::optional<std::string> TZipArchive::Read(std::int64_t index) {
  std::string content;
  if (!Stream(index, [&](const char* data, size_t n) {
        content.append(data, n);
        return true;
      }))
    return std::nullopt;
  return content;
}

std::optional<std::string> TZipArchive::ReadHead(std::int64_t index, size_t maxBytes) {
  error_.clear();
  if (!archive_ || index < 0 || index >= Count()) return std::nullopt;
  zip_file_t* file = zip_fopen_index(archive_, static_cast<zip_uint64_t>(index), 0);
  if (!file) return std::nullopt;
  // No size or ratio check applies here; maxBytes alone bounds the read, and a read error ends it
  // with what has been read so far.
  std::string head(maxBytes, '\0');
  size_t filled = 0;
  while (filled < maxBytes) {
    zip_int64_t n = zip_fread(file, head.data() + filled, maxBytes - filled);
    if (n <= 0) break;
    filled += static_cast<size_t>(n);
  }
  zip_fclose(file);
  head.resize(filled);
  return head;
}

bool TZipArchive::ExtractTo(std::int64_t index, const std::string& targetFile) {
  error_.clear();
  if (!archive_ || index < 0 || index >= Count()) return Fail("The archive entry does not exist !");
  FILE* out = std::fopen(targetFile.c_str(), "wb");
  if (!out) return Fail("The file \"" + targetFile + "\" can not be created !");
  bool ok = Stream(index, [&](const char* data, size_t n) { return std::fwrite(data, 1, n, out) == n; });
  // An fclose failure counts only when streaming succeeded, so the first error message is kept.
  if (std::fclose(out) != 0 && ok) ok = Fail("The file \"" + targetFile + "\" can not be written !");
  if (!ok) {
    std::error_code ec;
    // The partial file is removed on any failure; an error while removing it is ignored.
    std::filesystem::remove(targetFile, ec);
  }
  return ok;
}

}  // namespace lnx

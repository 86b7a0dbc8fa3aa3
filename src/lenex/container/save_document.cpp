/*
 * Saves a document by writing into a unique temporary file in the target's folder and renaming it
 * over the target, so the target changes only on success. Plain LENEX names are streamed straight
 * to disk. Any other name gets the text gathered in memory and packed into a ZIP with one entry
 * named after the file's stem.
 */
#include "lenex/container/save_document.h"

#include <filesystem>
#include <system_error>

#include "base/qb_strings.h"
#include "base/temp_files.h"
#include "lenex/container/container_kinds.h"
#include "lenex/container/zip_writer.h"
#include "lenex/qb_text_writer.h"

namespace lnx {

bool SaveDocument(const std::string& file, bool packed, const std::function<void(ITextWriter&)>& write) {
  const std::string ext = qb::ExtractFileExtLower(file);
  std::string folder = std::filesystem::path(file).parent_path().string();
  // A bare file name has no parent path, so the temporary file goes into the current directory,
  // beside the target, and the rename stays within one folder.
  if (folder.empty()) folder = ".";
  qb::TTempFile temp(qb::MakeUniqueTempFileIn(folder, ".lapscope-save-", ext));
  if (temp.Empty()) return false;
  bool ok;
  if (!packed && IsPlainLenexFile(file)) {
    TFileTextWriter writer(temp.Path());
    write(writer);
    ok = writer.Close();
  } else {
    TStringTextWriter writer;
    write(writer);
    std::string entry = std::filesystem::path(file).stem().string() + ".lef";
    ok = WriteZipWithOneEntry(temp.Path(), entry, writer.Text(), nullptr);
  }
  if (!ok) return false;
  // The unique file is made readable by its owner only; the saved file gets the permissions of
  // the file it replaces, else those of a plain new file.
  namespace fs = std::filesystem;
  std::error_code ec;
  // A status error only sets ec; a target that does not exist selects the default permissions.
  const fs::file_status existing = fs::status(file, ec);
  fs::permissions(temp.Path(),
                  fs::exists(existing)
                      ? existing.permissions()
                      : fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read,
                  ec);
  // A failure to set permissions is ignored; only the rename decides the result.
  std::filesystem::rename(temp.Path(), file, ec);
  if (ec) return false;
  // Released only after the rename, since the file now carries the target's name and temp must no
  // longer own it.
  temp.Release();
  return true;
}

bool SaveDocumentText(const std::string& file, std::string_view text, bool packed) {
  return SaveDocument(file, packed, [text](ITextWriter& writer) { writer.Write(text); });
}

}  // namespace lnx

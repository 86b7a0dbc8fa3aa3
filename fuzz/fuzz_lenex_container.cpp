// Fuzz target: arbitrary bytes down the road every downloaded container takes. The bytes are
// opened as an ".lxf" and a ".zip" as they stand and, scrambled, as an ".snf": recognised through
// the format table (the ".zip" by its listing), the LENEX entry found and extracted within the
// bounds, and read as a document. The ".zip" is also unpacked whole into a scratch folder, out of
// which no entry may climb.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include "base/temp_files.h"
#include "import/registry/open_result_file.h"
#include "lenex/container/crypted_zip_reader.h"
#include "lenex/container/qb_zip_file.h"

namespace {

bool WriteFile(const std::string& path, const std::uint8_t* data, std::size_t size) {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  bool ok = std::fwrite(data, 1, size, f) == size;
  return std::fclose(f) == 0 && ok;
}

void ReadContainer(const std::string& path) {
  // Recognition lists the archive; the LENEX read finds and extracts its entry.
  imp::OpenResultDocument(path);
}

// Unpacks into box/out; nothing may land in box beside out.
void UnpackInto(const std::string& archive, const std::filesystem::path& box) {
  const std::filesystem::path folder = box / "out";
  std::filesystem::create_directories(folder);
  lnx::TQbZipFile zip(archive, folder.string());
  zip.List();
  zip.ExtractAll();
  for (const auto& entry : std::filesystem::directory_iterator(box))
    if (entry.path() != folder) __builtin_trap();
  std::filesystem::remove_all(folder);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // One scratch folder per process, removed when it ends.
  static const struct TScratch {
    std::filesystem::path path =
        std::filesystem::path(qb::TempFolder()) / ("lapscope-fuzz-" + std::to_string(getpid()));
    TScratch() { std::filesystem::create_directories(path); }
    ~TScratch() {
      std::error_code ec;
      std::filesystem::remove_all(path, ec);
    }
  } scratchFolder;
  const std::filesystem::path& scratch = scratchFolder.path;
  const std::string plain = (scratch / "ar.lxf").string();
  const std::string listed = (scratch / "ar.zip").string();
  const std::string scrambled = (scratch / "ar.snf").string();
  if (!WriteFile(plain, data, size) || !WriteFile(listed, data, size) || !WriteFile(scrambled, data, size)) return 0;
  ReadContainer(plain);
  ReadContainer(listed);
  UnpackInto(listed, scratch / "box");
  if (lnx::ScrambleFileInPlace(scrambled, nullptr)) ReadContainer(scrambled);
  return 0;
}

/*
 * Recognition works in two steps. SampleFile reads the sample: the lower-cased extension plus
 * either the first kHeadSize bytes or, for a listed archive, its file entries and the head of its
 * first file entry. RecognizeFormat then matches that sample against the format rows and reads
 * nothing from disk itself.
 */
#include "import/registry/file_recognition.h"

#include <algorithm>
#include <fstream>

#include "base/qb_strings.h"
#include "lenex/container/crypted_zip_reader.h"
#include "lenex/container/zip_archive.h"

namespace imp {

namespace {

// A file shorter than kHeadSize fails the read, and gcount tells how many bytes came in. A
// 100-byte file gives a 100-byte head, and a missing file gives an empty head.
std::string ReadHead(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  std::string head(kHeadSize, '\0');
  in.read(head.data(), static_cast<std::streamsize>(head.size()));
  head.resize(in ? head.size() : static_cast<size_t>(std::max<std::streamsize>(in.gcount(), 0)));
  return head;
}

// If unscrambling yields no zip name, the zip cannot be opened, or it holds only folders, the
// sample keeps ".zip" as its type key and has an empty head.
void SampleArchive(const std::string& file, TFileSample& sample) {
  lnx::TVntCryptedZipFileReader plain(file);
  if (plain.ZipFileName().empty()) return;
  lnx::TZipArchive zip;
  if (!zip.Open(plain.ZipFileName())) return;
  std::int64_t first = -1;
  for (std::int64_t i = 0; i < zip.Count(); ++i) {
    if (zip.IsFolder(i)) continue;
    if (first < 0) first = i;
    sample.entries.push_back(zip.Name(i));
  }
  if (first < 0) return;
  // entries.front() is the entry at index first, because folders were never pushed.
  sample.typeKey = qb::ExtractFileExtLower(qb::ExtractFileName(sample.entries.front()));
  sample.head = zip.ReadHead(first, kHeadSize).value_or(std::string{});
}

}  // namespace

TFileSample SampleFile(const std::string& file) {
  TFileSample sample;
  sample.typeKey = qb::ExtractFileExtLower(file);
  if (sample.typeKey == kListedArchiveExtension)
    SampleArchive(file, sample);
  else
    sample.head = ReadHead(file);
  return sample;
}

// Zip markers are checked in every row before any extension is, so a marker wins over an earlier
// row that takes the extension. A ".xml" file reaches the later ".xml" row only when the LENEX
// head test fails.
const TFileFormat* RecognizeFormat(const TFileSample& sample, const std::vector<TFileFormat>& formats) {
  for (const TFileFormat& format : formats) {
    if (format.zipMarker.empty()) continue;
    for (const std::string& entry : sample.entries)
      if (qb::EqualsNoCaseAscii(qb::ExtractFileName(entry), format.zipMarker)) return &format;
  }
  if (sample.typeKey.empty()) return nullptr;
  for (const TFileFormat& format : formats) {
    bool takes =
        std::find(format.extensions.begin(), format.extensions.end(), sample.typeKey) != format.extensions.end();
    if (takes && (!format.head || format.head(sample.head))) return &format;
  }
  return nullptr;
}

}  // namespace imp

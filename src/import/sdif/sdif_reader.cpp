/*
 * Loads an SDIF file, either plain or the first file entry of a zip, and indexes it. Index reads
 * the A0 header and the meet record, lists each C1 club key with its record number, and takes the
 * meet's course from the first D0 or E0 record that names a known course. ReadText replaces the
 * file and rebuilds the index, so the index follows the last text read.
 */
#include "import/sdif/sdif_reader.h"

#include "base/qb_strings.h"
#include "base/temp_files.h"
#include "lenex/container/zip_archive.h"

namespace sdif {

// Any other letter gives 0, which keeps Index looking at later D0 and E0 records.
int CourseOfLetter(char letter) {
  switch (letter) {
    case 'L':
      return 1;
    case 'S':
      return 2;
    case 'Y':
      return 3;
    default:
      return 0;
  }
}

bool TSDifReader::Read(const std::string& file, qb::TTextEncoding encoding) {
  std::string bytes;
  if (qb::ExtractFileExtLower(file) == ".zip") {
    lnx::TZipArchive archive;
    if (!archive.Open(file)) {
      error_ = archive.Error();
      return false;
    }
    // A zip with no file entry leaves bytes empty. The read still succeeds, with no records and no
    // header.
    const std::int64_t entry = archive.FindFirstFile();
    if (entry >= 0) {
      auto content = archive.Read(entry);
      if (!content) {
        error_ = archive.Error();
        return false;
      }
      bytes = std::move(*content);
    }
  } else if (!qb::ReadWholeFile(file, bytes)) {
    error_ = "Can not open file !";
    return false;
  }
  ReadText(bytes, encoding);
  return true;
}

void TSDifReader::ReadText(std::string_view bytes, qb::TTextEncoding encoding) {
  file_ = TSDifFile(bytes, encoding);
  Index();
}

void TSDifReader::Index() {
  // On an empty file Record(0) is the blank record, so there is no header.
  hasHeader_ = file_.Record(0).Code() == "A0";
  clubIndex_.clear();
  meetCourse_ = 0;
  meetCourseLetter_ = ' ';
  if (!hasHeader_) return;
  header_ = file_.Record(0);
  meet_ = file_.Record(1);
  for (int n = 2; n < file_.Count(); ++n) {
    const TSDifRecord& record = file_.Record(n);
    const std::string_view code = record.Raw(1, 2);
    if (code == "C1")
      clubIndex_.push_back({std::string(record.Raw(14, 4)) + std::string(record.Raw(150, 1)), n});
    else if (meetCourse_ == 0 && (code == "D0" || code == "E0"))
      DetectCourse(record);
  }
}

void TSDifReader::DetectCourse(const TSDifRecord& record) {
  // The courses of the rounds swum come before the seed time's course: a meet in a short course
  // pool often takes its seed times from long course swims.
  std::string letters;
  if (record.Raw(1, 2) == "D0") {
    for (int column : {106, 115, 124, 97}) letters += record.Raw(column, 1);
  } else {
    for (int column : {63, 72, 81, 54}) letters += record.Raw(column, 1);
  }
  const std::string_view trimmed = qb::TrimView(letters);
  // A record whose four course columns are all blank is passed over, and the next D0 or E0 record
  // is tried.
  if (trimmed.empty()) return;
  meetCourseLetter_ = trimmed[0];
  meetCourse_ = CourseOfLetter(meetCourseLetter_);
}

}  // namespace sdif

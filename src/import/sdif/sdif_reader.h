// Reading an SDIF file: the records, the file header ("A0") and meet record ("B1"), the index of
// the teams ("C1") and the course the meet was swum in.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/date_time.h"
#include "base/text_encoding.h"
#include "import/sdif/sdif_file.h"
#include "import/sdif/sdif_record.h"

namespace sdif {

// A team: its code (columns 14-17 and 150) and the number of its C1 record.
struct TSDifClubIndexEntry {
  std::string code;
  int record = 0;
};

class TSDifReader {
 public:
  // Reads the file -- or, for a ".zip", its first file entry. False with Error() set when it
  // cannot be read; a file that is read but is no SDIF file answers true with no header.
  bool Read(const std::string& file, qb::TTextEncoding encoding);
  // The same over bytes in memory.
  void ReadText(std::string_view bytes, qb::TTextEncoding encoding);
  const std::string& Error() const { return error_; }

  const TSDifFile& File() const { return file_; }
  // True when the first record is an "A0" record.
  bool HasHeader() const { return hasHeader_; }
  const TSDifRecord& Header() const { return header_; }
  const TSDifRecord& Meet() const { return meet_; }
  const std::vector<TSDifClubIndexEntry>& ClubIndex() const { return clubIndex_; }
  // 1 LCM, 2 SCM, 3 SCY, 0 unknown; the letter ("L", "S", "Y") of the first D0 or E0 that names
  // one, in the course columns of its rounds, else of its seed time.
  int MeetCourse() const { return meetCourse_; }
  char MeetCourseLetter() const { return meetCourseLetter_; }

  // Header fields.
  std::string SourceVersion() const { return header_.Text(4, 8); }
  // 0 when missing or not a number.
  int FileCode() const { return header_.Integer(12, 2); }
  std::string SoftwareName() const { return header_.Text(44, 20); }
  std::string SoftwareVersion() const { return header_.Text(64, 10); }
  // Meet fields.
  std::string MeetName() const { return meet_.Text(12, 30); }
  std::string MeetCity() const { return meet_.Text(86, 20); }
  std::string MeetCountry() const { return meet_.Text(118, 3); }
  qb::TDateTime MeetStart() const { return meet_.Date(122); }
  qb::TDateTime MeetEnd() const { return meet_.Date(130); }

 private:
  void Index();
  void DetectCourse(const TSDifRecord& record);

  TSDifFile file_;
  std::string error_;
  bool hasHeader_ = false;
  TSDifRecord header_;
  TSDifRecord meet_;
  std::vector<TSDifClubIndexEntry> clubIndex_;
  int meetCourse_ = 0;
  char meetCourseLetter_ = ' ';
};

// The course number of a course letter: "L" 1, "S" 2, "Y" 3, else 0.
int CourseOfLetter(char letter);

}  // namespace sdif

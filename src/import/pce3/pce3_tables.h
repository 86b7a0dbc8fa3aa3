// The tables of a PCE 3 archive: fixed-column text files beside "rcomp.txt" in a ZIP archive,
// read as lines of UTF-8 (8-bit tables are Windows-1252).
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace pce3 {

// Table names.
inline constexpr std::string_view kTableOrigin = "origine.txt";
inline constexpr std::string_view kTableMeet = "rcomp.txt";
inline constexpr std::string_view kTableProgramme = "pcomp.txt";
inline constexpr std::string_view kTableCategories = "categori.txt";
inline constexpr std::string_view kTableEntries = "engag.txt";
inline constexpr std::string_view kTableResults = "prres.txt";
inline constexpr std::string_view kTableClubs = "club.txt";
inline constexpr std::string_view kTableLicences = "licence.txt";
inline constexpr std::string_view kTableRelays = "relais.txt";
inline constexpr std::string_view kAllTables[] = {kTableOrigin,     kTableMeet,     kTableProgramme,
                                                  kTableCategories, kTableEntries,  kTableResults,
                                                  kTableClubs,      kTableLicences, kTableRelays};

class TPce3Tables {
 public:
  // Reads every table that lies in the folder of the archive's "rcomp.txt" (names in any case).
  // False with Error() set when the archive, or one of its tables, cannot be read.
  bool Open(const std::string& archiveFile);
  const std::string& Error() const { return error_; }
  // Sets a table from its bytes (tests, fuzzing).
  void Put(std::string_view table, std::string_view bytes);

  // The lines of a table without their line ends; none for a table the archive lacks.
  const std::vector<std::string>& Lines(std::string_view table) const;

 private:
  std::map<std::string, std::vector<std::string>, std::less<>> tables_;
  std::string error_;
};

}  // namespace pce3

// Telling which format a file is: the lower-cased extension is the type key; a listed archive
// (".zip") is decided by its listing, and rows that share an extension by the first bytes.
#pragma once

#include <string>
#include <vector>

#include "import/registry/file_formats.h"

namespace imp {

// What recognition looks at.
struct TFileSample {
  std::string typeKey;               // the lower-cased extension, or that of the archive's first file entry
  std::vector<std::string> entries;  // the file entries of a listed archive, in stored order
  std::string head;                  // the first bytes of the file, or of that first entry
};

inline constexpr size_t kHeadSize = 4096;

// Looks at the file (and, for a listed archive, into it through the container classes; a
// scrambled one is unscrambled first). A listed archive that cannot be read or holds no file
// keeps its own extension as the type key.
TFileSample SampleFile(const std::string& file);

// The row a sample is: the first row whose zipMarker names an entry, else the first row that
// takes the type key and whose head test (if any) passes; none when no row does.
const TFileFormat* RecognizeFormat(const TFileSample& sample, const std::vector<TFileFormat>& formats = FileFormats());

}  // namespace imp

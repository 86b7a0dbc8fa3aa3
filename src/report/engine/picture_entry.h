// One line of a document's picture list: "x;y;scale;alignment;file" with the position in mm from
// the paper's top-left corner, the scale in percent (100 % = 100 picture dots per inch) and the
// alignment 0 (x is the left edge), 1 (the right edge) or 2 (the centre). Items that are missing
// or not numbers take the defaults 5, 5, 100 and 0.
#pragma once

#include <string>
#include <vector>

namespace report {

struct TPictureEntry {
  int x = 5;
  int y = 5;
  int scale = 100;
  int alignment = 0;
  std::string file;

  static TPictureEntry Parse(const std::string& line);
  std::string Line() const;
  bool HasFile() const { return !file.empty(); }
  // "5,5 mm  100%  Left  logo.png": alignmentNames is the ";"-list of the three names, noFile the
  // text shown for an entry without a file.
  std::string ListText(const std::string& alignmentNames, const std::string& noFile) const;
};

// The lines of entries that name a file.
std::vector<std::string> PicturesWithFile(const std::vector<std::string>& lines);

}  // namespace report

/*
 * Converts picture list lines to and from TPictureEntry and formats an entry for a list view;
 * PicturesWithFile keeps only the lines whose parsed entry names a file.
 */
#include "report/engine/picture_entry.h"

#include "base/qb_strings.h"

namespace report {

TPictureEntry TPictureEntry::Parse(const std::string& line) {
  const std::vector<std::string> items = qb::Split(line, ';');
  TPictureEntry entry;
  int* const numbers[] = {&entry.x, &entry.y, &entry.scale, &entry.alignment};
  // Only the first four items are numbers; a missing or non-numeric one keeps its default, e.g.
  // "10;;abc;1;logo.png" gives x 10, y 5, scale 100, alignment 1.
  for (size_t i = 0; i < std::size(numbers) && i < items.size(); ++i) {
    int value = 0;
    if (qb::TryParseInt(qb::Trim(items[i]), value)) *numbers[i] = value;
  }
  // A file name holding ";" keeps it: everything after the fourth item is the name.
  std::string file;
  for (size_t i = 4; i < items.size(); ++i) file += (i > 4 ? ";" : "") + items[i];
  entry.file = qb::Trim(file);
  return entry;
}

std::string TPictureEntry::Line() const {
  return std::to_string(x) + ";" + std::to_string(y) + ";" + std::to_string(scale) + ";" + std::to_string(alignment) +
         ";" + file;
}

std::string TPictureEntry::ListText(const std::string& alignmentNames, const std::string& noFile) const {
  const std::vector<std::string> names = qb::Split(alignmentNames, ';');
  // An alignment outside the names list shows as an empty name.
  const std::string alignmentName =
      alignment >= 0 && static_cast<size_t>(alignment) < names.size() ? names[static_cast<size_t>(alignment)] : "";
  std::string name = noFile;
  if (HasFile()) {
    // Only the last part of the file's path is shown, after the last '/' or '\'.
    const size_t slash = file.find_last_of("/\\");
    name = slash == std::string::npos ? file : file.substr(slash + 1);
  }
  return std::to_string(x) + "," + std::to_string(y) + " mm  " + std::to_string(scale) + "%  " + alignmentName + "  " +
         name;
}

std::vector<std::string> PicturesWithFile(const std::vector<std::string>& lines) {
  std::vector<std::string> kept;
  for (const std::string& line : lines)
    if (TPictureEntry::Parse(line).HasFile()) kept.push_back(line);
  return kept;
}

}  // namespace report

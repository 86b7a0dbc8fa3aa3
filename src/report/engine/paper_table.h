// The paper sizes the page model knows, with the printers' paper codes. Index 0 ("?") stands
// for any paper not in the table and has the size of A4.
#pragma once

#include <string_view>

namespace report {

struct TPaperEntry {
  int code;  // the printer's paper code (-1: none)
  std::string_view name;
  int height;  // 0.1 mm, portrait
  int width;   // 0.1 mm, portrait
};

constexpr int kPaperCount = 13;
constexpr int kPaperA4 = 2;

// The entry of index (0 for an index outside the table).
const TPaperEntry& PaperEntry(int index);
// The index of the entry with paperCode, searched from the last entry down to index 1; 0 when
// none has that code.
int PaperIndexOfCode(int paperCode);

}  // namespace report

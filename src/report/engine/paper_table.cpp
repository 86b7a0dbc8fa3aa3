/*
 * Looks up paper sizes in a fixed table by index or by printer paper code, with entry 0 as the
 * fallback for both.
 */
#include "report/engine/paper_table.h"

namespace report {

namespace {

constexpr TPaperEntry kPapers[kPaperCount] = {
    {-1, "?", 2970, 2100},        {8, "A3", 4200, 2970},           {9, "A4", 2970, 2100},
    {11, "A5", 2100, 1485},       {12, "B4", 3540, 2500},          {13, "B5", 2570, 1820},
    {1, "US-Letter", 2794, 2159}, {2, "Letter small", 2794, 2159}, {5, "US-Legal", 3556, 2159},
    {7, "US-Exec.", 2667, 1841},  {24, "C Sheet", 5588, 4318},     {25, "D Sheet", 8636, 5588},
    {26, "E Sheet", 11176, 8636},
};

}  // namespace

const TPaperEntry& PaperEntry(int index) { return kPapers[index >= 0 && index < kPaperCount ? index : 0]; }

int PaperIndexOfCode(int paperCode) {
  // Entry 0 is never searched, so a code of -1 reaches index 0 only through the fallback.
  for (int i = kPaperCount - 1; i >= 1; --i) {
    if (kPapers[i].code == paperCode) return i;
  }
  return 0;
}

}  // namespace report

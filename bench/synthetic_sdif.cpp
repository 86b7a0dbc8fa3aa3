/*
 * Builds an SDIF results text out of fixed-width records of 160 columns, each ended by CR LF: a
 * header and a meet record, then team after team until the text reaches the target size, then a
 * closing record. TRecord places each field at its 1-based column, and Time and Number right-align
 * values so that each field fills its columns. One mt19937 seeded by the caller gives all the
 * random picks.
 */
#include "synthetic_sdif.h"

#include <algorithm>
#include <cstdio>
#include <random>
#include <string_view>

namespace lapscope::bench {

namespace {

// A record of 160 blank columns with fields placed at their 1-based columns.
class TRecord {
 public:
  // The record code takes columns 1 and 2; every other column stays a space until a field is
  // placed there.
  explicit TRecord(std::string_view code) : text_(160, ' ') { Put(1, code); }
  TRecord& Put(int column, std::string_view field) {
    // Overwrites exactly as many characters as the field has, so a later Put over the same columns
    // replaces the earlier one; Put(12, "PC") writes string indices 11 and 12.
    text_.replace(static_cast<size_t>(column - 1), field.size(), field);
    return *this;
  }
  void AppendTo(std::string& out) const { out.append(text_).append("\r\n"); }

 private:
  std::string text_;
};

// Right-aligns a time in 8 columns: 2899 gives "   28.99", while 6543 formats as "    1:05.43"
// (minutes, seconds mod 60, hundredths) and is cut to its last 8 characters, " 1:05.43"; both
// formats are at least 8 wide, so the cut never starts before the first character.
std::string Time(int hundredths) {
  char buffer[16];
  if (hundredths >= 6000)
    std::snprintf(buffer, sizeof buffer, "%5d:%02d.%02d", hundredths / 6000, hundredths / 100 % 60, hundredths % 100);
  else
    std::snprintf(buffer, sizeof buffer, "%8.2f", hundredths / 100.0);
  return std::string(buffer).substr(std::string(buffer).size() - 8);
}

// Pads on the left up to width, e.g. Number(7, 3) is "  7"; a longer number is returned whole.
std::string Number(int value, int width) {
  std::string text = std::to_string(value);
  return std::string(width > static_cast<int>(text.size()) ? width - text.size() : 0, ' ') + text;
}

}  // namespace

std::string MakeSyntheticSdif(std::size_t targetBytes, unsigned seed) {
  std::mt19937 random(seed);
  const char* const kLast[] = {"Smith", "M\xFCller", "Garc\xEDa", "Nguyen", "O'Brien", "Kowalski", "Dubois", "Rossi"};
  const char* const kFirst[] = {"Ann", "Jos\xE9", "Bj\xF6rn", "Lea", "Tom", "Zo\xEB", "Max", "Eva"};
  const char* const kStyles[] = {"  501", " 1001", " 1002", " 1003", " 2004", " 2005", " 4001"};
  std::string out;
  out.reserve(targetBytes + 4096);
  TRecord("A0").Put(3, "1").Put(4, "V3").Put(12, "02").Put(44, "Synthetic Meet Maker").Put(64, "1.0").AppendTo(out);
  TRecord("B1")
      .Put(12, "Synthetic Championships")
      .Put(86, "Springfield")
      .Put(118, "USA")
      .Put(122, "07012026")
      .Put(130, "07032026")
      .AppendTo(out);
  // The size is checked only between teams, so the text ends after the first team that reaches
  // targetBytes; each team adds 1 + 30 × 4 × 2 + 2 × (1 + 4 × 2) = 259 records of 162 bytes,
  // 41,958 bytes.
  for (int team = 0; out.size() < targetBytes; ++team) {
    const std::string code = "T" + Number(team, 3);
    TRecord("C1").Put(12, "PC").Put(14, code).Put(18, "Team " + std::to_string(team)).Put(140, "USA").AppendTo(out);
    for (int swimmer = 0; swimmer < 30; ++swimmer) {
      const std::string name = std::string(kLast[random() % 8]) + " " + std::to_string(team) + "-" +
                               std::to_string(swimmer) + ", " + kFirst[random() % 8];
      const std::string sex = swimmer % 2 ? "F" : "M";
      for (int swim = 0; swim < 4; ++swim) {
        const std::string style = kStyles[(swimmer + swim) % 7];
        // The first four of the five style characters are the right-aligned distance: " 1001"
        // gives 100, "  501" gives 50.
        const int distance = std::stoi(style.substr(0, 4));
        // For example 100 × 70 = 7000 hundredths, which Time writes as " 1:10.00".
        const int final = distance * (55 + static_cast<int>(random() % 30));
        const bool prelims = swim % 2 == 0;
        TRecord d0("D0");
        d0.Put(12, name)
            .Put(40, "REG" + std::to_string(swimmer))
            .Put(56, "0315201" + std::to_string(swimmer % 10))
            .Put(66, sex)
            .Put(68, style)
            .Put(73, Number(swim * 2 + (swimmer % 2) + 1, 3))
            .Put(77, "UNOV")
            .Put(81, "07022026")
            .Put(89, Time(final + 100))
            .Put(97, "L")
            .Put(116, Time(final))
            .Put(124, "L")
            .Put(129, " 3 4")
            .Put(136, Number(swimmer % 8 + 1, 3));
        // Every even swim also gets a time of final + 50 at column 98 and its own fields at
        // columns 125 and 133.
        if (prelims) d0.Put(98, Time(final + 50)).Put(106, "L").Put(125, " 2 5").Put(133, Number(swimmer % 8 + 1, 3));
        d0.AppendTo(out);
        // One split per 50 of distance, at most 10: 50 gives 1 and 400 gives 8; split i goes at
        // column 56 + 8i, so even a tenth split would end at column 143, before the field at 144.
        const int splits = std::min(distance / 50, 10);
        TRecord g0("G0");
        g0.Put(16, name).Put(56, "1").Put(57, Number(splits, 2)).Put(59, "  50").Put(63, "C").Put(144, "F");
        // Splits are cumulative and the last one equals the final: final 7000 with 2 splits gives
        // 3500 and 7000.
        for (int i = 1; i <= splits; ++i) g0.Put(56 + 8 * i, Time(final * i / splits));
        g0.AppendTo(out);
      }
    }
    for (int relay = 0; relay < 2; ++relay) {
      const int final = 200 * (55 + static_cast<int>(random() % 20));
      TRecord("E0")
          .Put(12, relay ? "B" : "A")
          .Put(21, "F")
          .Put(22, " 2007")
          .Put(27, " 20")
          .Put(31, "UNOV")
          .Put(35, "  0")
          .Put(38, "07032026")
          .Put(46, Time(final + 200))
          .Put(54, "L")
          .Put(73, Time(final))
          .Put(81, "L")
          .Put(86, " 1 4")
          .Put(93, Number(relay + 1, 3))
          .AppendTo(out);
      for (int leg = 1; leg <= 4; ++leg) {
        // Leg names depend only on team and leg, not on the random stream.
        const std::string name = std::string(kLast[leg % 8]) + " " + std::to_string(team) + "-" +
                                 std::to_string(leg * 2 + 1) + ", " + kFirst[leg % 8];
        TRecord("F0")
            .Put(16, code)
            .Put(22, relay ? "B" : "A")
            .Put(23, name)
            .Put(66, "03152013")
            .Put(76, "F")
            .Put(79, std::to_string(leg))
            .AppendTo(out);
        // Each leg gets one split, the cumulative time after that leg, final × leg / 4.
        TRecord("G0")
            .Put(16, name)
            .Put(56, "1")
            .Put(57, " 1")
            .Put(59, "  50")
            .Put(63, "C")
            .Put(64, Time(final * leg / 4))
            .Put(144, "F")
            .AppendTo(out);
      }
    }
  }
  TRecord("Z0").Put(3, "1").AppendTo(out);
  return out;
}

}  // namespace lapscope::bench

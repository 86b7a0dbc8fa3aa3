// Advance widths of the twelve standard PDF fonts (generated table, pdf_font_metrics.cpp).
#pragma once

#include <cstdint>

namespace pdf {

constexpr int kStandardFontCount = 12;
constexpr int kFirstChar = 32;
constexpr int kLastChar = 255;

struct TStandardFontMetrics {
  const char* baseFont;
  std::uint16_t widths[kLastChar - kFirstChar + 1];  // codes 32..255, 1/1000 em, 0 = none
};

extern const TStandardFontMetrics kStandardFontMetrics[kStandardFontCount];

}  // namespace pdf

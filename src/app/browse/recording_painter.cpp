/*
 * Keeps every painter call as a TPaintItem in items_, in call order, so tests and the headless
 * program can query what was drawn. Texts and lines share that one vector and are told apart by
 * the line flag; Texts, Lines, Find, TextsAt and Dump filter or print it. TextWidth counts code
 * points times a fixed width, so FitText cuts predictably.
 */
#include "app/browse/recording_painter.h"

namespace app {

void TRecordingPainter::DrawText(int x, int y, int width, int flags, const std::string& text) {
  TPaintItem item;
  item.x = x;
  item.y = y;
  item.width = width;
  item.flags = flags;
  item.text = text;
  items_.push_back(std::move(item));
}

void TRecordingPainter::DrawShortenedText(int x, int y, int width, int flags, const std::string& shown,
                                          const std::string& whole) {
  DrawText(x, y, width, flags, shown);
  // DrawText has just pushed this item, so back() is it; whole stays empty on texts that were not
  // cut.
  items_.back().whole = whole;
}

int TRecordingPainter::TextWidth(const std::string& text, int flags) const {
  int points = 0;
  for (unsigned char c : text)
    if ((c & 0xC0) != 0x80) ++points;
  // Bold adds one per code point only when charWidth_ is above 0, keeping 0 measuring every text
  // as 0. Example: charWidth_ 7, bold "abc" measures 3 × 8 = 24.
  return points * (charWidth_ > 0 && (flags & kDrawBold) ? charWidth_ + 1 : charWidth_);
}

void TRecordingPainter::DrawLine(int x1, int y1, int x2, int y2, int penWidth) {
  TPaintItem item;
  item.line = true;
  item.x = x1;
  item.y = y1;
  item.x2 = x2;
  item.y2 = y2;
  item.width = penWidth;
  items_.push_back(std::move(item));
}

std::vector<TPaintItem> TRecordingPainter::Texts() const {
  std::vector<TPaintItem> texts;
  for (const TPaintItem& item : items_)
    if (!item.line) texts.push_back(item);
  return texts;
}

std::vector<TPaintItem> TRecordingPainter::Lines() const {
  std::vector<TPaintItem> lines;
  for (const TPaintItem& item : items_)
    if (item.line) lines.push_back(item);
  return lines;
}

const TPaintItem* TRecordingPainter::Find(const std::string& text) const {
  for (const TPaintItem& item : items_)
    if (!item.line && item.text == text) return &item;
  // The pointer points into items_, so a later draw or Clear can leave it dangling.
  return nullptr;
}

std::vector<std::string> TRecordingPainter::TextsAt(int y) const {
  std::vector<std::string> texts;
  for (const TPaintItem& item : items_)
    if (!item.line && item.y == y) texts.push_back(item.text);
  return texts;
}

std::string TRecordingPainter::Dump() const {
  std::string out;
  for (const TPaintItem& item : items_) {
    if (item.line)
      out += "line " + std::to_string(item.x) + "," + std::to_string(item.y) + " " + std::to_string(item.x2) + "," +
             std::to_string(item.y2) + "\n";
    else
      out += std::to_string(item.y) + " " + std::to_string(item.x) + " " + item.text + "\n";
  }
  return out;
}

}  // namespace app

// A canvas that records what the report engine draws, at 254 dpi (one dot = 0.1 mm) with no
// offsets, and an HTML output that records the engine's calls. Text is 1 dot wide per tenth of
// a point and character, so widths are easy to check.
#pragma once

#include <string>
#include <vector>

#include "report/engine/report_canvas.h"

namespace report_testing {

// Records one TextOut call. sheet is the BeginSheet count at draw time, so text on the first sheet
// carries 1 and text drawn before any sheet carries 0.
struct TDrawnText {
  int sheet;
  int x, y;
  report::TTextAlign align;
  report::TCanvasFont font;
  std::string text;
};
struct TDrawnLine {
  int sheet;
  int x1, y1, x2, y2, pen;
};

class TRecordingCanvas : public report::TReportCanvas {
 public:
  int sheets = 0;
  int endedSheets = 0;
  bool finished = false;
  bool aborted = false;
  // makesCopies is what TakeCopies answers, and copiesTaken keeps the last count it was asked for.
  bool makesCopies = false;
  int copiesTaken = 0;
  std::vector<report::TSheetSize> sheetSizes;
  std::vector<TDrawnText> texts;
  std::vector<TDrawnLine> lines;
  std::vector<std::string> pictures;  // "left,top,right,bottom"

  void BeginSheet(const report::TSheetSize& sheet) override {
    ++sheets;
    sheetSizes.push_back(sheet);
  }
  void EndSheet() override { ++endedSheets; }
  void Finish(bool wasAborted) override {
    finished = true;
    aborted = wasAborted;
  }
  int DpiX() const override { return 254; }
  int DpiY() const override { return 254; }
  // The answer tells the engine whether the printer makes the copies. The report tests expect one
  // body pass when it is true and one pass per copy when it is false.
  bool TakeCopies(int copies) override {
    copiesTaken = copies;
    return makesCopies;
  }
  void TextOut(int x, int y, report::TTextAlign align, const report::TCanvasFont& font,
               const std::string& text) override {
    texts.push_back({sheets, x, y, align, font, text});
  }
  int TextWidth(const report::TCanvasFont& font, const std::string& text) override {
    // The width is bytes times size / 10 in integer arithmetic: 3 bytes at size 136 give 408 / 10
    // = 40 dots. Bytes are counted, not characters, so a two-byte UTF-8 letter is twice as wide.
    return static_cast<int>(text.size()) * font.size / 10;
  }
  void Line(int x1, int y1, int x2, int y2, int pen) override { lines.push_back({sheets, x1, y1, x2, y2, pen}); }
  void DrawPicture(int left, int top, int right, int bottom, const report::TReportPicture&) override {
    // Each picture becomes one "left,top,right,bottom" string, so a test can compare the whole
    // list at once.
    pictures.push_back(std::to_string(left) + "," + std::to_string(top) + "," + std::to_string(right) + "," +
                       std::to_string(bottom));
  }

  // The texts equal to text, in drawing order.
  std::vector<TDrawnText> Find(const std::string& text) const {
    std::vector<TDrawnText> found;
    for (const TDrawnText& t : texts)
      if (t.text == text) found.push_back(t);
    return found;
  }
};

// What a TRecordingHtml saw; it outlives the output, which the engine frees after the run.
struct THtmlLog {
  std::vector<std::string> calls;
  std::string title;
  std::string savedTo;
};

class TRecordingHtml : public report::TReportHtmlOutput {
 public:
  explicit TRecordingHtml(THtmlLog& log) : log_(log) {}

  void SetLayout(const std::string& layout) override { log_.calls.push_back("layout " + layout); }
  // A cell logs as "cell <column> <text> <flags>", so an empty text shows as two spaces in a row,
  // as in "cell 0  0".
  void AddCell(int column, const std::string& text, int flags) override {
    log_.calls.push_back("cell " + std::to_string(column) + " " + text + " " + std::to_string(flags));
  }
  void LineBreak() override { log_.calls.push_back("br"); }
  void FlushRow() override { log_.calls.push_back("row"); }
  void CloseTable() override { log_.calls.push_back("close"); }
  void AddRule() override { log_.calls.push_back("rule"); }
  void AddRawLine(const std::string& text) override { log_.calls.push_back("raw " + text); }
  void SetTextSize(int size) override { log_.calls.push_back("size " + std::to_string(size)); }
  // rfind(prefix, 0) == 0 is a prefix test. Only cells, raw lines and rules count as output;
  // layouts, sizes, breaks and row ends on their own leave HasOutput false.
  bool HasOutput() const override {
    for (const std::string& call : log_.calls)
      if (call.rfind("cell", 0) == 0 || call.rfind("raw", 0) == 0 || call == "rule") return true;
    return false;
  }
  const std::string& Title() const override { return log_.title; }
  void SetTitle(const std::string& title) override { log_.title = title; }
  bool SaveToFile(const std::string& fileName) override {
    log_.savedTo = fileName;
    return true;
  }

 private:
  THtmlLog& log_;
};

class TTestStatus : public report::TReportStatus {
 public:
  // The three status lines start empty, and SetLine drops any index outside 0 to 2.
  std::vector<std::string> lines = std::vector<std::string>(3);
  bool aborted = false;
  int abortQuestions = 0;
  void SetLine(int index, const std::string& text) override {
    if (index >= 0 && index < 3) lines[static_cast<size_t>(index)] = text;
  }
  // Each question is counted, and the answer is the flag that a test sets directly or through
  // SetAborted.
  bool Aborted() override {
    ++abortQuestions;
    return aborted;
  }
  void SetAborted() override { aborted = true; }
};

}  // namespace report_testing

// The surfaces the report engine writes to. The engine (TVntReport) never draws on a device
// itself: it maps its report units to device dots and calls a TReportCanvas (printer, preview
// pages, PDF pages, a recorder in tests), or, for the HTML target, a TReportHtmlOutput.
//
// Units and calls
// - Report writers speak in report units: page geometry in 0.1 mm from the paper's top-left
//   corner, x inside a text column in thousandths of the column width, y in tenths of a line,
//   font sizes in tenths of a point. The engine converts all of these to device dots before it
//   calls the canvas: dots = round(v_0.1mm * dpi / 254) - the canvas's physical offset.
// - A canvas therefore sees only dots, with (0, 0) at the top-left of its printable area, y
//   growing downwards. A PDF canvas answers 72 dpi and offsets 0, so its dots are points.
// - Per sheet the engine calls BeginSheet (the first call starts the job or document), then reads
//   DpiX/DpiY (the engine uses at least 10) and OffsetX/OffsetY, then draws; EndSheet closes the
//   sheet. Finish ends the whole run once: aborted = the user cancelled (a print job is
//   aborted, a PDF is discarded), else the job is ended or the document written.
// - TextOut: (x, y) is the top of the text line; with TTextAlign::Right x is where the text
//   ends, with Centre its middle. The font carries the style: bold and italic select the face,
//   underline asks the canvas to underline the text itself, angle turns the text (tenths of a
//   degree, counter-clockwise, the engine uses 0 and 900). Fonts are passed on every call; a
//   canvas caches what it needs.
// - TextWidth answers the advance width of the text in dots in that font (unrotated).
// - Line: from (x1, y1) to (x2, y2) with a pen of penWidth dots (at least 1 is drawn).
// - DrawPicture: the picture scaled into the rectangle [left, right) x [top, bottom) in dots.
//
// The HTML target does not draw: cells, line breaks, rules, raw lines and text sizes go to a
// TReportHtmlOutput (see there for the mapping of the engine's calls).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace report {

// Flags of a printed cell or text (one byte; they combine).
enum TCellFlags : int {
  kCellLeft = 1,
  kCellRight = 2,   // x is the right end
  kCellCentre = 4,  // x is the centre
  kCellBold = 8,
  kCellItalic = 16,
  kCellUnderline = 32,
  kCellTurned = 64  // turned by 90 degrees
};

enum class TTextAlign { Left, Right, Centre };

struct TCanvasFont {
  std::string name;  // family name, e.g. "Arial", "Courier New"
  int size = 100;    // tenths of a point
  bool bold = false;
  bool italic = false;
  bool underline = false;
  int angle = 0;             // tenths of a degree, counter-clockwise
  std::uint32_t colour = 0;  // 0xRRGGBB

  bool operator==(const TCanvasFont&) const = default;
};

// A decoded picture of the picture list or of ImageAt. report/engine/report_picture.h reads one
// from a file (BMP, GIF, PNG, JPEG) with stb_image (linked from the system's libstb, so nobody
// defines STB_IMAGE_IMPLEMENTATION).
struct TReportPicture {
  int width = 0;                   // pixels
  int height = 0;                  // pixels
  std::vector<std::uint8_t> rgb;   // width * height * 3 bytes, rows top to bottom
  std::vector<std::uint8_t> jpeg;  // the file's own bytes when it is a JPEG file, else empty
  std::string fileName;            // where it was read from (may be empty)

  bool IsValid() const {
    return width > 0 && height > 0 && rgb.size() == static_cast<size_t>(width) * static_cast<size_t>(height) * 3;
  }
};

// One sheet as the engine asks for it: the paper in 0.1 mm, already following the orientation.
struct TSheetSize {
  int width = 2100;   // 0.1 mm
  int height = 2970;  // 0.1 mm
  bool landscape = false;
};

class TReportCanvas {
 public:
  virtual ~TReportCanvas() = default;

  // Starts a sheet; the first call of a run starts the job or document.
  virtual void BeginSheet(const TSheetSize& sheet) = 0;
  virtual void EndSheet() = 0;
  // Ends the run once (see the comment at the top).
  virtual void Finish(bool aborted) = 0;
  // True when the output could not be made (a job that failed, a file that could not be written).
  virtual bool Failed() const { return false; }

  // Device resolution in dots per inch and the physical offset of the printable area in dots.
  virtual int DpiX() const = 0;
  virtual int DpiY() const = 0;
  virtual int OffsetX() const { return 0; }
  virtual int OffsetY() const { return 0; }

  // A printer that makes copies itself takes them here and answers true; the engine then runs
  // the body once. Others answer false and the engine runs the body once per copy.
  virtual bool TakeCopies(int copies) { return false; }

  virtual void TextOut(int x, int y, TTextAlign align, const TCanvasFont& font, const std::string& text) = 0;
  virtual int TextWidth(const TCanvasFont& font, const std::string& text) = 0;
  virtual void Line(int x1, int y1, int x2, int y2, int penWidth) = 0;
  virtual void DrawPicture(int left, int top, int right, int bottom, const TReportPicture& picture) = 0;
};

// The HTML side of a report run. The engine maps: SetColumns -> SetLayout, PrintCell -> AddCell,
// each full line (10 tenths) of Advance -> LineBreak, Rule -> AddRule, HtmlRaw -> AddRawLine,
// HtmlBreak -> LineBreak, HtmlEndRow -> FlushRow, SetFontPercent(p) -> SetTextSize(p / 10).
// At the end of the run the engine writes the footer lines as a last table, sets the title when
// the output has none, and calls SaveToFile.
class TReportHtmlOutput {
 public:
  virtual ~TReportHtmlOutput() = default;

  virtual void SetLayout(const std::string& layout) = 0;
  // column -1: the cell after the last one written. flags: TCellFlags.
  virtual void AddCell(int column, const std::string& text, int flags) = 0;
  virtual void LineBreak() = 0;
  virtual void FlushRow() = 0;
  virtual void CloseTable() = 0;
  virtual void AddRule() = 0;
  virtual void AddRawLine(const std::string& text) = 0;
  virtual void SetTextSize(int size) = 0;

  // True when anything has been written (a line, a table or a row in progress).
  virtual bool HasOutput() const = 0;
  virtual const std::string& Title() const = 0;
  virtual void SetTitle(const std::string& title) = 0;
  // Writes the file; false when it could not be written.
  virtual bool SaveToFile(const std::string& fileName) = 0;
};

// What the engine's SaveHtml asks of a new HTML output.
struct THtmlOutputSettings {
  int tableWidth = -1;  // pixels, -1 = widths in percent
  std::string templateFile;
  int baseFontSize = 10;
  std::string fontName = "Arial";
};
using THtmlOutputFactory = std::function<std::unique_ptr<TReportHtmlOutput>(const THtmlOutputSettings&)>;

// What the engine's SavePdf asks of a new PDF canvas: it writes to fileName on Finish(false).
struct TPdfCanvasSettings {
  std::string fileName;
  std::string creator;  // "Vantor " + product name + " " + version
  std::string author;   // the maker text of the application
};
using TPdfCanvasFactory = std::function<std::unique_ptr<TReportCanvas>(const TPdfCanvasSettings&)>;

// The status window of a run: up to three information lines and the abort flag. Aborted() is
// where a window processes its pending events (the engine asks before each copy and at the end).
class TReportStatus {
 public:
  virtual ~TReportStatus() = default;
  virtual void SetLine(int index, const std::string& text) = 0;
  virtual bool Aborted() = 0;
  virtual void SetAborted() = 0;
};

// The status of a run that no window shows: its lines go nowhere, and only SetAborted stops it.
class TSilentReportStatus : public TReportStatus {
 public:
  void SetLine(int, const std::string&) override {}
  bool Aborted() override { return aborted_; }
  void SetAborted() override { aborted_ = true; }

 private:
  bool aborted_ = false;
};

}  // namespace report

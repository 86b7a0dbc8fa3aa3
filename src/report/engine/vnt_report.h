// TVntReport: the report engine. Report writers set a column layout, print rows of cells, advance
// lines, draw rules and ask for page breaks in report units (see report_canvas.h); the engine
// sizes the fonts, breaks pages and text columns, prints header and footer lines and pictures,
// and sends everything to a canvas (printer, preview, PDF) or to an HTML output.
//
// A run (Print, Preview, SavePdf, SaveHtml) calls OnInitReport once and then, per copy,
// OnOneExemplar (the writer's body), or OnAllExemplare instead when that is set.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/date_time.h"
#include "report/engine/report_canvas.h"
#include "report/engine/vnt_document.h"

namespace frame {
class TVntIniFile;
}

namespace report {

enum class TReportTarget { None, Print, Preview, Html, TestPage, Pdf };

enum TReportOption : unsigned { pdCanPreview = 1, pdCanHTML = 2, pdCanTestPage = 4 };

enum TFontPitch : int { kPitchFixed = 0, kPitchVariable = 1 };

class TVntReport {
 public:
  using TEvent = std::function<void(TVntReport&)>;
  using TClock = std::function<qb::TDateTime()>;

  TVntReport();
  ~TVntReport();
  TVntReport(const TVntReport&) = delete;
  TVntReport& operator=(const TVntReport&) = delete;

  // --- properties
  int IniVarID = 0;
  std::string IniVarSection;
  TVntDocument& Document() { return document_; }
  const TVntDocument& Document() const { return document_; }
  unsigned Options() const { return options_; }
  // pdCanTestPage removes pdCanHTML.
  void SetOptions(unsigned options);

  TEvent OnInitReport, OnOneExemplar, OnAllExemplare, OnStartPage, OnPageHead, OnEndPage;

  // The clock of the run's start time and of "@DATE@" (default: the system clock).
  void SetClock(TClock clock) { clock_ = std::move(clock); }
  // The settings file Print saves the document to (default: the program's settings file).
  void SetSettingsFile(frame::TVntIniFile* ini) { ini_ = ini; }
  void SetHtmlOutputFactory(THtmlOutputFactory factory) { htmlFactory_ = std::move(factory); }
  void SetPdfCanvasFactory(TPdfCanvasFactory factory) { pdfFactory_ = std::move(factory); }
  // The factories every engine made afterwards starts with; a program sets them once at start-up.
  static void SetDefaultFactories(TPdfCanvasFactory pdf, THtmlOutputFactory html);
  // Creator and author texts of PDF files.
  void SetPdfTexts(std::string creator, std::string author);

  int Copies() const { return copies_; }
  void SetCopies(int copies) { copies_ = copies < 1 ? 1 : copies; }

  // --- runs; each answers false when the user aborted or the output could not be made
  bool Print(TReportCanvas& printer, TReportStatus& status, bool testPage = false);
  bool Preview(TReportCanvas& preview, TReportStatus& status);
  bool SaveHtml(const std::string& fileName, TReportStatus& status);
  bool SavePdf(const std::string& fileName, TReportStatus& status);

  // --- run state
  TReportTarget Target() const { return target_; }
  bool IsHtml() const { return target_ == TReportTarget::Html; }
  int PageNumber() const { return pageNumber_; }
  void SetPageNumber(int page) { pageNumber_ = page; }
  int CurrentCopy() const { return copy_; }
  int TextColumn() const { return textColumn_; }
  bool SheetOpen() const { return sheetOpen_; }
  int CursorX() const { return x_; }  // thousandths of the text column
  int CursorY() const { return y_; }  // tenths of a line
  void SetCursor(int x, int y) {
    x_ = x;
    y_ = y;
  }
  int HeaderHeight() const { return headerHeight_; }
  const std::string& StartTimeText() const { return startTime_; }
  // When the current run started (its clock's answer).
  qb::TDateTime RunTime() const { return runTime_; }

  // --- what report writers call
  void SetColumns(const std::string& spec);
  std::string GetColumns() const { return document_.Layout.Text(); }
  void PrintLine(const std::vector<std::string>& cells, int flags);
  // column -1: the layout column under the cursor. The column's alignment bit joins flags.
  void PrintCell(int column, const std::string& text, int flags);
  // The text as PrintCell would fit it into the column: cut at a character and ended by "…" when
  // it would run past the column (less a blank's width) into the next one. HTML tables wrap their
  // cells themselves: the text comes back as it is there, and without a canvas.
  std::string FitToColumn(int column, const std::string& text, int flags);
  // PrintCell of the text as FitToColumn fits it.
  void PrintFittedCell(int column, const std::string& text, int flags) {
    PrintCell(column, FitToColumn(column, text, flags), flags);
  }
  void Advance(int tenths);
  // width > 0: a pen scaled with the line height; width < 0: -width dots; -1 a double rule.
  void Rule(int width);
  void RuleBetween(int before, int after);
  // True when it broke the page (never for HTML).
  bool NeedSpace(int tenths);
  void NewPage();
  void BeginPage(int number);
  void OpenSheet();
  bool EndPage(bool force);

  void SetFontPercent(int percent);
  int GetFontPercent() const;
  void SetFontSize(int tenthsOfPoint);
  int FontSize() const { return fontSize_; }
  void SetFontPitch(int pitch);
  int FontPitch() const { return pitch_; }
  // Overrides the document's fonts; empty: back to them.
  void SetFontName(const std::string& name) { fontName_ = name; }
  void SetFontColour(std::uint32_t colour) { colour_ = colour; }

  // Positions in 0.1 mm from the paper's top-left corner.
  void TextAt(int x, int y, int flags, const std::string& text);
  void LineAt(int x1, int y1, int width, int y2, int x2);
  // alignment 0: x is the left edge, 1: the right edge, 2: the centre; scale in percent, where
  // 100 % gives 100 picture dots per inch.
  void ImageAt(int x, int y, const TReportPicture& picture, int alignment, int scale);
  // Width of text in the current font in 0.1 mm (0 without a canvas).
  int TextWidthMm(const std::string& text);

  // HTML only; no effect on the other targets.
  void HtmlRaw(const std::string& text);
  void HtmlBreak();
  void HtmlEndRow();

  // "@PAGE@", "@DATE@" and "@TIME@" replaced.
  std::string ReplacePlaceholders(const std::string& line) const;

 private:
  bool Run(TReportStatus& status);
  void ResetCursor();
  void EnsureSheet();
  TCanvasFont CurrentFont(int flags) const;
  // Text at (x thousandths, y tenths of a line) of a text column; answers its width in dots.
  int DrawColumnText(int textColumn, int x, int y, int flags, const std::string& text);
  int DrawDeviceText(int xDots, int yDots, int flags, const std::string& text);
  void DrawRuleAtCursor(int width);
  void DrawFooters();
  void DrawPictureList();
  void ShowPageStatus();
  int PenDots(int width) const;
  int ColumnXToMm(int textColumn, int x) const;
  int RowYToMm(int y) const;
  int MmToDotsX(int mm) const;
  int MmToDotsY(int mm) const;
  std::string PageText() const;

  TVntDocument document_;
  unsigned options_ = pdCanPreview | pdCanHTML;
  TClock clock_;
  frame::TVntIniFile* ini_ = nullptr;
  THtmlOutputFactory htmlFactory_;
  TPdfCanvasFactory pdfFactory_;
  std::string pdfCreator_, pdfAuthor_;

  // run state
  TReportTarget target_ = TReportTarget::None;
  TReportCanvas* canvas_ = nullptr;
  std::unique_ptr<TReportHtmlOutput> html_;
  TReportStatus* status_ = nullptr;
  int copies_ = 1;
  bool deviceCopies_ = false;  // the printer makes the copies itself
  bool testPageDone_ = false;  // a test page's sheet is done: no further sheet opens
  int copy_ = 0;
  int pageNumber_ = 0;
  int textColumn_ = 0;
  bool sheetOpen_ = false;
  int x_ = 0, y_ = -1;
  int headerHeight_ = 0;
  int dpiX_ = 254, dpiY_ = 254, offsetX_ = 0, offsetY_ = 0;
  int pitch_ = kPitchVariable;
  std::string fontName_;
  int fontSize_ = 100;
  std::uint32_t colour_ = 0;
  qb::TDateTime runTime_ = 0;
  std::string startTime_;
};

}  // namespace report

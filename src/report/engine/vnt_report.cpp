// TVntReport: runs, pages, sheets and text columns.
#include "report/engine/vnt_report.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "base/qb_strings.h"
#include "frame/language/language_manager.h"
#include "frame/settings/settings_store.h"
#include "report/engine/picture_entry.h"
#include "report/engine/report_picture.h"
#include "swim/qbsw_date_text.h"

namespace report {

namespace {

std::string ProgramText(int number) { return frame::Language().GetText('G', number); }

// Clears the run state when a run ends, whichever way.
struct TRunGuard {
  // The destructor runs the handler on every exit from Run, including the early return after
  // OnAllExemplare.
  std::function<void()> onExit;
  ~TRunGuard() { onExit(); }
};

// Function-local statics shared by all reports; SetDefaultFactories assigns into these same
// objects.
TPdfCanvasFactory& DefaultPdfFactory() {
  static TPdfCanvasFactory factory;
  return factory;
}

THtmlOutputFactory& DefaultHtmlFactory() {
  static THtmlOutputFactory factory;
  return factory;
}

}  // namespace

// The PDF creator and author texts start with fixed values, which SetPdfTexts replaces.
TVntReport::TVntReport()
    : htmlFactory_(DefaultHtmlFactory()),
      pdfFactory_(DefaultPdfFactory()),
      pdfCreator_(std::string("Vantor Lapscope ") + LAPSCOPE_VERSION),
      pdfAuthor_("Tarnwell") {}

void TVntReport::SetDefaultFactories(TPdfCanvasFactory pdf, THtmlOutputFactory html) {
  DefaultPdfFactory() = std::move(pdf);
  DefaultHtmlFactory() = std::move(html);
}

TVntReport::~TVntReport() = default;

void TVntReport::SetOptions(unsigned options) {
  // A report that can print a test page cannot also save HTML.
  if (options & pdCanTestPage) options &= ~static_cast<unsigned>(pdCanHTML);
  options_ = options;
}

void TVntReport::SetPdfTexts(std::string creator, std::string author) {
  pdfCreator_ = std::move(creator);
  pdfAuthor_ = std::move(author);
}

// --- runs

bool TVntReport::Print(TReportCanvas& printer, TReportStatus& status, bool testPage) {
  status.SetLine(0, ProgramText(97));
  target_ = testPage ? TReportTarget::TestPage : TReportTarget::Print;
  // Only Print writes the document settings, to ini_ when set and otherwise to the program
  // settings file, before the run starts.
  document_.SaveSettings(ini_ != nullptr ? *ini_ : frame::ProgramIni());
  canvas_ = &printer;
  // A test page asks for one copy. deviceCopies_ holds what TakeCopies returns, and Run makes a
  // single pass when it is nonzero.
  deviceCopies_ = printer.TakeCopies(testPage ? 1 : copies_);
  const bool ran = Run(status);
  // EndPage marks the status aborted after the test sheet to stop the run, so for a test page that
  // flag is not a failure.
  const bool aborted = !testPage && status.Aborted();
  // Finish always runs, and is told to discard when the run failed or was aborted.
  printer.Finish(aborted || !ran);
  return ran && !aborted && !printer.Failed();
}

bool TVntReport::Preview(TReportCanvas& preview, TReportStatus& status) {
  status.SetLine(0, ProgramText(97));
  target_ = TReportTarget::Preview;
  canvas_ = &preview;
  const bool ran = Run(status);
  const bool aborted = status.Aborted();
  preview.Finish(aborted || !ran);
  return ran && !aborted && !preview.Failed();
}

bool TVntReport::SaveHtml(const std::string& fileName, TReportStatus& status) {
  status.SetLine(0, frame::Language().FormatText('G', 96, {fileName}));
  if (!htmlFactory_) return false;
  THtmlOutputSettings settings;
  // The stored HTML width is used only when orientation may change; otherwise the table takes the
  // full width (-1).
  settings.tableWidth = document_.Has(doChgOrientation) ? document_.HTMLWidth : -1;
  settings.templateFile = document_.HtmlTemplate;
  settings.baseFontSize = 10;
  settings.fontName = document_.PropFontName;
  html_ = htmlFactory_(settings);
  if (!html_) return false;
  target_ = TReportTarget::Html;
  // The run guard leaves target_ at Html after Run, so the footer rows below still go to html_.
  if (!Run(status) || status.Aborted()) {
    html_.reset();
    target_ = TReportTarget::None;
    return false;
  }

  bool saved = false;
  try {
    // Footers are appended once after the body, as three columns of 333, 334 and 333 thousandths.
    // Line i takes item i of each list, or an empty cell when that list is shorter.
    const int footerLines = document_.FooterLineCount();
    if (footerLines > 0) {
      if (html_->HasOutput()) html_->AddRule();
      html_->SetLayout("L333;C334;R333");
      const std::vector<std::string>* lists[] = {&document_.FooterLeft, &document_.FooterCentre,
                                                 &document_.FooterRight};
      for (int line = 0; line < footerLines; ++line) {
        for (int c = 0; c < 3; ++c) {
          const std::vector<std::string>& list = *lists[c];
          const size_t i = static_cast<size_t>(line);
          html_->AddCell(c, i < list.size() ? ReplacePlaceholders(list[i]) : std::string(), 0);
        }
        html_->FlushRow();
      }
    }
    // Only when the run set no title, the first Title line is used, then the first left header
    // line.
    if (html_->Title().empty()) {
      if (!document_.Title.empty()) {
        html_->SetTitle(document_.Title.front());
      } else if (!document_.HeaderLeft.empty()) {
        html_->SetTitle(document_.HeaderLeft.front());
      }
    }
    saved = html_->SaveToFile(fileName);
  } catch (const std::exception&) {
    saved = false;
  }
  html_.reset();
  target_ = TReportTarget::None;
  return saved;
}

bool TVntReport::SavePdf(const std::string& fileName, TReportStatus& status) {
  status.SetLine(0, ProgramText(158) + ": " + fileName);
  if (!pdfFactory_) return false;
  // The canvas lives only for this call, and the run guard clears canvas_ before pdf is destroyed.
  std::unique_ptr<TReportCanvas> pdf = pdfFactory_({fileName, pdfCreator_, pdfAuthor_});
  if (!pdf) return false;
  target_ = TReportTarget::Pdf;
  canvas_ = pdf.get();
  const bool ran = Run(status);
  const bool aborted = status.Aborted();
  bool written = false;
  // An exception from Finish counts as not written.
  try {
    pdf->Finish(aborted || !ran);
    written = ran && !aborted && !pdf->Failed();
  } catch (const std::exception&) {
    written = false;
  }
  return written;
}

bool TVntReport::Run(TReportStatus& status) {
  status_ = &status;
  // Reset on every exit, but an HTML target is kept for SaveHtml, which clears it itself.
  TRunGuard guard{[this] {
    status_ = nullptr;
    canvas_ = nullptr;
    sheetOpen_ = false;
    if (target_ != TReportTarget::Html) target_ = TReportTarget::None;
  }};
  // clock_, when set, replaces the system time. The run's date and start time are fixed here for
  // @DATE@ and @TIME@.
  runTime_ = clock_ ? clock_() : qb::Now();
  const qb::TimeParts time = qb::DecodeTime(runTime_);
  startTime_ = qb::Format("%02d:%02d", time.hour, time.minute);
  testPageDone_ = false;

  try {
    frame::TPrintLanguageScope printLanguage(frame::Language());
    document_.HeaderLeft.clear();
    // Each run starts with no left header and a right header of the page label followed by @PAGE@;
    // OnInitReport may change them.
    document_.HeaderRight = {ProgramText(55) + "@PAGE@"};
    SetColumns("");
    sheetOpen_ = false;
    textColumn_ = 0;
    pageNumber_ = 1;
    pitch_ = kPitchVariable;
    fontName_.clear();
    fontSize_ = document_.BaseFontSize();
    if (OnInitReport) OnInitReport(*this);

    // OnAllExemplare, when set, replaces the copy loop: it is called once, and then the last sheet
    // is forced closed.
    if (OnAllExemplare) {
      OnAllExemplare(*this);
      EndPage(true);
      return true;
    }
    ResetCursor();
    // Example: 3 copies printed without device copies run OnOneExemplar three times, with copy_ 0,
    // 1 and 2. Preview, HTML, PDF or device copies run once with copy_ = 2, so copy_ + 1 equals
    // copies_. An abort stops the loop early.
    const bool singlePass = target_ == TReportTarget::Preview || target_ == TReportTarget::Html ||
                            target_ == TReportTarget::Pdf || deviceCopies_;
    for (copy_ = singlePass ? copies_ - 1 : 0; copy_ < copies_ && !status.Aborted(); ++copy_) {
      if (OnOneExemplar) OnOneExemplar(*this);
      // Each copy ends with its last sheet closed, so the next copy starts on a new sheet.
      EndPage(true);
    }
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

void TVntReport::ResetCursor() {
  x_ = 0;
  // y_ = -1 is the same cursor state that EndPage leaves, before any page has begun.
  y_ = -1;
  textColumn_ = 0;
}

// --- pages

void TVntReport::BeginPage(int number) {
  pageNumber_ = number;
  // HTML has no sheets, headers or page head; only the font percent is reset.
  if (IsHtml()) {
    SetFontPercent(100);
    return;
  }
  if (canvas_ == nullptr) return;
  OpenSheet();
  // No sheet opens once a test page is done, so nothing is drawn.
  if (!sheetOpen_) return;
  if (textColumn_ == 0 || document_.HeadOnColumn) {
    const int percent = GetFontPercent();
    // The header line spacing is in tenths of a line: 10 at 100 %, 8 at 80 %.
    const int step = percent / 10;
    const std::vector<std::string>& left = document_.HeaderLeft;
    const std::vector<std::string>& right = document_.HeaderRight;
    for (size_t i = 0; i < left.size(); ++i) {
      DrawColumnText(textColumn_, 0, static_cast<int>(i) * step, kCellLeft, ReplacePlaceholders(left[i]));
    }
    // Right header lines go to the last text column of the sheet, or to the current one when each
    // column has its own header.
    const int rightColumn = document_.HeadOnColumn ? textColumn_ : document_.Columns - 1;
    for (size_t i = 0; i < right.size(); ++i) {
      DrawColumnText(rightColumn, 1000, static_cast<int>(i) * step, kCellRight, ReplacePlaceholders(right[i]));
    }
    const int lines = static_cast<int>(std::max(left.size(), right.size()));
    // Header height is in tenths of a line: 2 lines at 100 % give 10*2 + 15 = 35. On later columns
    // without HeadOnColumn the last value is reused.
    headerHeight_ = lines == 0 ? 0 : static_cast<int>(std::lround((lines * 10 + 15) * percent / 100.0));
  }
  x_ = 0;
  y_ = headerHeight_;
  if (OnPageHead) {
    const std::string layout = GetColumns();
    const int percent = GetFontPercent();
    // The layout and font percent are saved around OnPageHead, so its changes do not carry into
    // the page body.
    OnPageHead(*this);
    SetColumns(layout);
    SetFontPercent(percent);
  }
}

void TVntReport::OpenSheet() {
  if (IsHtml() || canvas_ == nullptr) return;
  ShowPageStatus();
  if (!sheetOpen_) {
    // After the test page no further sheet opens, and sheetOpen_ stays false.
    if (testPageDone_) return;
    canvas_->BeginSheet({document_.PageWidth(), document_.PageHeight(), document_.Orientation == 1});
    sheetOpen_ = true;
    // Resolutions below 10 are raised to 10.
    dpiX_ = std::max(10, canvas_->DpiX());
    dpiY_ = std::max(10, canvas_->DpiY());
    offsetX_ = canvas_->OffsetX();
    offsetY_ = canvas_->OffsetY();
    // Pictures are drawn once per sheet, before the footers and text.
    DrawPictureList();
  }
  pitch_ = kPitchVariable;
  fontSize_ = document_.BaseFontSize();
  // Footers use FooterPercent of the base font, and body text then returns to 100 %.
  SetFontPercent(document_.FooterPercent);
  // A shared footer is drawn only on the first text column, where its centre and right positions
  // span the whole sheet.
  if (textColumn_ == 0 || document_.HeadOnColumn) DrawFooters();
  SetFontPercent(100);
  x_ = 0;
  y_ = 0;
  if (OnStartPage) OnStartPage(*this);
}

void TVntReport::ShowPageStatus() {
  if (status_ == nullptr) return;
  status_->SetLine(1, PageText());
  // The copy line is shown only for targets that make copies.
  if (target_ == TReportTarget::Print || target_ == TReportTarget::TestPage || target_ == TReportTarget::Pdf) {
    status_->SetLine(2, frame::Language().FormatText('G', 60, {copy_ + 1, copies_}));
  }
}

std::string TVntReport::PageText() const { return ProgramText(55) + std::to_string(pageNumber_); }

void TVntReport::DrawPictureList() {
  for (const std::string& line : document_.Pictures) {
    const TPictureEntry entry = TPictureEntry::Parse(line);
    if (!entry.HasFile()) continue;
    const TReportPicture picture = LoadReportPicture(entry.file);
    if (!picture.IsValid()) continue;
    // Positions are stored in mm and drawn in 0.1 mm.
    ImageAt(entry.x * 10, entry.y * 10, picture, entry.alignment, entry.scale);
  }
}

void TVntReport::DrawFooters() {
  const int lines = document_.FooterLineCount();
  if (lines == 0) return;
  const int lineHeight = document_.LineHeight();
  if (lineHeight <= 0) return;
  const int top = document_.PrintableHeight() / lineHeight - lines + 1;
  const int step = GetFontPercent() / 10;
  const int columnWidth = document_.ColumnWidth();
  int right = 1000;
  // Without HeadOnColumn the x range spans all columns, in thousandths of one column width. A
  // width of 1000, a gap of 150 and 2 columns give right 2150 and centre 1075.
  if (!document_.HeadOnColumn && columnWidth > 0) {
    right += static_cast<int>(std::lround(static_cast<double>(columnWidth + document_.ColumnGap) *
                                          (document_.Columns - 1) * 1000.0 / columnWidth));
  }
  struct TFooterList {
    const std::vector<std::string>* lines;
    int x;
    int flags;
  };
  const TFooterList lists[] = {{&document_.FooterLeft, 0, kCellLeft},
                               {&document_.FooterCentre, right / 2, kCellCentre},
                               {&document_.FooterRight, right, kCellRight}};
  for (const TFooterList& list : lists) {
    for (size_t i = 0; i < list.lines->size(); ++i) {
      const std::string& text = (*list.lines)[i];
      // Empty entries are skipped but keep their line slot.
      if (text.empty()) continue;
      DrawColumnText(textColumn_, list.x, 10 * top + static_cast<int>(i) * step, list.flags, ReplacePlaceholders(text));
    }
  }
}

bool TVntReport::EndPage(bool force) {
  // Without an open sheet this returns false, so a second call does nothing.
  if (!sheetOpen_) return false;
  if (!IsHtml() && OnEndPage) OnEndPage(*this);
  ++textColumn_;
  bool closed = false;
  // Example: with 2 columns the first call moves to column 1 and returns false, and the second
  // closes the sheet.
  if (force || textColumn_ >= document_.Columns) {
    textColumn_ = 0;
    sheetOpen_ = false;
    closed = true;
    if (canvas_ != nullptr) canvas_->EndSheet();
    if (target_ == TReportTarget::TestPage) {
      testPageDone_ = true;
      // Setting the status aborted is how the run stops after the one test sheet.
      if (status_ != nullptr) status_->SetAborted();
    }
  }
  x_ = 0;
  y_ = -1;
  return closed;
}

void TVntReport::NewPage() {
  const int pitch = pitch_;
  const int size = fontSize_;
  // The page number grows when a sheet closes, or on every column when each column counts as a
  // page with its own header.
  if (EndPage(false) || document_.HeadOnColumn) ++pageNumber_;
  BeginPage(pageNumber_);
  // Pitch and font size are put back because OpenSheet resets them.
  pitch_ = pitch;
  fontSize_ = size;
}

bool TVntReport::NeedSpace(int tenths) {
  if (IsHtml()) return false;
  // y_ and tenths are in tenths of a line. Example: y_ 35, tenths 10 and line height 48 give
  // lround(45 * 4.8) = 216 needed, compared with the printable height less the footer.
  const long needed = std::lround(static_cast<double>(tenths + y_) * document_.LineHeight() / 10.0);
  if (document_.PrintableHeight() - document_.FooterHeight() < needed) {
    // Returning true tells the caller the cursor moved to a new page.
    NewPage();
    return true;
  }
  return false;
}

void TVntReport::EnsureSheet() {
  // Opens a page on first output; a page number of 0 or less becomes 1.
  if (!sheetOpen_ && !IsHtml() && canvas_ != nullptr) BeginPage(pageNumber_ > 0 ? pageNumber_ : 1);
}

std::string TVntReport::ReplacePlaceholders(const std::string& line) const {
  // Lines without '@' return unchanged, skipping the replacements.
  if (line.find('@') == std::string::npos) return line;
  std::string text = qb::ReplaceAll(line, "@PAGE@", std::to_string(pageNumber_));
  // The date text is built only when its placeholder is present.
  if (text.find("@DATE@") != std::string::npos) text = qb::ReplaceAll(text, "@DATE@", qbsw::DateText(runTime_, true));
  return qb::ReplaceAll(text, "@TIME@", startTime_);
}

}  // namespace report

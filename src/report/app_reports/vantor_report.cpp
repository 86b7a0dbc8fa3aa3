/*
 * Provides the shared page frame of the reports. The constructor routes the engine's OnInitReport
 * and OnOneExemplar to this object, and the destructor clears them again. InitReport keeps the
 * document's margins and the run time; OneExemplar widens the margins for head and foot around one
 * Body call and restores them afterwards. DrawFrame draws head and foot into the freed space, and
 * NeedSpaceFramed redraws it after a page break.
 */
#include "report/app_reports/vantor_report.h"

#include "base/qb_strings.h"
#include "frame/language/language_manager.h"
#include "report/html/html_text.h"
#include "swim/qbsw_date_text.h"
#include "swim/qbsw_language.h"

namespace report {

namespace {

// In 0.1 mm: DrawFrame places head text up to 150 above the widened top margin and the foot 30
// below the widened bottom one.
constexpr int kHeadSpace = 150;  // 0.1 mm added to the top margin for the head
constexpr int kFootSpace = 50;   // and to the bottom margin for the foot

}  // namespace

TVantorReport::TVantorReport(TVntReport& engine, std::shared_ptr<const lnx::IQbLenexMeet> meet, TStartCallback onStart)
    : engine_(engine), meet_(std::move(meet)), onStart_(std::move(onStart)) {
  engine_.OnInitReport = [this](TVntReport&) { InitReport(); };
  engine_.OnOneExemplar = [this](TVntReport&) { OneExemplar(); };
  engine_.Document().FixCharPerLine = 84;
}

TVantorReport::~TVantorReport() {
  // The installed lambdas capture this, so they are cleared before the object goes.
  engine_.OnInitReport = nullptr;
  engine_.OnOneExemplar = nullptr;
}

void TVantorReport::InitReport() {
  TVntDocument& document = engine_.Document();
  document.HeaderLeft.clear();
  document.HeaderRight.clear();
  // Read once per run, before OneExemplar widens them, so each copy widens the document's own
  // margins.
  topMargin_ = document.TopMargin;
  bottomMargin_ = document.BottomMargin;
  startTime_ = engine_.RunTime();
  if (onStart_) onStart_();
}

void TVantorReport::OneExemplar() {
  TVntDocument& document = engine_.Document();
  // Each copy restarts the page numbering at 1.
  engine_.SetPageNumber(1);
  document.TopMargin = topMargin_ + kHeadSpace;
  document.BottomMargin = bottomMargin_ + kFootSpace;
  // TRestore sets the margins back when the function leaves, also when Body throws, so the next
  // copy and the rest of the run see the document's own margins.
  struct TRestore {
    TVntDocument& document;
    int top, bottom;
    ~TRestore() {
      document.TopMargin = top;
      document.BottomMargin = bottom;
    }
  } restore{document, topMargin_, bottomMargin_};
  Body();
}

std::string TVantorReport::PrintTimeText() const {
  // Hours and minutes of the run's start follow the date with two digits each, e.g. 14:05.
  const qb::TimeParts time = qb::DecodeTime(startTime_);
  return qbsw::FormatDate(startTime_, "ddd d mmm yyyy", qbsw::TQbSwLanguage::Instance().DateNames()) +
         qb::Format("   %02d:%02d", time.hour, time.minute);
}

void TVantorReport::DrawHtmlFrame() {
  const int width = engine_.Document().HTMLWidth;
  // HTMLWidth -1 gives a table at 100 % width, any other value a pixel count.
  const std::string widthText = width == -1 ? std::string("100%") : std::to_string(width);
  const std::string name = meet_ ? HtmlText(meet_->GetName()) : std::string();
  const std::string city = meet_ ? HtmlText(meet_->GetCityAndNation()) : std::string();
  engine_.HtmlRaw("<TABLE WIDTH=\"" + widthText + "\" CELLSPACING=0 CELLPADDING=0 BORDER=0>");
  engine_.HtmlRaw("<TR><TD>" + name + "</TD>");
  engine_.HtmlRaw("<TD ROWSPAN=2 WIDTH=125 ALIGN=RIGHT><SPAN STYLE=\"font: bold 10pt Arial\">" +
                  std::string(kBrandWord) + "</SPAN><BR>");
  engine_.HtmlRaw(std::string("<SPAN STYLE=\"font: 7pt Arial\">") + kMakerLine + "<BR><A HREF=\"" + kWebTarget + "\">" +
                  kWebAddress + "</A></SPAN></TD></TR>");
  engine_.HtmlRaw("<TR><TD>" + city + "</TD></TR>");
  engine_.HtmlRaw("<TR><TD COLSPAN=2 HEIGHT=1 BGCOLOR=\"#000000\"></TD></TR>");
  engine_.HtmlRaw("</TABLE>");
}

void TVantorReport::DrawFrame() {
  if (engine_.IsHtml()) {
    DrawHtmlFrame();
    return;
  }
  // On paper the frame belongs to the sheet, so only the first text column draws it; later columns
  // of the same sheet skip it.
  if (engine_.TextColumn() != 0) return;
  engine_.OpenSheet();
  const TVntDocument& document = engine_.Document();
  const int t = document.TopMargin, b = document.BottomMargin;
  const int l = document.LeftMargin, r = document.RightMargin;
  const int w = document.PageWidth(), h = document.PageHeight();

  engine_.SetFontSize(100);
  if (meet_) {
    engine_.TextAt(l, t - 150, 0, meet_->GetName());
    engine_.TextAt(l, t - 105, 0, meet_->GetCityAndNation());
  }
  engine_.SetFontName("Arial");
  engine_.SetFontSize(60);
  // Puts the brand block's left edge where the web address, at 6 pt in Arial, ends at the right
  // margin; the other lines of the block start at the same x.
  const int x = w - r - engine_.TextWidthMm(kWebAddress);
  engine_.TextAt(x, t - 112, 0, kMakerLine);
  engine_.TextAt(x, t - 85, 0, kWebAddress);
  engine_.SetFontSize(100);
  engine_.TextAt(x, t - 150, 0, kBrandWord);
  engine_.LineAt(l, t - 55, 2, t - 55, w - r);
  engine_.LineAt(l, h - b + 20, 2, h - b + 20, w - r);

  engine_.SetFontSize(60);
  const int footY = h - b + 30;
  engine_.TextAt(l, footY, 0, std::string("Vantor Lapscope ") + LAPSCOPE_VERSION);
  // The print time is centred between the margins and the page number right-aligned at the right
  // margin.
  engine_.TextAt(l + (w - l - r) / 2, footY, kCellCentre, PrintTimeText());
  engine_.TextAt(w - r, footY, kCellRight, frame::Language().GetText('G', 55) + std::to_string(engine_.PageNumber()));
  engine_.SetFontName("");
  engine_.SetFontPercent(100);
}

// NeedSpace may start a new sheet; the frame is drawn there, and the layout and font percent,
// which DrawFrame changes, are set back to the caller's.
bool TVantorReport::NeedSpaceFramed(int tenths) {
  const std::string layout = engine_.GetColumns();
  const int percent = engine_.GetFontPercent();
  const bool broke = engine_.NeedSpace(tenths);
  if (broke) DrawFrame();
  engine_.SetColumns(layout);
  engine_.SetFontPercent(percent);
  return broke;
}

}  // namespace report

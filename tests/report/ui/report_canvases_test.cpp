// The Qt canvases of the report engine: a long generated list through the preview canvas (one
// picture per page with outline and shadow) and through the printer canvas into a PDF file,
// checked with pdfinfo and pdftotext (poppler-utils).
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <cstdio>
#include <memory>
#include <string>

#include "frame/language/language_table.h"
#include "report/engine/vnt_report.h"
#include "report/ui/preview_canvas.h"
#include "report/ui/printer_canvas.h"
#include "ui_test_support.h"

namespace {

// 100 lines: 55 fit on an A4 page at 75 characters per line, so the list takes two pages.
void LongList(report::TVntReport& report) {
  report.OnOneExemplar = [](report::TVntReport& r) {
    r.SetColumns("R100;L20;L500;R200");
    for (int i = 0; i < 100; ++i) {
      r.PrintLine({std::to_string(i + 1) + ".", "", "Swimmer " + std::to_string(i), "1:02.34"}, 0);
    }
    r.RuleBetween(5, 5);
  };
}

std::string CommandOutput(const std::string& command) {
  std::string output;
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  if (!pipe) return output;
  char buffer[512];
  while (fgets(buffer, sizeof buffer, pipe.get()) != nullptr) output += buffer;
  return output;
}

TEST(ReportCanvases, PreviewRecordsOnePicturePerPageWithOutlineAndShadow) {
  testing_support::FreshSettings settings(frame::LanguageIndexOfId(frame::kLanguageEnglish));
  report::TVntReport report;
  LongList(report);
  report_ui::TPreviewCanvas preview;
  report::TSilentReportStatus status;
  ASSERT_TRUE(report.Preview(preview, status));
  ASSERT_EQ(preview.Pages().size(), 2u);

  const int dpi = preview.DpiX();
  const int width = static_cast<int>(std::lround(2100 * dpi / 254.0));
  const int height = static_cast<int>(std::lround(2970 * dpi / 254.0));
  for (const QPicture& page : preview.Pages()) {
    ASSERT_EQ(page.boundingRect(), QRect(0, 0, width + 2, height + 2));
    QImage image(width + 2, height + 2, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.drawPicture(0, 0, page);
    painter.end();
    EXPECT_EQ(image.pixel(0, height / 2), qRgb(0, 0, 0)) << "left outline";
    EXPECT_EQ(image.pixel(width / 2, 0), qRgb(0, 0, 0)) << "top outline";
    EXPECT_EQ(image.pixel(width + 1, height / 2), QColor(Qt::darkGray).rgb()) << "right shadow";
    EXPECT_EQ(image.pixel(width / 2, height + 1), QColor(Qt::darkGray).rgb()) << "bottom shadow";
    EXPECT_EQ(image.pixel(1, 1), qRgb(255, 255, 255));
    // Some text in the body: dark pixels in the band of the first list lines.
    int dark = 0;
    for (int y = height / 10; y < height / 5; ++y)
      for (int x = width / 10; x < width / 2; ++x) dark += qGray(image.pixel(x, y)) < 128;
    EXPECT_GT(dark, 100);
  }
}

// Through QPrinter into a PDF file: the pages, their size and orientation, the job title and
// the text of the second page.
TEST(ReportCanvases, PrinterCanvasWritesTheListToAPdfFile) {
  if (CommandOutput("command -v pdfinfo").empty()) GTEST_SKIP() << "pdfinfo (poppler-utils) is not installed";
  testing_support::FreshSettings settings(frame::LanguageIndexOfId(frame::kLanguageEnglish));
  struct Case {
    const char* name;
    int defaultSet;
    const char* pages;
    const char* size;
    const char* secondPage;  // a text on the second page
  };
  const Case cases[] = {
      {"portrait", 0, "Pages:           2", "595 x 842 pts (A4)", "Swimmer 99"},
      {"landscape in two columns", 1, "Pages:           1", "842 x 595 pts (A4)", nullptr},
  };
  for (const Case& c : cases) {
    const std::string file = settings.Folder().File(std::string(c.name) + ".pdf");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(file));
    printer.setPageSize(QPageSize(QPageSize::A4));
    EXPECT_EQ(report_ui::TPrinterCanvas::PaperCode(printer), 9);

    report::TVntReport report;
    report.Document().DetectPaper(report_ui::TPrinterCanvas::PaperCode(printer));
    report.Document().ResetDefaults(c.defaultSet);
    LongList(report);
    report_ui::TPrinterCanvas canvas(printer, "lapscope - Results");
    report::TSilentReportStatus status;
    ASSERT_TRUE(report.Print(canvas, status)) << c.name;

    const std::string info = CommandOutput("pdfinfo '" + file + "'");
    EXPECT_NE(info.find(c.pages), std::string::npos) << c.name << info;
    EXPECT_NE(info.find(c.size), std::string::npos) << c.name << info;
    EXPECT_NE(info.find("lapscope - Results"), std::string::npos) << c.name << info;
    if (c.secondPage != nullptr) {
      const std::string page2 = CommandOutput("pdftotext -f 2 -l 2 '" + file + "' -");
      EXPECT_NE(page2.find("Page 2"), std::string::npos) << page2;
      EXPECT_NE(page2.find(c.secondPage), std::string::npos) << page2;
      EXPECT_EQ(page2.find("Swimmer 0\n"), std::string::npos) << page2;
    }
  }
}

// The user aborts while the body runs: the job is aborted; a job printing into a file leaves no
// file (Qt's PDF output cannot abort, so the canvas removes it).
TEST(ReportCanvases, PrintAbortedDuringTheBodyLeavesNoFile) {
  testing_support::FreshSettings settings(frame::LanguageIndexOfId(frame::kLanguageEnglish));
  QPrinter printer(QPrinter::HighResolution);
  EXPECT_FALSE(report_ui::TPrinterCanvas::SelectPrinter(printer, "no such printer"));
  const std::string file = settings.Folder().File("aborted.pdf");
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(QString::fromStdString(file));
  report::TVntReport report;
  report::TSilentReportStatus status;
  report.OnOneExemplar = [&status](report::TVntReport& r) {
    for (int i = 0; i < 100; ++i) r.PrintLine({"line " + std::to_string(i)}, 0);
    status.SetAborted();
  };
  report_ui::TPrinterCanvas canvas(printer, "aborted");
  EXPECT_FALSE(report.Print(canvas, status));
  EXPECT_FALSE(QFile::exists(QString::fromStdString(file)));
}

}  // namespace

// Written files checked by the tools their readers use: qpdf --check, pdftoppm, pdftotext and
// pdffonts. Names beyond Windows-1252 come back from the text layer as they were drawn.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>

#include "report/pdf/pdf_doc.h"
#include "report/pdf/pdf_report_canvas.h"
#include "report/pdf/pdf_test_support.h"
#include "report/pdf/qb_pdf.h"
#include "test_support.h"

namespace {

using namespace pdf;
using pdf_test::FixedClock;

// Runs the external PDF tools on files saved in a scratch directory that belongs to each test.
class PdfTools : public testing::Test {
 protected:
  void SetUp() override {
    // GTEST_SKIP in SetUp skips the test body, so a machine that lacks any one of these tools
    // reports skips rather than failures.
    for (const char* tool : {"qpdf", "pdftotext", "pdftoppm", "pdffonts"})
      if (!pdf_test::HasTool(tool)) GTEST_SKIP() << tool << " is not installed";
  }
  // Checks that qpdf finds nothing wrong and pdftoppm renders every page.
  void Check(const std::string& path) {
    int status = 0;
    // The check passes only with exit status 0 and with qpdf's success sentence in the combined
    // output.
    std::string check = pdf_test::Run("qpdf --check '" + path + "' 2>&1", status);
    EXPECT_EQ(status, 0) << check;
    EXPECT_NE(check.find("No syntax or stream encoding errors found"), std::string::npos) << check;
    // Rendering at 20 dpi keeps it fast. Stderr is merged into the captured output, so any warning
    // from pdftoppm fails the empty-output expectation.
    std::string render = pdf_test::Run("pdftoppm -r 20 '" + path + "' '" + dir_.File("page") + "' 2>&1", status);
    EXPECT_EQ(status, 0) << render;
    EXPECT_EQ(render, "") << "pdftoppm complained";
  }
  // Saves through the adapter into the scratch directory and checks the file before the caller
  // reads it back.
  std::string Checked(TQbPdf& pdf, const std::string& name) {
    std::string path = dir_.File(name);
    pdf.Save(path);
    Check(path);
    return path;
  }
  std::string Text(const std::string& path) {
    int status = 0;
    // -layout keeps each drawn line on one text line, so a name is found as one unbroken
    // substring.
    return pdf_test::Run("pdftotext -enc UTF-8 -layout '" + path + "' - 2>&1", status);
  }
  std::string Fonts(const std::string& path) {
    int status = 0;
    return pdf_test::Run("pdffonts '" + path + "' 2>&1", status);
  }
  testing_support::ScratchDir dir_;
};

TEST_F(PdfTools, NamesInEveryScriptComeBackAsWritten) {
  const char* names[] = {"\xC5\x81ukasz Dvo\xC5\x99\xC3\xA1k",  // Łukasz Dvořák
                         "\xD0\x90\xD1\x80\xD1\x85\xD0\xB8\xD0\xBF\xD0\xB5\xD0\xBD\xD0\xBA\xD0\xBE "  // Архипенко
                         "\xD0\x9E\xD0\xBB\xD1\x8C\xD0\xB3\xD0\xB0",                                  // Ольга
                         "No\xC3\xA8 M\xC3\xBCller",                                                  // Noè Müller
                         "Zofia \xC5\xBB\xC3\xB3\xC5\x82\xC4\x87"};                                   // Zofia Żółć
  TQbPdf pdf(&FixedClock);
  pdf.SetAuthor("Klub Dvo\xC5\x99\xC3\xA1k \xE2\x80\x93 Caf\xC3\xA9 \xE2\x82\xAC");  // Klub Dvořák – Café €
  pdf.NewPage();
  int y = 40;
  for (const char* name : names) {
    // Only the second name, at y 60, is bold, so both a regular and a bold face must end up
    // embedded.
    pdf.SetStyle(y == 60 ? kStyleBold : 0);
    pdf.TextOut(40, y, kAlignLeft, name);
    pdf.TextOut(500, y, kAlignRight, "1:02,34");
    y += 20;
  }
  std::string path = Checked(pdf, "names.pdf");
  std::string text = Text(path);
  for (const char* name : names) EXPECT_NE(text.find(name), std::string::npos) << name << "\n" << text;
  int status = 0;
  // The author string holds characters outside Windows-1252 and must come back unchanged from the
  // Info dictionary.
  std::string info = pdf_test::Run("pdfinfo -enc UTF-8 '" + path + "'", status);
  EXPECT_NE(info.find("Klub Dvo\xC5\x99\xC3\xA1k \xE2\x80\x93 Caf\xC3\xA9 \xE2\x82\xAC"), std::string::npos) << info;
  // Each pdffonts row must show a six-letter subset tag, the type CID TrueType, the Identity-H
  // encoding and yes in the embedded, subset and Unicode-map columns.
  std::string fonts = Fonts(path);
  // Embedded, subset, with a Unicode map: one face for the regular and one for the bold names.
  for (const char* face : {"LiberationSans", "LiberationSans-Bold"})
    EXPECT_TRUE(std::regex_search(
        fonts, std::regex(std::string("[A-Z]{6}\\+") + face + " +CID TrueType +Identity-H +yes yes yes")))
        << face << "\n"
        << fonts;
}

TEST_F(PdfTools, EveryStandardFontHasItsUnicodeFace) {
  const char* fonts[] = {"FixedWidth",  "FixedWidth-Bold", "FixedWidth-Italic", "FixedWidth-BoldItalic",
                         "Arial",       "Arial-Bold",      "Arial-Italic",      "Arial-BoldItalic",
                         "Times-Roman", "Times-Bold",      "Times-Italic",      "Times-BoldItalic"};
  // Drives the document and its canvas directly, without the adapter, so that each of the twelve
  // font names is selected explicitly.
  TPdfDoc doc(&FixedClock);
  doc.StartDocument();
  doc.AddPage();
  TPdfCanvas& canvas = doc.GetCanvas();
  double y = 800;
  for (const char* font : fonts) {
    canvas.SelectFont(font, 12);
    canvas.TextBegin();
    // y is lowered before each line is drawn, so the first line sits at 780 and the twelfth at
    // 560.
    canvas.TextPosition(40, y -= 20);
    canvas.TextShow(std::string(font) + " \xD0\x9E\xD0\xBB\xD1\x8C\xD0\xB3\xD0\xB0");
    canvas.TextEnd();
  }
  std::string path = dir_.File("faces.pdf");
  // The lambda is invoked at once, so the whole document is serialised into a string before the
  // file stream writes it.
  std::ofstream(path, std::ios::binary) << [&] {
    std::string data;
    doc.SaveToStream(data);
    return data;
  }();
  Check(path);
  std::string text = Text(path), embedded = Fonts(path);
  // Each of the twelve names must be served by its own embedded face, matched after the subset
  // tag.
  for (const char* face :
       {"LiberationMono", "LiberationMono-Bold", "LiberationMono-Italic", "LiberationMono-BoldItalic", "LiberationSans",
        "LiberationSans-Bold", "LiberationSans-Italic", "LiberationSans-BoldItalic", "LiberationSerif",
        "LiberationSerif-Bold", "LiberationSerif-Italic", "LiberationSerif-BoldItalic"})
    EXPECT_TRUE(std::regex_search(embedded, std::regex(std::string("\\+") + face + " +CID TrueType"))) << face;
  for (const char* font : fonts)
    EXPECT_NE(text.find(std::string(font) + " \xD0\x9E\xD0\xBB\xD1\x8C\xD0\xB3\xD0\xB0"), std::string::npos)
        << font << "\n"
        << text;
}

TEST_F(PdfTools, WindowsTextEmbedsNoFont) {
  TQbPdf pdf(&FixedClock);
  pdf.NewPage();
  pdf.TextOut(40, 40, kAlignLeft, "No\xC3\xA8 M\xC3\xBCller \xE2\x80\x93 Fran\xC3\xA7ois");
  pdf.SetStyle(kStyleUnderline);
  pdf.TextOut(40, 60, kAlignLeft, "(Gen\xC3\xA8ve) \\ 5 \xE2\x82\xAC");
  // A 2 x 2 RGB picture: twelve bytes, three per pixel.
  TPdfPicture picture = PictureFromRgb(2, 2, {255, 0, 0, 0, 255, 0, 0, 0, 255, 255, 255, 255});
  pdf.DrawPicture(40, 80, 80, 120, picture);
  pdf.NewPage();
  std::vector<std::uint8_t> gradient;
  // The red byte takes the low eight bits of i, so it wraps after 255 across the 300 pixels.
  for (int i = 0; i < 300; ++i) gradient.insert(gradient.end(), {static_cast<std::uint8_t>(i), 0, 0});
  pdf.DrawPicture(40, 80, 340, 90, PictureFromRgb(300, 1, gradient));
  std::string path = Checked(pdf, "latin.pdf");
  std::string text = Text(path);
  EXPECT_NE(text.find("No\xC3\xA8 M\xC3\xBCller \xE2\x80\x93 Fran\xC3\xA7ois"), std::string::npos) << text;
  EXPECT_NE(text.find("(Gen\xC3\xA8ve) \\ 5 \xE2\x82\xAC"), std::string::npos) << text;
  std::string fonts = Fonts(path);
  // Text within Windows-1252 uses the standard Helvetica font, so pdffonts lists no CID TrueType
  // face.
  EXPECT_NE(fonts.find("Helvetica"), std::string::npos) << fonts;
  EXPECT_EQ(fonts.find("CID TrueType"), std::string::npos) << fonts;
}

TEST_F(PdfTools, ReportCanvasWritesTheFileOnlyWhenTheRunEnds) {
  const std::string path = dir_.File("report.pdf");
  // Both canvases run the same drawing, so only the argument of Finish differs between them.
  auto draw = [](TPdfReportCanvas& canvas) {
    // The sheet of 2100 x 2970 comes out as a 595 x 842 MediaBox, since 2100 / 254 * 72 = 595.3
    // and 2970 / 254 * 72 = 841.9 round to those values.
    canvas.BeginSheet({2100, 2970, false});
    report::TCanvasFont font;
    font.size = 85;  // 8.5 pt prints as 8
    canvas.TextOut(50, 50, report::TTextAlign::Left, font, "\xD0\x9E\xD0\xBB\xD1\x8C\xD0\xB3\xD0\xB0");
    // Together with the later check for "Turned", this shows that text drawn at angle 900 is still
    // extracted by pdftotext.
    font.angle = 900;
    canvas.TextOut(30, 400, report::TTextAlign::Left, font, "Turned");
    canvas.Line(50, 70, 300, 70, 1);
    canvas.EndSheet();
  };
  TPdfReportCanvas aborted({path, "Vantor Lapscope", "Club"}, &FixedClock);
  draw(aborted);
  // Finish(true) discards the run, so the file must not exist afterwards.
  aborted.Finish(true);
  EXPECT_FALSE(std::filesystem::exists(path)) << "an aborted run writes nothing";

  TPdfReportCanvas canvas({path, "Vantor Lapscope", "Club"}, &FixedClock);
  draw(canvas);
  canvas.Finish(false);
  EXPECT_FALSE(canvas.Failed());
  EXPECT_NE(testing_support::ReadFile(path).find("/MediaBox [0 0 595 842 ]"), std::string::npos);
  Check(path);
  int status = 0;
  // qpdf --qdf writes the content streams uncompressed, so the font operator can be searched for
  // as plain text.
  std::string uncompressed = pdf_test::Run("qpdf --qdf --object-streams=disable '" + path + "' - 2>/dev/null", status);
  EXPECT_NE(uncompressed.find("/F0 8 Tf"), std::string::npos);
  std::string text = Text(path);
  EXPECT_NE(text.find("\xD0\x9E\xD0\xBB\xD1\x8C\xD0\xB3\xD0\xB0"), std::string::npos) << text;
  EXPECT_NE(text.find("Turned"), std::string::npos) << text;

  // What the engine's SavePdf is given.
  report::TPdfCanvasFactory factory = &MakePdfReportCanvas;
  // The path lies in a folder that does not exist. The canvas reports this through Failed after
  // Finish instead of throwing out of the test.
  std::unique_ptr<report::TReportCanvas> unwritable = factory({"/nonexistent-folder/report.pdf", "", ""});
  // 72 units per inch, so one unit is one PDF point.
  EXPECT_EQ(unwritable->DpiX(), 72);
  unwritable->BeginSheet({2100, 2970, false});
  unwritable->Finish(false);
  EXPECT_TRUE(unwritable->Failed());
}

}  // namespace

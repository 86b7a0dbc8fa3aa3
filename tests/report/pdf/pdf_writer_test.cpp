// The PDF document and its page adapter: object numbering, cross-reference table, content
// operators, images, the failure texts, and a byte-for-byte golden page.
#include <gtest/gtest.h>
#include <zlib.h>

#include <regex>

#include "report/pdf/pdf_doc.h"
#include "report/pdf/pdf_error.h"
#include "report/pdf/pdf_test_support.h"
#include "report/pdf/qb_pdf.h"
#include "test_support.h"

namespace {

using namespace pdf;
using pdf_test::FixedClock;
using pdf_test::Objects;

// The output buffer is 20 times the input plus 1024 bytes. Data that inflates to more than that
// makes uncompress fail, and the marker text then shows up in the failed expectation.
std::string Inflate(const std::string& data) {
  std::string out(data.size() * 20 + 1024, '\0');
  uLongf size = out.size();
  if (uncompress(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(data.data()),
                 data.size()) != Z_OK)
    return "<inflate failed>";
  out.resize(size);
  return out;
}

// The data of a stream object.
std::string StreamData(const std::string& object) {
  size_t start = object.find("\r\nstream\r\n");
  size_t end = object.rfind("\nendstream");
  if (start == std::string::npos || end == std::string::npos) return {};
  // 10 is the length of "\r\nstream\r\n". The end is found at the newline before endstream, so
  // that newline is not part of the data.
  start += 10;
  return object.substr(start, end - start);
}

// The page contents of a one-page adapter document after draw.
template <class Draw>
std::string Contents(Draw draw) {
  TQbPdf pdf(&FixedClock);
  pdf.NewPage();
  draw(pdf);
  // Object 5 is the page contents of a one-page document, as the numbering test below shows.
  return Inflate(StreamData(Objects(pdf.SaveToString())[5]));
}

// The fixed clock supplies both the creation and the modification date, so the whole Info
// dictionary can be compared exactly.
TEST(PdfWriter, OnePageNumbersItsObjectsInRegistrationOrder) {
  TQbPdf pdf(&FixedClock);
  pdf.SetCreator("Vantor Lapscope 0.1.0");
  pdf.SetAuthor("Club");
  pdf.NewPage();
  pdf.TextOut(10, 10, kAlignLeft, "Results");
  const std::string file = pdf.SaveToString();
  auto objects = Objects(file);

  // Catalog 1, Info 2, page tree 3, page 4, contents 5 and font 6, in the order they are
  // registered.
  ASSERT_EQ(objects.size(), 6u);
  EXPECT_EQ(objects[1], "<<\r\n/Type /Catalog\r\n/Pages 3 0 R\r\n>>");
  EXPECT_EQ(objects[2],
            "<<\r\n/Producer (Tarnwell PDF Library)\r\n/CreationDate (D:20260517103015)\r\n"
            "/Creator (Vantor Lapscope 0.1.0)\r\n/Author (Club)\r\n/Subject ()\r\n/ModDate (D:20260517103015)\r\n>>");
  EXPECT_EQ(objects[3], "<<\r\n/Type /Pages\r\n/Kids [4 0 R ]\r\n/Count 1\r\n>>");
  EXPECT_EQ(objects[4],
            "<<\r\n/Type /Page\r\n/Parent 3 0 R\r\n/MediaBox [0 0 596 842 ]\r\n"
            "/Resources <<\r\n/Font <<\r\n/F0 6 0 R\r\n>>\r\n/XObject <<\r\n>>\r\n/ProcSet [/PDF /Text /ImageC ]\r\n>>"
            "\r\n/Contents 5 0 R\r\n>>");
  EXPECT_NE(objects[5].find("/Filter [/FlateDecode ]"), std::string::npos);
  // Windows-1252 text uses the standard Helvetica as a Type1 font with WinAnsiEncoding, with
  // nothing embedded.
  EXPECT_EQ(objects[6],
            "<<\r\n/Type /Font\r\n/Subtype /Type1\r\n/Encoding /WinAnsiEncoding\r\n/FirstChar 32\r\n"
            "/LastChar 255\r\n/BaseFont /Helvetica\r\n/Name /F0\r\n>>");
  EXPECT_EQ(file.substr(0, 11), "%PDF-1.2 \r\n");
  // Size counts the six objects plus the free entry 0.
  EXPECT_NE(file.find("trailer\r\n<<\r\n/Size 7\r\n/Root 1 0 R\r\n/Info 2 0 R\r\n>>\r\nstartxref\r\n"),
            std::string::npos);
  EXPECT_EQ(file.substr(file.size() - 7), "%%EOF\r\n");
}

// Two pages, one of them bold, give enough objects to check several entries and their offsets.
TEST(PdfWriter, CrossReferenceLinesAreTwentyBytesAndPointAtTheirObjects) {
  TQbPdf pdf(&FixedClock);
  pdf.NewPage();
  pdf.TextOut(10, 10, kAlignLeft, "One");
  pdf.NewPage();
  pdf.SetStyle(kStyleBold);
  pdf.TextOut(10, 10, kAlignLeft, "Two");
  const std::string file = pdf.SaveToString();

  std::smatch m;
  ASSERT_TRUE(std::regex_search(file, m, std::regex("startxref\r\n(\\d+)\r\n%%EOF\r\n$")));
  // The number after startxref is the byte offset of the xref keyword.
  size_t xref = std::stoul(m[1]);
  ASSERT_EQ(file.compare(xref, 6, "xref\r\n"), 0);
  // xref + 8 skips "xref\r\n0 " to read the entry count of the single subsection.
  size_t count = std::stoul(file.substr(xref + 8));
  // The entries begin right after the line that holds the subsection header.
  size_t lines = file.find("\r\n", xref + 6) + 2;
  EXPECT_EQ(file.compare(lines, 20, "0000000000 65535 f\r\n"), 0);
  // Each entry is exactly 20 bytes, so entry n starts at lines + 20 * n. Its ten-digit offset must
  // land on "n 0 obj".
  for (size_t n = 1; n < count; ++n) {
    std::string line = file.substr(lines + 20 * n, 20);
    ASSERT_TRUE(std::regex_match(line, std::regex("\\d{10} 00000 n\r\n"))) << line;
    size_t offset = std::stoul(line.substr(0, 10));
    EXPECT_EQ(file.compare(offset, std::to_string(n).size() + 8, std::to_string(n) + " 0 obj\r\n"), 0) << n;
  }
  // N entries cover 0 to N-1, so the trailer must start right after the last one.
  EXPECT_EQ(file.compare(lines + 20 * count, 9, "trailer\r\n"), 0);
}

// The adapter measures y downward from the top of a page 842 points high, so y 50 becomes a
// baseline at 842 - 50 - 9 = 783.
TEST(PdfWriter, AdapterDrawsFromTheTopLeftCorner) {
  // Helvetica at 10 pt: "A" is 6.67 wide, the baseline 9 below the top of the line.
  EXPECT_EQ(Contents([](TQbPdf& p) { p.TextOut(100, 50, kAlignLeft, "A"); }),
            "/F0 10 Tf\nBT\n100 783 Td\n(A) Tj\nET\n");
  // Right alignment moves the start left by the width of A: 100 - 6.67 = 93.33.
  EXPECT_EQ(Contents([](TQbPdf& p) { p.TextOut(100, 50, kAlignRight, "A"); }),
            "/F0 10 Tf\nBT\n93.33 783 Td\n(A) Tj\nET\n");
  // Centring moves it by half the width, 100 - 3.335, rounded to 96.67.
  EXPECT_EQ(Contents([](TQbPdf& p) { p.TextOut(100, 50, kAlignCentre, "A"); }),
            "/F0 10 Tf\nBT\n96.67 783 Td\n(A) Tj\nET\n");
  // The underline is stroked before the text, 2 below the baseline at 781, from 100 to 100 + 6.67.
  EXPECT_EQ(Contents([](TQbPdf& p) {
              p.SetStyle(kStyleUnderline);
              p.TextOut(100, 50, kAlignLeft, "A");
            }),
            "/F0 10 Tf\n1 w\n100 781 m\n106.67 781 l\nS\nBT\n100 783 Td\n(A) Tj\nET\n");
  // A coloured underlined text, then a line in black again.
  EXPECT_EQ(Contents([](TQbPdf& p) {
              // 0xFF0033 splits into 255, 0 and 51, which divided by 255 give 1 0 0.2. This colour
              // is set for both fill (rg) and stroke (RG), and the following line sets the stroke
              // back to black.
              p.SetColour(0xFF0033);
              p.SetStyle(kStyleUnderline);
              p.TextOut(100, 50, kAlignLeft, "A");
              // These arguments produce a stroke 2 wide running from 10 822 to 300 822.
              p.Line(10, 20, 2, 20, 300);
            }),
            "/F0 10 Tf\n1 0 0.2 rg\n1 0 0.2 RG\n1 w\n100 781 m\n106.67 781 l\nS\nBT\n100 783 Td\n(A) Tj\nET\n"
            "0 0 0 RG\n2 w\n10 822 m\n300 822 l\nS\n");
  // Turned a quarter counter-clockwise around the point, right-aligned along the turned line.
  EXPECT_EQ(Contents([](TQbPdf& p) { p.TextOutTurned(100, 50, kAlignRight, 90, "A"); }),
            "/F0 10 Tf\nq\n0 1 -1 0 100 792 cm\nBT\n-6.67 -9 Td\n(A) Tj\nET\nQ\n");
  EXPECT_EQ(Contents([](TQbPdf& p) { p.Line(10, 20, 2, 20, 300); }), "/F0 10 Tf\n2 w\n10 822 m\n300 822 l\nS\n");
  // Each page's contents here start with /F0 10 Tf. Bold italic selects a second resource, F1.
  // Text at y 0 and y 10 gets baselines at 835 and 825, and the parentheses in the text are
  // escaped.
  EXPECT_EQ(Contents([](TQbPdf& p) {
              p.SetFontSize(8);
              p.SetStyle(kStyleBold | kStyleItalic);
              p.TextOut(0, 0, kAlignLeft, "(x)");
              p.TextOut(0, 10, kAlignLeft, "y");
            }),
            "/F0 10 Tf\n/F1 8 Tf\nBT\n0 835 Td\n(\\(x\\)) Tj\nET\nBT\n0 825 Td\n(y) Tj\nET\n");
}

// On the canvas, MeasureText returns points at the selected size.
TEST(PdfWriter, TextWidthsFollowTheStandardMetrics) {
  TPdfDoc doc(&FixedClock);
  doc.StartDocument();
  doc.AddPage();
  TPdfCanvas& canvas = doc.GetCanvas();
  canvas.SelectFont("Arial", 10);
  // At 10 pt each width is the metric per 1000 em times 10 / 1000, so 667, 556 and 278 give 6.67,
  // 5.56 and 2.78.
  EXPECT_DOUBLE_EQ(canvas.MeasureText("Aa "), 6.67 + 5.56 + 2.78);
  canvas.SelectFont("FixedWidth", 10);
  // Two characters, each 600 wide: 2 * 6 = 12.
  EXPECT_DOUBLE_EQ(canvas.MeasureText("\xC3\xA9\xE2\x82\xAC"), 12);  // é and € are 600 in Courier
  canvas.SelectFont("Times-Bold", 20);
  canvas.SetCharSpace(1);
  canvas.SetWordSpace(3);
  // Times-Bold: "a" 500, space 250; char spacing after every character but the last, word
  // spacing for the blank that is not last.
  EXPECT_DOUBLE_EQ(canvas.MeasureText("a a"), 10 + 1 + 5 + 1 + 3 + 10);
  // Horizontal scaling of 50 halves the width of a: 10 * 0.5 = 5.
  canvas.SetHorizontalScaling(50);
  EXPECT_DOUBLE_EQ(canvas.MeasureText("a"), 5);

  TQbPdf adapter(&FixedClock);
  adapter.SetFontSize(20);
  adapter.SetStyle(kStyleBold);
  // 3.612 em at 20 pt is 72.24, which is returned as 72.
  EXPECT_EQ(adapter.TextWidth("Results"), 72) << "measured before the first page";  // 3.612 em
  // Measuring needs no page and does not start a document.
  EXPECT_FALSE(adapter.HasDocument());
}

TEST(PdfWriter, PicturesAreNumberedPerDocumentAcrossPages) {
  TPdfPicture rgb;
  rgb.width = 2;
  rgb.height = 1;
  rgb.pixels = {255, 0, 0, 0, 0, 255};
  TQbPdf pdf(&FixedClock);
  pdf.NewPage();
  // The image spans 10, 20 to 110, 70, which is 100 by 50 points, with its lower edge at 842 - 70
  // = 772.
  pdf.DrawPicture(10, 20, 110, 70, rgb);
  pdf.NewPage();
  pdf.DrawPicture(0, 0, 50, 50, rgb);
  auto objects = Objects(pdf.SaveToString());
  // 1..3 document, 4, 5 page, 6 font, 7 image, 8, 9 page, 10 image
  EXPECT_NE(objects[7].find("/Name /QbImage0"), std::string::npos);
  EXPECT_NE(objects[10].find("/Name /QbImage1"), std::string::npos);
  EXPECT_NE(objects[4].find("/XObject <<\r\n/QbImage0 7 0 R\r\n>>"), std::string::npos);
  EXPECT_NE(objects[8].find("/XObject <<\r\n/QbImage1 10 0 R\r\n>>"), std::string::npos);
  EXPECT_EQ(Inflate(StreamData(objects[5])), "/F0 10 Tf\nq\n100 0 0 50 10 772 cm\n/QbImage0 Do\nQ\n");
  // Inflated, the image stream is the raw 2 x 1 RGB pixels, 6 bytes.
  EXPECT_EQ(Inflate(StreamData(objects[7])).size(), 6u);

  pdf.NewPage();  // the next document counts from 0 again
  pdf.DrawPicture(0, 0, 50, 50, rgb);
  // After the save, NewPage starts a fresh document, so the image is again object 7 and its name
  // index is back at 0.
  EXPECT_NE(Objects(pdf.SaveToString())[7].find("/Name /QbImage0"), std::string::npos);
}

TEST(PdfWriter, BitmapImages) {
  TPdfPicture rgb;
  rgb.width = 2;
  rgb.height = 1;
  rgb.pixels = {1, 2, 3, 4, 5, 6};
  // Without a palette the pixel bytes are stored unchanged, three per pixel.
  auto image = CreateBitmapImage(rgb);
  EXPECT_EQ(image->Stream(), std::string("\1\2\3\4\5\6"));
  std::string out;
  image->Attributes().WriteValueToStream(out);
  // The attributes alone show Length 0; the real length is written only together with the stream
  // object.
  EXPECT_EQ(out,
            "<<\r\n/Length 0\r\n/Filter [/FlateDecode ]\r\n/Type /XObject\r\n/Subtype /Image\r\n"
            "/ColorSpace /DeviceRGB\r\n/Width 2\r\n/Height 1\r\n/BitsPerComponent 8\r\n>>");

  // Few colours become a 256-entry palette with one index byte per pixel.
  TPdfPicture indexed = PictureFromRgb(2, 1, {255, 0, 0, 0, 255, 16});
  // Two distinct colours fit a palette, so the picture is stored as 8-bit indices.
  ASSERT_EQ(indexed.bitsPerPixel, 8);
  auto paletted = CreateBitmapImage(indexed);
  // The first colour gets index 0 and the second gets index 1.
  EXPECT_EQ(paletted->Stream(), std::string("\0\1", 2));
  std::string space;
  paletted->Attributes().ValueByName("ColorSpace")->WriteValueToStream(space);
  std::string entries = "FF0000 00FF10 ";
  // The unused entries 2 to 255 are filled with black, and 255 is written as the highest index of
  // the colour space.
  for (int i = 2; i < 256; ++i) entries += "000000 ";
  EXPECT_EQ(space, "[/Indexed /DeviceRGB 255 <" + entries + "> ]");

  std::vector<std::uint8_t> many;
  for (int i = 0; i < 257; ++i)
    many.insert(many.end(), {static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(i >> 8), 0});
  // 257 distinct colours exceed the 256 palette entries, so the picture stays 24-bit RGB.
  EXPECT_EQ(PictureFromRgb(257, 1, many).bitsPerPixel, 24);
}

TEST(PdfWriter, JpegFilesPassThroughWithTheirFrameSize) {
  // SOI, an APP0 segment, SOF0 of 3 x 2 pixels with the given components, EOI.
  auto jpeg = [](std::uint8_t components) {
    // The APP0 segment is skipped by its length of 4. SOF0 has length 11 and precision 8, then
    // height 2 and width 3 as big-endian 16-bit values, then the component count.
    return std::vector<std::uint8_t>{0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x04,       0x00, 0x00, 0xFF, 0xC0, 0x00, 0x0B,
                                     0x08, 0x00, 0x02, 0x00, 0x03, components, 0x01, 0x11, 0x00, 0xFF, 0xD9};
  };
  TPdfPicture picture;
  picture.jpeg = jpeg(3);
  auto image = CreateJpegImage(picture);
  // The JPEG bytes pass through, so the stream has the size of the input.
  EXPECT_EQ(image->Stream().size(), picture.jpeg.size());
  std::string out;
  image->Attributes().WriteValueToStream(out);
  EXPECT_EQ(out,
            "<<\r\n/Length 0\r\n/Filter [/DCTDecode ]\r\n/Type /XObject\r\n/Subtype /Image\r\n"
            "/ColorSpace /DeviceRGB\r\n/Width 3\r\n/Height 2\r\n/BitsPerComponent 8\r\n>>");
  picture.jpeg = jpeg(1);
  // One component gives DeviceGray, and three give DeviceRGB.
  EXPECT_EQ(CreateJpegImage(picture)->Attributes().NameByName("ColorSpace")->Value(), "DeviceGray");
}

TEST(PdfWriter, MisuseIsRefusedWithItsText) {
  TPdfPicture bitmap;
  bitmap.width = 1;
  bitmap.height = 1;
  bitmap.pixels = {0, 0, 0};
  struct Case {
    const char* text;
    std::function<void(TPdfDoc&)> misuse;
  } cases[] = {
      {"GetCanvas --Document is null", [](TPdfDoc& d) { d.CloseDocument(), d.GetCanvas(); }},
      {"GetInfo --this method can not use this state..", [](TPdfDoc& d) { d.CloseDocument(), d.GetInfo(); }},
      {"AddPage --current pages null.", [](TPdfDoc& d) { d.CloseDocument(), d.AddPage(); }},
      {"SaveToStream --there is no document to save.",
       [](TPdfDoc& d) {
         d.StartDocument();
         std::string s;
         d.SaveToStream(s);
       }},
      {"CreateFont --InvalidFontName:Comic", [](TPdfDoc& d) { d.GetCanvas().SelectFont("Comic", 10); }},
      {"AddImage --InvalidImageClassName:Pdf-Gif", [&](TPdfDoc& d) { d.AddImage("I", bitmap, "Pdf-Gif"); }},
      {"AddImage --the image named I is already exists..",
       [&](TPdfDoc& d) { d.AddImage("I", bitmap, "Pdf-Bitmap"), d.AddImage("I", bitmap, "Pdf-Bitmap"); }},
      {"AddImage --the image is not valid TPdfImage..",
       [&](TPdfDoc& d) {
         TPdfPicture wrong = bitmap;
         wrong.pixels.pop_back();
         d.AddImage("I", wrong, "Pdf-Bitmap");
       }},
      {"DrawXObject --XObject not found: Logo", [](TPdfDoc& d) { d.GetCanvas().DrawXObject("Logo", 0, 0, 1, 1); }},
      {"only 8 bit color image is allowed.",
       [&](TPdfDoc& d) {
         TPdfPicture wrong = bitmap;
         wrong.bitsPerPixel = 16;
         d.AddImage("I", wrong, "Pdf-Bitmap");
       }},
      {"failed to get Palette..",
       [&](TPdfDoc& d) {
         TPdfPicture wrong = bitmap;
         wrong.bitsPerPixel = 8;
         wrong.pixels = {0};
         d.AddImage("I", wrong, "Pdf-Bitmap");
       }},
      {"only jpeg image is allowed.", [&](TPdfDoc& d) { d.AddImage("I", bitmap, "Pdf-Jpeg"); }},
      {"SetWordSpace --invalid word space", [](TPdfDoc& d) { d.GetCanvas().SetWordSpace(-1); }},
      {"SetCharSpace --invalid char space", [](TPdfDoc& d) { d.GetCanvas().SetCharSpace(-31); }},
      {"SetFontSize --invalid font size", [](TPdfDoc& d) { d.GetCanvas().SelectFont("Arial", 301); }},
      {"SetHorizontalScaling --invalid value", [](TPdfDoc& d) { d.GetCanvas().SetHorizontalScaling(9); }},
      {"SetLeading --invalid value", [](TPdfDoc& d) { d.GetCanvas().SetLeading(301); }},
  };
  // Each case gets a fresh document that is started and has one page, so only the misuse itself
  // differs between cases.
  for (const auto& c : cases) {
    TPdfDoc doc(&FixedClock);
    doc.StartDocument();
    doc.AddPage();
    try {
      c.misuse(doc);
      // Reached only when the misuse did not throw. Any exception type other than EPdfInvalidValue
      // escapes and fails the test.
      ADD_FAILURE() << "no exception: " << c.text;
    } catch (const EPdfInvalidValue& e) {
      // The message is compared byte for byte, so the exact wording of each text is part of what
      // the test holds fixed.
      EXPECT_STREQ(e.what(), c.text);
    }
  }
}

TEST(PdfWriter, SavingToAFileThatCannotBeCreatedFails) {
  TQbPdf pdf(&FixedClock);
  pdf.NewPage();
  // A file that cannot be created is reported as std::system_error, not as EPdfInvalidValue.
  EXPECT_THROW(pdf.Save("/nonexistent-folder/list.pdf"), std::system_error);
}

// A page of Windows-1252 text with a fixed clock is always the same file.
TEST(PdfWriter, LatinPageMatchesTheGoldenFile) {
  TQbPdf pdf(&FixedClock);
  pdf.SetCreator("Vantor Lapscope 0.1.0");
  pdf.SetAuthor("Lapscope");
  pdf.NewPage();
  pdf.SetFontSize(14);
  pdf.SetStyle(kStyleBold);
  pdf.TextOut(40, 40, kAlignLeft, "100m Freistil M\xC3\xA4nner");
  pdf.SetFontSize(10);
  pdf.SetStyle(0);
  pdf.Line(40, 60, 1, 60, 556);
  pdf.TextOut(40, 70, kAlignLeft, "1. Noe\xCC\x80 M\xC3\xBCller (SC Aare)");
  pdf.TextOut(556, 70, kAlignRight, "1:02,34");
  pdf.SetStyle(kStyleItalic | kStyleUnderline);
  pdf.TextOut(298, 90, kAlignCentre, "Fran\xC3\xA7ois \xE2\x80\x93 \\ \xE2\x82\xAC 5");
  const std::string file = pdf.SaveToString();
  const std::string golden = testing_support::DataPath("pdf/latin_page.pdf");
  // When the environment variable is set, the golden file is overwritten with the current output
  // before the comparison, which then passes.
  if (std::getenv("LAPSCOPE_WRITE_GOLDEN") != nullptr) {  // after a reviewed change of the output
    std::FILE* f = std::fopen(golden.c_str(), "wb");
    std::fwrite(file.data(), 1, file.size(), f);
    std::fclose(f);
  }
  // A difference in any byte fails the test, including the dates from the fixed clock, the object
  // offsets and the compressed content.
  EXPECT_EQ(file, testing_support::ReadFile(golden));
}

}  // namespace

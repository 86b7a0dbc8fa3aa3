// Serialisation of the PDF objects and the numbers of the page contents.
#include "report/pdf/pdf_objects.h"

#include <gtest/gtest.h>

#include "report/pdf/pdf_error.h"

namespace {

using namespace pdf;

// Returns the serialised form of any object as a string; the forwarding reference lets the cases
// pass temporaries such as TPdfName(c.in).
template <class T>
std::string Written(T&& object) {
  std::string out;
  object.WriteValueToStream(out);
  return out;
}

// Each blank, delimiter or byte outside printable ASCII becomes # followed by two upper-case hex
// digits, and multi-byte UTF-8 is escaped byte by byte rather than as one character.
TEST(PdfObjects, NamesEscapeDelimitersAndBytesOutsidePrintableAscii) {
  struct Case {
    const char* name;
    const char* in;
    const char* out;
  } cases[] = {
      {"plain", "Type", "/Type"},
      {"blank", "A B", "/A#20B"},
      {"delimiters", "#%()/<>[]{}", "/#23#25#28#29#2F#3C#3E#5B#5D#7B#7D"},
      {"utf8 bytes", "\xC3\xA9", "/#C3#A9"},
  };
  for (const auto& c : cases) EXPECT_EQ(Written(TPdfName(c.in)), c.out) << c.name;
}

// Text that fits Windows-1252 is written as a literal string, with backslash escapes and the
// converted single bytes. Any character outside it switches the whole string to a hex string.
TEST(PdfObjects, TextStrings) {
  struct Case {
    const char* name;
    const char* in;
    const char* out;
  } cases[] = {
      {"backslash and parentheses", "a\\b(c)", "(a\\\\b\\(c\\))"},
      {"control characters", "\r\n\t\b\f", "(\\r\\n\\t\\b\\f)"},
      {"Windows-1252 bytes", "No\xC3\xA8 M\xC3\xBCller", "(No\xE8 M\xFCller)"},
      // PDFDocEncoding reads 0x80 as a bullet, not as the euro sign.
      {"euro sign", "\xE2\x82\xAC", "<FEFF001B656E001B20AC>"},
      // Beyond Windows-1252: UTF-16 with byte order mark and language escape.
      {"Cyrillic", "\xD0\x96", "<FEFF001B656E001B0416>"},
  };
  for (const auto& c : cases) EXPECT_EQ(Written(TPdfText(c.in)), c.out) << c.name;
}

// Values are rounded to two decimals, then trailing zeros and the point are dropped: 8.125 gives
// 8.13, 595.999 gives 596, 1.10 gives 1.1 and 0.004 gives 0.
TEST(PdfObjects, ContentNumbersHaveTwoDecimalsAtMost) {
  struct Case {
    double in;
    const char* out;
  } cases[] = {{0, "0"},        {12, "12"},       {12.5, "12.5"},   {0.004, "0"},  {0.005, "0.01"},
               {8.125, "8.13"}, {595.999, "596"}, {-3.25, "-3.25"}, {1.10, "1.1"}, {100.07, "100.07"}};
  for (const auto& c : cases) {
    std::string out;
    WriteContentNumber(out, c.in);
    EXPECT_EQ(out, c.out) << c.in;
  }
}

// The dictionary keeps insertion order and writes the reference as object number 4, not as the
// value 7. It leaves out the item added with AddInternalItem and refuses an item that already
// carries an object number.
TEST(PdfObjects, ContainersAndReferences) {
  TPdfNumber indirect(7);
  indirect.SetObjectNumber(4);
  TPdfDictionary dict;
  dict.AddName("Type", "Page");
  dict.AddReference("Parent", indirect);
  auto array = std::make_unique<TPdfArray>();
  array->AddItem(std::make_unique<TPdfNumber>(0));
  array->AddItem(std::make_unique<TPdfReal>(0.5));
  array->AddItem(std::make_unique<TPdfNull>());
  dict.AddItem("Box", std::move(array));
  dict.AddInternalItem("_Font", std::make_unique<TPdfName>("Arial"));
  dict.AddName("Type", "Pages");  // a key set again moves to the end
  EXPECT_EQ(Written(dict), "<<\r\n/Parent 4 0 R\r\n/Box [0 0.5 null ]\r\n/Type /Pages\r\n>>");
  EXPECT_EQ(Written(TPdfArray()), "[]");
  auto registered = std::make_unique<TPdfNumber>(1);
  registered->SetObjectNumber(9);
  EXPECT_THROW(dict.AddItem("Y", std::move(registered)), EPdfInvalidValue);
}

// Length is the size of the data as written, so with FlateDecode it is the compressed size rather
// than the 1000 bytes set. A newline is added between the data and endstream.
TEST(PdfObjects, StreamsWriteTheirLengthAndCompressWithFlate) {
  TPdfStream plain;
  plain.Stream() = "BT\nET\n";
  EXPECT_EQ(Written(plain), "<<\r\n/Length 6\r\n/Filter []\r\n>>\r\nstream\r\nBT\nET\n\nendstream");

  TPdfStream flate;
  flate.Attributes().ArrayByName("Filter")->AddItem(std::make_unique<TPdfName>("FlateDecode"));
  flate.Stream() = std::string(1000, 'x');
  std::string out = Written(flate);
  std::string compressed = FlateCompress(flate.Stream());
  EXPECT_EQ(out, "<<\r\n/Length " + std::to_string(compressed.size()) +
                     "\r\n/Filter [/FlateDecode ]\r\n>>\r\nstream\r\n" + compressed + "\nendstream");
  EXPECT_LT(compressed.size(), 50u);
}

}  // namespace

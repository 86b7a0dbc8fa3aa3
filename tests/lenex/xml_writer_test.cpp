#include <gtest/gtest.h>

#include "lenex/model/qb_xml_element_intf.h"
#include "lenex/qb_text_writer.h"
#include "lenex/qb_xml_writer.h"
#include "test_support.h"

using namespace lnx;

namespace {
std::string Written(const TQbXmlElementPtr& e, bool lineBreaks, int level = 0) {
  TStringTextWriter w;
  e->WriteElement(level, w, lineBreaks);
  return w.Text();
}
}  // namespace

TEST(XmlWriter, ElementShapes) {
  auto pool = NewXmlElement("POOL");
  pool->SetAttribute("lanemin", "1");
  pool->SetAttribute("lanemax", " 8 ");
  EXPECT_EQ(Written(pool, true), "<POOL lanemin=\"1\" lanemax=\"8\" />\r\n");

  auto text = NewXmlElement("NAME");
  text->SetText("A & B");
  EXPECT_EQ(Written(text, true, 1), " <NAME>\r\n A &amp; B\r\n </NAME>\r\n");
  EXPECT_EQ(Written(text, false, 1), "<NAME>A &amp; B</NAME>");

  auto parent = NewXmlElement("MEETS");
  parent->AddNewChild("MEET")->SetAttribute("name", "<\"Cup\" 'o'>");
  EXPECT_EQ(Written(parent, true),
            "<MEETS>\r\n <MEET name=\"&lt;&quot;Cup&quot; &apos;o&apos;&gt;\" />\r\n</MEETS>\r\n");
}

TEST(XmlWriter, DocumentDeclaresUtf8) {
  auto root = NewXmlElement("LENEX");
  root->SetAttribute("version", "3.0");
  EXPECT_EQ(root->AsXmlText(false), "<?xml version=\"1.0\" encoding=\"UTF-8\"?><LENEX version=\"3.0\" />");
  EXPECT_EQ(EscapeXmlValue("  a&b  "), "a&amp;b");
}

// The file writer gathers small pieces and writes large ones straight through: every piece lands
// in order whatever its size next to the writer's 1 MB buffer, and a file that cannot be opened
// is reported when the writer is closed.
TEST(TextWriters, FileWriterKeepsThePiecesInOrder) {
  testing_support::ScratchDir dir;
  const size_t buffer = size_t{1} << 20;
  const std::string pieces[] = {"a", std::string(buffer - 1, 'b'), "c", std::string(3 * buffer, 'd'), "e"};
  std::string expected;
  {
    TFileTextWriter w(dir.File("out.txt"));
    for (const auto& piece : pieces) {
      w.Write(piece);
      expected += piece;
    }
    EXPECT_TRUE(w.Close());
  }
  EXPECT_EQ(testing_support::ReadFile(dir.File("out.txt")), expected);

  TFileTextWriter missing(dir.File("no/such/folder/out.txt"));
  missing.Write("x");
  EXPECT_FALSE(missing.Close());
}

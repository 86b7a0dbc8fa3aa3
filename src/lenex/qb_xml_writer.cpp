/*
 * Escapes values and writes an element tree as indented XML by driving one TXmlStream recursively:
 * each element is opened, given its attributes, followed by its children in order and then its
 * text, and closed.
 */
#include "lenex/qb_xml_writer.h"

#include <algorithm>

#include "base/qb_strings.h"
#include "lenex/model/qb_xml_element_intf.h"
#include "lenex/qb_text_writer.h"
#include "lenex/qb_xml_stream.h"

namespace lnx {

void AppendEscapedXmlValue(std::string& out, std::string_view value) {
  // Trimmed first: " a<b " becomes "a&lt;b"; a value without any of the five characters is
  // appended in one piece.
  const std::string_view v = qb::TrimView(value);
  if (std::none_of(v.begin(), v.end(),
                   [](char c) { return c == '&' || c == '<' || c == '>' || c == '"' || c == '\''; })) {
    out.append(v);
    return;
  }
  for (char c : v) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      case '\'':
        out += "&apos;";
        break;
      default:
        out += c;
    }
  }
}

std::string EscapeXmlValue(std::string_view value) {
  std::string out;
  out.reserve(value.size());
  AppendEscapedXmlValue(out, value);
  return out;
}

void WriteXmlDeclaration(ITextWriter& writer, bool lineBreaks) {
  // Our text is UTF-8 throughout, so that is what we write and declare.
  writer.Write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
  if (lineBreaks) writer.Write("\r\n");
}

namespace {
void WriteElementTo(const IQbXmlElement& e, TXmlStream& x) {
  x.Open(AtomName(e.NameAtom()));
  e.VisitAttributes([&](TQbAtom a, std::string_view value) {
    // The text is kept under kTextAtom among the attributes, so it is skipped here and written
    // after the children.
    if (a != kTextAtom) x.Attribute(AtomName(a), value);
  });
  for (const auto& c : e.Children()) WriteElementTo(*c, x);
  x.Text(e.AttributeView(kTextAtom));
  // Kept empty: an element with nothing in it is written as "<NAME />", never dropped.
  x.Close();
}
}  // namespace

void WriteXmlElement(const IQbXmlElement& element, int level, ITextWriter& writer, bool lineBreaks) {
  std::string text;
  {
    TXmlStream x(text, level, lineBreaks);
    WriteElementTo(element, x);
  }  // the text is complete when the stream is gone
  writer.Write(text);
}

}  // namespace lnx

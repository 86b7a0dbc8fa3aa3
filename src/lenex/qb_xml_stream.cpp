#include "lenex/qb_xml_stream.h"

#include "lenex/qb_attribute_forms.h"
#include "lenex/qb_xml_writer.h"

namespace lnx {

namespace {
constexpr std::string_view kEol = "\r\n";
}  // namespace

void TXmlStream::Indent(int level) {
  if (lineBreaks_) out_.append(static_cast<size_t>(level), ' ');
}

void TXmlStream::EndLine() {
  if (lineBreaks_) out_ += kEol;
}

bool TXmlStream::StartChildren() {
  if (stack_.empty() || stack_.back().hasChildren) return false;
  out_ += '>';
  EndLine();
  stack_.back().hasChildren = true;
  return true;
}

void TXmlStream::Open(std::string_view name) {
  const size_t start = out_.size();
  const bool openedParent = StartChildren();
  Indent(ChildLevel());
  out_ += '<';
  out_ += name;
  stack_.push_back({name, start, openedParent, false, false});
}

void TXmlStream::Close(TEmpty empty) {
  const TFrame frame = stack_.back();
  stack_.pop_back();
  if (frame.hasChildren) {
    Indent(ChildLevel());
    out_ += "</";
    out_ += frame.name;
    out_ += '>';
  } else if (frame.hasAttributes || empty == kKeepEmpty) {
    out_ += " />";
  } else {
    out_.resize(frame.start);
    if (frame.openedParent) stack_.back().hasChildren = false;
    return;
  }
  EndLine();
}

void TXmlStream::Attribute(std::string_view name, std::string_view value) {
  if (value.empty()) return;
  out_ += ' ';
  out_ += name;
  out_ += "=\"";
  AppendEscapedXmlValue(out_, value);
  out_ += '"';
  stack_.back().hasAttributes = true;
}

void TXmlStream::AppendFormAttribute(std::string& out, std::string_view name, std::string_view text) {
  out += ' ';
  out += name;
  out += "=\"";
  out += text;
  out += '"';
}

void TXmlStream::FormValue(std::string_view name, std::string_view text) {
  if (text.empty()) return;
  AppendFormAttribute(out_, name, text);
  stack_.back().hasAttributes = true;
}

void TXmlStream::Integer(std::string_view name, int value) { FormValue(name, WriteInteger(value)); }
void TXmlStream::IntegerOrNone(std::string_view name, int value) { FormValue(name, WriteIntegerOrNone(value)); }
void TXmlStream::Date(std::string_view name, qb::TDateTime value) { FormValue(name, WriteDate(value)); }
void TXmlStream::Time(std::string_view name, qb::TDateTime value) { FormValue(name, WriteTime(value)); }
void TXmlStream::SwimTime(std::string_view name, std::int32_t ms) { FormValue(name, WriteSwimTime(ms)); }
void TXmlStream::FinaId(std::string_view name, const qbsw::TQbSwFinaId& value) { Attribute(name, value.Text()); }

void TXmlStream::Code(std::string_view name, qbsw::TQbSwCodeList list, int code) {
  Attribute(name, qbsw::ExchangeCode(list, code));
}

void TXmlStream::UnlessSame(std::string_view name, const std::string& value, const std::string& base) {
  if (value != base) Attribute(name, value);
}

void TXmlStream::Text(std::string_view text) {
  if (text.empty()) return;
  StartChildren();
  Indent(ChildLevel() - 1);
  AppendEscapedXmlValue(out_, text);
  EndLine();
}

void TXmlStream::AppendChildren(std::string_view text) {
  if (text.empty()) return;
  StartChildren();
  out_ += text;
}

}  // namespace lnx

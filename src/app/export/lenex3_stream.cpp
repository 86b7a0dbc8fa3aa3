/*
 * Builds XML text in one string, with a stack of the open elements. A start tag stays open until
 * its element's first child or its close decides its form: '>' before children, ' />' when it ends
 * with attributes or is kept empty, or no text at all when it got neither. Lines end in CR LF.
 */
#include "app/export/lenex3_stream.h"

#include "lenex/qb_attribute_forms.h"
#include "lenex/qb_xml_writer.h"

namespace app::lenex3 {

namespace {
constexpr std::string_view kEol = "\r\n";
}  // namespace

bool TXmlStream::StartChildren() {
  if (stack_.empty() || stack_.back().hasChildren) return false;
  out_ += '>';
  out_ += kEol;
  stack_.back().hasChildren = true;
  return true;
}

// start is taken before the parent's '>' is written, so dropping this element later removes that
// '>' too; the name is kept as a view until Close, so the caller's text must live that long.
void TXmlStream::Open(std::string_view name) {
  const size_t start = out_.size();
  const bool openedParent = StartChildren();
  out_.append(static_cast<size_t>(ChildLevel()), ' ');
  out_ += '<';
  out_ += name;
  stack_.push_back({name, start, openedParent, false, false});
}

void TXmlStream::Close(TEmpty empty) {
  const TFrame frame = stack_.back();
  stack_.pop_back();
  if (frame.hasChildren) {
    out_.append(static_cast<size_t>(ChildLevel()), ' ');
    out_ += "</";
    out_ += frame.name;
    out_ += '>';
  } else if (frame.hasAttributes || empty == kKeepEmpty) {
    out_ += " />";
  } else {
    // Nothing was written: the text goes back to where the element began, and if this Open was
    // what wrote the parent's '>', the parent is childless again and may still close as ' />' or
    // vanish itself.
    out_.resize(frame.start);
    if (frame.openedParent) stack_.back().hasChildren = false;
    return;
  }
  out_ += kEol;
}

void TXmlStream::Attribute(std::string_view name, std::string_view value) {
  // An empty value writes nothing and marks no attribute, so it keeps no element alive.
  if (value.empty()) return;
  out_ += ' ';
  out_ += name;
  out_ += "=\"";
  lnx::AppendEscapedXmlValue(out_, value);
  out_ += '"';
  stack_.back().hasAttributes = true;
}

void TXmlStream::FormValue(std::string_view name, std::string_view text) {
  if (text.empty()) return;
  out_ += ' ';
  out_ += name;
  out_ += "=\"";
  out_ += text;
  out_ += '"';
  stack_.back().hasAttributes = true;
}

void TXmlStream::Integer(std::string_view name, int value) { FormValue(name, lnx::WriteInteger(value)); }
void TXmlStream::IntegerOrNone(std::string_view name, int value) { FormValue(name, lnx::WriteIntegerOrNone(value)); }
void TXmlStream::Date(std::string_view name, qb::TDateTime value) { FormValue(name, lnx::WriteDate(value)); }
void TXmlStream::Time(std::string_view name, qb::TDateTime value) { FormValue(name, lnx::WriteTime(value)); }
void TXmlStream::SwimTime(std::string_view name, std::int32_t ms) { FormValue(name, lnx::WriteSwimTime(ms)); }
void TXmlStream::FinaId(std::string_view name, const qbsw::TQbSwFinaId& value) { Attribute(name, value.Text()); }

void TXmlStream::Code(std::string_view name, qbsw::TQbSwCodeList list, int code) {
  Attribute(name, qbsw::ExchangeCode(list, code));
}

void TXmlStream::UnlessSame(std::string_view name, const std::string& value, const std::string& base) {
  if (value != base) Attribute(name, value);
}

void TXmlStream::AppendChildren(std::string_view text) {
  if (text.empty()) return;
  StartChildren();
  out_ += text;
}

}  // namespace app::lenex3

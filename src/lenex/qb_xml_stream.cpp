/*
 * Writes XML into a borrowed string: Grow moves end_ over room kept past the text and returns
 * where to write, and each Put helper returns where the next piece goes. A frame per open element
 * records where its text began, whether it ended its parent's start tag, and whether it has
 * attributes or children. A start tag stays open until a child, text, Flush or Close ends it, so
 * attributes must come before any child, and Close can take back an empty element by moving end_.
 */
#include "lenex/qb_xml_stream.h"

#include <algorithm>
#include <cstring>

#include "lenex/qb_attribute_forms.h"
#include "lenex/qb_text_writer.h"
#include "lenex/qb_xml_writer.h"

namespace lnx {

namespace {

constexpr std::string_view kEol = "\r\n";

char* Put(char* at, std::string_view text) {
  std::memcpy(at, text.data(), text.size());
  return at + text.size();
}

}  // namespace

void TXmlStream::MakeRoom(size_t count) {
  // A kilobyte at a time: the string zeroes what it grows by, and short runs of zeros are cheap
  // where one over all of a large reserved capacity would be a pass over memory of its own.
  // Beyond the capacity the string doubles it.
  constexpr size_t kRoom = 1024;
  out_.resize(end_ + std::max(count, kRoom));
}

void TXmlStream::Append(std::string_view text) { Put(Grow(text.size()), text); }

size_t TXmlStream::EolSize() const { return lineBreaks_ ? kEol.size() : 0; }

size_t TXmlStream::IndentSize(int level) const { return lineBreaks_ ? static_cast<size_t>(level) : 0; }

char* TXmlStream::PutIndent(char* at, int level) const {
  const size_t count = IndentSize(level);
  std::memset(at, ' ', count);
  return at + count;
}

char* TXmlStream::PutEol(char* at) const { return lineBreaks_ ? Put(at, kEol) : at; }

bool TXmlStream::StartChildren() {
  // Answers false with no open element or when its start tag is already ended, so calling it twice
  // writes one '>'.
  if (stack_.empty() || stack_.back().hasChildren) return false;
  char* at = Grow(1 + EolSize());
  *at++ = '>';
  PutEol(at);
  stack_.back().hasChildren = true;
  return true;
}

void TXmlStream::Open(std::string_view name) {
  const size_t start = end_;
  // The parent's start tag ends here when this is its first child: written in the same step.
  const bool openedParent = !stack_.empty() && !stack_.back().hasChildren;
  const int level = ChildLevel();
  char* at = Grow((openedParent ? 1 + EolSize() : 0) + IndentSize(level) + 1 + name.size());
  if (openedParent) {
    *at++ = '>';
    at = PutEol(at);
    stack_.back().hasChildren = true;
  }
  at = PutIndent(at, level);
  *at++ = '<';
  Put(at, name);
  stack_.push_back({name, start, openedParent, false, false});
}

void TXmlStream::Close(TEmpty empty) {
  const TFrame frame = stack_.back();
  stack_.pop_back();
  if (frame.hasChildren) {
    // After the pop, ChildLevel is the closed element's own level, so the end tag lines up with
    // its start tag.
    const int level = ChildLevel();
    char* at = Grow(IndentSize(level) + 3 + frame.name.size() + EolSize());
    at = PutIndent(at, level);
    at = Put(at, "</");
    at = Put(at, frame.name);
    *at++ = '>';
    PutEol(at);
  } else if (frame.hasAttributes || empty == kKeepEmpty) {
    PutEol(Put(Grow(3 + EolSize()), " />"));
  } else {
    // Dropped: the text rewinds to where the element began, and a parent whose '>' it wrote
    // becomes childless again, so a later child writes that '>' again or the parent's Close writes
    // " />" or drops it too.
    end_ = frame.start;
    if (frame.openedParent) stack_.back().hasChildren = false;
  }
}

void TXmlStream::Attribute(std::string_view name, std::string_view value) {
  // An empty value writes nothing and sets no flag, so an element whose values are all empty can
  // still be dropped.
  if (value.empty()) return;
  escaped_.clear();
  AppendEscapedXmlValue(escaped_, value);
  PutAttribute(Grow(AttributeSize(name, escaped_)), name, escaped_);
  stack_.back().hasAttributes = true;
}

char* TXmlStream::PutAttribute(char* at, std::string_view name, std::string_view text) {
  *at++ = ' ';
  at = Put(at, name);
  at = Put(at, "=\"");
  at = Put(at, text);
  *at++ = '"';
  return at;
}

void TXmlStream::AppendFormAttribute(std::string& out, std::string_view name, std::string_view text) {
  const size_t at = out.size();
  // For example ' id="12"' takes 2 + 2 + 4 = 8 bytes.
  out.resize(at + AttributeSize(name, text));
  PutAttribute(out.data() + at, name, text);
}

void TXmlStream::FormValue(std::string_view name, const TFormText& value) {
  if (value.Empty()) return;
  const std::string_view text = value.View();
  PutAttribute(Grow(AttributeSize(name, text)), name, text);
  stack_.back().hasAttributes = true;
}

void TXmlStream::Integer(std::string_view name, int value) { FormValue(name, IntegerText(value)); }
void TXmlStream::IntegerOrNone(std::string_view name, int value) { FormValue(name, IntegerOrNoneText(value)); }
void TXmlStream::Date(std::string_view name, qb::TDateTime value) { FormValue(name, DateText(value)); }
void TXmlStream::Time(std::string_view name, qb::TDateTime value) { FormValue(name, TimeText(value)); }
void TXmlStream::SwimTime(std::string_view name, std::int32_t ms) { FormValue(name, SwimTimeText(ms)); }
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
  escaped_.clear();
  AppendEscapedXmlValue(escaped_, text);
  // One less than ChildLevel: the text goes at the element's own indent, below its children.
  const int level = ChildLevel() - 1;
  PutEol(Put(PutIndent(Grow(IndentSize(level) + escaped_.size() + EolSize()), level), escaped_));
}

void TXmlStream::Flush(ITextWriter& writer) {
  StartChildren();
  // end_ goes back to 0 but the string keeps its size, so later writes reuse the room from its
  // start.
  writer.Write({out_.data(), end_});
  end_ = 0;
}

void TXmlStream::AppendChildren(std::string_view text) {
  if (text.empty()) return;
  StartChildren();
  Append(text);
}

}  // namespace lnx

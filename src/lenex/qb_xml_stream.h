// TXmlStream: LENEX XML text written as it is made, element by element. The one layout of every
// text the program writes (the element tree's writer and the LENEX 3 save both go through it):
// one blank of indent per level, CR LF after every tag (neither without line breaks), " />"
// closing an element with nothing in it, attributes with empty values left out, an element's
// text on a line of its own after its children. Values are escaped by AppendEscapedXmlValue and
// formatted by the attribute forms.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/date_time.h"
#include "lenex/qb_attribute_forms.h"
#include "swim/qbsw_codes.h"
#include "swim/qbsw_fina_id.h"

namespace lnx {

class ITextWriter;

class TXmlStream {
 public:
  // Appends to `out`; the elements opened first are indented by `level`. `out` holds the written
  // text when the stream is gone (while it writes, the string also holds room for what comes).
  TXmlStream(std::string& out, int level, bool lineBreaks = true)
      : out_(out), end_(out.size()), level_(level), lineBreaks_(lineBreaks) {}
  TXmlStream(const TXmlStream&) = delete;
  TXmlStream& operator=(const TXmlStream&) = delete;
  ~TXmlStream() { out_.resize(end_); }

  // Starts an element inside the open one (the name's text must live until Close).
  void Open(std::string_view name);
  // What an element with nothing in it becomes when closed.
  enum TEmpty { kKeepEmpty, kDropEmpty };
  // Ends the innermost element. An element without attributes and children is written as
  // "<NAME />" (kKeepEmpty) or not at all (kDropEmpty).
  void Close(TEmpty empty = kKeepEmpty);

  // Attributes of the innermost element, before its first child.
  void Attribute(std::string_view name, std::string_view value);
  void Integer(std::string_view name, int value);
  void IntegerOrNone(std::string_view name, int value);
  void Date(std::string_view name, qb::TDateTime value);
  void Time(std::string_view name, qb::TDateTime value);
  void SwimTime(std::string_view name, std::int32_t milliseconds);
  void FinaId(std::string_view name, const qbsw::TQbSwFinaId& value);
  // The exchange code of a value; nothing for a value without one.
  void Code(std::string_view name, qbsw::TQbSwCodeList list, int code);
  // The value, unless it equals the value it is the English form of ("name.en" of "name"): a
  // reader takes the base then. An English form the model derived (the name in plain letters) is
  // written as it is shown.
  void UnlessSame(std::string_view name, const std::string& value, const std::string& base);

  // The text content of the innermost element, after its children.
  void Text(std::string_view text);
  // Text of whole elements written elsewhere (one level deeper), as children of the open element.
  void AppendChildren(std::string_view text);
  // Hands the string's text so far to `writer` and goes on writing into it from its start, so
  // what follows can come from elsewhere (whole elements, as children of the open element, one
  // level deeper). The innermost element's start tag is ended first: every open element then has
  // children, so nothing written before can be taken back (an empty element dropped).
  void Flush(ITextWriter& writer);
  // ' name="text"' for a value of the attribute forms (nothing to trim or escape), for attribute
  // text put together outside a stream (an attribute filled into a gap left for it).
  static void AppendFormAttribute(std::string& out, std::string_view name, std::string_view text);
  // The level the children of the innermost element are written at.
  int ChildLevel() const { return level_ + static_cast<int>(stack_.size()); }
  // Room for that many more bytes.
  void Reserve(size_t more) { out_.reserve(end_ + more); }
  // Where the next byte goes.
  size_t Position() const { return end_; }

 private:
  struct TFrame {
    std::string_view name;
    size_t start;       // where the element's text begins (its parent's ">" included when it wrote that)
    bool openedParent;  // the element's start ended its parent's start tag
    bool hasAttributes;
    bool hasChildren;
  };
  // A value of the attribute forms (numbers, dates, times): digits and separators, with nothing
  // to trim or escape, copied from its buffer straight into the text.
  void FormValue(std::string_view name, const TFormText& value);
  // ' name="text"', its text as written.
  static size_t AttributeSize(std::string_view name, std::string_view text) { return name.size() + text.size() + 4; }
  static char* PutAttribute(char* at, std::string_view name, std::string_view text);
  // Ends the innermost element's start tag before its first child; answers whether it did.
  bool StartChildren();
  // Each tag and attribute is written in one step: the text grows by what it takes (Grow) and
  // the pieces are copied into the room (Put...), each answering where the next one goes. The
  // string is kept longer than the text (up to its capacity): growing is then mostly moving
  // end_, without the string's own bookkeeping and the zeroing of every piece.
  char* Grow(size_t count) {
    if (count > out_.size() - end_) MakeRoom(count);
    char* at = out_.data() + end_;
    end_ += count;
    return at;
  }
  void MakeRoom(size_t count);
  void Append(std::string_view text);
  size_t IndentSize(int level) const;
  size_t EolSize() const;
  char* PutIndent(char* at, int level) const;
  char* PutEol(char* at) const;

  std::string& out_;
  size_t end_;           // where the text in out_ ends
  std::string escaped_;  // an attribute value or text as written, before it is copied in
  int level_;
  bool lineBreaks_;
  std::vector<TFrame> stack_;
};

}  // namespace lnx

/*
 * Reads old LENEX XML into a legacy tree with its own tokenizer. Parse first unpacks a container's
 * single .lef to a temporary file. ParseStream then pulls bytes through a fixed-size buffer
 * (Refill, Peek, Skip); NextToken turns them into tokens, with mode_ tracking where inside a tag
 * it stands; and ReadElements builds the tree on stack_, whose top receives data, children and
 * attributes. Once the root element is found, errors do not stop the parse: each one becomes a
 * document message and raises the state of the top element and its ancestors. ParseStream resets
 * the buffer and position state on each call and clears the stack before answering the root.
 */
#include "import/lenex1/lnx_parser.h"

#include <fstream>

#include "base/qb_strings.h"
#include "base/temp_files.h"
#include "lenex/container/container_kinds.h"
#include "lenex/container/crypted_zip_reader.h"
#include "lenex/container/zip_archive.h"

namespace legacy {

namespace {

// Compared as text against VERSION, which orders correctly because the fields are zero padded;
// "01.01.0010" sorts before it, and so does an empty VERSION.
constexpr char kOldestCurrentVersion[] = "01.02.0004";

bool IsLetter(int c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
// Start-tag names may begin with any name character, a digit included, while attribute names must
// start with a letter.
bool IsNameChar(int c) { return IsLetter(c) || (c >= '0' && c <= '9') || c == '$' || c == '_'; }

// The id of an "id" attribute: 0 unless the whole value is a number.
int IdOfText(const std::string& text) {
  int id = 0;
  return qb::TryParseInt(text, id) ? id : 0;
}

// The single ".lef" of a container, extracted to a temporary file; an error text otherwise.
std::string ExtractSingleLef(const std::string& container, qb::TTempFile& extracted, bool& scrambled) {
  lnx::TVntCryptedZipFileReader plain(container);
  // The scrambled flag is set from the reader before any later step can fail.
  scrambled = plain.WasScrambled();
  if (plain.ZipFileName().empty()) return plain.Error();
  lnx::TZipArchive zip;
  if (!zip.Open(plain.ZipFileName())) return zip.Error();
  std::int64_t found = -1;
  int count = 0;
  for (std::int64_t i = 0; i < zip.Count(); ++i) {
    // Only entries ending in .lef, in any case, count; finding none and finding several are both
    // refused.
    if (zip.IsFolder(i) || qb::ExtractFileExtLower(zip.Name(i)) != ".lef") continue;
    found = i;
    ++count;
  }
  if (count != 1) return ".LXF File should contain one .LEF - file !";
  // The temporary file is assigned into the caller's object, which then holds the path that Parse
  // opens.
  extracted = qb::TTempFile(qb::MakeUniqueTempFile("lapscope-lenex1-", ".lef"));
  if (extracted.Empty() || !zip.ExtractTo(found, extracted.Path())) return "Can not open file !";
  return {};
}

}  // namespace

std::unique_ptr<TLnxObject> TLnxParser::Parse(const std::string& file, qb::TProgressMeter* progress) {
  qb::TTempFile extracted;
  std::string path = file;
  if (lnx::IsOldReaderContainer(file)) {
    std::string error = ExtractSingleLef(file, extracted, encrypted_);
    if (!error.empty()) {
      document_.AddMessage(error, 0, false);
      return nullptr;
    }
    path = extracted.Path();
  }
  // Read as bytes; text is decoded later, token by token, with the encoding the XML declaration
  // names.
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    document_.AddMessage("Can not open file !", 0, false);
    return nullptr;
  }
  return ParseStream(in, progress);
}

std::unique_ptr<TLnxObject> TLnxParser::ParseStream(std::istream& in, qb::TProgressMeter* progress) {
  in_ = &in;
  progress_ = progress;
  bytesRead_ = 0;
  if (progress_) {
    // The total is the byte count from the current position to the end; the position is then
    // restored, so reading starts where it was.
    const std::istream::pos_type start = in.tellg();
    in.seekg(0, std::ios::end);
    progress_->SetTotal(in.tellg() - start);
    in.seekg(start);
  }
  buffer_.clear();
  pos_ = end_ = 0;
  streamDone_ = false;
  line_ = elements_ = 1;
  mode_ = kOutside;
  redispatch_ = false;
  Refill();

  bool declarationSeen = false;
  // Comments, declarations and instructions before the first element are passed over. Only the
  // first instruction is taken as the XML declaration, and Decode uses its encoding for the rest
  // of the file.
  for (NextToken(); token_ != kTokEof && token_ != kTokStartTag && token_ != kTokEndTag && token_ != kTokData &&
                    token_ != kTokAttrName && token_ != kTokAttrValue;
       NextToken()) {
    if (token_ != kTokInstruction || declarationSeen) continue;
    declarationSeen = true;
    encoding_ = lnx::TQbDeclaredEncoding::FromName(lnx::EncodingNameOf(text_));
    // A declaration the document already holds is kept.
    if (document_.XmlDeclaration().empty()) document_.SetXmlDeclaration(text_);
  }
  if (token_ != kTokStartTag || tagKind_ != kLenex) {
    document_.AddMessage("No LENEX - File !", 0, false);
    return nullptr;
  }
  auto root = std::make_unique<TLnxObject>(kLenex, Position());
  root_ = root.get();
  stack_.assign(1, root_);
  ReadElements();
  // A leftover stack means some element was never closed; this is reported as a warning, and the
  // tree built so far is still answered.
  if (!stack_.empty()) document_.AddMessage("Unexpected end of file !", Position(), true);
  if (root->GetData(kVersion) < kOldestCurrentVersion) document_.AddMessage("Expired LENEX - Version !", 0, true);
  stack_.clear();
  // orphans_ kept children of data elements alive while they were on the stack; they are not part
  // of the tree and are released now.
  orphans_.clear();
  root_ = nullptr;
  in_ = nullptr;
  return root;
}

// --- Buffer ---

void TLnxParser::Refill() {
  // Consumed bytes are dropped and the unread rest moves to the front, before more is read in
  // behind it.
  buffer_.erase(0, pos_);
  pos_ = 0;
  size_t room = kBufferSize - buffer_.size();
  if (!streamDone_ && room > 0) {
    size_t kept = buffer_.size();
    buffer_.resize(kBufferSize);
    in_->read(buffer_.data() + kept, static_cast<std::streamsize>(room));
    size_t got = static_cast<size_t>(in_->gcount());
    buffer_.resize(kept + got);
    bytesRead_ += static_cast<std::int64_t>(got);
    // A short read means the stream is exhausted.
    if (got < room) streamDone_ = true;
  }
  end_ = buffer_.size();
  // A tag never starts in one fill and ends in the next.
  if (!streamDone_ && buffer_.size() == kBufferSize) {
    size_t lastTag = buffer_.rfind('<');
    // Example: if the last '<' of a full buffer lies 100 bytes before its end, those 100 bytes
    // wait for the next fill. A '<' at the very start is not used as a cut, so a fill always
    // yields something.
    if (lastTag != std::string::npos && lastTag > 0) end_ = lastTag;
  }
  if (progress_) progress_->Report(bytesRead_);
}

int TLnxParser::Peek(size_t ahead) {
  // Refills until the byte asked for lies before end_, and answers -1 once both the stream and the
  // buffer are used up.
  while (pos_ + ahead >= end_) {
    size_t usable = end_ - pos_;
    if (end_ == buffer_.size() && streamDone_) return -1;
    Refill();
    // A fill cut before what is needed: take the held-back rest too.
    if (end_ - pos_ <= usable) end_ = buffer_.size();
    // If a fill at stream end adds no byte, the request lies past the end of the file.
    if (end_ - pos_ <= usable && streamDone_) return -1;
  }
  // The cast through unsigned char keeps bytes from 0x80 up positive, so -1 only ever means the
  // end.
  return static_cast<unsigned char>(buffer_[pos_ + ahead]);
}

void TLnxParser::Skip(size_t count) {
  for (; count > 0 && Peek() >= 0; --count)
    if (buffer_[pos_++] == '\n') ++line_;
}

// --- Tokens ---

std::string TLnxParser::ReadName() {
  std::string name;
  for (int c = Peek(); IsNameChar(c); c = Peek()) {
    name += static_cast<char>(c);
    Skip();
  }
  return name;
}

// Collects bytes up to the terminator and consumes the terminator; answers false at end of stream,
// keeping what was read in text. For "a--b-->" with "-->", the partial match "--b" adds one '-'
// and moves on, so text becomes "a--b".
bool TLnxParser::ReadUntil(std::string_view end, std::string& text) {
  for (;;) {
    if (Peek() < 0) return false;
    size_t matched = 0;
    while (matched < end.size() && Peek(matched) == static_cast<unsigned char>(end[matched])) ++matched;
    if (matched == end.size()) {
      Skip(end.size());
      return true;
    }
    text += static_cast<char>(Peek());
    Skip();
  }
}

std::string TLnxParser::Decode(std::string_view raw) const {
  std::string buffer;
  return std::string(lnx::DecodeLenexText(raw, encoding_, buffer));
}

void TLnxParser::NextToken() {
  text_.clear();
  token_ = kTokNone;
  for (;;) {
    int c = Peek();
    // Every byte up to and including the space, control bytes too, is skipped before each token,
    // so data text never keeps leading whitespace.
    while (c >= 0 && c <= ' ') {
      Skip();
      c = Peek();
    }
    if (c < 0) {
      token_ = kTokEof;
      return;
    }
    // Modes that consume bytes without making a token break out of the switch and scan again.
    switch (mode_) {
      case kOutside:
        ScanOutside();
        return;
      case kInStartTag:
        if (ScanInStartTag()) return;
        break;
      case kExpectValue: {
        // The mode goes back to kInStartTag first, so a missing quote does not leave the parser
        // waiting for a value.
        mode_ = kInStartTag;
        if (c != '"') {
          SyntaxError("Quote \" expected !");
          break;
        }
        Skip();
        std::string raw;
        // An unterminated value still gives a token, holding the bytes read up to the end.
        if (!ReadUntil("\"", raw)) SyntaxError("Quote \" expected !");
        text_ = Decode(raw);
        token_ = kTokAttrValue;
        return;
      }
      case kExpectEquals:
        if (c == '=') {
          Skip();
          mode_ = kExpectValue;
        } else {
          SyntaxError("= expected !");
          mode_ = kInStartTag;
        }
        break;
      case kInEndTag:
        // A missing '>' is reported but not consumed, and the mode returns to kOutside either way.
        if (c == '>')
          Skip();
        else
          SyntaxError("> expected !");
        mode_ = kOutside;
        break;
    }
  }
}

bool TLnxParser::ScanOutside() {
  std::string raw;
  if (Peek() == '<') {
    int next = Peek(1);
    if (next == '!' && Peek(2) == '-') {
      Skip(3);
      // "<!-" already opens a comment; a second dash is taken when present.
      if (Peek() == '-') Skip();
      ReadUntil("-->", raw);
      text_ = qb::Trim(raw);
      token_ = kTokComment;
      return true;
    }
    if (next == '!') {
      // A declaration ends at its ">", after an internal subset in brackets.
      Skip(2);
      int depth = 0;
      for (int c = Peek(); c >= 0 && (c != '>' || depth > 0); c = Peek()) {
        // Depth counts '[' against ']' and never goes below 0, so a '>' inside the brackets does
        // not end the declaration.
        depth += c == '[' ? 1 : c == ']' && depth > 0 ? -1 : 0;
        raw += static_cast<char>(c);
        Skip();
      }
      // Steps over the closing '>'.
      Skip();
      text_ = qb::Trim(raw);
      token_ = kTokDeclaration;
      return true;
    }
    // For an end tag only the name is read here; kInEndTag then takes its '>'.
    if (next == '/') {
      Skip(2);
      tagName_ = ReadName();
      text_ = tagName_;
      tagKind_ = KindOfName(tagName_);
      token_ = kTokEndTag;
      mode_ = kInEndTag;
      return true;
    }
    if (next == '?') {
      Skip(2);
      ReadUntil("?>", raw);
      text_ = qb::Trim(raw);
      token_ = kTokInstruction;
      return true;
    }
    if (IsNameChar(next)) {
      Skip();
      tagName_ = ReadName();
      text_ = tagName_;
      tagKind_ = KindOfName(tagName_);
      token_ = kTokStartTag;
      mode_ = kInStartTag;
      // elements_ counts start tags.
      ++elements_;
      return true;
    }
    raw += '<';  // a "<" that starts nothing is text
    Skip();
  }
  // Data runs up to the next '<' or to the end, and trailing whitespace stays in it.
  for (int c = Peek(); c >= 0 && c != '<'; c = Peek()) {
    raw += static_cast<char>(c);
    Skip();
  }
  text_ = Decode(raw);
  token_ = kTokData;
  return true;
}

bool TLnxParser::ScanInStartTag() {
  int c = Peek();
  if (c == '/') {  // end of an empty element: the tag kind stays
    Skip();
    text_ = tagName_;
    // kInEndTag then consumes the '>' of "/>", and OnEndTag compares tagKind_, which is still the
    // kind of the element just pushed.
    token_ = kTokEndTag;
    mode_ = kInEndTag;
    return true;
  }
  // A comment may stand between attributes.
  if (c == '<' && Peek(1) == '!' && Peek(2) == '-' && Peek(3) == '-') {
    Skip(4);
    std::string raw;
    ReadUntil("-->", raw);
    text_ = qb::Trim(raw);
    token_ = kTokComment;
    return true;
  }
  if (c == '>') {
    Skip();
    mode_ = kOutside;
    // The '>' ends the start tag without making a token, so NextToken keeps scanning, now in
    // kOutside.
    tagKind_ = kUnknownKind;
    return false;
  }
  if (IsLetter(c)) {
    text_ = ReadName();
    token_ = kTokAttrName;
    mode_ = kExpectEquals;
    return true;
  }
  // Any other byte inside a tag is dropped and scanning continues.
  Skip();
  return false;
}

// --- Messages ---

void TLnxParser::Mark(std::uint8_t state) {
  if (stack_.empty()) return;
  TLnxAbstractElement* top = stack_.back();
  // States only rise: the top element gets at least the given state, and every ancestor at least
  // kStateChildSyntaxError.
  if (top->State() < state) top->SetState(state);
  for (TLnxAbstractElement* up = top->Parent(); up; up = up->Parent())
    if (up->State() < kStateChildSyntaxError) up->SetState(kStateChildSyntaxError);
}

void TLnxParser::SyntaxError(const std::string& text, bool isWarning) {
  document_.AddMessage(text, Position(), isWarning);
  // SyntaxError and StructureError differ only in the state that Mark gives the top element.
  Mark(kStateDuplicateId);
}

void TLnxParser::StructureError(const std::string& text, bool isWarning) {
  document_.AddMessage(text, Position(), isWarning);
  Mark(kStateChildSyntaxError);
}

// --- Elements ---

void TLnxParser::ReadElements() {
  while (!stack_.empty()) {
    // redispatch_ makes the loop handle the token that OnAttribute already read, instead of
    // reading past it.
    if (!redispatch_) NextToken();
    redispatch_ = false;
    switch (token_) {
      case kTokEof:
        // End of stream leaves the stack as it is; ParseStream reports any element still open.
        return;
      case kTokData:
        OnData();
        break;
      case kTokStartTag:
        OnStartTag();
        break;
      case kTokEndTag:
        OnEndTag();
        break;
      case kTokAttrName:
        OnAttribute();
        break;
      case kTokAttrValue:
        SyntaxError("Unexpected value \"" + text_ + "\" !");
        break;
      // Comments, declarations and instructions inside the tree are ignored.
      default:
        break;
    }
  }
}

void TLnxParser::OnData() {
  // SetText replaces the text, so of data split by a comment only the last part stays. Data inside
  // an object is warned about and dropped.
  if (auto* data = dynamic_cast<TLnxDataElement*>(stack_.back()))
    data->SetText(text_);
  else
    StructureError("Unexpected Data !", true);
}

void TLnxParser::OnStartTag() {
  TLnxAbstractElement* top = stack_.back();
  std::string name = tagName_;
  // A tag of the wrong kind in a collection is reported but still added.
  if (IsCollectionKind(top->Kind()) && MemberKind(top->Kind()) != tagKind_)
    StructureError("Unallowed tag in collection: " + name + " !", false);
  if (tagKind_ == kUnknownKind) {
    StructureError("Unknown Tag: " + name + " !", true);
    // The unknown element and its content are skipped and never pushed.
    SkipElement(name);
    return;
  }
  TLnxNodePtr node = NewNode(tagKind_, Position());
  TLnxAbstractElement* element = node.get();
  if (IsDataKind(top->Kind())) {
    SyntaxError("No child elements allowed !", true);
    // A child of a data element is kept in orphans_, outside the tree, so the stack can point at
    // it until its end tag.
    orphans_.push_back(std::move(node));
  } else {
    static_cast<TLnxAbstractObject*>(top)->AddChild(std::move(node));
  }
  // Pushed in both cases, so its end tag finds it on top.
  stack_.push_back(element);
}

void TLnxParser::OnEndTag() {
  // Pops only when the kinds match; a mismatched end tag leaves the stack as it is. For example,
  // with <A><B></A>, B stays on top and the end tag of A is reported.
  if (stack_.back()->Kind() == tagKind_)
    stack_.pop_back();
  else
    StructureError("Unexpected tag: /" + text_ + " !", false);
}

void TLnxParser::OnAttribute() {
  // Attribute names are matched in lower case.
  TLnxAttribute attribute = AttributeOfName(qb::ToLowerAscii(text_));
  do NextToken();
  while (token_ == kTokNone);
  if (token_ != kTokAttrValue) {
    SyntaxError("Value expected !");
    // The token just read is handled by ReadElements on its next turn.
    redispatch_ = true;
    return;
  }
  TLnxAbstractElement* top = stack_.back();
  // Unknown attributes are dropped once their value has been consumed.
  if (attribute == kAttrUnknown) return;
  top->SetAttribute(attribute, text_);
  // An id attribute also sets the object's numeric id, which is 0 for text that is not a number.
  if (auto* object = dynamic_cast<TLnxObject*>(top); object && attribute == kAttrId) object->SetId(IdOfText(text_));
}

void TLnxParser::SkipElement(const std::string& name) {
  // Nested start and end tags of the same name, compared ignoring case, change the depth, so an
  // element containing its own kind is skipped whole; all other tokens are passed over.
  for (int depth = 1; depth > 0;) {
    NextToken();
    // End of stream stops the skip without a message.
    if (token_ == kTokEof) return;
    if (token_ == kTokStartTag && qb::EqualsNoCaseAscii(tagName_, name)) ++depth;
    if (token_ == kTokEndTag && qb::EqualsNoCaseAscii(text_, name)) --depth;
  }
}

}  // namespace legacy

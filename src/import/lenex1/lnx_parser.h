// TLnxParser: the tokenizer and reader of old LENEX (major version 1) files. It reads the file
// through a 4096-byte buffer, builds the legacy meet tree and puts every problem into the
// document's message lists ("Line %d: ..."). It never throws for bad input.
#pragma once

#include <istream>
#include <memory>
#include <string>
#include <vector>

#include "import/framework/lnx_legacy_document.h"
#include "lenex/reader/qb_lenex_text.h"

namespace legacy {

class TLnxParser {
 public:
  enum TTokenKind {
    kTokNone,
    kTokEof,
    kTokData,
    kTokStartTag,
    kTokEndTag,
    kTokAttrName,
    kTokAttrValue,
    kTokComment,
    kTokInstruction,
    kTokDeclaration
  };
  enum TMode { kOutside, kInStartTag, kExpectValue, kExpectEquals, kInEndTag };
  static constexpr size_t kBufferSize = 4096;

  explicit TLnxParser(TLenex& document) : document_(document) {}
  TLnxParser(const TLnxParser&) = delete;
  TLnxParser& operator=(const TLnxParser&) = delete;

  // Opens the file (a container's single ".lef" is extracted first) and reads it. Answers the
  // root, or none with the reason in the document's error list. A progress meter is told the
  // bytes read of the stream's size after every refill.
  std::unique_ptr<TLnxObject> Parse(const std::string& file, qb::TProgressMeter* progress = nullptr);
  // Reads an opened stream.
  std::unique_ptr<TLnxObject> ParseStream(std::istream& in, qb::TProgressMeter* progress = nullptr);
  // Whether the file read was a scrambled container.
  bool IsEncrypted() const { return encrypted_; }

 private:
  // Buffer
  void Refill();
  // The character `ahead` places on, refilling when needed; -1 at the end of the data.
  int Peek(size_t ahead = 0);
  void Skip(size_t count = 1);
  int Position() const { return line_ > elements_ ? line_ : elements_; }
  // Token scanning
  void NextToken();
  bool ScanOutside();
  bool ScanInStartTag();
  std::string ReadName();
  // Reads up to (and past) the end marker; answers false when the data ends first.
  bool ReadUntil(std::string_view end, std::string& text);
  std::string Decode(std::string_view raw) const;
  // Messages and marks
  void SyntaxError(const std::string& text, bool isWarning = false);
  void StructureError(const std::string& text, bool isWarning);
  void Mark(std::uint8_t state);
  // Parsing
  void ReadElements();
  void OnData();
  void OnStartTag();
  void OnEndTag();
  void OnAttribute();
  void SkipElement(const std::string& name);

  TLenex& document_;
  std::istream* in_ = nullptr;
  qb::TProgressMeter* progress_ = nullptr;
  std::int64_t bytesRead_ = 0;
  std::string buffer_;
  size_t pos_ = 0, end_ = 0;  // next character, end of the usable data
  bool streamDone_ = false;
  int line_ = 1, elements_ = 1;
  TTokenKind token_ = kTokNone;
  std::string text_;
  std::string tagName_;
  TMode mode_ = kOutside;
  TLnxKind tagKind_ = kUnknownKind;
  lnx::TQbDeclaredEncoding encoding_;
  bool encrypted_ = false;
  bool redispatch_ = false;  // the current token was not used by the step that read it
  std::vector<TLnxAbstractElement*> stack_;
  std::vector<TLnxNodePtr> orphans_;  // elements read inside data elements: dropped at the end
  TLnxObject* root_ = nullptr;
};

}  // namespace legacy

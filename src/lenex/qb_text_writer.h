// Text writers for the element writer: into a string or into a file.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace lnx {

class ITextWriter {
 public:
  virtual ~ITextWriter() = default;
  virtual void Write(std::string_view text) = 0;
  void WriteLine(std::string_view text) {
    Write(text);
    Write("\r\n");
  }
  // Whether the writer writes UTF-8 (ours always do).
  virtual bool IsUtf8() const { return true; }
  virtual bool Close() { return true; }
};

class TStringTextWriter final : public ITextWriter {
 public:
  void Write(std::string_view text) override { text_.append(text); }
  const std::string& Text() const { return text_; }
  std::string TakeText() { return std::move(text_); }

 private:
  std::string text_;
};

// Writes to a file in large blocks: small pieces are gathered in a buffer of its own, a piece
// larger than the buffer goes to the file directly.
class TFileTextWriter final : public ITextWriter {
 public:
  // Opens `path` for writing, emptied (created when missing).
  explicit TFileTextWriter(const std::string& path);
  ~TFileTextWriter() override;
  bool IsOpen() const { return fd_ >= 0; }
  void Write(std::string_view text) override;
  // Answers false when anything could not be written.
  bool Close() override;

 private:
  static constexpr size_t kBufferSize = size_t{1} << 20;
  void WriteOut(std::string_view text);
  void Flush();

  int fd_ = -1;
  std::unique_ptr<char[]> buffer_;
  size_t buffered_ = 0;
  long long written_ = 0;
  bool failed_ = false;
};

}  // namespace lnx

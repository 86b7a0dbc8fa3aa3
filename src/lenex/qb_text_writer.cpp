#include "lenex/qb_text_writer.h"

#include <cstring>

namespace lnx {

TFileTextWriter::TFileTextWriter(const std::string& path) : file_(std::fopen(path.c_str(), "wb")) {
  failed_ = !file_;
  if (!file_) return;
  // The blocks are ours: the file's own buffer would only copy them once more.
  std::setvbuf(file_, nullptr, _IONBF, 0);
  buffer_.reset(new char[kBufferSize]);
}

TFileTextWriter::~TFileTextWriter() { Close(); }

void TFileTextWriter::WriteOut(std::string_view text) {
  if (!text.empty() && std::fwrite(text.data(), 1, text.size(), file_) != text.size()) failed_ = true;
}

void TFileTextWriter::Flush() {
  WriteOut({buffer_.get(), buffered_});
  buffered_ = 0;
}

void TFileTextWriter::Write(std::string_view text) {
  if (!file_ || failed_) return;
  if (text.size() > kBufferSize - buffered_) {
    Flush();
    if (text.size() >= kBufferSize) {
      WriteOut(text);
      return;
    }
  }
  std::memcpy(buffer_.get() + buffered_, text.data(), text.size());
  buffered_ += text.size();
}

bool TFileTextWriter::Close() {
  if (file_) {
    Flush();
    if (std::fclose(file_) != 0) failed_ = true;
    file_ = nullptr;
  }
  return !failed_;
}

}  // namespace lnx

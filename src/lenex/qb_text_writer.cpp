#include "lenex/qb_text_writer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace lnx {

TFileTextWriter::TFileTextWriter(const std::string& path) {
  // Not O_TRUNC: emptying a file, even an empty one such as a fresh unique file, makes the file
  // system write all of it to the disk when it is closed, and the caller of close waits for that.
  fd_ = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
  struct stat st {};
  if (fd_ >= 0 && (::fstat(fd_, &st) != 0 || (st.st_size > 0 && ::ftruncate(fd_, 0) != 0))) {
    ::close(fd_);
    fd_ = -1;
  }
  failed_ = fd_ < 0;
  if (fd_ >= 0) buffer_.reset(new char[kBufferSize]);
}

TFileTextWriter::~TFileTextWriter() { Close(); }

void TFileTextWriter::WriteOut(std::string_view text) {
  const long long start = written_;
  while (!text.empty()) {
    const ssize_t n = ::write(fd_, text.data(), text.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      failed_ = true;
      return;
    }
    text.remove_prefix(static_cast<size_t>(n));
    written_ += n;
  }
#ifdef SYNC_FILE_RANGE_WRITE
  // What is written starts its way to the disk now, in the background. Else all of the file
  // would when it is renamed over the file it replaces (the file system makes sure the new data
  // comes first), and the save would wait for that. A hint: where it is not supported, nothing
  // changes.
  if (written_ > start) ::sync_file_range(fd_, start, written_ - start, SYNC_FILE_RANGE_WRITE);
#endif
}

void TFileTextWriter::Flush() {
  WriteOut({buffer_.get(), buffered_});
  buffered_ = 0;
}

void TFileTextWriter::Write(std::string_view text) {
  if (fd_ < 0 || failed_) return;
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
  if (fd_ >= 0) {
    if (!failed_) Flush();
    if (::close(fd_) != 0) failed_ = true;
    fd_ = -1;
  }
  return !failed_;
}

}  // namespace lnx

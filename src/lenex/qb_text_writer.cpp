#include "lenex/qb_text_writer.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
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

// Every byte of the vectors, in order; after a short write, the rest.
void TFileTextWriter::WriteOut(iovec* vec, size_t count) {
  const long long start = written_;
  for (;;) {
    while (count > 0 && vec->iov_len == 0) {
      ++vec;
      --count;
    }
    if (count == 0) break;
    const ssize_t n = ::writev(fd_, vec, static_cast<int>(std::min<size_t>(count, IOV_MAX)));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      failed_ = true;
      return;
    }
    written_ += n;
    for (size_t done = static_cast<size_t>(n); done > 0;) {
      const size_t part = std::min(done, vec->iov_len);
      vec->iov_base = static_cast<char*>(vec->iov_base) + part;
      vec->iov_len -= part;
      done -= part;
      if (vec->iov_len == 0) {
        ++vec;
        --count;
      }
    }
  }
#ifdef SYNC_FILE_RANGE_WRITE
  // What is written starts its way to the disk now, in the background. Else all of the file
  // would when it is renamed over the file it replaces (the file system makes sure the new data
  // comes first), and the save would wait for that. A hint: where it is not supported, nothing
  // changes.
  if (written_ > start) ::sync_file_range(fd_, start, written_ - start, SYNC_FILE_RANGE_WRITE);
#endif
}

void TFileTextWriter::WriteOut(std::string_view text) {
  iovec vec{const_cast<char*>(text.data()), text.size()};
  WriteOut(&vec, 1);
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

void TFileTextWriter::WritePieces(std::span<const std::string_view> pieces) {
  if (fd_ < 0 || failed_) return;
  Flush();
  // A batch at a time: the system takes up to IOV_MAX pieces in one call.
  iovec vec[IOV_MAX];
  while (!pieces.empty() && !failed_) {
    const size_t count = std::min<size_t>(pieces.size(), IOV_MAX);
    for (size_t i = 0; i < count; ++i) vec[i] = {const_cast<char*>(pieces[i].data()), pieces[i].size()};
    WriteOut(vec, count);
    pieces = pieces.subspan(count);
  }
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

#include "app/check/mojibake.h"

#include <string>

#include "base/code_pages.h"

namespace app {

namespace {

bool IsContinuation(unsigned char c) { return c >= 0x80 && c <= 0xBF; }

// A UTF-8 sequence of two or more bytes starting at i (lead C2..F4 and its continuation bytes).
bool MultiByteSequenceAt(const std::string& bytes, size_t i) {
  const auto lead = static_cast<unsigned char>(bytes[i]);
  const int follow = lead >= 0xC2 && lead <= 0xDF   ? 1
                     : lead >= 0xE0 && lead <= 0xEF ? 2
                     : lead >= 0xF0 && lead <= 0xF4 ? 3
                                                    : 0;
  if (follow == 0 || i + static_cast<size_t>(follow) >= bytes.size()) return false;
  for (int k = 1; k <= follow; ++k)
    if (!IsContinuation(static_cast<unsigned char>(bytes[i + k]))) return false;
  return true;
}

}  // namespace

bool LooksMisdecoded(std::string_view utf8) {
  if (utf8.find("\xEF\xBF\xBD") != std::string_view::npos) return true;
  std::string bytes;
  if (!qb::TryUtf8ToWindows1252(utf8, bytes)) return false;  // letters beyond 1252: not this fault
  for (size_t i = 0; i < bytes.size(); ++i)
    if (MultiByteSequenceAt(bytes, i)) return true;
  return false;
}

}  // namespace app

/*
 * Converts attribute texts to typed values and back. Every Read function answers a fallback
 * instead of failing: 0, kNoValue, kNoSwimTime or a zero date. The Text functions build their
 * output in a TFormText buffer through Add and AddNumber, and each Write function copies that view
 * into a string. Integers, dates and times that are 0 produce empty text, which the caller stores
 * as removal.
 */
#include "lenex/qb_attribute_forms.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "base/qb_strings.h"

namespace lnx {

namespace {

// Characters [from, from+count) of the text (1-based positions as in the file formats);
// shorter when the text ends early.
std::string_view Chars(std::string_view text, size_t from, size_t count) {
  // `from` is 1-based: 0 wraps to the largest size_t and yields empty, and substr clips `count` at
  // the end of the text.
  if (from - 1 >= text.size()) return {};
  return text.substr(from - 1, count);
}

// Accepts only the characters 0 to 9, with no sign or blanks; `value` is left untouched when this
// answers false.
bool DigitsOnly(std::string_view s, int& value) {
  if (s.empty()) return false;
  int v = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return false;
    v = v * 10 + (c - '0');
  }
  value = v;
  return true;
}

// A number as the old string-to-integer conversions took it: blanks around and a sign allowed.
int NumberOr(std::string_view s, int fallback) {
  int v;
  return qb::TryParseInt(s, v) ? v : fallback;
}

}  // namespace

int ReadInteger(std::string_view text) { return NumberOr(text, 0); }

int ReadIntegerOrNone(std::string_view text) { return NumberOr(text, kNoValue); }

double ReadHundredths(std::string_view text) { return ReadInteger(text) / 100.0; }

double ReadFloat(std::string_view text) {
  double v;
  return qb::TryParseFloat(text, v) && std::isfinite(v) ? v : 0.0;
}

// "true" in any case with surrounding blanks, or any nonzero number such as "1" or "-2.5"; "False"
// and unparsable text read as false.
bool ReadBoolean(std::string_view text) {
  if (qb::EqualsNoCaseAscii(qb::TrimView(text), "true")) return true;
  double v;
  return qb::TryParseFloat(text, v) && v != 0.0;
}

qb::TDateTime ReadDate(std::string_view text) {
  int y, m, d;
  qb::TDateTime r = 0;
  // Fixed positions of "yyyy-mm-dd"; the separators at 5 and 8 are not checked.
  if (DigitsOnly(Chars(text, 1, 4), y) && DigitsOnly(Chars(text, 6, 2), m) && DigitsOnly(Chars(text, 9, 2), d))
    qb::TryEncodeDate(y, m, d, r);
  return r;
}

qb::TDateTime ReadTime(std::string_view text) {
  int h = 0, m = 0, s = 0;
  bool ok;
  // Eight characters are read as "hh:mm:ss". Any other text takes its first two characters as
  // hours and its last two as minutes, so "08:30" gives 8 h 30 min and 0 s.
  if (text.size() == 8)
    ok = DigitsOnly(Chars(text, 1, 2), h) && DigitsOnly(Chars(text, 4, 2), m) && DigitsOnly(Chars(text, 7, 2), s);
  else
    ok = text.size() >= 2 && DigitsOnly(Chars(text, 1, 2), h) && DigitsOnly(text.substr(text.size() - 2), m);
  qb::TDateTime r = 0;
  if (ok) qb::TryEncodeTime(h, m, s, 0, r);
  return r;
}

qb::TDateTime ReadDateTime(std::string_view text) {
  // The date sits in characters 1 to 10 and the time in 12 to 19, after one separator; the two
  // values are added.
  return ReadDate(Chars(text, 1, 10)) + ReadTime(Chars(text, 12, 8));
}

std::int32_t ReadSwimTime(std::string_view text) {
  if (qb::EqualsNoCaseAscii(text, "NT")) return kNoSwimTime;
  if (text.empty()) return 0;
  int h = 0, m = 0, s = 0, hh = 0;
  // Each field falls back to 0 on its own. "00:01:05.37" gives 0 + 60000 + 5000 + 370 = 65370 ms.
  if (!DigitsOnly(Chars(text, 1, 2), h)) h = 0;
  if (!DigitsOnly(Chars(text, 4, 2), m)) m = 0;
  if (!DigitsOnly(Chars(text, 7, 2), s)) s = 0;
  if (!DigitsOnly(Chars(text, 10, 2), hh)) hh = 0;
  return h * 3600000 + m * 60000 + s * 1000 + hh * 10;
}

void TFormText::AddNumber(int value, int digits) {
  // The parts of times and dates: two digits, most often.
  if (digits == 2 && static_cast<unsigned>(value) < 100) {
    chars_[size_] = static_cast<char>('0' + value / 10);
    chars_[size_ + 1] = static_cast<char>('0' + value % 10);
    size_ += 2;
    return;
  }
  // Unsigned negation gives the magnitude even for INT_MIN, whose negation as int would overflow.
  unsigned magnitude = value < 0 ? 0u - static_cast<unsigned>(value) : static_cast<unsigned>(value);
  int count = 1;
  for (unsigned rest = magnitude; rest >= 10; rest /= 10) ++count;
  if (count < digits) count = digits;
  // Through a local pointer: a store through the char buffer could change size_ as far as the
  // compiler knows, which would make it reload size_ for every character. The digits are written
  // from the last; the leading zeros come out of the same loop.
  char* at = chars_ + size_;
  if (value < 0) *at++ = '-';
  char* const end = at + count;
  // A magnitude already at 0 yields '0', which makes the leading zeros: AddNumber(7, 3) writes
  // "007".
  for (char* digit = end; digit != at; magnitude /= 10) *--digit = static_cast<char>('0' + magnitude % 10);
  size_ = static_cast<unsigned char>(end - chars_);
}

TFormText IntegerText(int value) {
  TFormText text;
  // A value of 0 writes nothing, so the attribute is removed.
  if (value != 0) text.AddNumber(value);
  return text;
}

TFormText IntegerOrNoneText(int value) {
  TFormText text;
  if (value == kNoValue) return text;
  // Positive values carry '+', 0 writes "0", and only kNoValue gives empty text.
  if (value > 0) text.Add('+');
  text.AddNumber(value);
  return text;
}

namespace {

void AddDate(TFormText& text, qb::TDateTime value) {
  const auto d = qb::DecodeDate(value);
  text.AddNumber(d.year, 4);
  text.Add('-');
  text.AddNumber(d.month, 2);
  text.Add('-');
  text.AddNumber(d.day, 2);
}

void AddTime(TFormText& text, const qb::TimeParts& t) {
  text.AddNumber(t.hour, 2);
  text.Add(':');
  text.AddNumber(t.minute, 2);
}

}  // namespace

TFormText DateText(qb::TDateTime value) {
  TFormText text;
  if (value != 0) AddDate(text, value);
  return text;
}

TFormText TimeText(qb::TDateTime value) {
  TFormText text;
  if (value != 0) AddTime(text, qb::DecodeTime(value));
  return text;
}

TFormText DateTimeText(qb::TDateTime value) {
  TFormText text;
  if (value == 0) return text;
  AddDate(text, value);
  text.Add('T');
  const auto t = qb::DecodeTime(value);
  AddTime(text, t);
  text.Add(':');
  text.AddNumber(t.second, 2);
  return text;
}

TFormText SwimTimeText(std::int32_t ms) {
  TFormText text;
  if (ms == kNoSwimTime) {
    text.Add('N');
    text.Add('T');
    return text;
  }
  // Negative times print as zero. Hundredths are truncated, so 65379 ms gives "00:01:05.37".
  if (ms < 0) ms = 0;
  // "hh:mm:ss.hh"; hours beyond 99 take the digits they need.
  text.AddNumber(ms / 3600000, 2);
  text.Add(':');
  text.AddNumber(ms / 60000 % 60, 2);
  text.Add(':');
  text.AddNumber(ms / 1000 % 60, 2);
  text.Add('.');
  text.AddNumber(ms / 10 % 100, 2);
  return text;
}

std::string WriteInteger(int value) { return std::string(IntegerText(value).View()); }
std::string WriteIntegerOrNone(int value) { return std::string(IntegerOrNoneText(value).View()); }

// Rounds to a whole number of hundredths, so 0.5 gives "50"; 0 gives "0", not empty text.
std::string WriteHundredths(double value) { return std::to_string(std::llround(value * 100.0)); }

std::string WriteFloat(double value) {
  // Zero and non-finite values give empty text (removal); to_chars writes the shortest text that
  // reads back to the same double.
  if (value == 0.0 || !std::isfinite(value)) return {};
  char buf[64];
  auto [ptr, ec] = std::to_chars(buf, buf + sizeof buf, value);
  return ec == std::errc() ? std::string(buf, ptr) : std::string();
}

std::string WriteBoolean(bool value) { return value ? "True" : "False"; }

std::string WriteDate(qb::TDateTime value) { return std::string(DateText(value).View()); }
std::string WriteTime(qb::TDateTime value) { return std::string(TimeText(value).View()); }
std::string WriteDateTime(qb::TDateTime value) { return std::string(DateTimeText(value).View()); }
std::string WriteSwimTime(std::int32_t ms) { return std::string(SwimTimeText(ms).View()); }

}  // namespace lnx

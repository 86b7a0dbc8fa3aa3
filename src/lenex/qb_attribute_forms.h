// The typed forms of attribute values. Reading never fails: an unparsable text reads as the
// neutral value of its form. Writing answers the text to store; an empty text means "remove".
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/date_time.h"

namespace lnx {

constexpr int kNoValue = -32768;              // integer-or-none: no value
constexpr std::int32_t kNoSwimTime = 2147483647;  // swim time: "NT"

int ReadInteger(std::string_view text);
int ReadIntegerOrNone(std::string_view text);
double ReadHundredths(std::string_view text);
double ReadFloat(std::string_view text);
bool ReadBoolean(std::string_view text);
qb::TDateTime ReadDate(std::string_view text);
qb::TDateTime ReadTime(std::string_view text);
qb::TDateTime ReadDateTime(std::string_view text);
std::int32_t ReadSwimTime(std::string_view text);

// A written value's text in a buffer of its own, for writers that copy it straight into their
// text: the Write functions below answer the same text as a string.
class TFormText {
 public:
  std::string_view View() const { return {chars_, size_}; }
  bool Empty() const { return size_ == 0; }

  // Building the text (every form fits: the longest, a date and time in the most negative year,
  // has 26 characters).
  void Add(char c) { chars_[size_++] = c; }
  // The value with at least `digits` digits, zeros in front, and a minus when negative
  // (printf's "%.Nd").
  void AddNumber(int value, int digits = 1);

 private:
  char chars_[32];
  unsigned char size_ = 0;
};

TFormText IntegerText(int value);
TFormText IntegerOrNoneText(int value);
TFormText DateText(qb::TDateTime value);
TFormText TimeText(qb::TDateTime value);
TFormText DateTimeText(qb::TDateTime value);
TFormText SwimTimeText(std::int32_t milliseconds);

std::string WriteInteger(int value);
std::string WriteIntegerOrNone(int value);
std::string WriteHundredths(double value);
std::string WriteFloat(double value);
std::string WriteBoolean(bool value);
std::string WriteDate(qb::TDateTime value);
std::string WriteTime(qb::TDateTime value);
std::string WriteDateTime(qb::TDateTime value);
std::string WriteSwimTime(std::int32_t milliseconds);

}  // namespace lnx

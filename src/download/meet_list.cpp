/*
 * Reads a downloaded tab-separated meet list into meets and a case-insensitive set of nations, and
 * derives what the download dialog shows for them. List dates are digit strings padded to a
 * 17-digit stamp. Day numbers outside a fixed range count as no date. PlainFileName reduces a
 * result address to one file name, so that a download lands inside the chosen folder.
 */
#include "download/meet_list.h"

#include <algorithm>
#include <cmath>

#include "base/qb_strings.h"
#include "download/vnt_text_table.h"
#include "swim/qbsw_unicode.h"

namespace dl {

namespace {

constexpr int kLastDayNumber = 73050;

bool DaySet(qb::TDateTime day) {
  double number = std::floor(day);
  return number > 0 && number < kLastDayNumber;
}

std::string Stamp17(qb::TDateTime value) {
  // Unset or negative dates become seventeen zeros, so they sort before every set date when keys
  // are compared as strings.
  if (value <= 0) return std::string(17, '0');
  qb::DateParts d = qb::DecodeDate(value);
  qb::TimeParts t = qb::DecodeTime(value);
  return qb::Format("%04d%02d%02d%02d%02d%02d%03d", d.year, d.month, d.day, t.hour, t.minute, t.second, t.msec);
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::string PercentDecoded(std::string_view text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    // A "%" not followed by two hex digits is copied unchanged, so "100%" stays "100%".
    if (text[i] == '%' && i + 2 < text.size() && HexDigit(text[i + 1]) >= 0 && HexDigit(text[i + 2]) >= 0) {
      out += static_cast<char>(HexDigit(text[i + 1]) * 16 + HexDigit(text[i + 2]));
      i += 2;
    } else {
      out += text[i];
    }
  }
  return out;
}

std::string AfterLastSeparator(std::string_view text) {
  size_t at = text.find_last_of("/\\");
  return std::string(at == std::string_view::npos ? text : text.substr(at + 1));
}

}  // namespace

qb::TDateTime ParseListDate(std::string_view text) {
  // Example: "20090312" becomes "20090312000000000", which gives 12.3.2009 at midnight. Only
  // eight-digit text reaches 17 digits, so "2009031" or a full 17-digit stamp gives 0.
  std::string digits = std::string(text) + "000000000";
  if (digits.size() != 17 || !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return 0;
  auto number = [&](size_t at, size_t length) { return std::stoi(digits.substr(at, length)); };
  qb::TDateTime date = 0, time = 0;
  if (!qb::TryEncodeDate(number(0, 4), number(4, 2), number(6, 2), date)) return 0;
  if (!qb::TryEncodeTime(number(8, 2), number(10, 2), number(12, 2), number(14, 3), time)) return 0;
  return date + time;
}

TMeetList ReadMeetList(const std::string& fileName) {
  TMeetList list;
  TVntTextTable table;
  if (!table.LoadFromFile(fileName, true, '\t')) return list;
  if (table.ColumnIndex("MEETNAME") < 0 || table.ColumnIndex("URL") < 0) return list;
  for (table.First(); !table.Eof(); table.Next()) {
    TNodeDownloadMeet meet;
    meet.first = ParseListDate(table.Field("MEETFROM"));
    meet.last = ParseListDate(table.Field("MEETUNTIL"));
    meet.name = table.Field("MEETNAME");
    meet.city = table.Field("MEETCITY");
    meet.nation = table.Field("MEETNATION");
    meet.url = table.Field("URL");
    // Nations are compared without regard to case, and the first spelling seen is kept; a meet
    // without a nation adds none.
    bool known =
        meet.nation.empty() || std::any_of(list.nations.begin(), list.nations.end(),
                                           [&](const std::string& n) { return qbsw::EqualsAnyCase(n, meet.nation); });
    if (!known) list.nations.push_back(meet.nation);
    list.meets.push_back(std::move(meet));
  }
  // The sort compares folded forms; stable_sort keeps file order among names that fold alike.
  std::stable_sort(list.nations.begin(), list.nations.end(),
                   [](const std::string& a, const std::string& b) { return qbsw::FoldCase(a) < qbsw::FoldCase(b); });
  return list;
}

std::string MeetDateRangeText(qb::TDateTime first, qb::TDateTime last, const std::string& fromText,
                              const std::string& toText) {
  bool hasFirst = DaySet(first), hasLast = DaySet(last);
  auto full = [](qb::TDateTime day) {
    qb::DateParts d = qb::DecodeDate(day);
    return qb::Format("%d.%d.%d", d.day, d.month, d.year);
  };
  if (!hasFirst && !hasLast) return {};
  if (!hasFirst) return toText + " " + full(last);
  if (!hasLast) return fromText + " " + full(first);
  qb::DateParts a = qb::DecodeDate(first), b = qb::DecodeDate(last);
  if (a.year == b.year && a.month == b.month && a.day == b.day) return full(last);
  // The start leaves out what it shares with the end; 28.12.2008 to 3.1.2009 differ in year, so
  // both are written in full: "28.12.2008 - 3.1.2009".
  std::string start;
  if (a.year != b.year)
    start = full(first);
  else if (a.month != b.month)
    start = qb::Format("%d.%d.", a.day, a.month);
  else
    start = qb::Format("%d.", a.day);
  return start + " - " + full(last);
}

// Fixed-width digit stamps make string order equal date order. The last day leads, so meets sort
// by the day they end, and the first day breaks ties.
std::string MeetDateSortKey(const TNodeDownloadMeet& meet) { return Stamp17(meet.last) + Stamp17(meet.first); }

bool MeetMatchesNation(const TNodeDownloadMeet& meet, std::string_view nationFilter) {
  return nationFilter.empty() || qbsw::EqualsAnyCase(meet.nation, nationFilter);
}

std::string PlainFileName(std::string_view url) {
  std::string_view path = url.substr(0, url.find_first_of("?#"));
  // The last separator is cut both before and after decoding, so an encoded "%2F" or "%5C" cannot
  // bring a folder part back.
  std::string name = AfterLastSeparator(PercentDecoded(AfterLastSeparator(path)));
  name.erase(std::remove_if(name.begin(), name.end(),
                            [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; }),
             name.end());
  name = qb::Trim(name);
  constexpr size_t kMaxBytes = 200;
  if (name.size() > kMaxBytes) {
    size_t dot = name.rfind('.');
    // An extension of at most ten bytes, dot included, is kept. The cut then steps back over UTF-8
    // continuation bytes so that no character is split: 250 bytes ending in ".lxf" keep 196 bytes
    // plus ".lxf".
    std::string ext = dot != std::string::npos && name.size() - dot <= 10 ? name.substr(dot) : std::string();
    size_t keep = kMaxBytes - ext.size();
    while (keep > 0 && (static_cast<unsigned char>(name[keep]) & 0xC0) == 0x80) --keep;
    name = name.substr(0, keep) + ext;
  }
  // An empty name, "." or ".." would name the folder itself or its parent.
  if (name.empty() || name == "." || name == "..") return "result";
  return name;
}

}  // namespace dl

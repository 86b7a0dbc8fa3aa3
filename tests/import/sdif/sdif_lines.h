// SDIF records and files for the tests, built field by field at their columns.
#pragma once

#include <initializer_list>
#include <string>
#include <utility>

namespace sdif_test {

// A record of 160 columns (single-byte text) with the fields placed at their 1-based columns.
inline std::string Line(std::initializer_list<std::pair<int, std::string>> fields) {
  std::string line(160, ' ');
  for (const auto& [column, text] : fields) line.replace(static_cast<size_t>(column - 1), text.size(), text);
  return line;
}

// Records joined with the line break.
inline std::string Join(std::initializer_list<std::string> lines, const std::string& lineBreak = "\r\n") {
  std::string text;
  for (const auto& line : lines) text += line + lineBreak;
  return text;
}

// File header of a results file (file code 02) and a meet record (20 to 21 May 2024, Fresno).
inline std::string Header(const std::string& fileCode = "02") {
  return Line({{1, "A0"}, {3, "1"}, {4, "V3"}, {12, fileCode}, {44, "Test Meet Manager"}, {64, "9.1"}});
}
inline std::string Meet() {
  return Line({{1, "B1"}, {12, "Spring Open"}, {86, "Fresno"}, {118, "USA"}, {122, "05202024"}, {130, "05212024"}});
}
// A team record: code columns 14-17 and its fifth character at column 150.
inline std::string Team(const std::string& code, const std::string& name, const std::string& fifth = " ") {
  return Line({{1, "C1"}, {12, "PC"}, {14, code}, {18, name}, {140, "USA"}, {150, fifth}});
}

}  // namespace sdif_test

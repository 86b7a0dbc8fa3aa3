// Helpers of the PDF tests: a fixed clock, the objects of a written file, and the checking tools
// (qpdf, poppler-utils) run on it.
#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <map>
#include <regex>
#include <string>

#include "base/date_time.h"

namespace pdf_test {

// 17 May 2026, 10:30:15.
inline qb::TDateTime FixedClock() { return qb::EncodeDate(2026, 5, 17) + qb::EncodeTime(10, 30, 15, 0); }

// Object number -> the text between "n 0 obj\r\n" and "\r\nendobj".
inline std::map<int, std::string> Objects(const std::string& pdf) {
  std::map<int, std::string> objects;
  static const std::regex header("(\\d+) 0 obj\r\n");
  for (auto it = std::sregex_iterator(pdf.begin(), pdf.end(), header); it != std::sregex_iterator(); ++it) {
    size_t start = static_cast<size_t>(it->position(0) + it->length(0));
    size_t end = pdf.find("\r\nendobj\r\n", start);
    objects[std::stoi((*it)[1])] = pdf.substr(start, end - start);
  }
  return objects;
}

// Runs a shell command; its standard output, and its exit status in status.
inline std::string Run(const std::string& command, int& status) {
  std::string out;
  std::FILE* p = popen(command.c_str(), "r");
  if (p == nullptr) {
    status = -1;
    return out;
  }
  char buf[4096];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
  int raw = pclose(p);
  status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  return out;
}

// True when the program is on the path.
inline bool HasTool(const std::string& program) {
  int status = 0;
  Run("command -v " + program + " >/dev/null 2>&1", status);
  return status == 0;
}

}  // namespace pdf_test

// Opening the fixtures of an import folder with lapscope-cli: a good one opens (status 0, with
// its events), a "bad" one gives its message (status 1).
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli_run.h"
#include "test_support.h"

namespace testing_support {

inline bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// The fixture's path under tests/data, quoted for the command line.
inline std::string QuotedData(const std::string& relative) { return "'" + DataPath(relative) + "'"; }

struct TFixtureCase {
  std::string file;  // under tests/data
  int status;        // of "lapscope-cli info"
  std::string text;  // a part of what it prints
};

inline void ExpectFixturesOpenOrSayWhy(const std::vector<TFixtureCase>& cases) {
  for (const auto& c : cases) {
    CliRun run = Cli("info " + QuotedData(c.file));
    EXPECT_EQ(run.status, c.status) << c.file << "\n" << run.out;
    EXPECT_TRUE(Has(run.out, c.text)) << c.file << "\n" << run.out;
    if (c.status == 0) {
      EXPECT_TRUE(Has(Cli("events " + QuotedData(c.file)).out, "[eventid=1]")) << c.file;
    }
  }
}

}  // namespace testing_support

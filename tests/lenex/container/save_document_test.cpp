#include "lenex/container/save_document.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <stdexcept>

#include "lenex/qb_text_writer.h"
#include "test_support.h"

using testing_support::ReadFile;
using testing_support::ScratchDir;

namespace {

constexpr size_t kMB = size_t{1} << 20;

// A save that did not succeed leaves the file it was to replace as it was and nothing else in the
// folder: no temporary file.
void ExpectOnlyTheOldFile(const ScratchDir& dir, const std::string& target, const std::string& before) {
  EXPECT_EQ(ReadFile(target), before);
  int files = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir.Path())) ++files;
  EXPECT_EQ(files, 1);
}

// Files may grow to `bytes` while it lives; writing past that fails (instead of ending the process).
class TFileSizeLimit {
 public:
  explicit TFileSizeLimit(rlim_t bytes) : signal_(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &before_);
    rlimit limit = before_;
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~TFileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &before_);
    std::signal(SIGXFSZ, signal_);
  }

 private:
  rlimit before_{};
  void (*signal_)(int);
};

}  // namespace

// A write that fails part-way fails the save, whether it fails in a large piece written straight
// through or in the gathered rest, written when the file is closed.
TEST(SaveDocument, WriteFailingPartWayFailsTheSave) {
  struct Case {
    const char* name;
    size_t text;
    rlim_t limit;
  };
  for (const Case& c : {Case{"large piece", 4 * kMB, kMB + kMB / 2}, Case{"gathered rest", kMB / 4, kMB / 8}}) {
    ScratchDir dir;
    const std::string target = dir.Write("out.lef", "old");
    const std::string text(c.text, 'x');
    bool saved;
    {
      TFileSizeLimit limit(c.limit);
      saved = lnx::SaveDocumentText(target, text, false);
    }
    EXPECT_FALSE(saved) << c.name;
    ExpectOnlyTheOldFile(dir, target, "old");
  }
}

// When making the text throws, the exception passes on and the unfinished file is removed.
TEST(SaveDocument, TextThatThrowsLeavesTheOldFile) {
  ScratchDir dir;
  const std::string target = dir.Write("out.lef", "old");
  const std::string part(3 * kMB + 7, 'x');
  EXPECT_THROW(lnx::SaveDocument(target, false,
                                 [&](lnx::ITextWriter& writer) {
                                   writer.Write(part);
                                   throw std::runtime_error("walk");
                                 }),
               std::runtime_error);
  ExpectOnlyTheOldFile(dir, target, "old");
}

// A private print scheduler for tests: cupsd started from a scratch folder with its own
// configuration, listening on a local socket only, with one queue that writes every job to a
// file. No system service and no root rights are needed: the daemon runs as the test's user and
// its filter is a plain copy (the job's PDF goes to the file as it is). The daemon is stopped
// and the folder removed when the object dies.
#pragma once

#include <QProcess>
#include <string>

#include "test_support.h"

namespace cups_test {

class TPrivateCups {
 public:
  static constexpr const char* kQueue = "lapscope-test";

  TPrivateCups();
  ~TPrivateCups();
  TPrivateCups(const TPrivateCups&) = delete;
  TPrivateCups& operator=(const TPrivateCups&) = delete;

  // Starts the daemon and waits (at most timeoutMs) until its socket answers; false with Error()
  // telling why when that does not work here.
  bool Start(int timeoutMs);
  const std::string& Error() const { return error_; }
  // The value for CUPS_SERVER.
  std::string Socket() const { return dir_.File("cups.sock"); }
  // Where the queue writes its jobs.
  std::string OutputFile() const { return dir_.File("out.pdf"); }
  // Waits until the scheduler logged job number `job` as completed; false after timeoutMs or
  // once the queue's filter failed.
  bool WaitForJob(int job, int timeoutMs) const;
  std::string ErrorLog() const;
  // The scheduler's line when it could not run the queue's filter here (a temporary folder that
  // does not allow programs, or one its filter user cannot enter); empty otherwise.
  std::string FilterProblem() const;

 private:
  bool WriteConfiguration(const std::string& serverBin);

  testing_support::ScratchDir dir_;
  QProcess daemon_;
  std::string error_;
};

}  // namespace cups_test

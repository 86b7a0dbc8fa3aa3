// A local HTTP server for the download tests: tests/download/serve_fixture.py over a scratch
// folder on a free port of 127.0.0.1, started with the fixture and stopped with it. The site
// holds an application-information file with four servers (a good meet list, an HTML page, a
// missing list, a truncated list) and a meet list over real files plus broken addresses and a
// slow transfer.
#pragma once

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "download/download_settings.h"
#include "test_support.h"

namespace testing_support {

class FixtureServer {
 public:
  FixtureServer() {
    std::string script = std::string(LAPSCOPE_SOURCE_DIR) + "/tests/download/serve_fixture.py";
    int out[2];
    if (pipe(out) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      dup2(out[1], 1);
      close(out[0]);
      close(out[1]);
      execlp("python3", "python3", script.c_str(), site_.Path().c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
    close(out[1]);
    // The first line is the port; a server that does not answer within 10 s counts as absent.
    std::string line;
    pollfd fd{out[0], POLLIN, 0};
    while (line.find('\n') == std::string::npos && poll(&fd, 1, 10000) > 0) {
      char buf[64];
      ssize_t n = read(out[0], buf, sizeof buf);
      if (n <= 0) break;
      line.append(buf, n);
    }
    close(out[0]);
    port_ = std::atoi(line.c_str());
  }
  ~FixtureServer() {
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
    }
  }
  FixtureServer(const FixtureServer&) = delete;
  FixtureServer& operator=(const FixtureServer&) = delete;

  bool Running() const { return port_ > 0; }
  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + "/" + path; }
  const ScratchDir& Site() const { return site_; }

  // Links a real file into the site under a name.
  void Serve(const std::string& name, const std::string& realFile) const {
    std::error_code ec;
    std::filesystem::remove(site_.File(name), ec);
    std::filesystem::create_symlink(realFile, site_.File(name));
  }

  // The standard site: servers 1..4 and the meet list of server 1 (see the top of this file).
  void WriteStandardSite() const {
    site_.Write("applicationInfo.php",
                "[Info]\nName=Lapscope\n[ResultServers]\n"
                "1=Local results;" +
                    Url("meets.txt") +
                    "\n"
                    "2=Error page;" +
                    Url("page.html") +
                    "\n"
                    "3=Gone;" +
                    Url("missing.txt") +
                    "\n"
                    "4=Cut off;" +
                    Url("truncated/meets.txt") + "\n");
    site_.Write("page.html", "<!DOCTYPE html>\n<html><body>\tMEETNAME\tURL\n<p>Not here</p></body></html>\n");
    site_.Write("evil.lxf", "not a result file");
    std::string real = RealDataDir();
    if (!real.empty()) {
      Serve("MELBOURNE.lef", real + "/lenex3/MELBOURNE.lef");
      Serve("Results-Result.lxf", real + "/lenex3/Results-Result.lxf");
    }
    site_.Write("meets.txt",
                "meetfrom\tMEETUNTIL\tMeetName\tMEETCITY\tMEETNATION\tURL\tEXTRA\r\n"
                "20090312\t20090314\tMelbourne Open\tMelbourne\tAUS\t" +
                    Url("MELBOURNE.lef") +
                    "\tx\r\n"
                    "20210619\t20210620\tSwiss Masters\tZürich\tSUI\t" +
                    Url("Results-Result.lxf") +
                    "\r\n"
                    "20240101\t\tMissing file\tNowhere\tger\t" +
                    Url("nothing.lxf") +
                    "\r\n"
                    "\t20240301\tCut off\tSomewhere\tGER\t" +
                    Url("truncated/MELBOURNE.lef") +
                    "\r\n"
                    "20240401\t20240401\tClimbing\tUp\tAUS\t" +
                    Url("sub/../../evil.lxf") +
                    "\r\n"
                    "2024\t2024131\tEncoded\tUp\tAUS\t" +
                    Url("..%2F..%2Fevil.lxf") +
                    "\r\n"
                    "\t\tShort line\r\n"
                "20240501\t20240502\tSlow\tLater\tAUS\t" + Url("slow/MELBOURNE.lef") + "\r\n");
  }

  // Download settings for the site: its endpoint and a working folder of the test.
  dl::TDownloadSettings Settings(const std::string& workFolder) const {
    dl::TDownloadSettings settings;
    settings.appInfoUrl = Url("applicationInfo.php");
    settings.workFolder = workFolder;
    settings.userAgent = "Lapscope/test";
    return settings;
  }

 private:
  ScratchDir site_;
  pid_t pid_ = -1;
  int port_ = 0;
};

}  // namespace testing_support

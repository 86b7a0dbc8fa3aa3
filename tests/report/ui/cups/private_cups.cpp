/*
 * Runs a throwaway CUPS scheduler for a test. Start locates cupsd and the CUPS server-bin folder,
 * lets WriteConfiguration lay out a scratch tree with configuration files, a file-backed queue and
 * a pass-through filter, then launches cupsd in the foreground and polls its error log until it
 * reports listening on the private socket. After that, everything is learned from the same error
 * log: WaitForJob looks for a job's completion line and FilterProblem for filter failures. Start
 * must return true before Socket, OutputFile or the waits mean anything. The destructor stops the
 * daemon, terminating first and killing it if it lingers.
 */
#include "report/ui/cups/private_cups.h"

#include <sys/stat.h>

#include <QElapsedTimer>
#include <QThread>
#include <filesystem>

namespace cups_test {

namespace {

// Returns the first path that exists, in the order given, or an empty string when none does;
// callers read empty as not installed.
std::string FirstExisting(std::initializer_list<const char*> paths) {
  for (const char* path : paths)
    if (std::filesystem::exists(path)) return path;
  return {};
}

}  // namespace

TPrivateCups::TPrivateCups() {
  // Filters run as the scheduler's user ("lp" when the test runs as root): the folder must be
  // open to it.
  chmod(dir_.Path().c_str(), 0755);
}

// Nothing to do when Start never launched the process or it already ended; otherwise terminate
// gets five seconds before kill and a further two-second wait.
TPrivateCups::~TPrivateCups() {
  if (daemon_.state() == QProcess::NotRunning) return;
  daemon_.terminate();
  if (!daemon_.waitForFinished(5000)) {
    daemon_.kill();
    daemon_.waitForFinished(2000);
  }
}

bool TPrivateCups::WriteConfiguration(const std::string& serverBin) {
  namespace fs = std::filesystem;
  const std::string root = dir_.Path();
  // These folders are the ones named by the configuration below: etc is the ServerRoot, and bin,
  // with its filter and daemon subfolders, is the ServerBin.
  for (const char* sub : {"etc/ppd", "spool", "cache", "state", "tmp", "logs", "bin/filter", "bin/daemon"})
    fs::create_directories(root + "/" + sub);
  // The scheduler starts every filter through its cups-exec helper; our folder lends it.
  std::error_code error;
  fs::create_symlink(serverBin + "/daemon/cups-exec", root + "/bin/daemon/cups-exec", error);
  if (error) {
    error_ = "cannot link cups-exec: " + error.message();
    return false;
  }
  // CUPS passes the job file as the sixth filter argument; ${6:--} falls back to "-", so cat reads
  // standard input when no file is given, and exec makes cat's exit status the filter's.
  dir_.Write("bin/filter/lapscope-copy", "#!/bin/sh\nexec cat \"${6:--}\"\n");
  // Without the execute bit the scheduler cannot start the filter, which FilterProblem would then
  // report.
  chmod((root + "/bin/filter/lapscope-copy").c_str(), 0755);
  dir_.Write("etc/cups-files.conf", "ServerRoot " + root + "/etc\nServerBin " + root + "/bin\nRequestRoot " + root +
                                        "/spool\nCacheDir " + root + "/cache\nStateDir " + root + "/state\nTempDir " +
                                        root + "/tmp\nErrorLog " + root + "/logs/error_log\nAccessLog " + root +
                                        "/logs/access_log\nPageLog " + root + "/logs/page_log\nPrintcap " + root +
                                        "/printcap\nFileDevice Yes\n");
  dir_.Write("etc/cupsd.conf", "Listen " + Socket() +
                                   "\nLogLevel info\nBrowsing No\nBrowseLocalProtocols none\nWebInterface No\n"
                                   "DefaultAuthType None\n<Location />\nOrder allow,deny\nAllow all\n</Location>\n");
  dir_.Write("etc/printers.conf", std::string("<DefaultPrinter ") + kQueue +
                                      ">\nInfo Lapscope test queue\nDeviceURI file://" + OutputFile() +
                                      "\nState Idle\nAccepting Yes\nShared No\n</DefaultPrinter>\n");
  // The cupsFilter line sends application/pdf through the copy filter at cost 0, so the PDF from
  // the print dialog reaches the file unchanged; A4, 595 by 842 points, is the only size.
  dir_.Write(std::string("etc/ppd/") + kQueue + ".ppd",
             "*PPD-Adobe: \"4.3\"\n*FormatVersion: \"4.3\"\n*FileVersion: \"1.0\"\n*LanguageVersion: English\n"
             "*LanguageEncoding: ISOLatin1\n*PCFileName: \"LAPTEST.PPD\"\n*Manufacturer: \"Lapscope\"\n"
             "*Product: \"(Test queue)\"\n*ModelName: \"Lapscope test queue\"\n"
             "*ShortNickName: \"Lapscope test queue\"\n*NickName: \"Lapscope test queue\"\n"
             "*PSVersion: \"(3010.000) 0\"\n*LanguageLevel: \"3\"\n*ColorDevice: True\n*DefaultColorSpace: RGB\n"
             "*FileSystem: False\n*Throughput: \"1\"\n*LandscapeOrientation: Plus90\n*TTRasterizer: Type42\n"
             "*cupsFilter: \"application/pdf 0 lapscope-copy\"\n"
             "*OpenUI *PageSize/Media Size: PickOne\n*OrderDependency: 10 AnySetup *PageSize\n"
             "*DefaultPageSize: A4\n*PageSize A4/A4: \"<</PageSize[595 842]>>setpagedevice\"\n*CloseUI: *PageSize\n"
             "*OpenUI *PageRegion: PickOne\n*OrderDependency: 10 AnySetup *PageRegion\n*DefaultPageRegion: A4\n"
             "*PageRegion A4/A4: \"<</PageSize[595 842]>>setpagedevice\"\n*CloseUI: *PageRegion\n"
             "*DefaultImageableArea: A4\n*ImageableArea A4/A4: \"0 0 595 842\"\n"
             "*DefaultPaperDimension: A4\n*PaperDimension A4/A4: \"595 842\"\n");
  return true;
}

// Stops at the first failing step with error_ set. timeoutMs is spent twice, once on
// waitForStarted and once on the log poll, so the worst case is about twice the value.
bool TPrivateCups::Start(int timeoutMs) {
  const std::string cupsd = FirstExisting({"/usr/sbin/cupsd", "/usr/local/sbin/cupsd"});
  const std::string serverBin = FirstExisting({"/usr/lib/cups", "/usr/libexec/cups", "/usr/local/lib/cups"});
  if (cupsd.empty()) {
    error_ = "cupsd is not installed (Debian package cups-daemon)";
    return false;
  }
  if (serverBin.empty() || !std::filesystem::exists(serverBin + "/daemon/cups-exec")) {
    error_ = "the scheduler's cups-exec helper is missing";
    return false;
  }
  if (!WriteConfiguration(serverBin)) return false;
  const QString root = QString::fromStdString(dir_.Path());
  // Merged channels let readAll in the early-exit branch return both stdout and stderr.
  daemon_.setProcessChannelMode(QProcess::MergedChannels);
  // -f keeps cupsd in the foreground so the QProcess owns it; -s and -c name the two files
  // WriteConfiguration wrote.
  QStringList arguments = {QString::fromStdString(cupsd), "-f", "-s",
                           root + "/etc/cups-files.conf", "-c", root + "/etc/cupsd.conf"};
  // Under timeout(1) the daemon ends by itself even when the test program is killed.
  const std::string timeout = FirstExisting({"/usr/bin/timeout", "/bin/timeout"});
  // With timeout present the command becomes "timeout 120 cupsd -f ...", so the daemon is ended
  // after 120 seconds at the latest.
  if (!timeout.empty()) arguments = QStringList{"120"} + arguments;
  daemon_.start(timeout.empty() ? arguments.takeFirst() : QString::fromStdString(timeout), arguments);
  if (!daemon_.waitForStarted(timeoutMs)) {
    error_ = "cupsd did not start: " + daemon_.errorString().toStdString();
    return false;
  }
  QElapsedTimer timer;
  timer.start();
  while (timer.elapsed() < timeoutMs) {
    // An exit before readiness ends the wait at once, with the console output and the error log in
    // error_, instead of polling until the timeout.
    if (daemon_.state() == QProcess::NotRunning) {
      error_ = "cupsd stopped at once: " + daemon_.readAll().toStdString() + ErrorLog();
      return false;
    }
    // The socket is bound before the scheduler logs it; connections wait in its backlog.
    if (std::filesystem::exists(Socket()) && ErrorLog().find("Listening to " + Socket()) != std::string::npos)
      return true;
    QThread::msleep(50);
  }
  error_ = "cupsd did not answer on its socket: " + ErrorLog();
  return false;
}

// Reads the whole log on every call; before cupsd has written it the result is empty, so callers'
// searches simply find nothing yet.
std::string TPrivateCups::ErrorLog() const {
  const std::string log = dir_.File("logs/error_log");
  return std::filesystem::exists(log) ? testing_support::ReadFile(log) : std::string();
}

// Polls every 100 ms for the exact line logged when a job ends, e.g. job 2 gives "[Job 2] Job
// completed.". The log is checked before the timeout, so timeoutMs 0 means a single look. Any
// filter problem in the log ends the wait with false, whichever job it belongs to.
bool TPrivateCups::WaitForJob(int job, int timeoutMs) const {
  const std::string done = "[Job " + std::to_string(job) + "] Job completed.";
  QElapsedTimer timer;
  timer.start();
  for (;;) {
    if (ErrorLog().find(done) != std::string::npos) return true;
    if (timer.elapsed() >= timeoutMs || !FilterProblem().empty()) return false;
    QThread::msleep(100);
  }
}

// The signs are tried in order, so an "Unable to start filter" line is returned even when a "Job
// stopped" line stands earlier in the log.
std::string TPrivateCups::FilterProblem() const {
  const std::string log = ErrorLog();
  for (const char* sign : {"Unable to start filter", "Job stopped due to filter errors"}) {
    const size_t at = log.find(sign);
    if (at == std::string::npos) continue;
    const size_t end = log.find('\n', at);
    // When the sign is on a last line without a newline, end is npos and the rest of the log is
    // returned.
    return log.substr(at, end == std::string::npos ? std::string::npos : end - at);
  }
  return {};
}

}  // namespace cups_test

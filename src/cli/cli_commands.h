// Commands of the headless program. Each answers the program's exit status.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace lapscope::cli {

enum ExitStatus { kUsable = 0, kRefused = 1, kUsage = 2, kNotSupported = 3, kNoMeet = 4, kCheckErrors = 7 };

int RunInfo(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int RunList(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int RunEvents(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int RunParticipants(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
// search FILE TEXT: the athlete and relay lines of the participants tree that hold TEXT.
int RunSearch(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
// check FILE: the findings of the data-quality check; 7 when one of them is an error.
int RunCheck(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int RunAthlete(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
// Result servers (cli_download.cpp).
int RunServers(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int RunMeets(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int RunDownload(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
// Write the file named by -o; nothing goes to standard output.
int RunPdf(const std::vector<std::string>& args, std::ostream& err);
int RunHtml(const std::vector<std::string>& args, std::ostream& err);
// convert FILE -o OUT: the meet document written as LENEX 3 (cli_convert.cpp).
int RunConvert(const std::vector<std::string>& args, std::ostream& err);

}  // namespace lapscope::cli

// TMeetsFactory: the server list, the meet list of the chosen server and the download of a
// meet's result file, over one HTTP component. The download dialog and lapscope-cli use it.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "download/download_settings.h"
#include "download/meet_list.h"
#include "download/vnt_http.h"

namespace dl {

struct TDownloadOutcome {
  std::string file;  // the local result file; empty when the download failed
  TGetResult get;
};

class TMeetsFactory {
 public:
  explicit TMeetsFactory(TDownloadSettings settings);

  // Server id -> display name (the first ";" item of its "ResultServers" value). Fetches the
  // application information once per process; cached here once it is there, empty while it
  // cannot be fetched.
  const std::map<int, std::string>& GetServerList(const TProgress& progress = {});
  // The meet list address of a server (the second ";" item); empty when unknown.
  std::string MeetListAddress(int serverId) const;

  // Fetches and reads the meet list of a server unless it is the one loaded last; answers
  // whether the list was loaded again. A list that cannot be fetched or read leaves no meets.
  bool LoadMeetList(int serverId, const TProgress& progress = {});
  int ShownServer() const { return shownServer_; }
  const TMeetList& MeetList() const { return list_; }
  // The error of the last meet list fetch (empty when it worked).
  const std::string& MeetListError() const { return meetListError_; }

  // Fetches the meet's result file into folder (the working folder when empty) as
  // "$$$Vantor_Lapscope_Data" + PlainFileName(url).
  TDownloadOutcome DownloadResult(const TNodeDownloadMeet& meet, const std::string& folder = {},
                                  const TProgress& progress = {});
  // The file DownloadResult writes for an address.
  std::string ResultFileName(const std::string& url, const std::string& folder = {}) const;

  TVntHTTP& Http() { return http_; }
  const TDownloadSettings& Settings() const { return settings_; }

 private:
  TDownloadSettings settings_;
  TVntHTTP http_;
  std::map<int, std::string> servers_;
  bool serversLoaded_ = false;
  int shownServer_ = -1;
  bool meetListLoaded_ = false;
  std::string meetListError_;
  TMeetList list_;
};

}  // namespace dl

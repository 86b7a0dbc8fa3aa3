/*
 * Keeps the state of one download session: the server list, cached once it has been fetched, and
 * the meet list of the last server asked for. Each is fetched through the one TVntHTTP into the
 * working folder. Each server entry is a ";"-separated value; its first item is the display name
 * and its second the meet list address.
 */
#include "download/meets_factory.h"

#include "base/qb_strings.h"
#include "download/application_info.h"

namespace dl {

namespace {

std::string Item(const std::string& value, size_t index) {
  std::vector<std::string> items = qb::Split(value, ';');
  return index < items.size() ? qb::Trim(items[index]) : std::string();
}

}  // namespace

TMeetsFactory::TMeetsFactory(TDownloadSettings settings)
    : settings_(std::move(settings)), http_(settings_.userAgent, settings_.useLocalhost) {}

const std::map<int, std::string>& TMeetsFactory::GetServerList(const TProgress& progress) {
  if (serversLoaded_) return servers_;
  // A failed fetch leaves serversLoaded_ false, so the next call tries again.
  if (!LoadApplicationInfo(settings_, http_, progress).ok) return servers_;
  for (const auto& [id, value] : ResultServerEntries()) servers_[id] = Item(value, 0);
  serversLoaded_ = true;
  return servers_;
}

std::string TMeetsFactory::MeetListAddress(int serverId) const {
  std::map<int, std::string> entries = ResultServerEntries();
  auto at = entries.find(serverId);
  return at == entries.end() ? std::string() : Item(at->second, 1);
}

bool TMeetsFactory::LoadMeetList(int serverId, const TProgress& progress) {
  // Answers false only when this server's list is already loaded. A failed load is retried,
  // because meetListLoaded_ stays false.
  if (meetListLoaded_ && serverId == shownServer_) return false;
  shownServer_ = serverId;
  meetListLoaded_ = false;
  // Cleared before fetching, so a failed fetch or an unknown server shows no meets of the previous
  // server.
  list_ = {};
  std::string address = MeetListAddress(serverId);
  if (address.empty()) {
    meetListError_ = "no meet list address";
    return true;
  }
  std::string file = settings_.workFolder + "/" + kMeetListFile;
  TGetResult got = http_.Get(address, file, progress);
  meetListError_ = got.error;
  if (!got.ok) return true;
  list_ = ReadMeetList(file);
  meetListLoaded_ = true;
  return true;
}

std::string TMeetsFactory::ResultFileName(const std::string& url, const std::string& folder) const {
  return (folder.empty() ? settings_.workFolder : folder) + "/" + kResultFilePrefix + PlainFileName(url);
}

TDownloadOutcome TMeetsFactory::DownloadResult(const TNodeDownloadMeet& meet, const std::string& folder,
                                               const TProgress& progress) {
  TDownloadOutcome outcome;
  if (meet.url.empty()) {
    outcome.get.error = "no address";
    return outcome;
  }
  std::string file = ResultFileName(meet.url, folder);
  outcome.get = http_.Get(meet.url, file, progress);
  if (outcome.get.ok) outcome.file = file;
  return outcome;
}

}  // namespace dl

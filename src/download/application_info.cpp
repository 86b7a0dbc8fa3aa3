/*
 * Keeps the result-server map of the application information in one process-wide holder guarded by
 * a mutex. LoadApplicationInfo fills it once from a downloaded ini file, and the other functions
 * read or clear it under the same lock. Because the lock is held during the download, a concurrent
 * caller waits and then finds the map already held.
 */
#include "download/application_info.h"

#include <mutex>
#include <optional>

#include "base/qb_strings.h"
#include "frame/settings/vnt_ini_file.h"

namespace dl {

namespace {

struct THeld {
  std::mutex mutex;
  std::optional<std::map<int, std::string>> servers;
};

THeld& Held() {
  static THeld held;
  return held;
}

}  // namespace

TGetResult LoadApplicationInfo(const TDownloadSettings& settings, TVntHTTP& http, const TProgress& progress) {
  THeld& held = Held();
  std::lock_guard lock(held.mutex);
  // When the map is already held, the call answers success without any transfer.
  if (held.servers) return TGetResult{true, false, {}};
  std::string file = settings.workFolder + "/" + kAppInfoFile;
  TGetResult got = http.Get(ApplicationInfoAddress(settings.appInfoUrl), file, progress);
  // A failed fetch leaves the map unset, so the next call tries again.
  if (!got.ok) return got;
  frame::TVntIniFile ini(file);
  std::map<int, std::string> servers;
  for (const auto& [key, value] : ini.ReadSectionValues("ResultServers")) {
    int id = 0;
    // Keys are trimmed before parsing, so " 3 " counts as id 3. A later key with the same number
    // overwrites the earlier one.
    if (qb::TryParseInt(qb::Trim(key), id)) servers[id] = value;
  }
  held.servers = std::move(servers);
  return got;
}

bool ApplicationInfoLoaded() {
  std::lock_guard lock(Held().mutex);
  return Held().servers.has_value();
}

std::map<int, std::string> ResultServerEntries() {
  std::lock_guard lock(Held().mutex);
  // Returns a copy, so the caller can use it after the lock is released.
  return Held().servers ? *Held().servers : std::map<int, std::string>{};
}

void ResetApplicationInfo() {
  std::lock_guard lock(Held().mutex);
  Held().servers.reset();
}

}  // namespace dl

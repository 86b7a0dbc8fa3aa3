// The application information: an ini text fetched from the maker's endpoint at most once per
// process (a failed fetch is tried again next time) and held until the program ends.
#pragma once

#include <map>
#include <string>

#include "download/download_settings.h"
#include "download/vnt_http.h"

namespace dl {

// Fetches the information unless it is held already; true when it is available. Safe to call
// from a worker thread.
TGetResult LoadApplicationInfo(const TDownloadSettings& settings, TVntHTTP& http, const TProgress& progress = {});
bool ApplicationInfoLoaded();
// Section "ResultServers": server id -> its ";"-separated value (name; meet list address). Keys
// that are not integers are left out. Empty while not loaded.
std::map<int, std::string> ResultServerEntries();
// Forgets the information (tests).
void ResetApplicationInfo();

}  // namespace dl

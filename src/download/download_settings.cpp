/*
 * Builds the download settings from the program's ini file, and the address of the
 * application-information request with its query values percent-encoded.
 */
#include "download/download_settings.h"

#include <cctype>

#include "base/qb_strings.h"
#include "base/temp_files.h"
#include "download/vnt_http.h"
#include "frame/settings/vnt_ini_file.h"

namespace dl {

namespace {

// Percent-encodes everything but unreserved characters.
std::string QueryValue(const std::string& text) {
  // Each byte other than a letter, a digit or one of "-_.~" becomes "%" plus two upper-case hex
  // digits, so "1.2 beta" gives "1.2%20beta"; the bytes of a multi-byte UTF-8 character are
  // escaped one by one.
  std::string out;
  for (unsigned char c : text) {
    if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~')
      out += static_cast<char>(c);
    else
      out += qb::Format("%%%02X", c);
  }
  return out;
}

}  // namespace

TDownloadSettings ReadDownloadSettings(const frame::TVntIniFile& ini) {
  TDownloadSettings settings;
  settings.appInfoUrl = ini.ReadString(kSpecial, kAppInfoUrl, kDefaultAppInfoUrl);
  // A key that is present but empty also falls back to the default address.
  if (settings.appInfoUrl.empty()) settings.appInfoUrl = kDefaultAppInfoUrl;
  settings.useLocalhost = ini.ReadBool(kSpecial, kUseLocalhost, false);
  settings.workFolder = qb::TempFolder();
  settings.userAgent = DefaultUserAgent();
  return settings;
}

std::string ApplicationInfoAddress(const std::string& endpoint) {
  return qb::Format("%s?mode=new&id=%d&app=%s&ver=%s", endpoint.c_str(), kApplicationId,
                    QueryValue(kApplicationName).c_str(), QueryValue(LAPSCOPE_VERSION).c_str());
}

}  // namespace dl

// Where the download path finds its addresses and puts its files: the "Special" section of the
// program's ini file and the working folder.
#pragma once

#include <string>

namespace frame {
class TVntIniFile;
}

namespace dl {

inline constexpr const char* kSpecial = "Special";
inline constexpr const char* kAppInfoUrl = "AppInfoURL";
inline constexpr const char* kUseLocalhost = "WWWUseLocalhost";
// The maker's application-information endpoint when the ini file names none.
inline constexpr const char* kDefaultAppInfoUrl = "https://lapscope.example.org/applicationInfo.php";
// The numeric id and the name of this program in the application-information request.
inline constexpr int kApplicationId = 41;
inline constexpr const char* kApplicationName = "Lapscope";

// The local files, overwritten each time, in the working folder.
inline constexpr const char* kAppInfoFile = "vantor_www_settings.$$$";
inline constexpr const char* kMeetListFile = "$$$Vantor_Meet_Result_List.txt";
inline constexpr const char* kResultFilePrefix = "$$$Vantor_Lapscope_Data";

struct TDownloadSettings {
  std::string appInfoUrl = kDefaultAppInfoUrl;  // "Special" "AppInfoURL"
  bool useLocalhost = false;                    // "Special" "WWWUseLocalhost"
  std::string workFolder;                       // the temporary folder
  std::string userAgent;                        // "Lapscope/<version>"
};

// The settings of the ini file, with the system's temporary folder as working folder.
TDownloadSettings ReadDownloadSettings(const frame::TVntIniFile& ini);

// The request of the application information: endpoint + "?mode=new&id=%d&app=%s&ver=%s".
std::string ApplicationInfoAddress(const std::string& endpoint);

}  // namespace dl

// The HTTP library, loaded when the first transfer starts. Most runs of the viewer and of
// lapscope-cli never download, and the library brings two dozen more (TLS, Kerberos, LDAP, SSH)
// that the dynamic linker would otherwise load and link at every start.
#pragma once

#include <curl/curl.h>

#include <string>

namespace dl {

struct TCurlLibrary {
  decltype(&curl_global_init) globalInit = nullptr;
  decltype(&curl_easy_init) easyInit = nullptr;
  decltype(&curl_easy_setopt) easySetopt = nullptr;
  decltype(&curl_easy_perform) easyPerform = nullptr;
  decltype(&curl_easy_getinfo) easyGetinfo = nullptr;
  decltype(&curl_easy_cleanup) easyCleanup = nullptr;
  decltype(&curl_easy_strerror) easyStrerror = nullptr;
};

// The library, loaded and initialised once for the process; none when it cannot be loaded, with
// the reason in `error`.
const TCurlLibrary* CurlLibrary(std::string& error);

}  // namespace dl

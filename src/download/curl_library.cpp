/*
 * Loads the HTTP transfer library at run time and binds the seven functions the program calls into
 * a TCurlLibrary, once per process. The names in kNames are tried in order and the first that
 * opens is kept. A missing function fails the whole load with a message. CurlLibrary hands out the
 * bound table, or null plus the stored error, with the same result on every call.
 */
#include "download/curl_library.h"

#include <dlfcn.h>

#include <mutex>

namespace dl {

namespace {

// The names the library's runtime package installs it under.
constexpr const char* kNames[] = {"libcurl.so.4", "libcurl-gnutls.so.4", "libcurl.so"};

struct TLoaded {
  TCurlLibrary library;
  bool ok = false;
  std::string error;
};

// Casts the symbol dlsym finds to the member's function pointer type. It answers false when the
// name is absent.
template <class F>
bool Bind(void* handle, const char* name, F& function) {
  function = reinterpret_cast<F>(dlsym(handle, name));
  return function != nullptr;
}

TLoaded Load() {
  TLoaded loaded;
  void* handle = nullptr;
  for (const char* name : kNames)
    if ((handle = dlopen(name, RTLD_NOW | RTLD_LOCAL)) != nullptr) break;
  if (!handle) {
    loaded.error = std::string("cannot load the HTTP library ") + kNames[0];
    return loaded;
  }
  TCurlLibrary& l = loaded.library;
  if (!Bind(handle, "curl_global_init", l.globalInit) || !Bind(handle, "curl_easy_init", l.easyInit) ||
      !Bind(handle, "curl_easy_setopt", l.easySetopt) || !Bind(handle, "curl_easy_perform", l.easyPerform) ||
      !Bind(handle, "curl_easy_getinfo", l.easyGetinfo) || !Bind(handle, "curl_easy_cleanup", l.easyCleanup) ||
      !Bind(handle, "curl_easy_strerror", l.easyStrerror)) {
    loaded.error = "the HTTP library lacks a function this program needs";
    return loaded;  // the library stays loaded: unloading it is not worth the risk
  }
  // The global init runs exactly once, before any easy handle exists, because Load itself runs
  // only once.
  l.globalInit(CURL_GLOBAL_DEFAULT);
  loaded.ok = true;
  return loaded;
}

}  // namespace

const TCurlLibrary* CurlLibrary(std::string& error) {
  // A function-local static, so Load runs on the first call only, and C++11 makes that
  // initialization thread-safe. A failure is remembered, not retried.
  static const TLoaded loaded = Load();
  if (!loaded.ok) {
    error = loaded.error;
    return nullptr;
  }
  return &loaded.library;
}

}  // namespace dl

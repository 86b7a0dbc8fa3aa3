#include "download/vnt_http.h"

#include <curl/curl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <mutex>

#include "base/qb_strings.h"
#include "base/temp_files.h"

namespace dl {

namespace {

void InitCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct TTransfer {
  std::FILE* file = nullptr;
  const TProgress* progress = nullptr;
  std::int64_t* expectedSize = nullptr;
  bool writeFailed = false;
  bool cancelled = false;
};

size_t WriteBody(char* data, size_t size, size_t count, void* user) {
  auto* t = static_cast<TTransfer*>(user);
  size_t n = size * count;
  if (std::fwrite(data, 1, n, t->file) != n) {
    t->writeFailed = true;
    return 0;
  }
  return n;
}

int ReportProgress(void* user, curl_off_t total, curl_off_t done, curl_off_t, curl_off_t) {
  auto* t = static_cast<TTransfer*>(user);
  if (total > 0) *t->expectedSize = total;
  if (*t->progress && !(*t->progress)(done, total)) {
    t->cancelled = true;
    return 1;
  }
  return 0;
}

}  // namespace

std::string RewriteForLocalhost(const std::string& url) {
  size_t at = url.find("://");
  if (at == std::string::npos) return url;
  return url.substr(0, at + 3) + "localhost/" + url.substr(at + 3);
}

std::string DefaultUserAgent() { return std::string("Lapscope/") + LAPSCOPE_VERSION; }

TVntHTTP::TVntHTTP(std::string userAgent, bool useLocalhost)
    : userAgent_(std::move(userAgent)), useLocalhost_(useLocalhost) {}

TGetResult TVntHTTP::Get(const std::string& url, const std::string& localFile, const TProgress& progress) {
  InitCurlOnce();
  transferText_ = "Download " + qb::ExtractFileName(localFile);
  expectedSize_ = 0;
  TGetResult result;

  std::filesystem::path target(localFile);
  std::string folder = target.has_parent_path() ? target.parent_path().string() : std::string(".");
  std::string partial = qb::MakeUniqueTempFileIn(folder, ".lapscope-download-", ".part");
  if (partial.empty()) {
    result.error = "cannot write into " + folder;
    return result;
  }
  TTransfer transfer;
  transfer.file = std::fopen(partial.c_str(), "wb");
  transfer.progress = &progress;
  transfer.expectedSize = &expectedSize_;
  if (!transfer.file) {
    ::unlink(partial.c_str());
    result.error = "cannot write " + partial;
    return result;
  }

  std::string address = useLocalhost_ ? RewriteForLocalhost(url) : url;
  CURL* curl = curl_easy_init();
  char errorText[CURL_ERROR_SIZE] = {};
  CURLcode code = CURLE_FAILED_INIT;
  long status = 0;
  if (curl) {
    curl_easy_setopt(curl, CURLOPT_URL, address.c_str());
    curl_easy_setopt(curl, CURLOPT_USERAGENT, userAgent_.c_str());
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    // A server that stops sending ends the transfer instead of blocking it for ever.
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, 30L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, 60L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, WriteBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, ReportProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
    code = curl_easy_perform(curl);
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_cleanup(curl);
  }
  bool closed = std::fclose(transfer.file) == 0;

  if (code == CURLE_OK && closed && !transfer.writeFailed) {
    std::error_code ec;
    std::filesystem::rename(partial, target, ec);
    if (!ec) {
      result.ok = true;
      return result;
    }
    result.error = "cannot write " + localFile;
  } else if (transfer.cancelled) {
    result.cancelled = true;
    result.error = "cancelled";
  } else if (transfer.writeFailed || !closed) {
    result.error = "cannot write " + localFile;
  } else if (code == CURLE_HTTP_RETURNED_ERROR) {
    result.error = qb::Format("HTTP %ld", status);
  } else {
    result.error = errorText[0] ? errorText : curl_easy_strerror(code);
  }
  ::unlink(partial.c_str());
  return result;
}

}  // namespace dl

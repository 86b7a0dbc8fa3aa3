/*
 * Downloads one address into a local file through the HTTP library, which is loaded on the first
 * transfer. The body goes into a uniquely named ".part" file beside the target. That file is
 * renamed onto the target only after a complete transfer without errors; otherwise it is removed,
 * and any earlier target stays untouched. Two callbacks share a TTransfer: one writes the body,
 * the other reports progress and carries cancellation.
 */
#include "download/vnt_http.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include "base/qb_strings.h"
#include "base/temp_files.h"
#include "download/curl_library.h"

namespace dl {

namespace {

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
  // Answering with fewer bytes than were delivered makes the library abort the transfer;
  // writeFailed tells this case apart from other errors.
  if (std::fwrite(data, 1, n, t->file) != n) {
    t->writeFailed = true;
    return 0;
  }
  return n;
}

int ReportProgress(void* user, curl_off_t total, curl_off_t done, curl_off_t, curl_off_t) {
  auto* t = static_cast<TTransfer*>(user);
  // The total is 0 while unknown; the last known size stays in expectedSize_.
  if (total > 0) *t->expectedSize = total;
  if (*t->progress && !(*t->progress)(done, total)) {
    t->cancelled = true;
    // A nonzero answer aborts the transfer.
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
  transferText_ = "Download " + qb::ExtractFileName(localFile);
  expectedSize_ = 0;
  TGetResult result;
  const TCurlLibrary* lib = CurlLibrary(result.error);
  if (!lib) return result;

  std::filesystem::path target(localFile);
  std::string folder = target.has_parent_path() ? target.parent_path().string() : std::string(".");
  // Made in the target's own folder, so the final rename stays on one file system.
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
  CURL* curl = lib->easyInit();
  char errorText[CURL_ERROR_SIZE] = {};
  CURLcode code = CURLE_FAILED_INIT;
  long status = 0;
  if (curl) {
    lib->easySetopt(curl, CURLOPT_URL, address.c_str());
    lib->easySetopt(curl, CURLOPT_USERAGENT, userAgent_.c_str());
    lib->easySetopt(curl, CURLOPT_ERRORBUFFER, errorText);
    // Transfers run on worker threads, where the library must not use signals for its timeouts.
    lib->easySetopt(curl, CURLOPT_NOSIGNAL, 1L);
    // HTTP statuses of 400 and up fail the transfer, so an error page is never saved as the
    // result.
    lib->easySetopt(curl, CURLOPT_FAILONERROR, 1L);
    lib->easySetopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    lib->easySetopt(curl, CURLOPT_MAXREDIRS, 5L);
    lib->easySetopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    lib->easySetopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    // A server that stops sending ends the transfer instead of blocking it for ever.
    lib->easySetopt(curl, CURLOPT_CONNECTTIMEOUT, 30L);
    lib->easySetopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    lib->easySetopt(curl, CURLOPT_LOW_SPEED_TIME, 60L);
    lib->easySetopt(curl, CURLOPT_WRITEFUNCTION, WriteBody);
    lib->easySetopt(curl, CURLOPT_WRITEDATA, &transfer);
    lib->easySetopt(curl, CURLOPT_NOPROGRESS, 0L);
    lib->easySetopt(curl, CURLOPT_XFERINFOFUNCTION, ReportProgress);
    lib->easySetopt(curl, CURLOPT_XFERINFODATA, &transfer);
    code = lib->easyPerform(curl);
    lib->easyGetinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    lib->easyCleanup(curl);
  }
  bool closed = std::fclose(transfer.file) == 0;

  if (code == CURLE_OK && closed && !transfer.writeFailed) {
    std::error_code ec;
    // rename replaces an existing file of that name, so each download overwrites the previous one.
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
    // A 404 answer, for example, gives "HTTP 404".
    result.error = qb::Format("HTTP %ld", status);
  } else {
    // The library's detailed message when it wrote one, otherwise the generic text for the code.
    result.error = errorText[0] ? errorText : lib->easyStrerror(code);
  }
  ::unlink(partial.c_str());
  return result;
}

}  // namespace dl

// TVntHTTP: HTTP GET of an address into a local file over libcurl. Failures are results, never
// exceptions; a transfer can report its progress and be stopped by the caller.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace dl {

// Called during a transfer with the bytes received and the expected total (0 while unknown);
// answering false stops the transfer.
using TProgress = std::function<bool(std::int64_t done, std::int64_t total)>;

struct TGetResult {
  bool ok = false;
  bool cancelled = false;  // stopped by the progress callback
  std::string error;       // why it failed (the HTTP status or the transfer error), empty on success
};

// "http://host/path" becomes "http://localhost/host/path": the request goes to the local web
// server with the host name as the first path element. An address without "://" is kept.
std::string RewriteForLocalhost(const std::string& url);

class TVntHTTP {
 public:
  // userAgent: "<product>/<version>"; useLocalhost: rewrite every address (RewriteForLocalhost).
  TVntHTTP(std::string userAgent, bool useLocalhost);

  // Fetches url into localFile. The body goes into a unique file beside localFile, which replaces
  // localFile only when the whole body arrived; on failure localFile is left as it was and the
  // partial body is removed.
  TGetResult Get(const std::string& url, const std::string& localFile, const TProgress& progress = {});

  // "Download " + the file name part of the local name of the current (or last) transfer.
  const std::string& TransferText() const { return transferText_; }
  // The expected size of the current transfer in bytes, 0 while unknown.
  std::int64_t ExpectedSize() const { return expectedSize_; }
  const std::string& UserAgent() const { return userAgent_; }

 private:
  std::string userAgent_;
  bool useLocalhost_;
  std::string transferText_;
  std::int64_t expectedSize_ = 0;
};

// The user agent of this program: "Lapscope/<version>".
std::string DefaultUserAgent();

}  // namespace dl

/*
 * Performs a single POST on the calling thread and reports the outcome as an HttpResponse. While
 * curl_easy_perform runs, it calls onData to collect the answer and onProgress to check for
 * cancelling. Both work on pointers to objects that must outlive the transfer: the sink on the
 * stack and the caller's flag.
 */
#include "engine/network/HttpTransfer.h"

#include <curl/curl.h>

#include <mutex>

namespace engine {
namespace {

struct Sink {
  std::string* body;
  size_t limit;
  bool overflow = false;
};

size_t onData(char* data, size_t size, size_t count, void* user) {
  auto* sink = static_cast<Sink*>(user);
  size_t n = size * count;
  // The limit itself is allowed: at 65536, holding 65000 bytes, a block of 536 fits, but one of
  // 537 is refused whole.
  if (sink->body->size() + n > sink->limit) {
    sink->overflow = true;
    return 0;  // makes curl stop with a write error
  }
  sink->body->append(data, n);
  return n;
}

int onProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  // A nonzero result makes curl abort the transfer.
  return static_cast<const std::atomic<bool>*>(user)->load() ? 1 : 0;
}

}  // namespace

void initHttpTransfers() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

std::unique_ptr<HttpResponse> performHttpPost(const HttpRequest& request, const HttpSettings& settings,
                                              const std::atomic<bool>& cancel) {
  if (request.url.empty()) return nullptr;
  initHttpTransfers();
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), &curl_easy_cleanup);
  if (!curl) return nullptr;

  auto response = std::make_unique<HttpResponse>();
  response->tag = request.tag;
  Sink sink{&response->body, settings.maxResponseBytes};
  char errorText[CURL_ERROR_SIZE] = {0};

  CURL* h = curl.get();
  curl_easy_setopt(h, CURLOPT_URL, request.url.c_str());
  curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(h, CURLOPT_POST, 1L);
  // curl does not copy the body, so the request must stay unchanged until the transfer ends. The
  // explicit size lets it contain zero bytes.
  curl_easy_setopt(h, CURLOPT_POSTFIELDS, request.body.data());
  curl_easy_setopt(h, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
  // Keeps curl from using signals for time-outs, which is unsafe with several threads.
  curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(settings.connectTimeout.count()));
  curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, static_cast<long>(settings.totalTimeout.count()));
  curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, &onData);
  curl_easy_setopt(h, CURLOPT_WRITEDATA, &sink);
  // Progress calls are off by default; without this, cancelling would go unnoticed.
  curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, &onProgress);
  curl_easy_setopt(h, CURLOPT_XFERINFODATA, const_cast<std::atomic<bool>*>(&cancel));
  curl_easy_setopt(h, CURLOPT_ERRORBUFFER, errorText);

  CURLcode code = curl_easy_perform(h);
  curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &response->status);
  if (code != CURLE_OK) {
    // A partial answer is discarded, though the status may already be set. Overflow is tested
    // first because curl itself reports just a write error.
    response->body.clear();
    response->error = sink.overflow ? "answer too long" : (errorText[0] ? errorText : curl_easy_strerror(code));
  } else if (response->status < 200 || response->status > 299) {
    // The body is kept here. Redirects are not followed, so a 302 also ends as "status 302".
    response->error = "status " + std::to_string(response->status);
  } else {
    response->succeeded = true;
  }
  return response;
}

}  // namespace engine

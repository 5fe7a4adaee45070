#pragma once
// One blocking POST through libcurl, bounded in time and answer size, with
// certificate and host-name checks always on. Only http and https are spoken.

#include <atomic>
#include <chrono>
#include <cstddef>
#include <memory>

#include "engine/network/HttpRequest.h"

namespace engine {

struct HttpSettings {
  std::chrono::milliseconds connectTimeout{3000};
  std::chrono::milliseconds totalTimeout{5000};
  size_t maxResponseBytes = 64 * 1024;  // a longer answer fails the request
};

// Sets libcurl (and the TLS library under it) up once per process; later calls
// do nothing. Whoever keeps transfer threads in a static object calls this
// before that object is complete, so that the TLS library's exit clean-up runs
// only after those threads are joined.
void initHttpTransfers();

// Null when the request cannot be made (empty address, no transfer handle).
// Returns early, failed, once `cancel` becomes true.
std::unique_ptr<HttpResponse> performHttpPost(const HttpRequest& request, const HttpSettings& settings,
                                              const std::atomic<bool>& cancel);

}  // namespace engine

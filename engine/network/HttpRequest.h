#pragma once
// What the HTTP client sends and what it hands back.

#include <functional>
#include <string>

namespace engine {

// A POST of `body` to `url`; the tag comes back with the response so one
// callback can tell its requests apart.
struct HttpRequest {
  std::string url;
  std::string body;
  std::string tag;
};

struct HttpResponse {
  std::string tag;
  bool succeeded = false;  // the exchange completed with a 2xx status
  long status = 0;         // HTTP status; 0 when no answer arrived
  std::string body;
  std::string error;       // why it failed, empty on success
};

// Called on the main thread. The response is null when the request could not
// be made at all (no address, or the transfer could not be set up).
using HttpCallback = std::function<void(const HttpResponse* response)>;

}  // namespace engine

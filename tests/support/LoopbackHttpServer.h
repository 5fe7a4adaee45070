#pragma once
// A small HTTP/1.1 server on 127.0.0.1 and a free port, for tests of the HTTP
// client. Each connection is served on a thread of its own with one request and
// one reply ("Connection: close"). Requests are recorded in arrival order. The
// server stops (and joins every thread) when it is destroyed.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <list>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace testing_support {

class LoopbackHttpServer {
 public:
  struct Request {
    std::string method;
    std::string path;
    std::string body;
  };
  struct Reply {
    int status = 200;
    std::string body;
    bool silent = false;  // never answer: keep the connection open until the server stops
  };
  using Handler = std::function<Reply(const Request&)>;

  // Without a handler every request gets 200 and an empty body.
  explicit LoopbackHttpServer(Handler handler = {});
  ~LoopbackHttpServer();
  LoopbackHttpServer(const LoopbackHttpServer&) = delete;
  LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

  int port() const { return m_port; }
  std::string url(const std::string& path = "/") const;

  std::vector<Request> requests() const;
  bool waitForRequests(size_t count, std::chrono::milliseconds timeout) const;
  bool stopping() const { return m_stop; }

 private:
  void acceptLoop();
  void serve(int fd);

  Handler m_handler;
  int m_listenFd = -1;
  int m_port = 0;
  std::atomic<bool> m_stop{false};
  mutable std::mutex m_mutex;
  mutable std::condition_variable m_arrived;
  std::vector<Request> m_requests;
  std::list<std::thread> m_connections;
  std::thread m_acceptor;
};

}  // namespace testing_support

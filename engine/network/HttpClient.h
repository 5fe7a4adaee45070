#pragma once
// Asynchronous HTTP POSTs. Queued requests go one after the other on one worker
// thread; immediate requests each get a thread of their own at once. Every
// answer (or its absence) reaches the callback on the main thread, through the
// task queue the client delivers to. Time-outs bound every exchange, so a dead
// server never holds up the queue. Shutting down cancels the transfers in
// flight, drops what is still queued and joins every thread.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <list>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/director/TaskQueue.h"
#include "engine/network/HttpRequest.h"
#include "engine/network/HttpTransfer.h"

namespace engine {

class HttpClient {
 public:
  // The process's client, delivering to the director's task queue; it shuts
  // down when the process exits.
  static HttpClient& instance();

  explicit HttpClient(TaskQueue& deliverTo, HttpSettings settings = {});
  ~HttpClient();
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  // Applies to requests that start afterwards.
  void setSettings(const HttpSettings& settings);
  HttpSettings getSettings() const;

  void send(HttpRequest request, HttpCallback callback);
  void sendImmediate(HttpRequest request, HttpCallback callback);

  // Waits until every immediate request has finished, at most `limit`; true
  // when none is left running. For a last message before shutting down.
  bool waitForImmediate(std::chrono::milliseconds limit);

  // When it returns no thread of the client runs and nothing more will be
  // posted to the task queue. Also run by the destructor.
  void shutdown();

 private:
  struct Pending {
    HttpRequest request;
    HttpCallback callback;
  };
  struct Immediate {
    std::thread thread;
    std::shared_ptr<std::atomic<bool>> done;
  };

  void runQueue();
  void exchange(const Pending& pending);
  void joinFinishedLocked();

  TaskQueue& m_deliverTo;
  mutable std::mutex m_mutex;
  std::condition_variable m_wake;
  HttpSettings m_settings;
  std::deque<Pending> m_queue;
  std::thread m_worker;
  std::list<Immediate> m_immediate;
  std::atomic<bool> m_stopping{false};
};

}  // namespace engine

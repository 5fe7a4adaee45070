/*
 * Runs blocking POSTs on background threads and posts their results to a task queue. Queued
 * requests pass through runQueue on a single worker, while immediate ones call exchange from a
 * thread of their own. One mutex guards the settings, the queue and the thread lists; it is never
 * held during a transfer. Once m_stopping is set, new requests are dropped without a callback.
 */
#include "engine/network/HttpClient.h"

#include "engine/director/Director.h"

namespace engine {

HttpClient& HttpClient::instance() {
  static HttpClient client(Director::instance()->getTaskQueue());
  return client;
}

HttpClient::HttpClient(TaskQueue& deliverTo, HttpSettings settings)
    : m_deliverTo(deliverTo), m_settings(settings) {
  initHttpTransfers();
}

HttpClient::~HttpClient() { shutdown(); }

void HttpClient::setSettings(const HttpSettings& settings) {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_settings = settings;
}

HttpSettings HttpClient::getSettings() const {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_settings;
}

void HttpClient::send(HttpRequest request, HttpCallback callback) {
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_stopping) return;
    m_queue.push_back({std::move(request), std::move(callback)});
    // The first request starts the worker; holding the lock keeps two senders from both starting
    // it.
    if (!m_worker.joinable()) m_worker = std::thread(&HttpClient::runQueue, this);
  }
  m_wake.notify_one();
}

void HttpClient::sendImmediate(HttpRequest request, HttpCallback callback) {
  std::lock_guard<std::mutex> lock(m_mutex);
  if (m_stopping) return;
  joinFinishedLocked();
  auto done = std::make_shared<std::atomic<bool>>(false);
  Pending pending{std::move(request), std::move(callback)};
  std::thread thread([this, done, pending = std::move(pending)] {
    exchange(pending);
    *done = true;
  });
  m_immediate.push_back({std::move(thread), done});
}

void HttpClient::joinFinishedLocked() {
  for (auto it = m_immediate.begin(); it != m_immediate.end();) {
    // The flag is the thread's last step, so this join is brief although the mutex is held.
    if (*it->done) {
      it->thread.join();
      it = m_immediate.erase(it);
    } else {
      ++it;
    }
  }
}

void HttpClient::runQueue() {
  for (;;) {
    Pending next;
    {
      std::unique_lock<std::mutex> lock(m_mutex);
      m_wake.wait(lock, [&] { return m_stopping || !m_queue.empty(); });
      if (m_stopping) return;
      next = std::move(m_queue.front());
      m_queue.pop_front();
    }
    exchange(next);
  }
}

void HttpClient::exchange(const Pending& pending) {
  std::shared_ptr<HttpResponse> response = performHttpPost(pending.request, getSettings(), m_stopping);
  if (m_stopping || !pending.callback) return;
  // The task shares ownership of the response, so the callback's pointer is valid only during the
  // call unless the callback copies the data.
  m_deliverTo.post([callback = pending.callback, response] { callback(response.get()); });
}

bool HttpClient::waitForImmediate(std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  for (;;) {
    {
      std::lock_guard<std::mutex> lock(m_mutex);
      joinFinishedLocked();
      if (m_immediate.empty()) return true;
    }
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

// The threads are moved out under the lock but joined without it: they take the same mutex in
// runQueue and getSettings, so joining under it could deadlock. A second call finds nothing left
// to join.
void HttpClient::shutdown() {
  std::thread worker;
  std::list<Immediate> immediate;
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_stopping = true;
    m_queue.clear();
    worker.swap(m_worker);
    immediate.swap(m_immediate);
  }
  m_wake.notify_all();
  if (worker.joinable()) worker.join();
  for (Immediate& i : immediate) i.thread.join();
}

}  // namespace engine

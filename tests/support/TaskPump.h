#pragma once
// Stands in for the main loop: runs a task queue's pending work until a
// condition holds or the time runs out.

#include <chrono>
#include <functional>
#include <thread>

namespace testing_support {

template <typename Queue>
bool pumpUntil(Queue& queue, const std::function<bool()>& done,
               std::chrono::milliseconds timeout = std::chrono::seconds(10)) {
  auto deadline = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    queue.runPending();
    if (done()) return true;
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
}

}  // namespace testing_support

#pragma once
// Work posted from any thread and run on the main thread, once per frame, in
// the order it was posted.

#include <functional>
#include <mutex>
#include <vector>

namespace engine {

class TaskQueue {
 public:
  using Task = std::function<void()>;

  void post(Task task);
  // Runs what was posted before the call; tasks posted while running wait for the next call.
  // Returns how many ran.
  size_t runPending();
  size_t pendingCount() const;
  void clear();

 private:
  mutable std::mutex m_mutex;
  std::vector<Task> m_tasks;
};

}  // namespace engine

/*
 * Collects tasks under a mutex and runs them in batches outside it.
 */
#include "engine/director/TaskQueue.h"

namespace engine {

void TaskQueue::post(Task task) {
  if (!task) return;
  std::lock_guard<std::mutex> lock(m_mutex);
  m_tasks.push_back(std::move(task));
}

size_t TaskQueue::runPending() {
  std::vector<Task> batch;
  {
    // Swapped out under the lock and run without it, so a task may itself call post() without
    // deadlocking.
    std::lock_guard<std::mutex> lock(m_mutex);
    batch.swap(m_tasks);
  }
  for (Task& task : batch) task();
  return batch.size();
}

size_t TaskQueue::pendingCount() const {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_tasks.size();
}

void TaskQueue::clear() {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_tasks.clear();
}

}  // namespace engine

#pragma once
// A first-in first-out queue shared between threads, every operation under one lock.

#include <deque>
#include <mutex>

template <typename T>
class CCyncQueue {
 public:
  void push(const T& value) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_items.push_back(value);
  }

  // Takes and returns the first element; a default value when the queue is empty.
  T front() {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_items.empty()) return T();
    T value = std::move(m_items.front());
    m_items.pop_front();
    return value;
  }

  size_t size() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_items.size();
  }

  void clear() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_items.clear();
  }

 private:
  mutable std::mutex m_mutex;
  std::deque<T> m_items;
};

#pragma once
// Collects the engine's log lines while it lives (and keeps them off stderr).

#include <mutex>
#include <string>
#include <vector>

namespace testing_support {

class LogCapture {
 public:
  struct Line {
    std::string tag;
    std::string text;
  };

  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<Line> lines() const;
  // How many lines contain the text.
  size_t count(const std::string& needle) const;
  bool contains(const std::string& needle) const { return count(needle) > 0; }
  void clear();

 private:
  mutable std::mutex m_mutex;
  std::vector<Line> m_lines;
};

}  // namespace testing_support

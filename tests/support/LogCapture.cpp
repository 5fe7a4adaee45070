/*
 * Routes the engine's log into a list guarded by a mutex, so lines may arrive from other threads
 * while a test reads. The sink is shared by the whole engine and is cleared at the end, not
 * restored, so captures must not overlap.
 */
#include "tests/support/LogCapture.h"

#include "engine/base/Log.h"

namespace testing_support {

LogCapture::LogCapture() {
  engine::setLogToStderr(false);
  engine::setLogSink([this](const std::string& tag, const std::string& text) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_lines.push_back({tag, text});
  });
}

LogCapture::~LogCapture() {
  // The sink holds this object's address, so it is taken out before the members are destroyed.
  engine::setLogSink({});
  engine::setLogToStderr(true);
}

std::vector<LogCapture::Line> LogCapture::lines() const {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_lines;
}

size_t LogCapture::count(const std::string& needle) const {
  std::lock_guard<std::mutex> lock(m_mutex);
  size_t n = 0;
  for (const Line& l : m_lines)
    if (l.text.find(needle) != std::string::npos) ++n;
  return n;
}

void LogCapture::clear() {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_lines.clear();
}

}  // namespace testing_support

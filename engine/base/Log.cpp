/*
 * Formats a message, then hands it to stderr, the log file and the sink, whichever are set. One
 * mutex guards these settings and the writing, so lines from different threads do not mix.
 */
#include "engine/base/Log.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <vector>

namespace engine {
namespace {

struct LogState {
  std::mutex mutex;
  LogSink sink;
  std::FILE* file = nullptr;
  bool toStderr = true;
};

LogState& state() {
  static LogState s;
  return s;
}

}  // namespace

void log(const char* tag, const char* fmt, ...) {
  va_list args;
  va_start(args, fmt);
  va_list copy;
  va_copy(copy, args);
  // The first pass only measures the length. It reads a copy because a va_list cannot be used
  // again after vsnprintf has consumed it.
  int n = std::vsnprintf(nullptr, 0, fmt, copy);
  va_end(copy);
  std::string line;
  if (n > 0) {
    std::vector<char> buf(static_cast<size_t>(n) + 1);
    std::vsnprintf(buf.data(), buf.size(), fmt, args);
    line.assign(buf.data(), static_cast<size_t>(n));
  }
  va_end(args);

  LogState& s = state();
  std::lock_guard<std::mutex> lock(s.mutex);
  if (s.toStderr) std::fprintf(stderr, "%s: %s\n", tag, line.c_str());
  if (s.file) {
    std::fprintf(s.file, "%s: %s\n", tag, line.c_str());
    std::fflush(s.file);
  }
  // The sink runs with the mutex held, so it must not call log or the setters.
  if (s.sink) s.sink(tag, line);
}

void setLogSink(LogSink sink) {
  LogState& s = state();
  std::lock_guard<std::mutex> lock(s.mutex);
  s.sink = std::move(sink);
}

void setLogFile(const std::string& path) {
  LogState& s = state();
  std::lock_guard<std::mutex> lock(s.mutex);
  if (s.file) std::fclose(s.file);
  // If the file cannot be opened the pointer is null and file output is off.
  s.file = path.empty() ? nullptr : std::fopen(path.c_str(), "a");
}

void setLogToStderr(bool on) {
  LogState& s = state();
  std::lock_guard<std::mutex> lock(s.mutex);
  s.toStderr = on;
}

}  // namespace engine

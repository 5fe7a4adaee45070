#pragma once
// Tagged log lines ("APP: ...") to stderr and, once a log file is set, to that file.
// Tests can install a sink to look at the lines.

#include <functional>
#include <string>

namespace engine {

using LogSink = std::function<void(const std::string& tag, const std::string& line)>;

// printf-style; the line is formatted whole before it is written.
void log(const char* tag, const char* fmt, ...) __attribute__((format(printf, 2, 3)));

// Extra receiver of every line (tests); an empty function removes it.
void setLogSink(LogSink sink);

// Also append every line to this file; an empty path stops that.
void setLogFile(const std::string& path);

// When false, nothing goes to stderr (the sink and the file still get every line).
void setLogToStderr(bool on);

}  // namespace engine

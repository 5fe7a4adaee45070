#pragma once
// A private X server (Xvfb) for windowed tests on machines without a display:
// started on a free display number, DISPLAY pointed at it, stopped at the end.
// With a display already set it uses that one.

#include <string>
#include <sys/types.h>

namespace xvfb {

class XvfbDisplay {
 public:
  XvfbDisplay();
  ~XvfbDisplay();
  XvfbDisplay(const XvfbDisplay&) = delete;
  XvfbDisplay& operator=(const XvfbDisplay&) = delete;
  bool ok() const { return m_ok; }
  const std::string& error() const { return m_error; }

 private:
  pid_t m_pid = -1;
  bool m_ok = false;
  std::string m_error;
};

}  // namespace xvfb

/*
 * Uses the display named in DISPLAY, or starts Xvfb as a child and learns its display number
 * through a pipe. The destructor stops only a child started here.
 */
#include "tests/support/xvfb/XvfbDisplay.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace xvfb {

XvfbDisplay::XvfbDisplay() {
  if (const char* d = std::getenv("DISPLAY"); d && *d) {
    m_ok = true;
    return;
  }
  int fds[2];
  if (pipe(fds) != 0) {
    m_error = "no pipe";
    return;
  }
  m_pid = fork();
  if (m_pid == 0) {
    close(fds[0]);
    int devnull = open("/dev/null", O_WRONLY);
    if (devnull >= 0) dup2(devnull, STDERR_FILENO);
    std::string fd = std::to_string(fds[1]);
    execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1024x768x24", "-nolisten", "tcp",
           static_cast<char*>(nullptr));
    _exit(127);
  }
  // With the parent's write end closed, a child that exits early ends the read at once instead of
  // leaving it to the timeout.
  close(fds[1]);
  if (m_pid < 0) {
    close(fds[0]);
    m_error = "fork failed";
    return;
  }
  // Xvfb writes its display number once it accepts connections.
  std::string number;
  pollfd p{fds[0], POLLIN, 0};
  // Waits up to 10 seconds for each byte; "99" and a newline give DISPLAY ":99".
  while (poll(&p, 1, 10000) > 0) {
    char c;
    if (read(fds[0], &c, 1) != 1 || c == '\n') break;
    number += c;
  }
  close(fds[0]);
  if (number.empty()) {
    m_error = "Xvfb did not start (is it installed?)";
    return;
  }
  setenv("DISPLAY", (":" + number).c_str(), 1);
  m_ok = true;
}

XvfbDisplay::~XvfbDisplay() {
  // Without a child DISPLAY was not changed here, so it stays.
  if (m_pid <= 0) return;
  kill(m_pid, SIGTERM);
  int status = 0;
  waitpid(m_pid, &status, 0);
  unsetenv("DISPLAY");
}

}  // namespace xvfb

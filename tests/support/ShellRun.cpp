/*
 * Runs the command through the system's shell; each call overwrites shell.log in dir, so calls
 * sharing a folder must not overlap.
 */
#include "tests/support/ShellRun.h"

#include <sys/wait.h>

#include <cstdlib>

namespace testing_support {

ShellRun runShell(const std::string& command, const TempDir& dir) {
  int status = std::system((command + " >" + dir.path() + "shell.log 2>&1").c_str());
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, dir.read("shell.log")};
}

}  // namespace testing_support

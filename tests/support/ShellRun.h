#pragma once
// A shell command run to its end, its standard output and error kept together.

#include <string>

#include "tests/support/TempDir.h"

namespace testing_support {

struct ShellRun {
  int status;          // the exit status, -1 when it did not exit
  std::string output;  // stdout and stderr
};

// The output passes through a file in dir.
ShellRun runShell(const std::string& command, const TempDir& dir);

}  // namespace testing_support

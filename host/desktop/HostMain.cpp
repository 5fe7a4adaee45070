// The command-line entry both programs share (see --help).

#include <cstdio>
#include <string>
#include <vector>

#include "host/desktop/Host.h"
#include "host/desktop/Options.h"

namespace host {

// Status 2 marks a bad command line, while runHost uses 1 for a failed start or screenshot. The
// whole line is parsed before help is answered, so "--help --bogus" gives 2.
int hostMain(int argc, char** argv, ApplicationFactory makeApplication) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string error;
  auto options = parseOptions(args, &error);
  if (!options) {
    std::fprintf(stderr, "dragon-shmup: %s\n", error.c_str());
    return 2;
  }
  if (options->help) {
    std::fputs(helpText(), stdout);
    return 0;
  }
  return runHost(*options, makeApplication);
}

}  // namespace host

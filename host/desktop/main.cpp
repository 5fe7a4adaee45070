// The desktop host of the game (see --help).

#include <cstdio>
#include <string>
#include <vector>

#include "host/desktop/Host.h"
#include "host/desktop/Options.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string error;
  auto options = host::parseOptions(args, &error);
  if (!options) {
    std::fprintf(stderr, "dragon-shmup: %s\n", error.c_str());
    return 2;
  }
  if (options->help) {
    std::fputs(host::helpText(), stdout);
    return 0;
  }
  return host::runHost(*options);
}

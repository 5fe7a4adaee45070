#pragma once
// The host's command line.

#include <optional>
#include <string>
#include <vector>

namespace host {

struct Options {
  bool help = false;
  std::string contentDir;  // empty: looked for (host/desktop/ContentLocation.h)
  std::string profileDir;  // empty: the default writable folder
  int windowWidth = 960;
  int windowHeight = 540;
  bool fullscreen = false;
  bool headless = false;
  long frames = 0;  // 0: run until the window closes
  std::string screenshot;
  std::optional<long> seed;
  // The level the game starts in: "0" to "15", "999" (the boss level) or
  // "000" (the guided first level); empty: the game starts at its title.
  std::string stage;
  // A developer screen to start at instead: "menu" or "background"; empty: none.
  std::string tool;
  // The profile skill to equip, 0 to 7 (added when the profile lacks it);
  // -1: the profile's own.
  int skill = -1;
  // An older skill class, 1 to 6, built in place of the table's; 0: none.
  int oldSkill = 0;
  // How many of each battle item (1, 3, 4 and 5) the profile holds; -1: its own.
  int items = -1;
};

// Nothing, and a message in error, when an option is unknown or its value is bad.
std::optional<Options> parseOptions(const std::vector<std::string>& args, std::string* error);
const char* helpText();

}  // namespace host

#pragma once
// The game's application delegate, which the host's entry runs (the caller
// owns it). It starts at the title, or with a stage named straight in that
// level: "0" to "15", "999" (the boss level) or "000" (the guided first level),
// or at a developer screen: tool "menu" (the developer menu) or
// "background" (the background layout tool).

#include <memory>
#include <string>

namespace engine {
class Application;
}

// What a launch chooses.
struct GameLaunch {
  std::string stage;
  std::string tool;
  int skill = -1;      // profile skill to equip, added when missing; -1: the profile's own
  int olderSkill = 0;  // older skill class 1 to 6 in place of the table's; 0: none
  int items = -1;      // how many of each battle item the profile holds; -1: its own
};

std::unique_ptr<engine::Application> createGameApplication(const GameLaunch& launch);

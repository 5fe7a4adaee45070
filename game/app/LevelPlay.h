#pragma once
// What playing a level on its own needs once the tables are loaded: the
// dragon's sprite sheets, the level's object kinds, and a profile past the
// guided first battle (kept in memory, not saved) and the tutorial (saved, so
// that a won level opens no guided screen) with the stage selected.

#include <string>

// The dragon's sprite sheets, which every battle and the dragon preview draw from.
void loadDragonSheets();

void prepareLevelPlay(int stage);
// The same for a level named as the command line names it: "0" to "15" the
// level files copy0 to copy15, "999" the boss level, "000" the guided first
// level (the profile as a new player's). False, and stage 0, for any other text.
bool prepareLevelPlay(const std::string& stage);

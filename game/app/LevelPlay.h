#pragma once
// What playing a level on its own needs once the tables are loaded: the
// dragon's sprite sheets, the level's object kinds, and a profile past the
// guided first battle (kept in memory, not saved) with the stage selected.

void prepareLevelPlay(int stage);

#pragma once
// What playing a level on its own needs once the tables are loaded: the
// dragon's sprite sheets, the level's object kinds, and a profile past the
// guided first battle (kept in memory, not saved) and the tutorial (saved, so
// that a won level opens no guided screen) with the stage selected.

void prepareLevelPlay(int stage);

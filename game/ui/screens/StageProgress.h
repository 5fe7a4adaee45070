#pragma once
// The stage map's rules over the player's progress: what each stage point
// shows, which stages may be chosen, which tip a refused choice shows, how far
// the map scrolls to a stage and which grade pictures a grade lights.

#include <array>

// c: index of the highest stage cleared (-1 none); n: how many stages are open.
struct StageProgress {
  int cleared = -1;
  int open = 0;

  enum class State { CLEARED, CURRENT, LOCKED };
  State stateOf(int stage) const;

  // Choosing a stage: allowed, or refused with the tip to show.
  enum class Choice { ALLOWED, UNLOCK_TIP, WAIT_TIP };
  Choice choose(int stage) const;
};

// Icon picture, base scale and pulse scale of a stage point in a state.
struct StageLook {
  const char* picture;
  float scale;
  float pulse;
};
const StageLook& stageLook(StageProgress::State state);

// Horizontal percent the map jumps to for a stage.
float stageScrollPercent(int stage);

// Which of the five grade pictures (no grade, A, then three S) a stored grade
// shows: -1 none yet, 0 A, 1 S, 2 SS, 3 and above SSS.
std::array<bool, 5> gradePictures(int grade);

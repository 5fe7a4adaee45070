/*
 * Derives a stage's state, the answer to choosing it, its icon and the map's scroll position from
 * plain numbers, without changing any progress.
 */
#include "game/ui/screens/StageProgress.h"

// With cleared = 4 and open = 6, stages up to 4 are cleared, 5 is current and 6 is locked. With
// open = 5, stage 5 is locked too.
StageProgress::State StageProgress::stateOf(int stage) const {
  if (stage <= cleared) return State::CLEARED;
  if (stage == cleared + 1 && stage < open) return State::CURRENT;
  return State::LOCKED;
}

StageProgress::Choice StageProgress::choose(int stage) const {
  // With open = 6, stage 6 gives UNLOCK_TIP while cleared is 4, and WAIT_TIP once cleared is 5 and
  // no open stage remains.
  if (stage >= open) return cleared < open - 1 ? Choice::UNLOCK_TIP : Choice::WAIT_TIP;
  if (stage > cleared + 1) return Choice::UNLOCK_TIP;
  return Choice::ALLOWED;
}

const StageLook& stageLook(StageProgress::State state) {
  static const StageLook cleared{"stage_icon2.png", 1.2f, 1.7f};
  static const StageLook current{"stage_icon3.png", 1.2f, 1.7f};
  static const StageLook locked{"stage_icon1.png", 1.5f, 1.4f};
  switch (state) {
    case StageProgress::State::CLEARED: return cleared;
    case StageProgress::State::CURRENT: return current;
    case StageProgress::State::LOCKED: break;
  }
  return locked;
}

// Jumps from 0 at stage 3 to 24 at stage 4.
float stageScrollPercent(int stage) { return stage <= 3 ? 0.f : stage * 6.f; }

std::array<bool, 5> gradePictures(int grade) {
  if (grade < 0) return {true, false, false, false, false};
  if (grade == 0) return {false, true, false, false, false};
  if (grade == 1) return {false, false, true, false, false};
  if (grade == 2) return {false, false, true, true, false};
  return {false, false, true, true, true};
}

// The stage map's rules over the player's progress.

#include "game/ui/screens/StageProgress.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using State = StageProgress::State;
using Choice = StageProgress::Choice;

// The state of every stage for a progress, one letter each: C cleared, N next, L locked.
std::string states(const StageProgress& p) {
  std::string out;
  for (int i = 0; i < 16; ++i) out += "CNL"[static_cast<int>(p.stateOf(i))];
  return out;
}

TEST(StageProgress, StatesOverClearedAndOpenCounts) {
  struct Case {
    int cleared, open;
    const char* want;
  } cases[] = {
      {-1, 16, "NLLLLLLLLLLLLLLL"},  // a new profile
      {-1, 0, "LLLLLLLLLLLLLLLL"},   // no stage open at all
      {2, 16, "CCCNLLLLLLLLLLLL"},
      {15, 16, "CCCCCCCCCCCCCCCC"},  // all cleared
      {4, 5, "CCCCCLLLLLLLLLLL"},    // the next stage is not open: locked, not next
      {14, 16, "CCCCCCCCCCCCCCCN"},
  };
  for (const Case& c : cases) EXPECT_EQ(states({c.cleared, c.open}), c.want) << c.cleared << "/" << c.open;
}

TEST(StageProgress, ChoicesAndTheirRefusals) {
  struct Case {
    int cleared, open, stage;
    Choice want;
  } cases[] = {
      {-1, 16, 0, Choice::ALLOWED},     {-1, 16, 1, Choice::UNLOCK_TIP},  // beyond the next stage
      {2, 16, 3, Choice::ALLOWED},      {2, 16, 1, Choice::ALLOWED},      // back to a cleared one
      {2, 16, 4, Choice::UNLOCK_TIP},   {4, 5, 5, Choice::WAIT_TIP},      // all open ones cleared
      {2, 5, 6, Choice::UNLOCK_TIP},    {15, 16, 16, Choice::WAIT_TIP},   // past the last stage
      {14, 16, 16, Choice::UNLOCK_TIP}, {-1, 0, 0, Choice::WAIT_TIP},     // nothing open
  };
  for (const Case& c : cases)
    EXPECT_EQ(StageProgress({c.cleared, c.open}).choose(c.stage), c.want)
        << c.cleared << "/" << c.open << " stage " << c.stage;
}

TEST(StageProgress, ScrollPercentByStage) {
  const float want[16] = {0, 0, 0, 0, 24, 30, 36, 42, 48, 54, 60, 66, 72, 78, 84, 90};
  for (int s = 0; s < 16; ++s) EXPECT_FLOAT_EQ(stageScrollPercent(s), want[s]) << s;
}

TEST(StageProgress, GradePicturesByStoredGrade) {
  struct Case {
    int grade;
    std::array<bool, 5> want;
  } cases[] = {
      {-1, {true, false, false, false, false}}, {-7, {true, false, false, false, false}},
      {0, {false, true, false, false, false}},  {1, {false, false, true, false, false}},
      {2, {false, false, true, true, false}},   {3, {false, false, true, true, true}},
      {9, {false, false, true, true, true}},
  };
  for (const Case& c : cases) EXPECT_EQ(gradePictures(c.grade), c.want) << c.grade;
}

}  // namespace

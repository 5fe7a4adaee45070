/*
 * Checks through the captured log that muting drops a vibration and unmuting restores it.
 */
#include "engine/platform/Vibration.h"

#include <gtest/gtest.h>

#include "tests/support/LogCapture.h"

using engine::Vibration;

TEST(Vibration, TheMuteFlagSilencesVibrations) {
  testing_support::LogCapture log;
  Vibration::setMuted(true);
  EXPECT_TRUE(Vibration::isMuted());
  Vibration::vibrate(300);
  EXPECT_EQ(log.count("vibrate"), 0u);

  Vibration::setMuted(false);
  EXPECT_FALSE(Vibration::isMuted());
  Vibration::vibrate(300);
  // One, not two: the muted call is not held back until unmuting.
  EXPECT_EQ(log.count("vibrate 300 ms"), 1u);
}

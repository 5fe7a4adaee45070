// Frame classes: the device frames some screens place their elements by.

#include "game/ui/common/FrameClass.h"

#include <gtest/gtest.h>

// 1280/826 is about 1.5496 and NARROW, 1280/825 about 1.5515 and DEFAULT, so the limit lies
// between them. 960 x 640 has a ratio of 1.5, yet it is P while 960 x 641 is NARROW: the P sizes
// must win over the ratio. An empty frame falls back to DEFAULT.
TEST(FrameClass, EachFrameSizeHasItsClass) {
  struct Case {
    float w, h;
    FrameClass want;
  } cases[] = {
      {960, 640, FrameClass::P},        {480, 320, FrameClass::P},          {1280, 800, FrameClass::T},
      {976, 600, FrameClass::T},        {1024, 768, FrameClass::NARROW},    {1280, 826, FrameClass::NARROW},
      {1280, 825, FrameClass::DEFAULT}, {800, 480, FrameClass::DEFAULT},    {1920, 1080, FrameClass::DEFAULT},
      {960, 641, FrameClass::NARROW},   {0, 0, FrameClass::DEFAULT},
  };
  for (const Case& c : cases)
    EXPECT_EQ(frameClassOf(engine::Size(c.w, c.h)), c.want) << c.w << " x " << c.h;
}

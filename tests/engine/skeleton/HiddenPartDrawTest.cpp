// A part of a skeleton scaled to nothing is left out of the drawing, so the
// parts around it still draw as one run.

#include <gtest/gtest.h>

#include "engine/render/SharedBlend.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "tests/engine/skeleton/WorldFixture.h"

namespace {

class HiddenPart : public skeleton_test::WorldTest {};

TEST_F(HiddenPart, AScaledAwayPartNeitherDrawsNorSplitsTheRun) {
  engine::SkeletonAnimation* s =
      engine::SkeletonAnimation::createWithFile("skeletons/monster/monster.json", "skeletons/monster/monster.atlas");
  ASSERT_NE(s, nullptr);
  scene->addChild(s);
  engine::spine::Slot* bolt = s->findSlot("shandianbo");
  ASSERT_NE(bolt, nullptr);
  bolt->bone()->setup.scaleX = bolt->bone()->setup.scaleY = 0.f;
  s->setToSetupPose();
  world.step();
  // Body and head (normal blend), then the light (additive), in one draw
  // shared by both blends (engine/render/SharedBlend.h).
  const auto& draws = renderer.getDraws();
  ASSERT_EQ(draws.size(), 1u);
  EXPECT_EQ(draws[0].blendFunc, engine::BlendFunc::alphaPremultiplied());
  std::vector<uint8_t> finishes(8, engine::shared_blend::kAsIs);
  finishes.insert(finishes.end(), 4, engine::shared_blend::kAddColour);
  EXPECT_EQ(draws[0].finishes, finishes);
}

}  // namespace

// Each screen's scene holds that screen alone, with the id of its opener.

#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "game/ui/screens/CDragLevelup.h"
#include "game/ui/screens/CSkillUI.h"
#include "game/ui/screens/ui_StageSelect.h"
#include "tests/support/world/HeadlessWorld.h"

namespace {

// Builds the scenes of three screens through their static scene(id) factories, checks that each
// holds exactly one child of the expected class with the id passed in, then runs it and checks
// that the director shows that same scene. onlyScreenOf gives null for a missing scene, another
// number of children or a child of another class, so the ASSERT_NE ahead of every use ends the
// test before a null pointer is followed.
template <class Screen>
Screen* onlyScreenOf(engine::Scene* scene) {
  if (!scene || scene->getChildrenCount() != 1) return nullptr;
  return dynamic_cast<Screen*>(scene->getChildren()[0]);
}

TEST(ScreenScenes, EachSceneHoldsItsScreenWithTheCaller) {
  testing_support::HeadlessWorld world;
  engine::Scene* map = ui_StageSelect::scene(1);
  ASSERT_NE(onlyScreenOf<ui_StageSelect>(map), nullptr);
  EXPECT_EQ(onlyScreenOf<ui_StageSelect>(map)->getSceneId(), 1);
  world.run(map);
  EXPECT_EQ(world.director()->getRunningScene(), map);

  engine::Scene* dragons = CDragLevelup::scene(0);
  ASSERT_NE(onlyScreenOf<CDragLevelup>(dragons), nullptr);
  EXPECT_EQ(onlyScreenOf<CDragLevelup>(dragons)->getCaller(), 0);
  world.run(dragons);
  EXPECT_EQ(world.director()->getRunningScene(), dragons);

  engine::Scene* skills = CSkillUI::scene(1);
  ASSERT_NE(onlyScreenOf<CSkillUI>(skills), nullptr);
  EXPECT_EQ(onlyScreenOf<CSkillUI>(skills)->getSceneId(), 1);
  world.run(skills);
  EXPECT_EQ(world.director()->getRunningScene(), skills);
}

}  // namespace

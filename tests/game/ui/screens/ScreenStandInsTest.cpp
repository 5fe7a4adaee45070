// The screens still to be built: as the battle opens them, and how each leads on.

#include <gtest/gtest.h>

#include <functional>

#include "engine/scene/Scene.h"
#include "game/battle/scene/CFightScene.h"
#include "game/ui/dialogs/ExitUI.h"
#include "game/ui/screens/CSkillUI.h"
#include "game/ui/screens/CDragLevelup.h"
#include "game/ui/screens/ui_StageSelect.h"
#include "tests/game/app/FrontEndFixture.h"
#include "tests/support/world/HeadlessWorld.h"

namespace {

// Checks the map and dragon scenes as their factories build them, then drives the skill screen
// with keys, controller buttons and touches to see where it leads. The first test runs on a bare
// HeadlessWorld; the others share the world and profile of the FrontEnd fixture. Inputs act on the
// running scene, so a scene has to be run before input is sent and the world stepped before the
// result is read.
template <class Screen>
Screen* onlyScreenOf(engine::Scene* scene) {
  if (!scene || scene->getChildrenCount() != 1) return nullptr;
  return dynamic_cast<Screen*>(scene->getChildren()[0]);
}

}  // namespace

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
}


namespace {

// Adds nothing to FrontEnd; it gives these tests a suite name of their own.
class StandIn : public front_end_test::FrontEnd {};

// Every screen still to be built leads on: into the selected stage's battle,
// or to the exit confirmation.
TEST_F(StandIn, EveryStandInStartsTheSelectedStagesBattleOrOpensTheExitConfirmation) {
  // Factories rather than finished scenes, because a new scene is needed for every input in the
  // inner loop.
  const std::function<engine::Scene*()> screens[] = {[] { return CSkillUI::scene(0); }};
  struct Input {
    const char* what;
    std::function<void(testing_support::HeadlessWorld&)> act;
    // True when the input should end in the battle, false when the screen should stay and carry
    // the exit dialog.
    bool battle;
  } inputs[] = {
      {"Enter", [](auto& w) { w.pressKey(engine::KeyCode::KEY_KP_ENTER); }, true},
      {"controller confirm", [](auto& w) { w.controllerKeyDown(engine::ControllerKey::BUTTON_CONFIRM); }, true},
      {"touch", [](auto& w) { w.tap(engine::Vec2(400, 240)); }, true},
      {"back", [](auto& w) { w.pressKey(engine::KeyCode::KEY_BACK); }, false},
      {"controller back", [](auto& w) { w.controllerKeyDown(engine::ControllerKey::BUTTON_BACK); }, false},
  };
  // Selected once for all rounds, so finding 3 again after a battle has opened shows that leading
  // on leaves the selection alone.
  user()->setselectStageID(3);
  for (const auto& make : screens) {
    for (const Input& input : inputs) {
      world.run(make());
      auto* screen = showing<CStandInScreen>();
      ASSERT_NE(screen, nullptr);
      SCOPED_TRACE(screen->getCaption() + ", " + input.what);
      input.act(world);
      world.step();
      if (input.battle) {
        EXPECT_NE(showing<CFightScene>(), nullptr);
        EXPECT_EQ(user()->getselectStageID(), 3);
      } else {
        // The same pointer as before means that the dialog was added as a child and the screen was
        // not rebuilt or replaced.
        EXPECT_EQ(showing<CStandInScreen>(), screen);
        EXPECT_NE(dynamic_cast<ExitUI*>(screen->getChildByName(ExitUI::kName)), nullptr);
      }
      // An empty scene takes the place of the battle or the dialog, so nothing from this round
      // answers the next input.
      world.run(engine::Scene::create());
    }
  }
}

TEST_F(StandIn, KeysOtherThanEnterAndBackLeaveTheScreenWhereItIs) {
  world.run(CSkillUI::scene(0));
  auto* skills = showing<CSkillUI>();
  world.pressKey(engine::KeyCode::KEY_LEFT_ARROW);
  world.controllerKeyDown(engine::ControllerKey::BUTTON_DPAD_DOWN);
  world.step();
  EXPECT_EQ(showing<CSkillUI>(), skills);
  EXPECT_EQ(skills->getChildByName(ExitUI::kName), nullptr);
}

}  // namespace

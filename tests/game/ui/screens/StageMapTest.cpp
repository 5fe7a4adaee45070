// The stage map: its points, the choice of a stage by touch and by key, the
// refusal tips, the scroll, the tutorial overlay and the way back.

#include <gtest/gtest.h>

#include "engine/director/Director.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/text/LabelAtlas.h"
#include "game/ui/screens/CLobby.h"
#include "game/ui/tutorial/CNewbiUI.h"
#include "tests/game/ui/screens/StageMapFixture.h"

using engine::KeyCode;
using engine::Vec2;
namespace ck = engine::ControllerKey;

namespace front_end_test {
namespace {

// Each digit of want goes straight into the picture's name, so a 3 at position 0 asks for
// stage_icon3.png on stage 0. cleared is the index of the last cleared stage, -1 for none, while
// open is a count. With 4 and 5, stages 0 to 4 are cleared and stage 5 is not open yet, so it
// shows the locked picture and no stage shows the next one.
TEST_F(StageMap, IconsShowEachStageState) {
  struct Case {
    int cleared, open;
    const char* want;  // 2 cleared, 3 next, 1 locked
  } cases[] = {
      {-1, 16, "3111111111111111"},
      {15, 16, "2222222222222222"},
      {4, 5, "2222211111111111"},
      {6, 16, "2222222311111111"},
  };
  for (const Case& c : cases) {
    open(c.cleared, c.open, 0);
    for (int i = 0; i < 16; ++i) {
      const std::string file = std::string("stage_icon") + c.want[i] + ".png";
      EXPECT_TRUE(iconShows(i, file)) << c.cleared << "/" << c.open << " stage " << i << " wants " << file;
    }
  }
}

TEST_F(StageMap, IconsPulseFromTheirBaseScale) {
  open(0, 16, 0);
  // 0 cleared and 1 next start at 1.2 and grow towards 1.7; 2 locked starts at 1.5 towards 1.4.
  EXPECT_NEAR(map->getStageIcon(0)->getScale(), 1.2f, 0.05f);
  EXPECT_NEAR(map->getStageIcon(1)->getScale(), 1.2f, 0.05f);
  EXPECT_NEAR(map->getStageIcon(2)->getScale(), 1.5f, 0.05f);
  world.stepSeconds(0.5f);
  EXPECT_NEAR(map->getStageIcon(0)->getScale(), 1.7f, 0.03f);  // the selected one pulses too on entry
  EXPECT_NEAR(map->getStageIcon(2)->getScale(), 1.4f, 0.03f);
  // A pulse does not end at its entry scale: 1.2 grows to 1.7 in the first half second and falls
  // to 1.0 in the second.
  world.stepSeconds(0.5f);
  EXPECT_NEAR(map->getStageIcon(1)->getScale(), 1.0f, 0.03f);
}

// With stage 2 cleared, stage 3 is the next one and the furthest that can be chosen. open() has
// already emptied the list of played sounds, so the Beep belongs to the tap.
TEST_F(StageMap, TouchChoosesAReachableStage) {
  open(2, 16, 0);
  const Vec2 was = map->getMarker()->getPosition();
  tapStage(3);
  EXPECT_EQ(user()->getselectStageID(), 3);
  EXPECT_EQ(takeEffects(), std::vector<std::string>{"sound/Beep.mp3"});
  EXPECT_FLOAT_EQ(map->getStageIcon(3)->getScale(), 1.5f);
  EXPECT_EQ(map->getStageIcon(3)->getNumberOfRunningActions(), 0u);  // still while chosen
  EXPECT_NE(map->getMarker()->getPosition(), was);
  // Hopping in place above the icon, at most 15 high.
  for (int frame = 0; frame < 40; ++frame, world.step()) {
    EXPECT_NEAR(map->getMarker()->getPosition().x, map->getStageIcon(3)->getPosition().x, 0.01f);
    const float lift = map->getMarker()->getPosition().y - map->getStageIcon(3)->getPosition().y;
    EXPECT_GE(lift, 25 - 0.01f);
    EXPECT_LE(lift, 25 + 15 + 0.01f);
  }
  // Stage indexes count from 0, but the number and the title picture count from 1: index 3 shows
  // 4.
  EXPECT_EQ(map->getLevelNumber()->getString(), "4");
  EXPECT_TRUE(shows(map->getLevelTitle(), "stage/title4.png"));
  // The one left pulses again from 1.2.
  EXPECT_GT(map->getStageIcon(0)->getNumberOfRunningActions(), 0u);
}

// A new profile stands on stage 0, which is also the next one. Tapping it again is no refusal, so
// there is neither sound nor tip. Stage 1 lies beyond the next stage and brings the unlock tip,
// also without a sound.
TEST_F(StageMap, TouchOnTheChosenOrARefusedStageChangesNothing) {
  open(-1, 16, 0);
  tapStage(0);
  EXPECT_TRUE(takeEffects().empty());
  EXPECT_FALSE(map->getUnlockTip()->isVisible());
  tapStage(1);
  EXPECT_EQ(user()->getselectStageID(), 0);
  EXPECT_TRUE(map->getUnlockTip()->isVisible());
  EXPECT_FALSE(map->getWaitTip()->isVisible());
  EXPECT_TRUE(takeEffects().empty());
}

// Stages 0 to 4 are open and cleared, so stage 5 is held back by the open count and not by the
// player's progress. That picks the wait tip instead of the unlock tip.
TEST_F(StageMap, NextStageNotOpenShowsTheWaitTip) {
  open(4, 5, 4);
  tapStage(5);
  EXPECT_TRUE(map->getWaitTip()->isVisible());
  EXPECT_FALSE(map->getUnlockTip()->isVisible());
  EXPECT_EQ(user()->getselectStageID(), 4);
}

TEST_F(StageMap, ATipShowsOnceUntilItsAnimationEnds) {
  open(-1, 16, 0);
  engine::Sprite* tip = map->getUnlockTip();
  tapStage(1);  // one frame in
  ASSERT_TRUE(tip->isVisible());
  world.stepSeconds(0.35f);  // within the 0.9 s of the tip: a second refusal
  // tapStage steps a frame after the tap, so the exact comparison below relies on the animation
  // holding its scale steady at this moment.
  const float scale = tip->getScale();
  tapStage(2);
  EXPECT_FLOAT_EQ(tip->getScale(), scale);  // not started again
  EXPECT_TRUE(tip->isVisible());
  world.stepSeconds(0.45f);  // 0.85 s in: fading
  EXPECT_TRUE(tip->isVisible());
  EXPECT_LT(tip->getOpacity(), 255);
  world.stepSeconds(0.1f);  // over: back to rest
  EXPECT_FALSE(tip->isVisible());
  EXPECT_FLOAT_EQ(tip->getScale(), 1.f);
  EXPECT_EQ(tip->getOpacity(), 255);
  tapStage(1);
  EXPECT_TRUE(tip->isVisible());
}

// The expected offset is the range times the percentage, negated: stage 4 gives 1600 * 24 / 100,
// so the map stands at -384, and stage 15 puts it at -1440.
TEST_F(StageMap, MapScrollsToTheChosenStage) {
  const float range = 2400 - 800;  // map picture width less the view
  struct Case {
    int selected;
    float percent;
  } cases[] = {{0, 0}, {3, 0}, {4, 24}, {15, 90}};
  for (const Case& c : cases) {
    open(15, 16, c.selected);
    EXPECT_NEAR(mapOffset(), -range * c.percent / 100, 0.5f) << c.selected;
  }
}

TEST_F(StageMap, KeysStepThroughTheStages) {
  open(5, 16, 3);
  world.pressKey(KeyCode::KEY_RIGHT_ARROW);
  world.step();
  EXPECT_EQ(user()->getselectStageID(), 4);
  EXPECT_NEAR(mapOffset(), -1600 * 0.24f, 0.5f);
  EXPECT_EQ(map->getLevelNumber()->getString(), "5");
  world.controllerKeyDown(ck::BUTTON_DPAD_LEFT);
  world.step();
  EXPECT_EQ(user()->getselectStageID(), 3);
  EXPECT_NEAR(mapOffset(), 0, 0.5f);
  // The sounds are taken once after both moves, so the list also checks their order: Beep for the
  // right key, touch for the controller's left.
  EXPECT_EQ(takeEffects(), (std::vector<std::string>{"sound/Beep.mp3", "sound/touch.mp3"}));  // the keys' own sounds

  open(5, 16, 0);
  world.pressKey(KeyCode::KEY_LEFT_ARROW);  // at the first stage
  world.step();
  EXPECT_EQ(user()->getselectStageID(), 0);
  EXPECT_EQ(takeEffects(), std::vector<std::string>{"sound/touch.mp3"});

  open(5, 6, 5);  // the last open stage, all open ones cleared
  world.pressKey(KeyCode::KEY_RIGHT_ARROW);
  world.step();
  EXPECT_EQ(user()->getselectStageID(), 5);
  EXPECT_TRUE(map->getWaitTip()->isVisible());

  // Stage 3 is the next one here, so stage 4 is open but out of reach and gives the unlock tip,
  // where the case before gave the wait tip.
  open(2, 16, 3);
  world.pressKey(KeyCode::KEY_RIGHT_ARROW);
  world.step();
  EXPECT_EQ(user()->getselectStageID(), 3);
  EXPECT_TRUE(map->getUnlockTip()->isVisible());
}

// Each pass enters a new map because the one before ended in the lobby.
TEST_F(StageMap, BackFadesToTheLobby) {
  for (bool controller : {false, true}) {
    open(0, 16, 0);
    if (controller)
      world.controllerKeyDown(ck::BUTTON_BACK);
    else
      world.pressKey(KeyCode::KEY_BACK);
    world.step();
    EXPECT_EQ(showing<CLobby>(), nullptr);  // fading
    world.stepSeconds(0.3f);
    EXPECT_NE(showing<CLobby>(), nullptr) << controller;
  }
}

TEST_F(StageMap, TutorialOverlayAtItsStatuses) {
  for (int status = 0; status <= 8; ++status) {
    open(0, 16, 0, status);
    auto* overlay = dynamic_cast<CNewbiUI*>(map->getChildByTag(CNewbiUI::kTag));
    const bool wanted = status == 4 || status == 5 || status == 7;
    ASSERT_EQ(overlay != nullptr, wanted) << status;
    if (!overlay) continue;
    EXPECT_EQ(overlay->getLocalZOrder(), CNewbiUI::kZOrder);
    EXPECT_EQ(static_cast<bool>(overlay->getHostCallback()), status == 7) << status;
  }
  // At 7 the overlay's callback brings the crystal count up to date.
  open(0, 16, 0, 7);
  auto* overlay = dynamic_cast<CNewbiUI*>(map->getChildByTag(CNewbiUI::kTag));
  // The crystals change after the map was entered, and the callback is called by hand to bring the
  // label to the new value.
  user()->setCrystal(1234);
  overlay->getHostCallback()();
  auto* count = dynamic_cast<engine::LabelAtlas*>(map->getCrystalFrame()->getChildByTag(11));
  ASSERT_NE(count, nullptr);
  EXPECT_EQ(count->getString(), "1234");
}

TEST_F(StageMap, ParticlesFollowTheChosenStage) {
  open(3, 16, 0);
  tapStage(2);
  int found = 0;
  for (engine::Node* child : map->getStageIcon(2)->getParent()->getChildren()) {
    if (auto* particles = dynamic_cast<engine::ParticleSystem*>(child)) {
      ++found;
      EXPECT_EQ(particles->getPosition(), map->getStageIcon(2)->getPosition());
    }
  }
  // Without this count the loop would also pass when no particle system hangs beside the icon.
  EXPECT_EQ(found, 2);
}

// The stored choice may exceed the 16 stages of the map. Index 40 is shown as index 15, whose
// number reads 16.
TEST_F(StageMap, SelectedStageBeyondTheMapIsHeldToTheLast) {
  open(15, 16, 40);
  EXPECT_NEAR(map->getMarker()->getPosition().x, map->getStageIcon(15)->getPosition().x, 0.01f);
  EXPECT_EQ(map->getLevelNumber()->getString(), "16");
}

TEST_F(StageMap, EmptyStageTableGivesNoPointToChoose) {
  // The table is emptied before open(), since the map takes its points from it on entering. Icon
  // and marker are then null, and a key press has to cope with that: it keeps the choice at 0 and
  // shows the wait tip.
  CTGamelevelInfoManager::instance()->m_infoMap = CXmlTableMap<CTGamelevelInfo>();
  open(-1, 0, 0);
  EXPECT_EQ(map->getStageIcon(0), nullptr);
  EXPECT_EQ(map->getMarker(), nullptr);
  world.pressKey(KeyCode::KEY_RIGHT_ARROW);
  world.step();
  EXPECT_EQ(user()->getselectStageID(), 0);
  EXPECT_TRUE(map->getWaitTip()->isVisible());
}

}  // namespace
}  // namespace front_end_test

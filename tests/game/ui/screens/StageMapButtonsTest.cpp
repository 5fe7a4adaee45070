// The stage map's ball buttons: the key focus ring, the press model with its
// bands, which touches are swallowed, the tutorial's rules, and the road into
// the item dialog and on to the loading screen.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Scene.h"
#include "game/battle/scene/CFightScene.h"
#include "game/ui/dialogs/CItemSelectUI.h"
#include "game/ui/screens/CDragLevelup.h"
#include "game/ui/screens/CLobby.h"
#include "game/ui/screens/CSkillUI.h"
#include "game/ui/screens/LoadingUI.h"
#include "game/ui/tutorial/CNewbiUI.h"
#include "tests/game/ui/screens/StageMapFixture.h"

using engine::KeyCode;
using engine::Vec2;
namespace ck = engine::ControllerKey;

namespace front_end_test {
namespace {

// Opens the stage map in a chosen state of progress and works its ball buttons by key, controller
// and touch. The tests follow the button that has the focus, its scale and glow, and then the
// dialog or screen it leads to. open() takes the last cleared stage, the number of open stages,
// the selected stage and, where given, the tutorial status. Changes of scene fade, so a test steps
// past the fade before asking which screen shows.
class StageMapButtons : public StageMap {
 protected:
  static Vec2 centreOf(const engine::Node* node) {
    const engine::Size s = node->getContentSize();
    return node->convertToWorldSpace(Vec2(s.width / 2, s.height / 2));
  }
  // A design point the given units of the button's own space below its picture.
  static Vec2 below(const engine::Node* node, float units) {
    return node->convertToWorldSpace(Vec2(node->getContentSize().width / 2, -units));
  }
  // Turns the focused button into a word by comparing pointers, so that a failed check prints a
  // readable name. No focus gives "none", and a button outside the four gives "other".
  std::string current() const {
    const engine::Sprite* b = map->getCurrentButton();
    if (!b) return "none";
    if (b == map->getStartButton()) return "start";
    if (b == map->getDragonButton()) return "dragon";
    if (b == map->getSkillButton()) return "skill";
    if (b == map->getReturnButton()) return "return";
    return "other";
  }
  CItemSelectUI* itemDialog() const {
    for (engine::Node* child : map->getChildren())
      if (auto* dialog = dynamic_cast<CItemSelectUI*>(child)) return dialog;
    return nullptr;
  }
  int itemDialogs() const {
    int n = 0;
    // Each cast yields true or false, which adds 1 or 0 to the count.
    for (engine::Node* child : map->getChildren()) n += dynamic_cast<CItemSelectUI*>(child) != nullptr;
    return n;
  }
  // A button without an animation child counts as not glowing.
  static bool glowShown(const engine::Node* button) {
    const engine::Node* glow = button->getChildByName("animation");
    return glow && glow->isVisible();
  }
};

TEST_F(StageMapButtons, UpAndDownTurnTheFocusRoundStartDragonAndSkill) {
  open(2, 16, 0);
  EXPECT_EQ(current(), "start");
  EXPECT_TRUE(glowShown(map->getStartButton()));
  EXPECT_FALSE(map->getBossButton()->isVisible());
  // Up goes from start to dragon to skill and back to start; down goes the other way. Keys and
  // controller buttons are mixed in one run because both move the same focus.
  struct Step {
    bool up, controller;
    const char* want;
  } steps[] = {{true, false, "dragon"}, {true, true, "skill"},   {true, false, "start"},
               {false, false, "skill"}, {false, true, "dragon"}, {false, false, "start"}};
  engine::Sprite* previous = map->getStartButton();
  for (const Step& s : steps) {
    if (s.controller)
      world.controllerKeyDown(s.up ? ck::BUTTON_DPAD_UP : ck::BUTTON_DPAD_DOWN);
    else
      world.pressKey(s.up ? KeyCode::KEY_UP_ARROW : KeyCode::KEY_DOWN_ARROW);
    EXPECT_EQ(current(), s.want);
    EXPECT_TRUE(glowShown(map->getCurrentButton())) << s.want;
    EXPECT_FALSE(glowShown(previous)) << s.want;
    // Losing the focus also resets the size: the start button rests at 0.65, the other two at
    // 0.45.
    EXPECT_FLOAT_EQ(previous->getScale(), previous == map->getStartButton() ? 0.65f : 0.45f) << s.want;
    EXPECT_EQ(takeEffects(), std::vector<std::string>{"sound/touch.mp3"});
    previous = map->getCurrentButton();
  }
}

TEST_F(StageMapButtons, ConfirmOnEachButtonGoesWhereItLeads) {
  struct Case {
    int ups;
    const char* screen;
  } cases[] = {{0, "item dialog"}, {1, "dragon screen"}, {2, "skill screen"}};
  // The map is opened anew for each case, so the focus starts on the start button and the number
  // of up keys alone picks the target: 0 start, 1 dragon, 2 skill.
  for (const Case& c : cases) {
    open(2, 16, 0);
    for (int i = 0; i < c.ups; ++i) world.pressKey(KeyCode::KEY_UP_ARROW);
    world.pressKey(KeyCode::KEY_KP_ENTER);
    world.stepSeconds(0.35f);
    std::string where = "map";
    if (showing<CDragLevelup>()) where = "dragon screen";
    if (showing<CSkillUI>()) where = "skill screen";
    // The dialog is a child of the map, so the map is still the showing screen in this case.
    if (showing<ui_StageSelect>() && itemDialog()) where = "item dialog";
    EXPECT_EQ(where, c.screen);
    if (auto* dragon = showing<CDragLevelup>()) {
      // The map passes 1 as the opener's id, to the dragon screen here and to the skill screen
      // below.
      EXPECT_EQ(dragon->getCaller(), 1);
    }
    if (auto* skill = showing<CSkillUI>()) {
      EXPECT_EQ(skill->getSceneId(), 1);
    }
  }
}

TEST_F(StageMapButtons, ADragonPressHoldsInItsBandWhileTheStartButtonHasNone) {
  open(2, 16, 0);
  engine::Sprite* dragon = map->getDragonButton();
  world.touchBegan(0, centreOf(dragon));
  EXPECT_EQ(current(), "dragon");
  EXPECT_FLOAT_EQ(dragon->getScale(), 0.55f);
  EXPECT_TRUE(map->swallowsTouches());
  // The finger is outside the picture but 30 is less than 60, so the press holds and lifting there
  // still opens the dragon screen.
  world.touchMoved(0, below(dragon, 30));  // inside the band of 60
  EXPECT_EQ(current(), "dragon");
  world.touchEnded(0, below(dragon, 30));
  EXPECT_FLOAT_EQ(dragon->getScale(), 0.5f);
  world.stepSeconds(0.35f);
  EXPECT_NE(showing<CDragLevelup>(), nullptr);

  open(2, 16, 0);
  engine::Sprite* start = map->getStartButton();
  world.touchBegan(0, centreOf(start));
  EXPECT_FLOAT_EQ(start->getScale(), 0.92f);
  world.touchMoved(0, below(start, 30));
  // The start button has no such band: the same 30 units end the press, take the focus away and
  // shrink it from 0.92 to 0.87, so lifting opens nothing.
  EXPECT_EQ(current(), "none");
  EXPECT_FLOAT_EQ(start->getScale(), 0.87f);
  world.touchEnded(0, below(start, 30));
  world.step();
  EXPECT_EQ(itemDialog(), nullptr);
  // With no current button the focus keys and confirm do nothing.
  takeEffects();
  world.pressKey(KeyCode::KEY_UP_ARROW);
  world.pressKey(KeyCode::KEY_KP_ENTER);
  EXPECT_EQ(current(), "none");
  EXPECT_EQ(itemDialog(), nullptr);
  EXPECT_TRUE(takeEffects().empty());
}

TEST_F(StageMapButtons, OnlyTouchesOnABallAreSwallowedAndAStageTouchLeavesTheFocus) {
  open(2, 16, 0);
  world.touchBegan(0, iconPoint(1));
  // The map decides at the beginning of a touch whether to swallow it. On a stage icon it lets the
  // touch through, and the selection can change to stage 1.
  EXPECT_FALSE(map->swallowsTouches());
  world.touchEnded(0, iconPoint(1));
  world.step();
  EXPECT_EQ(user()->getselectStageID(), 1);  // the map saw it
  EXPECT_EQ(current(), "start");             // and the focused start button stays as it was
  EXPECT_EQ(itemDialog(), nullptr);
  world.tap(centreOf(map->getSkillButton()));
  EXPECT_TRUE(map->swallowsTouches());
  world.stepSeconds(0.35f);
  EXPECT_NE(showing<CSkillUI>(), nullptr);
}

TEST_F(StageMapButtons, TheHiddenReturnButtonLeadsBackToTheLobby) {
  open(2, 16, 0);
  ASSERT_FALSE(map->getReturnButton()->isVisible());
  // The button is not drawn, but it still has a place and takes the tap.
  world.tap(centreOf(map->getReturnButton()));
  world.stepSeconds(0.35f);
  EXPECT_NE(showing<CLobby>(), nullptr);
}

TEST_F(StageMapButtons, AtTheSkillStepOnlyTheSkillButtonTakesATouch) {
  // The fourth argument is the tutorial status. At 5 a tap on the start button is ignored, while a
  // tap on the skill button moves the status to 6, the one at which the skill screen shows its own
  // tutorial.
  open(2, 16, 0, 5);
  world.tap(centreOf(map->getStartButton()));
  world.step();
  EXPECT_EQ(itemDialog(), nullptr);
  // Confirm on the focused start button still opens the dialog.
  world.pressKey(KeyCode::KEY_KP_ENTER);
  EXPECT_NE(itemDialog(), nullptr);
  open(2, 16, 0, 5);
  world.tap(centreOf(map->getSkillButton()));
  EXPECT_EQ(user()->getUInewbieStatus(), 6);
  world.stepSeconds(0.35f);
  EXPECT_NE(showing<CSkillUI>(), nullptr);
}

TEST_F(StageMapButtons, AtTheItemStepTheDialogTakesTheOverlayAndTheOverlayIsTold) {
  open(2, 16, 0, 4);
  // The pointer is taken while the overlay can still be found as a child of the map; the checks
  // after the dialog has opened go on using it.
  auto* overlay = dynamic_cast<CNewbiUI*>(map->getChildByTag(CNewbiUI::kTag));
  ASSERT_NE(overlay, nullptr);
  world.pressKey(KeyCode::KEY_KP_ENTER);
  ASSERT_NE(itemDialog(), nullptr);
  EXPECT_EQ(itemDialog()->getLocalZOrder(), 100);
  EXPECT_EQ(overlay->getEndCalls(), 1);
  EXPECT_NE(overlay->getChildByName("getsucceed1"), nullptr);
}

TEST_F(StageMapButtons, TheDialogsStartLeadsToTheLoadingScreenOnce) {
  open(2, 16, 1);
  // Set on purpose, so that finding it false afterwards shows that the dialog's start button
  // clears the mode for an ordinary battle.
  user()->m_isBossMode = true;
  world.pressKey(KeyCode::KEY_KP_ENTER);
  ASSERT_EQ(itemDialogs(), 1);
  world.pressKey(KeyCode::KEY_KP_ENTER);  // the dialog's start button has the focus
  // If the same Enter had also reached the map, its focused start button would have opened another
  // dialog and the count would be 1.
  EXPECT_EQ(itemDialogs(), 0);            // the dialog left, and the map opened no second one
  EXPECT_FALSE(user()->m_isBossMode);
  world.step();
  EXPECT_NE(showing<LoadingUI>(), nullptr);  // at once, without a fade
}

TEST_F(StageMapButtons, TheBossModeEntryFadesStraightIntoABattle) {
  open(2, 16, 1);
  map->enterBossmode();
  // The flag is set by the call itself, before the fade has run, so the battle finds it when it is
  // built.
  EXPECT_TRUE(user()->m_isBossMode);
  world.stepSeconds(0.45f);
  EXPECT_NE(showing<CFightScene>(), nullptr);
}

TEST_F(StageMapButtons, StepsPastEitherEndPlayTheirSoundAndShowTheirTip) {
  // A step right needs the next stage to be open and at most one past the last cleared. With 5
  // open stages, numbered 0 to 4, stage 4 is the last and gives "wait". With stage 2 cleared,
  // stage 3 may be selected, but stage 4 is open and not yet reached, which gives "unlock". A step
  // left from stage 0 shows no tip.
  struct Case {
    int cleared, open, selected;
    KeyCode key;
    const char* tip;  // "unlock", "wait" or "" for none
  } cases[] = {
      {2, 16, 0, KeyCode::KEY_LEFT_ARROW, ""},
      {15, 16, 15, KeyCode::KEY_RIGHT_ARROW, "wait"},
      {4, 5, 4, KeyCode::KEY_RIGHT_ARROW, "wait"},
      {2, 5, 3, KeyCode::KEY_RIGHT_ARROW, "unlock"},
  };
  for (const Case& c : cases) {
    open(c.cleared, c.open, c.selected);
    world.pressKey(c.key);
    // The selection stays where it was in all four cases.
    EXPECT_EQ(user()->getselectStageID(), c.selected);
    const std::string tip = c.tip;
    EXPECT_EQ(map->getUnlockTip()->isVisible(), tip == "unlock") << c.cleared << "/" << c.open;
    EXPECT_EQ(map->getWaitTip()->isVisible(), tip == "wait") << c.cleared << "/" << c.open;
    // The left end plays the usual touch sound, while a refused step to the right beeps.
    EXPECT_EQ(takeEffects(),
              std::vector<std::string>{c.key == KeyCode::KEY_LEFT_ARROW ? "sound/touch.mp3" : "sound/Beep.mp3"});
  }
}

}  // namespace
}  // namespace front_end_test

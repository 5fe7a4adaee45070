// The revive dialog on the content pack: the step it picks from the revive
// items held, what it shows for each, and its keys and touches.

#include "game/ui/dialogs/CResurrectionUI.h"

#include <string>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/input/KeyCodes.h"
#include "engine/scene/Sprite.h"
#include "game/profile/Item.h"
#include "tests/game/ui/dialogs/DialogFixture.h"

using engine::KeyCode;
namespace pad = engine::ControllerKey;

namespace {

// Opens the revive dialog with three callbacks that only record their names, then drives it by
// keys, controller and touches and compares what was recorded. openRevive puts the items in the
// profile before it creates the dialog, because the step depends on them. A dialog that closes
// leaves the screen, so the fixture holds its own reference and can still ask the closed dialog
// for its parent. Cases that run in a loop drop that reference and start a fresh profile before
// the next opening.
class ReviveDialog : public DialogTest {
 protected:
  // With 0 nothing is added, so a fresh profile has no stack at all, which is a different state
  // from a stack that was used up.
  CResurrectionUI* openRevive(int reviveItems) {
    if (reviveItems > 0) user()->addItem(1, reviveItems);
    dialog = open(CResurrectionUI::create(record("revive"), record("give up"), record("level up"), 1, true));
    // Once the dialog leaves the screen this may be the last reference to it; without it isOpen
    // would read a destroyed object.
    m_held = dialog;
    // Drains the sounds of opening, so later checks see only what the test itself caused.
    takeEffects();
    return dialog;
  }
  // The name is captured by value, as the argument is gone by the time the dialog calls back.
  std::function<void()> record(const std::string& name) {
    return [this, name] { calls.push_back(name); };
  }
  bool isOpen() const { return dialog->getParent() != nullptr; }
  // The panel, the parent of every picture of the two views.
  engine::Node* panel() const { return dialog->getConfirmButton()->getParent(); }

  CResurrectionUI* dialog = nullptr;
  engine::RefPtr<CResurrectionUI> m_held;  // the open one, looked at after it closes
  std::vector<std::string> calls;
};

TEST_F(ReviveDialog, TheStepFollowsTheReviveItemsHeldAndShowsItsView) {
  struct Case {
    int items;
    int step;
  } cases[] = {{0, CResurrectionUI::kLevelUpStep}, {1, CResurrectionUI::kReviveStep}, {3, CResurrectionUI::kReviveStep}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.items);
    // Without a new profile the items would add up: the third case would hold 1 + 3 = 4 instead of
    // 3.
    freshProfile();
    openRevive(c.items);
    EXPECT_EQ(dialog->getStep(), c.step);
    const bool revive = c.step == CResurrectionUI::kReviveStep;
    // Both views are checked in each case, so a picture of the wrong view fails as surely as a
    // missing one.
    for (const char* name : {"ifuseword", "beanword", "reviveword", "riskfaildpanel"})
      EXPECT_EQ(panel()->getChildByName(name) != nullptr, revive) << name;
    EXPECT_EQ(panel()->getChildByName("levelupnotifyword") != nullptr, !revive);
    if (revive) {
      // The card shows the revive goods' icon, word and description.
      engine::Node* card = panel()->getChildByName("riskfaildpanel");
      EXPECT_TRUE(card->isVisible());
      EXPECT_EQ(card->getChildrenCount(), 3u);
    }
    dialog->removeFromParent();
    m_held.reset();
    dialog = nullptr;
  }
}

// Using the single item leaves a stack with a count of 0. The step must therefore follow the
// count, not whether the stack exists.
TEST_F(ReviveDialog, AnEmptyStackOfReviveItemsIsTheLevelUpStep) {
  user()->addItem(1, 1);
  user()->useItem(1, 1);
  ASSERT_NE(user()->getItem(1), nullptr);
  openRevive(0);
  EXPECT_EQ(dialog->getStep(), CResurrectionUI::kLevelUpStep);
}

TEST_F(ReviveDialog, ConfirmRunsTheStepsCallbackAndBackGivesUpBothByEitherDevice) {
  struct Case {
    int items;
    bool controller;
    bool confirm;
    const char* call;
  } cases[] = {{1, false, true, "revive"},   {1, true, true, "revive"},     {0, false, true, "level up"},
               {0, true, true, "level up"}, {1, false, false, "give up"}, {0, true, false, "give up"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.call) + (c.controller ? " by controller" : " by keyboard"));
    freshProfile();
    calls.clear();
    openRevive(c.items);
    if (c.confirm) {
      press(c.controller, KeyCode::KEY_KP_ENTER, pad::BUTTON_CONFIRM);
    } else {
      press(c.controller, KeyCode::KEY_BACK, pad::BUTTON_BACK);
    }
    // Comparing the whole list shows that the callback ran exactly once and that neither of the
    // other two ran.
    EXPECT_EQ(calls, std::vector<std::string>{c.call});
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(takeEffects(), std::vector<std::string>{"sound/touch.mp3"});
    // The dialog itself uses no item.
    EXPECT_EQ(user()->getItem(1) ? user()->getItem(1)->getCount() : 0, c.items);
    m_held.reset();
    dialog = nullptr;
  }
  // The counter is not reset between the cases, so one check covers all six.
  EXPECT_EQ(keysBehind, 0);
}

TEST_F(ReviveDialog, TheDirectionKeysDoNothingAndGetNoFurther) {
  openRevive(1);
  for (KeyCode key : {KeyCode::KEY_LEFT_ARROW, KeyCode::KEY_RIGHT_ARROW, KeyCode::KEY_UP_ARROW, KeyCode::KEY_DOWN_ARROW})
    world.pressKey(key);
  for (int button : {pad::BUTTON_DPAD_UP, pad::BUTTON_DPAD_DOWN, pad::BUTTON_DPAD_LEFT, pad::BUTTON_DPAD_RIGHT}) {
    world.controllerKeyDown(button);
    world.controllerKeyUp(button);
  }
  EXPECT_TRUE(isOpen());
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(keysBehind, 0);
}

// Leaving the button ends the press for good: the scale returns from 1.1 to 1 and coming back does
// not arm it again. The closing tap shows that a new press still works.
TEST_F(ReviveDialog, ThePressedConfirmButtonIsForgottenOnceTheTouchLeavesIt) {
  openRevive(1);
  engine::Sprite* confirm = dialog->getConfirmButton();
  const engine::Vec2 on = centreOf(confirm), off(5, 5);
  world.touchBegan(1, on);
  EXPECT_FLOAT_EQ(confirm->getScale(), 1.1f);
  EXPECT_EQ(takeEffects(), std::vector<std::string>{"sound/button.mp3"});
  world.touchMoved(1, off);
  EXPECT_FLOAT_EQ(confirm->getScale(), 1.f);
  world.touchMoved(1, on);
  world.touchEnded(1, on);
  EXPECT_TRUE(calls.empty()) << "back in after leaving no longer confirms";
  EXPECT_TRUE(isOpen());
  EXPECT_EQ(touchesBehind, 0);
  world.tap(on);
  EXPECT_EQ(calls, std::vector<std::string>{"revive"});
  EXPECT_FALSE(isOpen());
}

TEST_F(ReviveDialog, ATouchEndingOnTheHiddenCloseMarkGivesUpWithoutAPress) {
  openRevive(0);
  const engine::Size visible = world.director()->getVisibleSize();
  // The mark is hit 230 to the right of the visible centre and 155 above it. The touch begins far
  // away in the corner, so only the place where it ends can count.
  const engine::Vec2 close(visible.width / 2 + 250 - 20, visible.height / 2 + 170 - 15);
  world.touchBegan(1, engine::Vec2(5, 5));
  world.touchEnded(1, close);
  EXPECT_EQ(calls, std::vector<std::string>{"give up"});
  EXPECT_FALSE(isOpen());
}

}  // namespace

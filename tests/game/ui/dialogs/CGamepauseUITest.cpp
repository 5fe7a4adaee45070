// The pause dialog on the content pack, driven by injected keys and touches:
// the focus ring, what each button does by key and by touch, and that nothing
// gets past it to the screen (or battle) below.

#include "game/ui/dialogs/CGamepauseUI.h"

#include <string>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/input/KeyCodes.h"
#include "engine/scene/Sprite.h"
#include "game/ui/dialogs/ExitUI.h"
#include "game/ui/screens/ui_StageSelect.h"
#include "tests/game/ui/dialogs/DialogFixture.h"

using engine::KeyCode;
namespace pad = engine::ControllerKey;

namespace {

class PauseDialog : public DialogTest {
 protected:
  CGamepauseUI* openPause() {
    user()->setUInewbieStatus(8);
    dialog = open(CGamepauseUI::create([this] { ++resumes; }, [this] { ++seconds; }));
    m_held = dialog;
    takeEffects();
    return dialog;
  }
  bool isOpen() const { return dialog->getParent() != nullptr; }
  engine::Vec2 at(CGamepauseUI::Button b) const { return centreOf(dialog->getButton(b)); }
  ExitUI* confirmation() const { return dynamic_cast<ExitUI*>(dialog->getChildByName(ExitUI::kName)); }

  CGamepauseUI* dialog = nullptr;
  engine::RefPtr<CGamepauseUI> m_held;  // the open one, looked at after it closes
  int resumes = 0, seconds = 0;
};

TEST_F(PauseDialog, EveryButtonIsBuiltInOneColumnAndContinueHasTheFocus) {
  openPause();
  for (int i = 0; i < CGamepauseUI::BUTTON_COUNT; ++i) ASSERT_NE(dialog->getButton(CGamepauseUI::Button(i)), nullptr);
  EXPECT_EQ(dialog->getFocused(), dialog->getButton(CGamepauseUI::CONTINUE));
  // 15 apart, continue 20 above the panel's centre, which is the visible centre.
  const float step = dialog->getButton(CGamepauseUI::SHOP)->getContentSize().height + 15.f;
  const engine::Size visible = world.director()->getVisibleSize();
  for (int i = 0; i < CGamepauseUI::BUTTON_COUNT; ++i) {
    const engine::Vec2 p = at(CGamepauseUI::Button(i));
    EXPECT_FLOAT_EQ(p.x, visible.width / 2) << i;
    EXPECT_NEAR(p.y, visible.height / 2 + 20 - i * step, 0.01f) << i;
  }
}

TEST_F(PauseDialog, UpAndDownWalkTheRingAndNoOtherKeyGetsPast) {
  struct Step {
    bool controller;
    KeyCode key;
    int button;
    CGamepauseUI::Button focused;
  } steps[] = {
      {false, KeyCode::KEY_UP_ARROW, pad::BUTTON_DPAD_UP, CGamepauseUI::EXIT},  // wraps from the top
      {true, KeyCode::KEY_UP_ARROW, pad::BUTTON_DPAD_UP, CGamepauseUI::BACK},
      {false, KeyCode::KEY_LEFT_ARROW, pad::BUTTON_DPAD_LEFT, CGamepauseUI::BACK},  // left and right do nothing
      {true, KeyCode::KEY_RIGHT_ARROW, pad::BUTTON_DPAD_RIGHT, CGamepauseUI::BACK},
      {false, KeyCode::KEY_DOWN_ARROW, pad::BUTTON_DPAD_DOWN, CGamepauseUI::EXIT},
      {true, KeyCode::KEY_DOWN_ARROW, pad::BUTTON_DPAD_DOWN, CGamepauseUI::CONTINUE},  // wraps from the bottom
      {false, KeyCode::KEY_DOWN_ARROW, pad::BUTTON_DPAD_DOWN, CGamepauseUI::SHOP},
  };
  openPause();
  for (const Step& s : steps) {
    SCOPED_TRACE(int(s.controller ? s.button : int(s.key)));
    engine::Sprite* before = dialog->getFocused();
    press(s.controller, s.key, s.button);
    engine::Sprite* now = dialog->getFocused();
    EXPECT_EQ(now, dialog->getButton(s.focused));
    if (before != now) {
      EXPECT_FLOAT_EQ(before->getScale(), 1.f) << "the button that lost the focus still pulses";
      world.stepSeconds(0.25f);
      EXPECT_GT(now->getScale(), 1.f) << "the focused button does not pulse";
    }
  }
  EXPECT_EQ(keysBehind, 0);
  EXPECT_TRUE(isOpen());
  EXPECT_EQ(resumes + seconds, 0);
  // Each move made the key sound; left and right made none.
  EXPECT_EQ(takeEffects(), std::vector<std::string>(5, "sound/touch.mp3"));
}

TEST_F(PauseDialog, ContinueByConfirmOrBackResumesAndCloses) {
  struct Case {
    bool controller;
    KeyCode key;
    int button;
  } cases[] = {{false, KeyCode::KEY_KP_ENTER, pad::BUTTON_CONFIRM},
               {true, KeyCode::KEY_KP_ENTER, pad::BUTTON_CONFIRM},
               {false, KeyCode::KEY_BACK, pad::BUTTON_BACK},
               {true, KeyCode::KEY_BACK, pad::BUTTON_BACK}};
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.controller ? c.button : int(c.key)));
    resumes = 0;
    openPause();
    press(c.controller, c.key, c.button);
    EXPECT_EQ(resumes, 1);
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(takeEffects(), std::vector<std::string>{"sound/touch.mp3"});
    m_held.reset();
    dialog = nullptr;
  }
  EXPECT_EQ(seconds, 0) << "the second callback is never run";
  EXPECT_EQ(keysBehind, 0);
}

TEST_F(PauseDialog, TheKeysGoStraightToTheStageMapOrAskBeforeLeavingTheGame) {
  openPause();
  world.pressKey(KeyCode::KEY_UP_ARROW);  // exit
  world.pressKey(KeyCode::KEY_KP_ENTER);
  ASSERT_NE(confirmation(), nullptr);
  EXPECT_TRUE(confirmation()->m_isExitGame);
  // While it is open, the keys answer the confirmation only: back cancels it.
  world.pressKey(KeyCode::KEY_BACK);
  EXPECT_EQ(confirmation(), nullptr);
  EXPECT_TRUE(isOpen());
  EXPECT_EQ(resumes, 0);
  world.pressKey(KeyCode::KEY_UP_ARROW);  // back
  world.pressKey(KeyCode::KEY_KP_ENTER);
  EXPECT_EQ(confirmation(), nullptr) << "by key there is no confirmation";
  world.stepSeconds(0.5f);
  EXPECT_NE(showing<ui_StageSelect>(), nullptr);
  EXPECT_EQ(resumes, 0);
}

// Where a touch is released on the back button, by tutorial status.
TEST_F(PauseDialog, TheBackButtonByTouchAsksToReturnToTheLobbyExceptInTheStageMapStep) {
  openPause();
  world.tap(at(CGamepauseUI::BACK));
  ASSERT_NE(confirmation(), nullptr);
  EXPECT_FALSE(confirmation()->m_isExitGame) << "the return-to-lobby wording";
  EXPECT_EQ(takeEffects(), std::vector<std::string>{"sound/button.mp3"});
  world.pressKey(KeyCode::KEY_BACK);  // cancels the confirmation
  EXPECT_TRUE(isOpen());
  user()->setUInewbieStatus(5);
  world.tap(at(CGamepauseUI::BACK));
  EXPECT_EQ(confirmation(), nullptr);
  world.stepSeconds(0.5f);
  EXPECT_NE(showing<ui_StageSelect>(), nullptr);
}

TEST_F(PauseDialog, ATouchActsOnlyOnReleaseInsideTheButtonThatHoldsTheFocus) {
  openPause();
  engine::Sprite* exitButton = dialog->getButton(CGamepauseUI::EXIT);
  // Down on exit, out and released outside: nothing.
  world.touchBegan(1, at(CGamepauseUI::EXIT));
  EXPECT_FLOAT_EQ(exitButton->getScale(), 1.1f);
  world.touchMoved(1, engine::Vec2(5, 5));
  EXPECT_FLOAT_EQ(exitButton->getScale(), 1.f);
  world.touchEnded(1, engine::Vec2(5, 5));
  EXPECT_EQ(confirmation(), nullptr);
  // Out and back in before the release still counts.
  world.touchBegan(2, at(CGamepauseUI::EXIT));
  world.touchMoved(2, engine::Vec2(5, 5));
  world.touchEnded(2, at(CGamepauseUI::EXIT));
  ASSERT_NE(confirmation(), nullptr);
  EXPECT_TRUE(confirmation()->m_isExitGame);
  world.pressKey(KeyCode::KEY_BACK);
  // Begun off every button, released on the focused one (exit, from the touch): it acts.
  world.touchBegan(3, engine::Vec2(5, 5));
  world.touchEnded(3, at(CGamepauseUI::EXIT));
  EXPECT_NE(confirmation(), nullptr);
  world.pressKey(KeyCode::KEY_BACK);
  // Released on a button without the focus: nothing.
  world.touchBegan(4, engine::Vec2(5, 5));
  world.touchEnded(4, at(CGamepauseUI::CONTINUE));
  EXPECT_TRUE(isOpen());
  EXPECT_EQ(resumes, 0);
  EXPECT_EQ(touchesBehind, 0);
  // Pressed and released on continue: the battle resumes and the sound plays after the close.
  takeEffects();
  world.tap(at(CGamepauseUI::CONTINUE));
  EXPECT_EQ(resumes, 1);
  EXPECT_FALSE(isOpen());
  EXPECT_EQ(takeEffects(), std::vector<std::string>{"sound/button.mp3"});
}

TEST_F(PauseDialog, TheHiddenCloseMarkOnlyPlaysTheButtonSound) {
  openPause();
  const engine::Size visible = world.director()->getVisibleSize();
  // The close mark's centre: 20 in from the panel's top-right corner.
  world.tap(engine::Vec2(visible.width / 2 + 210 - 20, visible.height / 2 + 200 - 20));
  EXPECT_EQ(takeEffects(), std::vector<std::string>{"sound/button.mp3"});
  EXPECT_TRUE(isOpen());
  EXPECT_EQ(confirmation(), nullptr);
  EXPECT_EQ(resumes, 0);
}

}  // namespace

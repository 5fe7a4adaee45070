// The lobby's input: the focus rings of the arrows, the scales an entry gets
// back, touches with their strips below the entries, and what each entry
// opens from a key, the controller and a touch.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Sprite.h"
#include "game/battle/scene/CFightScene.h"
#include "game/ui/dialogs/CMall.h"
#include "game/ui/dialogs/CSettingUI.h"
#include "game/ui/dialogs/CUISign.h"
#include "game/ui/screens/CDragLevelup.h"
#include "game/ui/screens/CSkillUI.h"
#include "game/ui/screens/ui_StageSelect.h"
#include "tests/game/ui/screens/LobbyFixture.h"
#include "tests/support/LogCapture.h"

using engine::KeyCode;
using engine::Vec2;
namespace ck = engine::ControllerKey;

namespace front_end_test {
namespace {

using E = CLobby::Entry;

// Drives the lobby by keyboard, controller and touch and checks that they lead to the same
// results. This pair holds an arrow's key code and its controller button, so one table of cases
// serves both devices. Tests read the outcome from the focused entry, the entries' scales, the
// screen showing and the sounds played. takeEffects() hands over the sounds since its last call
// and open() empties them, so an exact list also proves that nothing else sounded.
struct ArrowKey {
  KeyCode key;
  int button;
};
constexpr ArrowKey kLeft{KeyCode::KEY_LEFT_ARROW, ck::BUTTON_DPAD_LEFT};
constexpr ArrowKey kRight{KeyCode::KEY_RIGHT_ARROW, ck::BUTTON_DPAD_RIGHT};
constexpr ArrowKey kUp{KeyCode::KEY_UP_ARROW, ck::BUTTON_DPAD_UP};
constexpr ArrowKey kDown{KeyCode::KEY_DOWN_ARROW, ck::BUTTON_DPAD_DOWN};

class LobbyInput : public Lobby {
 protected:
  // Steps one frame after the input so the focus and the glow are up to date when the caller
  // looks.
  void press(const ArrowKey& key, bool controller) {
    if (controller)
      world.controllerKeyDown(key.button);
    else
      world.pressKey(key.key);
    world.step();
  }
};

TEST_F(LobbyInput, ArrowsWalkTheFocusRings) {
  // Six presses go once round the ring and end where they began; right walks it in reverse. The
  // sign-in button is in neither ring: left leaves it for the stage entry, right for the shop. Up
  // and down both go to sign-in first and then switch between it and the settings, without
  // returning to the starting entry.
  struct Case {
    const char* what;
    E from;
    ArrowKey key;
    std::vector<E> walk;  // the focus after each press
  } cases[] = {
      {"left ring", CLobby::STAGE, kLeft,
       {CLobby::BOSS, CLobby::DRAGON, CLobby::SKILL, CLobby::SHOP, CLobby::SETTINGS, CLobby::STAGE}},
      {"right ring", CLobby::STAGE, kRight,
       {CLobby::SETTINGS, CLobby::SHOP, CLobby::SKILL, CLobby::DRAGON, CLobby::BOSS, CLobby::STAGE}},
      {"left from sign-in", CLobby::SIGN, kLeft, {CLobby::STAGE}},
      {"right from sign-in", CLobby::SIGN, kRight, {CLobby::SHOP}},
      {"up and back", CLobby::SKILL, kUp, {CLobby::SIGN, CLobby::SETTINGS, CLobby::SIGN}},
      {"down and back", CLobby::BOSS, kDown, {CLobby::SIGN, CLobby::SETTINGS, CLobby::SIGN}},
  };
  for (bool controller : {false, true}) {
    open();
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.what) + (controller ? ", controller" : ", keyboard"));
      // Placing the focus directly makes no sound, or the first press below would report two.
      lobby->changeButton(c.from);
      for (E expected : c.walk) {
        press(c.key, controller);
        EXPECT_EQ(lobby->getFocusedEntry(), lobby->getEntry(expected)) << expected;
        EXPECT_EQ(takeEffects(), std::vector<std::string>{"sound/button.mp3"});
      }
      // Only the focused entry shows its glow.
      for (int e = 0; e < CLobby::ENTRY_COUNT; ++e) {
        engine::Node* glow = lobby->getEntry(E(e))->getChildByName("animation");
        ASSERT_NE(glow, nullptr);
        EXPECT_EQ(glow->isVisible(), e == c.walk.back()) << e;
      }
    }
    EXPECT_EQ(showing<CLobby>(), lobby);  // arrows open nothing
  }
}

TEST_F(LobbyInput, TheFocusLeavingAnEntryStopsItsPulseAtItsOwnScale) {
  open();
  struct Case {
    E entry;
    // The scale an entry goes back to when the focus leaves it.
    float reset;
  } cases[] = {{CLobby::STAGE, 0.62f}, {CLobby::BOSS, 0.54f},   {CLobby::SETTINGS, 0.45f}, {CLobby::DRAGON, 0.45f},
               {CLobby::SKILL, 0.45f}, {CLobby::SHOP, 0.45f},   {CLobby::SIGN, 1.f}};
  for (const Case& c : cases) {
    engine::Sprite* entry = lobby->getEntry(c.entry);
    lobby->changeButton(c.entry);
    world.step(8);  // pulsing: grown past its scale
    EXPECT_GT(entry->getScale(), c.reset) << c.entry;
    // The stage entry needs another target, because focusing it again would not make the focus
    // leave it.
    lobby->changeButton(c.entry == CLobby::STAGE ? CLobby::BOSS : CLobby::STAGE);
    // Eight more frames would reveal a pulse that was still running.
    world.step(8);
    EXPECT_FLOAT_EQ(entry->getScale(), c.reset) << c.entry;
  }
}

TEST_F(LobbyInput, TouchesPressAnEntryOrTheStripBelowIt) {
  struct Case {
    E entry;
    // The strip below the dragon entry is 60 units high: 59 still hits and 61 misses. Skill and
    // shop have a strip as well, while stage, boss and settings already miss at 3.
    float below;  // how far below the picture, in the entry's own units (negative: inside)
    bool hit;
    // Zeros in the rows that miss are not used; there the scale has to stay as it was.
    float pressed, released;
  } cases[] = {
      {CLobby::DRAGON, -40, true, 0.7f, 0.64f}, {CLobby::DRAGON, 59, true, 0.7f, 0.64f},
      {CLobby::DRAGON, 61, false, 0, 0},        {CLobby::SKILL, 30, true, 0.7f, 0.64f},
      {CLobby::SHOP, 59, true, 0.58f, 0.56f},   {CLobby::STAGE, -40, true, 0.92f, 0.87f},
      {CLobby::STAGE, 3, false, 0, 0},          {CLobby::BOSS, -40, true, 0.7f, 0.64f},
      {CLobby::BOSS, 3, false, 0, 0},           {CLobby::SETTINGS, -40, true, 0.42f, 0.38f},
      {CLobby::SETTINGS, 3, false, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.entry << " " << c.below);
    open();
    engine::Sprite* entry = lobby->getEntry(c.entry);
    const float before = entry->getScale();
    // The entry's own y axis starts at its lower edge, so -40 turns into a point 40 units inside
    // and 59 into one 59 units under the picture. Converting to world space brings in the entry's
    // scale.
    const Vec2 point = entry->convertToWorldSpace(Vec2(entry->getContentSize().width / 2, -c.below));
    world.touchBegan(1, point);
    EXPECT_FLOAT_EQ(entry->getScale(), c.hit ? c.pressed : before);
    // Sliding off lets go of it; lifting then opens nothing.
    world.touchMoved(1, Vec2(400, 300));
    // Letting go sets a scale of its own: the dragon goes to 0.64 here, not to the 0.45 it gets
    // when the focus leaves.
    EXPECT_FLOAT_EQ(entry->getScale(), c.hit ? c.released : before);
    world.touchEnded(1, Vec2(400, 300));
    // Longer than the longest fade, 0.4 s, so a screen opened by mistake would have replaced the
    // lobby by now.
    world.stepSeconds(0.5f);
    EXPECT_EQ(showing<CLobby>(), lobby);
    EXPECT_TRUE(takeEffects().empty());
  }
}

TEST_F(LobbyInput, AReleaseActsOnThePressedEntryWhereverItIsLifted) {
  open();
  world.touchBegan(1, centreOf(lobby->getEntry(CLobby::STAGE)));
  world.touchEnded(1, Vec2(400, 300));  // no move on the way: still pressed
  // Covers the 0.3 s fade to the stage map.
  world.stepSeconds(0.35f);
  EXPECT_NE(showing<ui_StageSelect>(), nullptr);
}

TEST_F(LobbyInput, EachEntryOpensItsScreenByKeyControllerOrTouch) {
  enum How { ENTER, CONFIRM, TOUCH };
  struct Case {
    E entry;
    float fade;
    // Where a screen stores who opened it, the check includes that value and not just the screen's
    // type.
    std::function<bool()> opened;
  } cases[] = {
      {CLobby::STAGE, 0.3f,
       [this] { return showing<ui_StageSelect>() && showing<ui_StageSelect>()->getSceneId() == 0; }},
      {CLobby::DRAGON, 0.3f,
       [this] { return showing<CDragLevelup>() && showing<CDragLevelup>()->getCaller() == 0; }},
      {CLobby::SKILL, 0.3f,
       [this] { return showing<CSkillUI>() && showing<CSkillUI>()->getSceneId() == 0; }},
      {CLobby::BOSS, 0.4f,
       [this] { return showing<CFightScene>() && user()->m_isBossMode; }},
      {CLobby::SHOP, 0.3f, [this] { return showing<CMall>() && !showing<CMall>()->isPopup(); }},
  };
  for (const Case& c : cases) {
    for (How how : {ENTER, CONFIRM, TOUCH}) {
      SCOPED_TRACE(testing::Message() << c.entry << " " << how);
      // A battle from an earlier round leaves this set, and the boss case relies on seeing it
      // change.
      user()->m_isBossMode = false;
      open();
      // Enter and the confirm button act on the focused entry; the touch finds its entry by
      // position.
      lobby->changeButton(c.entry);
      if (how == ENTER) world.pressKey(KeyCode::KEY_KP_ENTER);
      if (how == CONFIRM) world.controllerKeyDown(ck::BUTTON_CONFIRM);
      if (how == TOUCH) world.tap(centreOf(lobby->getEntry(c.entry)));
      world.step();
      EXPECT_EQ(takeEffects(), std::vector<std::string>{"sound/button.mp3"});
      world.pressKey(KeyCode::KEY_KP_ENTER);  // the lobby answers nothing more while it fades
      // For a 0.3 s fade this looks at 0.25 s plus the frame stepped above, and then again 0.1 s
      // later, when the fade must be over.
      world.stepSeconds(c.fade - 0.05f);
      EXPECT_FALSE(c.opened());  // still fading
      world.stepSeconds(0.1f);
      EXPECT_TRUE(c.opened());
      EXPECT_TRUE(takeEffects().empty() || c.entry == CLobby::BOSS);  // the battle has sounds of its own
      // Drops the opened screen, which may be a battle, before the next round enters the lobby.
      world.run(engine::Scene::create());
    }
  }
}

TEST_F(LobbyInput, TheSettingsEntryOpensTheDialogOverTheLobby) {
  enum How { ENTER, CONFIRM, TOUCH };
  for (How how : {ENTER, CONFIRM, TOUCH}) {
    SCOPED_TRACE(how);
    open();
    if (how != TOUCH) lobby->changeButton(CLobby::SETTINGS);
    // Read before the input, so in the touch round the later comparison also shows that a tap does
    // not move the focus.
    engine::Sprite* focused = lobby->getFocusedEntry();
    if (how == ENTER) world.pressKey(KeyCode::KEY_KP_ENTER);
    if (how == CONFIRM) world.controllerKeyDown(ck::BUTTON_CONFIRM);
    if (how == TOUCH) world.tap(centreOf(lobby->getEntry(CLobby::SETTINGS)));
    world.step();
    int dialogs = 0;
    for (engine::Node* child : lobby->getChildren())
      if (dynamic_cast<CSettingUI*>(child)) {
        ++dialogs;
        EXPECT_EQ(child->getLocalZOrder(), 0);
      }
    EXPECT_EQ(dialogs, 1);
    EXPECT_EQ(takeEffects(), std::vector<std::string>{"sound/button.mp3"});
    // While it is open the lobby's keys are the dialog's.
    world.pressKey(KeyCode::KEY_LEFT_ARROW);
    world.pressKey(KeyCode::KEY_KP_ENTER);
    EXPECT_EQ(lobby->getFocusedEntry(), focused);
    world.pressKey(KeyCode::KEY_BACK);  // closes the dialog, opens no exit confirmation
    world.step();
    EXPECT_EQ(lobby->getChildByName("ExitUI"), nullptr);
    for (engine::Node* child : lobby->getChildren()) EXPECT_EQ(dynamic_cast<CSettingUI*>(child), nullptr);
    if (how == TOUCH) {
      EXPECT_FLOAT_EQ(lobby->getEntry(CLobby::SETTINGS)->getScale(), 0.38f);  // until the focus passes over it
      // Passing the focus over the entry replaces the 0.38 left by the release with its resting
      // scale.
      lobby->changeButton(CLobby::SETTINGS);
      lobby->changeButton(CLobby::STAGE);
      EXPECT_FLOAT_EQ(lobby->getEntry(CLobby::SETTINGS)->getScale(), 0.45f);
    }
  }
}

TEST_F(LobbyInput, TheSignInButtonAnswersATouchAtOnceAndEnterOnIt) {
  open();
  // Only the press is sent and no frame is run, yet the sound and the calendar are expected
  // already.
  world.touchBegan(1, centreOf(lobby->getEntry(CLobby::SIGN)));
  EXPECT_EQ(takeEffects(), std::vector<std::string>{"sound/button.mp3"});
  auto* calendar = dynamic_cast<CUISign*>(lobby->getChildByName(CUISign::kName));
  ASSERT_NE(calendar, nullptr);
  EXPECT_NE(calendar->getCloseButton(), nullptr);
  world.touchEnded(1, centreOf(lobby->getEntry(CLobby::SIGN)));
  EXPECT_TRUE(takeEffects().empty());
  // Takes the first calendar away so that the one found below must come from the confirm button.
  lobby->removeChild(calendar, true);
  lobby->changeButton(CLobby::SIGN);
  world.controllerKeyDown(ck::BUTTON_CONFIRM);
  EXPECT_EQ(takeEffects(), std::vector<std::string>{"sound/button.mp3"});  // once, not twice
  EXPECT_NE(lobby->getChildByName(CUISign::kName), nullptr);
  EXPECT_EQ(showing<CLobby>(), lobby);
}

TEST_F(LobbyInput, ControllerKeysAreLogged) {
  testing_support::LogCapture log;
  open();
  world.controllerKeyDown(ck::BUTTON_DPAD_LEFT);
  world.controllerKeyUp(ck::BUTTON_DPAD_LEFT);
  // The count has to be exactly one, so a key event handled twice would fail here.
  EXPECT_EQ(log.count("CLobby::onKeyDown, type:0, code:1012"), 1u);
  EXPECT_EQ(log.count("CLobby::onKeyUp, type:0, code:1012"), 1u);
}

}  // namespace
}  // namespace front_end_test

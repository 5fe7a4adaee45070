// The exit confirmation in both meanings, driven by injected keys and touches
// over a screen that records what reaches it.

#include "game/ui/dialogs/ExitUI.h"

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"
#include "engine/network/HttpClient.h"
#include "engine/scene/Layer.h"
#include "game/data/InfoTable.h"
#include "game/services/HttpManager.h"
#include "game/ui/screens/CLobby.h"
#include "tests/game/ui/dialogs/DialogFixture.h"
#include "tests/support/LoopbackHttpServer.h"

using engine::Vec2;
using namespace std::chrono_literals;

namespace {

// Opens the exit confirmation either to leave the game or to return to the lobby, and checks what
// each answer causes. A hook counts the exits, so the test process keeps running when the dialog
// confirms one. For leaving, a local server also receives the logout request, and its body is
// compared. The hook is static and captures the fixture, so the destructor must clear it.
class ExitDialog : public DialogTest {
 protected:
  ExitDialog() { CUser::setExitHook([this] { ++exits; }); }
  ~ExitDialog() override { CUser::setExitHook(nullptr); }

  ExitUI* open(bool exitGame) {
    ExitUI* dialog = ExitUI::create();
    // The meaning is chosen before the dialog is added to the screen, so it is already settled
    // when the dialog enters.
    dialog->m_isExitGame = exitGame;
    screen->addChild(dialog, ExitUI::kZOrder, ExitUI::kName);
    world.step();
    return dialog;
  }
  bool isOpen() const { return screen->getChildByName(ExitUI::kName) != nullptr; }

  // The buttons' centres: the 410 x 240 panel sits at the visible centre.
  Vec2 panelPoint(float x, float y) const {
    // Subtracting half of 410 and half of 240 gives the panel's lower left corner, from which x
    // and y are measured. The confirm button at (205, 45) is thus on the vertical centre line, 75
    // below the visible centre.
    const engine::Size v = world.director()->getVisibleSize();
    return Vec2(v.width / 2 - 205 + x, v.height / 2 - 120 + y);
  }
  Vec2 cancelButton() const { return panelPoint(105, 45); }
  Vec2 confirmButton() const { return panelPoint(205, 45); }

  int exits = 0;
};

TEST_F(ExitDialog, BackByKeyOrControllerCancelsWithTheTouchSound) {
  for (bool controller : {false, true}) {
    SCOPED_TRACE(controller ? "controller" : "keyboard");
    open(true);
    takeEffects();
    if (controller) {
      world.controllerKeyDown(engine::ControllerKey::BUTTON_BACK);
    } else {
      world.pressKey(engine::KeyCode::KEY_BACK);
    }
    world.step();
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(takeEffects(), (std::vector<std::string>{"sound/touch.mp3"}));
    EXPECT_EQ(keysBehind, 0) << "the screen below heard the key";
  }
  // Checked after both devices: cancelling must never reach the exit hook.
  EXPECT_EQ(exits, 0);
}

TEST_F(ExitDialog, EveryOtherKeyIsSwallowedWithoutEffect) {
  open(true);
  for (engine::KeyCode key : {engine::KeyCode::KEY_LEFT_ARROW, engine::KeyCode::KEY_UP_ARROW, engine::KeyCode(99)})
    world.pressKey(key);
  for (int key : {engine::ControllerKey::BUTTON_DPAD_UP, engine::ControllerKey::BUTTON_DPAD_LEFT})
    world.controllerKeyDown(key);
  world.step();
  EXPECT_TRUE(isOpen());
  EXPECT_EQ(keysBehind, 0);
  EXPECT_TRUE(takeEffects().empty());
  EXPECT_EQ(exits, 0);
}

// The button is not drawn but keeps its touch area, and unlike the Back key it closes the dialog
// without a sound.
TEST_F(ExitDialog, TheHiddenCancelButtonStillAnswersATouch) {
  open(true);
  world.tap(cancelButton());
  world.step();
  EXPECT_FALSE(isOpen());
  EXPECT_TRUE(takeEffects().empty()) << "a touch makes no key sound";
  EXPECT_EQ(touchesBehind, 0);
}

TEST_F(ExitDialog, TouchesOffTheButtonsOrLeavingThemDoNothingButAreSwallowed) {
  ExitUI* dialog = open(true);
  // Keeps the dialog and its buttons alive for the scale checks, even if a touch were to close it.
  engine::RefPtr heldDialog(dialog);
  world.tap(panelPoint(300, 180));  // on the panel, off every button
  world.tap(Vec2(5, 5));            // off the panel
  EXPECT_EQ(touchesBehind, 0);
  // Down on the confirm button, out of it, released outside: it shrinks back, nothing runs.
  world.touchBegan(1, confirmButton());
  engine::Node* confirm = nullptr;
  // The buttons have no accessor here, so the pressed one is found by its scale: it is the only
  // child of the panel expected to be above 1.
  for (engine::Node* n : dialog->getChildren()[0]->getChildren()[0]->getChildren())
    if (n->getScale() > 1.f) confirm = n;
  ASSERT_NE(confirm, nullptr) << "the pressed button grows";
  EXPECT_FLOAT_EQ(confirm->getScale(), 1.1f);
  world.touchMoved(1, panelPoint(300, 180));
  EXPECT_FLOAT_EQ(confirm->getScale(), 1.f);
  world.touchEnded(1, panelPoint(300, 180));
  // Back onto it before the release does not count either: the press was forgotten.
  world.touchBegan(2, panelPoint(300, 180));
  world.touchEnded(2, confirmButton());
  world.step();
  EXPECT_TRUE(isOpen());
  EXPECT_EQ(exits, 0);
}

TEST_F(ExitDialog, ConfirmingToLeaveSendsTheLogoutCountedFromOneThenExitsOnce) {
  testing_support::LoopbackHttpServer server;
  // The address has to be in place before Login, which sends the first request to it. The device
  // name given there returns in each logout body.
  CTInfo::instance()->m_serverAddress = server.url("/t");
  HttpManager::instance()->Login("dev1", 1, 999);
  ASSERT_TRUE(server.waitForRequests(1, 10s));
  // Both stage numbers are kept from 0 and sent from 1: a highest stage of -1, meaning none, goes
  // out as 0, and 2 and 3 go out as 3 and 4.
  struct Case {
    const char* how;
    int highest, selected;
    const char* body;
  } cases[] = {
      {"enter", -1, 0, "2=dev1=0=1"},
      {"confirm", 2, 3, "2=dev1=3=4"},
      {"touch", 15, 15, "2=dev1=16=16"},
  };
  // The login request is already on the server's list, so the first logout is the second entry.
  size_t sent = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    user()->m_highestStage = c.highest;
    user()->setselectStageID(c.selected);
    open(true);
    const int exitsBefore = exits;
    const std::string how = c.how;
    if (how == "enter") world.pressKey(engine::KeyCode::KEY_KP_ENTER);
    if (how == "confirm") world.controllerKeyDown(engine::ControllerKey::BUTTON_CONFIRM);
    if (how == "touch") world.tap(confirmButton());
    // Confirmed once: further confirms are not answered.
    world.pressKey(engine::KeyCode::KEY_KP_ENTER);
    world.tap(confirmButton());
    // Three confirms were given in this case, yet the hook may run only once.
    EXPECT_EQ(exits, exitsBefore + 1);
    EXPECT_EQ(takeEffects(), how == "touch" ? std::vector<std::string>{} : std::vector<std::string>{"sound/touch.mp3"});
    // The logout travels apart from the frame steps, so the server's list is read only after the
    // request has finished.
    ASSERT_TRUE(engine::HttpClient::instance().waitForImmediate(10s));
    ++sent;
    ASSERT_EQ(server.requests().size(), sent);
    EXPECT_EQ(server.requests().back().body, c.body);
    // The hook only counts, so play goes on after the exit; the dialog is taken away by hand
    // before the next case opens another under the same name.
    screen->removeChildByName(ExitUI::kName);
  }
  EXPECT_EQ(keysBehind, 0);
}

TEST_F(ExitDialog, ConfirmingToReturnFadesToALobbyInAThirdOfASecond) {
  for (bool controller : {false, true}) {
    SCOPED_TRACE(controller ? "controller" : "keyboard");
    ExitDialog::open(false);
    if (controller) {
      world.controllerKeyDown(engine::ControllerKey::BUTTON_CONFIRM);
    } else {
      world.pressKey(engine::KeyCode::KEY_KP_ENTER);
    }
    // The two steps stand on either side of a third of a second: at 0.25 the lobby is not yet
    // showing, at 0.35 it is.
    world.stepSeconds(0.25f);
    EXPECT_EQ(showing<CLobby>(), nullptr) << "the fade is still running";
    world.stepSeconds(0.1f);
    ASSERT_NE(showing<CLobby>(), nullptr);
    EXPECT_EQ(exits, 0);
    // Back on a screen of our own for the next case.
    screen = engine::Layer::create();
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(screen);
    world.run(scene);
  }
}

}  // namespace

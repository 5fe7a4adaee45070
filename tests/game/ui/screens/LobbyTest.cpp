// The lobby: entering it (tutorial status, online query, overlay), its layout
// on the design frame and a wide one, the logo's glint, the exit confirmation
// and the way through the stage map and back.

#include "game/ui/screens/CLobby.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "engine/network/HttpClient.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/text/LabelAtlas.h"
#include "engine/ui/ImageView.h"
#include "game/data/InfoTable.h"
#include "game/services/HttpManager.h"
#include "game/ui/dialogs/ExitUI.h"
#include "game/ui/screens/ui_StageSelect.h"
#include "game/ui/tutorial/CNewbiUI.h"
#include "tests/game/ui/screens/LobbyFixture.h"
#include "tests/support/LoopbackHttpServer.h"

using engine::KeyCode;
using engine::Vec2;
using namespace std::chrono_literals;
namespace ck = engine::ControllerKey;

namespace front_end_test {
namespace {

// Enters the lobby with different profiles and frame sizes and checks what it sets up, sends and
// opens. Here open() leaves the pop-ups off, so none of them covers the entries or takes the keys.
// Tests prepare the profile, the server address or the frame first, enter, and then read nodes by
// accessor, name or tag. Each call to open() builds a new lobby and renews the lobby pointer, so
// nodes from an earlier entry must not be kept. Animations are timed in frames of 0.025 s.
TEST_F(Lobby, EnteringFromAnyStatusFinishesTheTutorialWithoutOverlay) {
  for (int status = 0; status <= 8; ++status) {
    open(status);
    EXPECT_EQ(user()->getUInewbieStatus(), 8) << status;
    EXPECT_EQ(lobby->getChildByTag(CNewbiUI::kTag), nullptr) << status;
  }
  restartProfile();  // and it is saved
  EXPECT_EQ(user()->getUInewbieStatus(), 8);
}

TEST_F(Lobby, OnlineQueryOnlyForAFinishedTutorialWithFewAnswers) {
  engine::HttpSettings quick;
  // Short limits keep a request without an answer from holding up the test.
  quick.connectTimeout = 1000ms;
  quick.totalTimeout = 1000ms;
  engine::HttpClient::instance().setSettings(quick);
  struct Case {
    // A query goes out for a status of 8 or more with fewer than four answers. Statuses 7 and 0
    // send nothing although entering raises them to 8, so the decision has to rest on the status
    // from before that change.
    int status, answers;
    bool sent;
  } cases[] = {{8, 0, true}, {8, 3, true}, {8, 4, false}, {7, 0, false}, {0, 0, false}, {12, 1, true}};
  for (const Case& c : cases) {
    // A new server for each case starts with an empty request list; its address has to be in place
    // before the lobby is entered.
    testing_support::LoopbackHttpServer server(
        [](const testing_support::LoopbackHttpServer::Request&) {
          return testing_support::LoopbackHttpServer::Reply{200, "XXXX!"};
        });
    CTInfo::instance()->m_serverAddress = server.url("/t");
    user()->m_onlineAnswers = c.answers;
    open(c.status);
    HttpManager::instance()->Logout(0, 0);  // a marker sent after the lobby's own
    // Two requests are the query and the marker, one is the marker alone.
    ASSERT_TRUE(server.waitForRequests(c.sent ? 2 : 1, 10s));
    if (!c.sent) server.waitForRequests(2, 300ms);  // room for a query that should not come
    int queries = 0;
    // Counting only this body keeps the marker out of the number of queries.
    for (const auto& r : server.requests()) queries += r.body == "6=1";
    EXPECT_EQ(queries, c.sent ? 1 : 0) << c.status << " " << c.answers;
  }
}

TEST_F(Lobby, LayoutOnTheDesignFrameAndAWideOne) {
  struct Case {
    engine::Size frame;
    // With the height fixed at 480, a 1280x600 frame is 1280 * 480 / 600 = 1024 wide.
    float W, H;
  } cases[] = {{{800, 480}, 800, 480}, {{1280, 600}, 1024, 480}};
  for (const Case& c : cases) {
    world.director()->setFrameSize(c.frame);
    // Set after the frame size, so that the visible width is worked out from the new frame.
    world.director()->setDesignResolutionSize(800, 480, engine::ResolutionPolicy::FIXED_HEIGHT);
    open();
    ASSERT_NEAR(world.director()->getVisibleSize().width, c.W, 0.5f);
    // Stage and skill keep their distance from the right edge, so the stage entry moves from 730
    // to 954 on the wide frame, while settings stays at 65 from the left.
    EXPECT_EQ(lobby->getEntry(CLobby::STAGE)->getPosition(), Vec2(c.W - 70, 105));
    EXPECT_EQ(lobby->getEntry(CLobby::SKILL)->getPosition(), Vec2(c.W - 395, 85));
    EXPECT_EQ(lobby->getEntry(CLobby::SETTINGS)->getPosition(), Vec2(65, 85));
    EXPECT_EQ(lobby->getChildByName("signMenu")->getPosition(), Vec2(60, c.H / 2 - 20));
    const engine::Size fs = lobby->getCrystalFrame()->getContentSize();
    EXPECT_EQ(lobby->getCrystalFrame()->getPosition(), Vec2(c.W - fs.width / 2 - 10, c.H - fs.height / 2 - 10));
    ASSERT_NE(logo(), nullptr);
    EXPECT_EQ(logo()->getPosition(), Vec2(115, c.H - 40));
    EXPECT_FLOAT_EQ(logo()->getScale(), 0.8f);
    for (int band : {1, 2}) {
      ASSERT_EQ(lobby->getClouds(band).size(), 3u);
      const float w = lobby->getClouds(band)[0]->getContentSize().width;
      // The outer two of the three pictures lie two widths apart, which leaves exactly one width
      // for the middle one.
      EXPECT_EQ(lobby->getClouds(band)[0]->getPosition(), Vec2(-w, 0));
      EXPECT_EQ(lobby->getClouds(band)[2]->getPosition(), Vec2(w, 0));
    }
    // Only the focused stage entry shows its glow.
    EXPECT_EQ(lobby->getFocusedEntry(), lobby->getEntry(CLobby::STAGE));
    for (int e = 0; e < CLobby::ENTRY_COUNT; ++e) {
      engine::Node* glow = lobby->getEntry(static_cast<CLobby::Entry>(e))->getChildByName("animation");
      ASSERT_NE(glow, nullptr);
      EXPECT_EQ(glow->isVisible(), e == CLobby::STAGE) << e;
    }
  }
}

TEST_F(Lobby, CrystalCountFollowsTheProfile) {
  user()->setCrystal(4321);
  open();
  auto* count = dynamic_cast<engine::LabelAtlas*>(lobby->getCrystalFrame()->getChildByTag(11));
  ASSERT_NE(count, nullptr);
  EXPECT_EQ(count->getString(), "4321");
  user()->setCrystal(77);
  lobby->setUserCrystlsInfo();
  EXPECT_EQ(count->getString(), "77");
  // This may free the label, so count must not be used from here on.
  lobby->getCrystalFrame()->removeChildByTag(11);
  lobby->setUserCrystlsInfo();  // no number: the frame is left alone
  EXPECT_EQ(lobby->getCrystalFrame()->getChildByTag(11), nullptr);
}

TEST_F(Lobby, LogoGlintSweepsThenRestartsTheParticles) {
  open();
  engine::Node* glint = logo()->getChildByTag(CLobby::kGlintTag);
  ASSERT_NE(glint, nullptr);
  const engine::Size s = logo()->getContentSize();
  // The glint starts beyond the logo's left edge and ends 5 units past its right one, at the same
  // height throughout.
  const Vec2 start(-s.width / 2 - 45, s.height / 2 - 45), end(s.width + 5, s.height / 2 - 45);
  engine::ParticleSystem* particles = lobby->getLogoParticles();
  ASSERT_NE(particles, nullptr);
  // The sweep takes 0.8 s (32 frames), then waits 4 s (160 frames); it
  // starts moving on the frame after the entering one.
  world.step(16);  // 0.4 s
  EXPECT_NEAR(glint->getPosition().x, (start.x + end.x) / 2, 1.f);
  world.step(12);  // 0.7 s: the particles' own 0.6 s burst is over
  EXPECT_FALSE(particles->isActive());
  world.step(5);  // 0.825 s: the sweep is done, back at the start, particles again
  EXPECT_NEAR(glint->getPosition().x, start.x, 0.01f);
  EXPECT_TRUE(particles->isActive());
  world.step(150);  // 4.575 s: still waiting
  EXPECT_NEAR(glint->getPosition().x, start.x, 0.01f);
  // 208 frames in all. The second sweep begins after 32 + 160 = 192, so 16 of its 32 frames have
  // passed.
  world.step(25);  // 4.8 s + 0.4 s: half way across again
  EXPECT_NEAR(glint->getPosition().x, (start.x + end.x) / 2, 1.f);
}

TEST_F(Lobby, TutorialHookOfTheSignInCalendar) {
  struct Case {
    // Only status 0 is moved on, to 1. Statuses 1 and 3 show the overlay and stay; 2, 4 and 8 show
    // none.
    int status, after;
    bool overlay;
  } cases[] = {{0, 1, true}, {1, 1, true}, {3, 3, true}, {2, 2, false}, {4, 4, false}, {8, 8, false}};
  for (const Case& c : cases) {
    open();
    // Has to come after open(), because entering the lobby sets the status to 8.
    user()->setUInewbieStatus(c.status);
    lobby->ui_newbie();
    EXPECT_EQ(user()->getUInewbieStatus(), c.after) << c.status;
    engine::Node* overlay = lobby->getChildByTag(CNewbiUI::kTag);
    EXPECT_EQ(overlay != nullptr, c.overlay) << c.status;
    if (overlay) {
      EXPECT_EQ(overlay->getLocalZOrder(), CNewbiUI::kZOrder);
    }
  }
}

TEST_F(Lobby, BackOpensTheExitConfirmationOnce) {
  for (bool controller : {false, true}) {
    open();
    if (controller)
      world.controllerKeyDown(ck::BUTTON_BACK);
    else
      world.pressKey(KeyCode::KEY_BACK);
    world.step();
    EXPECT_NE(lobby->getChildByName(ExitUI::kName), nullptr);
    // A lookup by name gives just one match, so the children are counted to catch a second dialog.
    int dialogs = 0;
    for (engine::Node* child : lobby->getChildren()) dialogs += dynamic_cast<ExitUI*>(child) != nullptr;
    EXPECT_EQ(dialogs, 1) << controller;
    EXPECT_EQ(showing<CLobby>(), lobby);
  }
}

TEST_F(Lobby, KeysAndTouchesFromTheLobbyThroughTheMapAndBack) {
  // Makes the stages up to index 4 available, which the two moves and the tap below need.
  user()->m_highestStage = 4;
  user()->setselectStageID(0);
  open();
  world.pressKey(KeyCode::KEY_KP_ENTER);
  world.stepSeconds(0.35f);
  auto* map = showing<ui_StageSelect>();
  ASSERT_NE(map, nullptr);
  world.pressKey(KeyCode::KEY_RIGHT_ARROW);
  // One step by key and one by controller add up: the selection goes from 0 to 2.
  world.controllerKeyDown(ck::BUTTON_DPAD_RIGHT);
  world.step();
  EXPECT_EQ(user()->getselectStageID(), 2);
  engine::Node* icon = map->getStageIcon(4);
  // A tap picks a stage directly, here from 2 to 4 without passing 3.
  world.tap(centreOf(icon));
  world.step();
  EXPECT_EQ(user()->getselectStageID(), 4);
  world.pressKey(KeyCode::KEY_BACK);
  // Covers the fade from the map back to the lobby.
  world.stepSeconds(0.35f);
  EXPECT_NE(showing<CLobby>(), nullptr);
}

}  // namespace
}  // namespace front_end_test

// The lobby's pop-ups drawn in a real window (OpenGL ES 2 under a private
// Xvfb) for a new profile's first lobby: the one-time notice dims the lobby
// and shows its panel; after its two pages the sign-in calendar shows its day
// list, and a sign-in its reward pop-up. The frames are written as
// "lobby_notice.png", "lobby_calendar.png" and "lobby_sign_reward.png" in the
// test's folder.

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/platform/Clock.h"
#include "engine/render/Image.h"
#include "game/ui/dialogs/CUISign.h"
#include "game/ui/screens/CLobby.h"
#include "tests/game/app/FrontEndFixture.h"
#include "tests/support/xvfb/GameWindow.h"
#include "tests/support/xvfb/XvfbDisplay.h"

namespace {

class LobbyPopUps : public front_end_test::FrontEnd {
 protected:
  void SetUp() override {
    ASSERT_TRUE(display.ok()) << display.error();
    ASSERT_TRUE(window.open("lobby pop-ups")) << window.error();
    engine::Clock::setFixedTime(engine::Clock::fromUtc(2026, 7, 10, 12));
    freshProfile();
  }
  void TearDown() override {
    engine::Clock::setFixedTime(std::nullopt);
    window.close();
  }

  static xvfb::XvfbDisplay display;
  xvfb::GameWindow window;
};

xvfb::XvfbDisplay LobbyPopUps::display;

TEST_F(LobbyPopUps, TheNoticeThenTheCalendarOfANewProfilesFirstLobby) {
  world.run(engine::Scene::create());
  world.step(2);
  const engine::Image empty = window.frame("lobby_empty.png");
  world.run(CLobby::scene());
  world.step(20);
  CLobby* lobby = showing<CLobby>();
  ASSERT_NE(lobby, nullptr);
  const engine::Image notice = window.frame("lobby_notice.png");
  ASSERT_EQ(notice.width, 800);
  // The panel in the middle is drawn; the dimmed corner is darker than the lobby's sky would be.
  EXPECT_GT(xvfb::difference(notice, empty, {300, 200, 500, 300}), 20.0);

  world.pressKey(engine::KeyCode::KEY_KP_ENTER);
  world.step(5);
  const engine::Image second = window.frame("lobby_notice_second.png");
  EXPECT_GT(xvfb::difference(second, notice, {250, 180, 550, 300}), 5.0) << "the second page shows another picture";
  world.pressKey(engine::KeyCode::KEY_KP_ENTER);
  world.stepSeconds(0.5f);
  ASSERT_NE(lobby->getChildByName(CUISign::kName), nullptr);
  const engine::Image calendar = window.frame("lobby_calendar.png");
  // The day list's first row, over the panel.
  EXPECT_GT(xvfb::difference(calendar, second, {130, 170, 660, 240}), 10.0);

  world.pressKey(engine::KeyCode::KEY_KP_ENTER);
  world.stepSeconds(0.5f);
  const engine::Image reward = window.frame("lobby_sign_reward.png");
  EXPECT_GT(xvfb::difference(reward, calendar, {320, 140, 480, 330}), 10.0) << "the reward pop-up is drawn";
}

}  // namespace

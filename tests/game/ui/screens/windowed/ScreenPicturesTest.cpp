// The lobby, the stage map and the dragon screen drawn in a real window
// (OpenGL ES 2 under a private Xvfb): where nothing lies over it, each shows its
// background picture one to one, and the places of its entries and points are
// drawn over. The frames are written as "lobby.png", "stage_map.png",
// "dragons.png" and "dragon_upgrade.png" in the test's folder.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Image.h"
#include "game/app/LevelPlay.h"
#include "game/battle/scene/FightKinds.h"
#include "game/battle/scene/LevelKinds.h"
#include "game/ui/screens/CDragLevelup.h"
#include "game/ui/screens/CLobby.h"
#include "game/ui/screens/CSkillUI.h"
#include "game/ui/screens/ui_StageSelect.h"
#include "tests/game/app/FrontEndFixture.h"
#include "tests/support/xvfb/GameWindow.h"
#include "tests/support/xvfb/XvfbDisplay.h"

namespace {

engine::Image readPicture(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  engine::Image image;
  image.decode(bytes.data(), bytes.size());
  return image;
}

class ScreenPictures : public front_end_test::FrontEnd {
 protected:
  void SetUp() override {
    ASSERT_TRUE(display.ok()) << display.error();
    ASSERT_TRUE(window.open("screen pictures")) << window.error();
  }
  void TearDown() override {
    resetFightKinds();
    window.close();
  }

  engine::Image frame(const std::string& file) { return window.frame(file); }

  static xvfb::XvfbDisplay display;
  xvfb::GameWindow window;
};

xvfb::XvfbDisplay ScreenPictures::display;

// One window for all: the player's way from the lobby to the stage map and the dragon screen.
TEST_F(ScreenPictures, TheLobbyTheStageMapAndTheDragonScreenShowTheirPictures) {
  user()->m_highestStage = 2;
  user()->setselectStageID(0);
  noLobbyPopUps();
  world.run(CLobby::scene());
  world.step(10);
  const engine::Image lobby = frame("lobby.png");
  const engine::Image background = readPicture(builtContentDir() + "/Default.jpg");
  ASSERT_EQ(lobby.width, 800);
  ASSERT_EQ(background.width, 800);
  // The sky between the logo and the crystal count shows the background alone.
  EXPECT_LT(xvfb::difference(lobby, background, {300, 400, 600, 470}), 2.0);
  // The stage entry, the settings entry and the crystal frame are drawn over it.
  EXPECT_GT(xvfb::difference(lobby, background, {700, 75, 760, 135}), 20.0);
  EXPECT_GT(xvfb::difference(lobby, background, {40, 60, 90, 110}), 20.0);
  EXPECT_GT(xvfb::difference(lobby, background, {650, 440, 780, 470}), 20.0);

  world.pressKey(engine::KeyCode::KEY_KP_ENTER);
  world.stepSeconds(0.3f);
  world.step(10);
  ASSERT_NE(showing<ui_StageSelect>(), nullptr);
  const engine::Image map = frame("stage_map.png");
  const engine::Image tile = readPicture(builtContentDir() + "/map_bg_01.jpg");
  ASSERT_EQ(tile.height, 480);
  // The left edge of the map lies bare: the first map picture one to one.
  EXPECT_LT(xvfb::difference(map, tile, {0, 140, 100, 400}), 2.0);
  // Stage 1's point, the level panel and the title panel are drawn over it.
  EXPECT_GT(xvfb::difference(map, tile, {275, 305, 305, 335}), 15.0);
  EXPECT_GT(xvfb::difference(map, tile, {250, 30, 550, 80}), 15.0);
  EXPECT_GT(xvfb::difference(map, tile, {250, 440, 450, 470}), 15.0);

  // The dragon screen opened from the map, its preview flying, then its upgrade dialog.
  loadDragonSheets();
  registerLevelKinds();
  world.run(CDragLevelup::scene(1));
  world.stepSeconds(1.5f);
  const engine::Image dragons = frame("dragons.png");
  ASSERT_EQ(dragons.width, 800);
  // The sky between the title and the page view shows the background alone.
  EXPECT_LT(xvfb::difference(dragons, background, {420, 400, 460, 440}), 2.0);
  // The preview window, the current dragon's page and the ride button are drawn over it.
  EXPECT_GT(xvfb::difference(dragons, background, {100, 240, 300, 330}), 20.0);
  EXPECT_GT(xvfb::difference(dragons, background, {520, 200, 720, 380}), 20.0);
  EXPECT_GT(xvfb::difference(dragons, background, {320, 65, 400, 85}), 20.0);

  world.controllerKeyDown(engine::ControllerKey::BUTTON_DPAD_DOWN);
  world.pressKey(engine::KeyCode::KEY_KP_ENTER);
  world.stepSeconds(0.5f);
  const engine::Image upgrade = frame("dragon_upgrade.png");
  // The dialog dims the screen: the sky is darker than the background.
  EXPECT_GT(xvfb::difference(upgrade, background, {420, 400, 460, 440}), 20.0);
}

// The skill screen with its large picture, carousel and button, then the
// settings dialog over the lobby.
TEST_F(ScreenPictures, TheSkillScreenAndTheSettingsDialogShowTheirPictures) {
  const engine::Image background = readPicture(builtContentDir() + "/Default.jpg");
  world.run(CSkillUI::scene(0));
  world.step(10);
  const engine::Image skills = frame("skill_screen.png");
  ASSERT_EQ(skills.width, 800);
  // The sky between the title band and the crystal count shows the background alone.
  EXPECT_LT(xvfb::difference(skills, background, {535, 440, 625, 470}), 2.0);
  // The skill's large picture, the icon in the middle of the carousel and the button are drawn over it.
  EXPECT_GT(xvfb::difference(skills, background, {100, 200, 400, 380}), 20.0);
  EXPECT_GT(xvfb::difference(skills, background, {630, 190, 700, 250}), 20.0);
  EXPECT_GT(xvfb::difference(skills, background, {715, 75, 755, 115}), 20.0);

  world.run(CLobby::scene());
  world.step(5);
  world.pressKey(engine::KeyCode::KEY_RIGHT_ARROW);  // from the stage entry to the settings entry
  world.pressKey(engine::KeyCode::KEY_KP_ENTER);
  world.step(5);
  const engine::Image settings = frame("settings.png");
  // The dialog dims the lobby's sky and draws its panel in the middle.
  EXPECT_GT(xvfb::difference(settings, background, {300, 420, 600, 470}), 20.0);
  EXPECT_GT(xvfb::difference(settings, background, {250, 200, 550, 300}), 20.0);
}

}  // namespace

// The road into a battle and back drawn in a real window (OpenGL ES 2 under a
// private Xvfb): the item dialog over the stage map, the loading screen and
// the results once they have counted up. Each frame is written to the test's
// folder ("item_dialog.png", "loading.png", "results.png").

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/director/DirectorRendering.h"
#include "engine/render/Image.h"
#include "engine/render/TextureCache.h"
#include "engine/render/gles2/GLES2Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SpriteFrameCache.h"
#include "game/ui/dialogs/CAccountsUI.h"
#include "game/ui/dialogs/CItemSelectUI.h"
#include "game/ui/screens/LoadingUI.h"
#include "game/ui/screens/ui_StageSelect.h"
#include "host/desktop/Window.h"
#include "tests/game/app/FrontEndFixture.h"
#include "tests/support/xvfb/GameWindow.h"
#include "tests/support/xvfb/XvfbDisplay.h"

namespace {

class BattleEntryPictures : public front_end_test::FrontEnd {
 protected:
  void SetUp() override {
    ASSERT_TRUE(display.ok()) << display.error();
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    ASSERT_TRUE(window.open("battle entry pictures", 800, 480, false));
    renderer = std::make_unique<engine::GLES2Renderer>();
    renderer->setSurfaceSize(800, 480);
    world.director()->setFrameSize(engine::Size(800, 480));
    world.director()->setDesignResolutionSize(800, 480, engine::ResolutionPolicy::FIXED_HEIGHT);
    engine::attachRendererToDirector(renderer.get());
  }
  void TearDown() override {
    world.director()->end();
    engine::SpriteFrameCache::instance().removeSpriteFrames();
    engine::TextureCache::instance().removeAllTextures();
    engine::attachRendererToDirector(nullptr);
    renderer.reset();
  }

  engine::Image frame(const std::string& file) {
    engine::Image shot;
    EXPECT_TRUE(renderer->readScreen(&shot.rgba, &shot.width, &shot.height));
    shot.savePng(::testing::TempDir() + file);
    return shot;
  }
  // Mean brightness over an area.
  static double brightness(const engine::Image& a, int x0, int y0, int x1, int y1) {
    long sum = 0, samples = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) {
        const uint8_t* p = &a.rgba[((a.height - 1 - y) * a.width + x) * 4];
        sum += p[0] + p[1] + p[2];
        ++samples;
      }
    return double(sum) / (3.0 * samples);
  }

  static xvfb::XvfbDisplay display;
  host::Window window;
  std::unique_ptr<engine::GLES2Renderer> renderer;
};

xvfb::XvfbDisplay BattleEntryPictures::display;

// One window for all of it, as the player meets them.
TEST_F(BattleEntryPictures, TheItemDialogTheLoadingScreenAndTheResultsShowTheirPictures) {
  user()->m_highestStage = 2;
  user()->setselectStageID(1);
  world.run(ui_StageSelect::scene(0));
  world.step(10);
  const engine::Image map = frame("stage_map_buttons.png");
  world.pressKey(engine::KeyCode::KEY_KP_ENTER);
  world.step(20);
  const engine::Image dialog = frame("item_dialog.png");
  // The panel darkens and covers the map's middle; its rows carry their pictures.
  EXPECT_GT(xvfb::difference(map, dialog, {150, 150, 650, 330}), 20.0);
  EXPECT_LT(brightness(dialog, 20, 20, 60, 60), brightness(map, 20, 20, 60, 60));

  world.pressKey(engine::KeyCode::KEY_KP_ENTER);  // the start button has the focus
  world.step(4);
  ASSERT_NE(showing<LoadingUI>(), nullptr);
  const engine::Image loading = frame("loading.png");
  // The tip's white text stands out over the dimmed screen; the corners stay dark.
  EXPECT_GT(brightness(loading, 100, 230, 700, 290), brightness(loading, 0, 380, 100, 480));

  // The results over an empty scene (one window for all: the road as a player sees it).
  engine::Scene* scene = engine::Scene::create();
  world.run(scene);
  world.step(2);
  const engine::Image empty = frame("results_before.png");
  scene->addChild(CAccountsUI::create(80, 1, 12345, 1, 125, 0, 300, 2, {}));
  world.stepSeconds(6.f);
  const engine::Image results = frame("results.png");
  // The panel, the wings above it and the receive button below are drawn.
  EXPECT_GT(xvfb::difference(empty, results, {230, 80, 570, 280}), 20.0);
  EXPECT_GT(xvfb::difference(empty, results, {300, 330, 500, 420}), 20.0);
  EXPECT_GT(xvfb::difference(empty, results, {340, 15, 460, 55}), 20.0);
}

}  // namespace

// The skill projectiles drawn in a real window (OpenGL ES 2 under a private
// Xvfb) with the content pack's pictures: each, alone on a dark field, puts
// its picture on the screen about where it was placed. The frames are
// written as "projectile_NAME.png" in the test's folder.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/render/Image.h"
#include "engine/scene/Scene.h"
#include "game/battle/objects/SkillProjectiles.h"
#include "game/data/ScreenInfo.h"
#include "game/data/Singleton.h"
#include "tests/support/battle/BattleFixture.h"
#include "tests/game/data/ContentPack.h"
#include "tests/support/world/HeadlessWorld.h"
#include "tests/support/xvfb/GameWindow.h"
#include "tests/support/xvfb/XvfbDisplay.h"

using engine::Vec2;

namespace {

class ProjectilePictures : public ::testing::Test {
 protected:
  ProjectilePictures() : world(builtContentDir()) {}
  void SetUp() override {
    ASSERT_TRUE(display.ok()) << display.error();
    ASSERT_TRUE(window.open("projectile pictures")) << window.error();
    setScreenInfo(SScreenInfo{800.f, 480.f, 800.f, 480.f});
    engine::Scene* scene = engine::Scene::create();
    field = objects_test::TestField::create();
    scene->addChild(field);
    world.run(scene);
  }
  void TearDown() override {
    window.close();
    resetSingletons();
  }
  // Pixels brighter than the dark field within the area (design units from the lower left).
  static int litPixels(const engine::Image& shot, int x0, int y0, int x1, int y1) {
    int lit = 0;
    for (int y = std::max(0, y0); y < std::min(shot.height, y1); ++y)
      for (int x = std::max(0, x0); x < std::min(shot.width, x1); ++x) {
        const uint8_t* p = &shot.rgba[size_t((shot.height - 1 - y) * shot.width + x) * 4];
        lit += p[0] + p[1] + p[2] > 90;
      }
    return lit;
  }

  static xvfb::XvfbDisplay display;
  testing_support::HeadlessWorld world;
  xvfb::GameWindow window;
  objects_test::TestField* field = nullptr;
};

xvfb::XvfbDisplay ProjectilePictures::display;

TEST_F(ProjectilePictures, EachProjectileDrawsItsPictureWhereItIs) {
  struct Case {
    const char* name;
    std::function<CFSSkillProjectile*()> make;
    int frames;  // until it shows: the wheel fades in after a second
  };
  const Case cases[] = {
      {"tornado", [] { return CFSTornado::create(); }, 4},
      {"bolt",
       [] {
         CFSThunder* bolt = CFSThunder::create();
         if (bolt) bolt->setTargetPoint(Vec2(600.f, 240.f));
         return bolt;
       },
       4},
      {"thunder_ball", [] { return CFSThunderBall::create(); }, 4},
      {"arc", [] { return CFSThunderFrame::create(); }, 4},
      {"wheel", [] { return CFSWheel::create(); }, 60},
      {"sword_trail",
       [] {
         CFSSwordTrail* trail = CFSSwordTrail::create();
         if (trail) trail->initBase(300.f, 0.f, 0.f);  // it flies at its creator's speed
         return trail;
       },
       4},
      {"spread_shot", [] { return CFSSanDanBo::create(); }, 4},
      {"energy_bomb", [] { return CFSYuanQiDan::create(); }, 4},
      {"flash", [] { return ThunderFlash::create(); }, 8},  // at its brightest after 0.2 s
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CFSSkillProjectile* projectile = c.make();
    ASSERT_NE(projectile, nullptr);
    projectile->setPosition(Vec2(300.f, 240.f));
    field->addObject(projectile);
    world.step(c.frames);
    const engine::Image shot = window.frame(std::string("projectile_") + c.name + ".png");
    ASSERT_EQ(shot.width, 800);
    // Drawn about its place; the far corners stay dark.
    EXPECT_GT(litPixels(shot, 150, 90, 650, 390), 40);
    EXPECT_EQ(litPixels(shot, 0, 0, 60, 40), 0);
    field->removeAllChildrenWithCleanup(true);
    world.step(1);
  }
}

}  // namespace

// The pack's laser beams drawn in a real window (OpenGL ES 2 under a private
// Xvfb): a beam turned by whole quarter turns is cut to its grown part without
// the stencil, and one turned otherwise whose ends lie off the screen (as the
// enemy's charge beam does) is drawn whole without it; both show the very
// pixels the stencil shows. Each frame is drawn
// twice, once as the game draws it and once with every beam's mask given a
// fifth corner on its bottom edge, which covers the same area and keeps the
// stencil. The frames are written as "lasers_cut.png" and "lasers_stencil.png".

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/director/Director.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/Scene.h"
#include "game/battle/objects/CLightLine.h"
#include "game/data/ScreenInfo.h"
#include "game/data/Singleton.h"
#include "tests/support/ContentFolders.h"
#include "tests/support/battle/TestField.h"
#include "tests/support/world/HeadlessWorld.h"
#include "tests/support/xvfb/GameWindow.h"
#include "tests/support/xvfb/XvfbDisplay.h"

using engine::Vec2;

namespace {

class LaserPictures : public ::testing::Test {
 protected:
  LaserPictures() : world(testing_support::builtContentDir()) {}
  void SetUp() override {
    ASSERT_TRUE(display.ok()) << display.error();
    ASSERT_TRUE(window.open("laser pictures")) << window.error();
    setScreenInfo(SScreenInfo{800.f, 480.f, 800.f, 480.f});
  }
  void TearDown() override {
    window.close();
    resetSingletons();
  }

  static xvfb::XvfbDisplay display;
  testing_support::HeadlessWorld world;
  xvfb::GameWindow window;
};

xvfb::XvfbDisplay LaserPictures::display;

// The beams of the pack's laser gun and laser net (barrier.xml) and the
// enemy's charge (enemy_skill.xml), at the turns the barriers give them, at
// odd places, growing or grown and scrolling; each starts 20 units from its
// place but the charge, which is centred on it.
struct Beam {
  const char* exps;
  float length, growSpeed;
  Vec2 place;
  float turn;
  bool centred = false;
};
const Beam kBeams[] = {
    {"body(laser/gun_light.png,\"go(400)scale_h(1.4)back_scale_h(0.3,0.8)\")light(laser/gun_light.png,1.2)", 900.f,
     900.f, {610.37f, 300.21f}, 180.f},
    {"body(laser/gun_light.png,\"go(400)scale_h(1.4)back_scale_h(0.3,0.8)\")light(laser/gun_light.png,1.2)", 900.f,
     900.f, {610.37f, 260.21f}, 180.f},
    {"body(laser/gun_light.png,\"go(400)scale_h(1.4)back_scale_h(0.3,0.8)\")light(laser/gun_light.png,1.2)", 300.f,
     300.f, {120.6f, 80.45f}, 0.f},
    {"body(laser/net_line.png,\"go(300)fade(0.3)\")light(laser/net_light.png,1.6)", 180.f, 0.f, {300.55f, 240.3f},
     90.f},
    {"body(laser/net_line.png,\"go(300)fade(0.3)\")light(laser/net_light.png,1.6)", 180.f, 0.f, {420.25f, 200.7f},
     270.f},
    {"body(laser/net_line.png,\"go(300)fade(0.3)\")light(laser/net_light.png,1.6)", 127.28f, 0.f, {250.1f, 330.8f},
     45.f},
    {"light(effect/charge_light.png,1.0)", 1600.f, 0.f, {401.3f, 238.6f}, -27.5f, true},
    {"body(laser/net_line.png,\"go(300)fade(0.3)\")light(laser/net_light.png,1.6)", 2400.f, 0.f, {402.7f, 120.2f},
     160.f, true},
};

}  // namespace

TEST_F(LaserPictures, BeamsDrawnWithoutTheStencilShowThePixelsOfTheStencil) {
  const int kSteps[] = {3, 9, 24};  // growing, just grown, grown and scrolled
  for (int steps : kSteps) {
    SCOPED_TRACE(testing::Message() << steps << " frames");
    engine::Image shots[2];
    unsigned stencilGroups[2] = {0, 0};
    for (int fifthCorner = 0; fifthCorner < 2; ++fifthCorner) {
      engine::Scene* scene = engine::Scene::create();
      objects_test::TestField* field = objects_test::TestField::create();
      scene->addChild(field);
      std::vector<CLightLine*> lines;
      for (const Beam& b : kBeams) {
        engine::Node* port = engine::Node::create();
        port->setPosition(b.place);
        port->setRotation(b.turn);
        field->addChild(port);
        CLightLine* line = CLightLine::create(b.length, b.exps, b.growSpeed, true);
        ASSERT_NE(line, nullptr);
        line->setPosition(Vec2(b.centred ? 0.f : b.length / 2.f + 20.f, 0.f));
        port->addChild(line);
        lines.push_back(line);
      }
      world.run(scene);
      if (fifthCorner) {
        for (CLightLine* line : lines) {
          engine::DrawNode* mask = line->getStencil();
          ASSERT_NE(mask, nullptr);
          const float length = line->getLength(), h = field->getBattleContentSize().height;
          const Vec2 corners[] = {{0, 0}, {length * 0.37f, 0}, {length, 0}, {length, h}, {0, h}};
          mask->clear();
          mask->drawSolidPoly(corners, 5, engine::Color4F(0, 0, 0, 1));
        }
      }
      world.step(steps);
      shots[fifthCorner] = window.frame(fifthCorner ? "lasers_stencil.png" : "lasers_cut.png");
      stencilGroups[fifthCorner] = engine::Director::instance()->getRenderer()->getFrameStats().stencilGroups;
    }
    // Only the beam at 45 degrees, its ends on the screen, keeps the stencil as the game draws it.
    EXPECT_EQ(stencilGroups[0], 1u);
    EXPECT_EQ(stencilGroups[1], 8u);
    ASSERT_EQ(shots[0].width, 800);
    ASSERT_EQ(shots[0].rgba.size(), shots[1].rgba.size());
    int lit = 0, different = 0;
    for (size_t p = 0; p + 3 < shots[0].rgba.size(); p += 4) {
      const uint8_t* a = &shots[0].rgba[p];
      lit += a[0] + a[1] + a[2] > 90;
      different += std::memcmp(a, &shots[1].rgba[p], 3) != 0;
    }
    EXPECT_GT(lit, 5000);
    EXPECT_EQ(different, 0);
  }
}

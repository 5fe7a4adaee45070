// Every skill class cast in a real window (OpenGL ES 2 under a private Xvfb)
// with the content pack's pictures: the glyphs land during the slow moment,
// and in the middle of the cast what the cast put into the battle draws a
// good part of the screen (the frame with it against the same frame with it
// hidden). The frames are written as "glyphs_NAME.png" and "cast_NAME.png"
// in the test's folder.

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>

#include "engine/base/RefPtr.h"
#include "engine/render/Image.h"
#include "game/battle/scene/LevelKinds.h"
#include "tests/game/battle/skills/SkillFixture.h"
#include "tests/support/xvfb/GameWindow.h"
#include "tests/support/xvfb/XvfbDisplay.h"

namespace {

class SkillCastPictures : public SkillTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(display.ok()) << display.error();
    ASSERT_TRUE(window.open("skill cast pictures")) << window.error();
    registerLevelKinds();
  }
  void TearDown() override { window.close(); }


  static xvfb::XvfbDisplay display;
  xvfb::GameWindow window;
};

xvfb::XvfbDisplay SkillCastPictures::display;

TEST_F(SkillCastPictures, EveryClassShowsItsGlyphsAndItsCastOnTheScreen) {
  struct Case {
    const char* name;
    unsigned equipped;
    int older;
    float glyphsAt;  // in the slow moment, the glyphs stamping
    float castAt;    // its projectiles on the screen
  };
  const Case cases[] = {
      {"Skill7", 7, 0, 0.1f, 4.5f},  {"Skill8", 1, 0, 1.3f, 4.f},  {"Skill12", 2, 0, 1.3f, 5.f},
      {"Skill10", 3, 0, 2.8f, 5.f},  {"Skill13", 4, 0, 2.1f, 4.f}, {"Skill9", 5, 0, 1.6f, 5.f},
      {"Skill11", 6, 0, 2.1f, 5.f},  {"Skill1", 7, 1, 1.6f, 3.5f}, {"Skill2", 7, 2, 2.1f, 7.f},
      {"Skill3", 7, 3, 1.3f, 5.f},   {"Skill4", 7, 4, 1.6f, 5.f},  {"Skill5", 7, 5, 1.6f, 5.f},
      {"Skill6", 7, 6, 1.6f, 5.f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CUser::instance()->setequipedskillId(c.equipped);
    CFightScene::setOlderSkillClass(c.older);
    enterPlayerBattle();
    world.step(4);
    const engine::Image before = window.frame(std::string("before_") + c.name + ".png");
    ASSERT_EQ(before.width, 800);
    const std::set<engine::Node*> present(battle->getChildren().begin(), battle->getChildren().end());
    cast();
    ASSERT_TRUE(battle->getSkill()->isRun());
    stepGame(c.glyphsAt);
    const engine::Image glyphs = window.frame(std::string("glyphs_") + c.name + ".png");
    // The glyphs' row across the upper middle of the screen.
    EXPECT_GT(xvfb::difference(before, glyphs, {250, 300, 700, 400}), 12.0);
    stepGame(c.castAt - c.glyphsAt);
    const engine::Image mid = window.frame(std::string("cast_") + c.name + ".png");
    std::vector<engine::RefPtr<engine::Node>> castsOwn;
    for (engine::Node* child : battle->getChildren())
      if (!present.count(child) && child->isVisible()) castsOwn.emplace_back(child);
    for (const auto& child : castsOwn) child->setVisible(false);
    world.step(1);
    const engine::Image without = window.frame(std::string("without_") + c.name + ".png");
    for (const auto& child : castsOwn) child->setVisible(true);
    EXPECT_GT(xvfb::difference(mid, without, {0, 0, 800, 480}), 2.5) << "the cast's own pictures on the screen";
    stepGame(16.f - c.castAt);
    EXPECT_FALSE(battle->getSkill()->isRun());
  }
}

}  // namespace

// The heads-up display and the debug switches the battle builds on entry.

#include <cstdlib>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "engine/render/TextureCache.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/text/LabelAtlas.h"
#include "game/data/InfoTable.h"
#include "game/data/SkillTable.h"
#include "game/battle/scene/SkillButton.h"
#include "game/ui/common/CUILabel.h"
#include "tests/support/battle/BattleFixture.h"
#include "tests/support/ContentFolders.h"

namespace {

// Enters a battle with a chosen set of pictures and settings and checks which display elements are
// built from them. An element whose picture is not loaded is left out without stopping the entry,
// so a test can register just the pictures it looks at. Both picture and configure have to run
// before enter, because the display is built on entry. Elements without a known name are found by
// their position in the fight UI. The later tests also step the world to let the time count, or
// tap a debug switch.
class Hud : public BattleFixture {
 protected:
  Hud() { writeLevel(0, "delayTime(100)end()", ""); }
  // Cached textures outlive a test. A picture left behind would make its element appear in a later
  // test that relies on its absence, such as the one without the time's numbers.
  ~Hud() override { engine::TextureCache::instance().removeAllTextures(); }

  static void picture(const std::string& name, int width, int height) {
    engine::TextureCache::instance().addTexture(
        name, engine::Texture2D::createSolid(width, height, 255, 255, 255, 255, name));
  }
  void configure(const std::string& xml) {
    world.writeContent("xml/info.xml", xml);
    CTInfo::instance()->loadXml("xml/info.xml");
  }
};

TEST_F(Hud, EveryPictureThatLoadsGivesItsElement) {
  for (const char* name : {"ui/hp_bootom.png", "ui/hp_bar0.png", "ui/hero_frame.png", "head/sunwukong_h.png",
                           "ui/fight_gold_frame.png", "ui/fight_stop.png"})
    picture(name, 20, 20);
  picture("ui/score.png", 168, 20);
  picture("ui/number_white.png", 192, 24);
  configure("<isShowUI>1</isShowUI>");
  TestFightScene* battle = enter();
  engine::Node* ui = battle->getFightUI();
  ASSERT_NE(ui, nullptr);
  EXPECT_TRUE(ui->isVisible());

  engine::Node* menu = ui->getChildByName("menu");
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->getPosition(), engine::Vec2(772, 452));
  EXPECT_NE(menu->getChildByTag(20150529), nullptr);

  // The hit-point group: its three pictures, the bar and the skill's name.
  engine::Node* group = nullptr;
  // The position identifies the group and is compared exactly, so moving the group in the layout
  // also means changing the searches for it in this file.
  for (engine::Node* child : ui->getChildren())
    if (child->getPosition() == engine::Vec2(251, 451)) group = child;
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(group->getChildrenCount(), 5u);

  // "ui/gold.png" is missing: no gold icon, the rest stays.
  int atlases = 0, sprites = 0;
  // Counts direct children of the fight UI, so the pictures inside the hit-point group do not add
  // to the sprites. The sum expected below is 1 + 20 + 25 = 46.
  for (engine::Node* child : ui->getChildren()) {
    if (dynamic_cast<engine::LabelAtlas*>(child)) ++atlases;
    if (dynamic_cast<engine::Sprite*>(child)) ++sprites;
  }
  EXPECT_EQ(atlases, 2);  // the score and the time
  // The gold frame, the awakening's four title stamps and the five pick-up
  // stamps, of five copies each.
  EXPECT_EQ(sprites, 1 + 4 * 5 + 5 * 5);
}

// The name under the health bar is centred where the design puts it unless it
// would reach under the skill button, which it then clears.
struct SkillNameCase {
  const char* name;
  bool moved;
};

class HudSkillName : public Hud, public ::testing::WithParamInterface<SkillNameCase> {};

TEST_P(HudSkillName, StaysClearOfTheSkillButton) {
  const SkillNameCase& c = GetParam();
  // At 80 points wide the button reaches 40 points to either side of its position. The 40 in the
  // check of the left edge is this half width and must change along with it.
  picture("ui/pe_frame.png", 80, 80);
  // A new player holds skill 1, so the name given to TID 1 is the one shown under the bar. The
  // table has to be loaded before entry, where the label is made.
  world.writeContent("xml/skill.xml", std::string("<Skill><TID>1</TID><Name>") + c.name + "</Name></Skill>");
  ASSERT_TRUE(CTSkillHeroManager::instance()->loadXml("xml/skill.xml"));
  TestFightScene* battle = enter();
  const _CSkillButton* button = battle->getSkillButton();
  ASSERT_NE(button, nullptr);
  engine::Node* group = nullptr;
  for (engine::Node* child : battle->getFightUI()->getChildren())
    if (child->getPosition() == engine::Vec2(251, 451)) group = child;
  ASSERT_NE(group, nullptr);
  const CUILabel* label = nullptr;
  for (engine::Node* child : group->getChildren())
    if (auto* found = dynamic_cast<const CUILabel*>(child)) label = found;
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->getString(), c.name);
  // Group and button are both children of the fight UI, so their positions share one space. The
  // label is centred, so its left edge lies half its width left of its position; at the designed
  // place the centre is at 251 - 140 = 111.
  const float left = group->getPositionX() + label->getPositionX() - label->getContentSize().width * 0.5f;
  EXPECT_GE(left, button->getPositionX() + 40.f);
  EXPECT_FLOAT_EQ(label->getPositionY(), -19.f);
  if (c.moved) {
    // The button lies to the left of the name, so clearing it means a move to the right, to an x
    // above -140.
    EXPECT_GT(label->getPositionX(), -140.f);
  } else {
    EXPECT_FLOAT_EQ(label->getPositionX(), -140.f);
  }
}

// One name for each branch: the short one fits around the designed centre, the long one would
// spread under the button from the same centre.
INSTANTIATE_TEST_SUITE_P(Names, HudSkillName,
                         ::testing::Values(SkillNameCase{"Fire", false},
                                           SkillNameCase{"Wheel of Swords of the Dragon", true}));

TEST_F(Hud, TheGoldIconCarriesThePackagedSparkleStopped) {
  // Copies the packaged effect description into the test's own content, so the checks run against
  // its real values. The pictures are registered by hand as plain squares.
  std::ifstream in(testing_support::sourceContentDir() + "/particle/jump_gold/zhandou_xijinbi.plist");
  std::stringstream plist;
  plist << in.rdbuf();
  world.writeContent("particle/jump_gold/zhandou_xijinbi.plist", plist.str());
  picture("particle/jump_gold/xijinbi.png", 16, 16);
  picture("ui/gold.png", 24, 24);
  TestFightScene* battle = enter();
  engine::Node* icon = nullptr;
  for (engine::Node* child : battle->getFightUI()->getChildren())
    if (child->getPosition() == engine::Vec2(578, 455)) icon = child;
  ASSERT_NE(icon, nullptr);
  ASSERT_EQ(icon->getChildrenCount(), 1u);
  auto* sparkle = dynamic_cast<engine::ParticleSystem*>(icon->getChildren()[0]);
  ASSERT_NE(sparkle, nullptr);
  // The effect is built but does not run yet. It may not remove itself when finished, or the icon
  // would have nothing left to start later.
  EXPECT_FALSE(sparkle->isActive());
  EXPECT_FALSE(sparkle->isAutoRemoveOnFinish());
  // Relative to the icon, which is 24 x 24 points, and not to the display.
  EXPECT_EQ(sparkle->getPosition(), engine::Vec2(10, 8));
}

TEST_F(Hud, TheTimeCountsOnlyWhenItsNumbersLoad) {
  TestFightScene* battle = enter();
  // No strip for the time is registered, so two seconds pass uncounted. The fight UI itself is
  // still created, though hidden.
  world.stepSeconds(2.1f);
  EXPECT_EQ(battle->getElapsedSeconds(), 0);
  EXPECT_FALSE(battle->getFightUI()->isVisible());  // "isShowUI" is off
}

TEST_F(Hud, TheSecondsCountWithTheirLabel) {
  picture("ui/number_white.png", 192, 24);
  TestFightScene* battle = enter();
  // The extra hundredth keeps the third tick inside the stepped time in spite of rounding.
  // Counting does not depend on a visible display, as nothing switches it on here.
  world.stepSeconds(3.01f);
  EXPECT_EQ(battle->getElapsedSeconds(), 3);
}

TEST_F(Hud, ADebugSwitchDrawsItsPicturesFromTheNextFrame) {
  for (const char* name : {"tool/check_box_normal.png", "tool/check_box_normal_press.png", "tool/check_box_active.png",
                           "tool/check_box_normal_disable.png", "tool/check_box_active_disable.png"})
    picture(name, 24, 24);
  configure("<isDebug>1</isDebug><isShowUI>1</isShowUI>");
  TestFightScene* battle = enter();
  // Gives the overlay a box to outline, so that the draw node can be checked for vertices and not
  // just for being there.
  FightObject* object = FightObject::make(FightObject::PLAIN);
  object->setBox(20, 20);
  object->setPosition(300, 200);
  battle->addChild(object);
  world.step();
  EXPECT_EQ(battle->getChildByTag(CFightScene::kDebugLayerTag)->getChildrenCount(), 0u);

  world.tap(engine::Vec2(650, 418));  // "collisionbox"
  // The tap flips the switch; the overlay is filled during the step that follows, so its children
  // must be read after it.
  world.step();
  engine::Node* overlay = battle->getChildByTag(CFightScene::kDebugLayerTag);
  ASSERT_EQ(overlay->getChildrenCount(), 1u);
  auto* draw = dynamic_cast<engine::DrawNode*>(overlay->getChildren()[0]);
  ASSERT_NE(draw, nullptr);
  EXPECT_GT(draw->getVertexCount(), 0u);

  world.tap(engine::Vec2(650, 418));  // off again
  world.step();
  // Off means that the draw node leaves the overlay, not that it is cleared or hidden, so the
  // count of children returns to 0.
  EXPECT_EQ(battle->getChildByTag(CFightScene::kDebugLayerTag)->getChildrenCount(), 0u);
}

}  // namespace

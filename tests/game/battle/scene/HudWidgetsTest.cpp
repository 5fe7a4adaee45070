// The skill button, the item panel and the boss panels of the heads-up display.

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/text/LabelAtlas.h"
#include "engine/ui/ImageView.h"
#include "game/battle/scene/BossInfoPanel.h"
#include "game/battle/scene/ItemPanel.h"
#include "game/battle/scene/SkillButton.h"
#include "game/data/EnemyTable.h"
#include "game/data/Singleton.h"
#include "game/profile/Item.h"
#include "game/profile/User.h"
#include "game/ui/common/CUILabel.h"
#include "game/ui/common/CVisibleRect.h"
#include "tests/support/battle/BattleObjects.h"
#include "tests/game/battle/scene/HudContent.h"
#include "tests/support/world/FindNode.h"
#include "tests/support/world/HeadlessWorld.h"

namespace {

// Tests the widgets on their own in a plain scene, with no battle behind them. The constructor
// registers the pictures and loads the items, then runs the scene and steps once, so widgets are
// added to a scene that is already running. A test creates a widget, adds it to the scene and
// reads its parts back through getters, child names or positions. Steps of the shared world move
// the pulses on, and its taps reach the buttons. The items have to be loaded before CUser is first
// used, or the player would hold no stacks of them.
class HudWidgets : public ::testing::Test {
 protected:
  HudWidgets() {
    hudPictures({"ui/pe_frame.png", "ui/pe_loop.png", "skill/skillIcon.png", "ui/skill_particle.png",
                 "ui/freeSkill.png", "ui/hp_bootom.png", "ui/enemy_frame.png", "ui/enemy_frame_s.png", "head/ox.png",
                 "ui/hp_bar0.png", "ui/hp_bar1.png", "ui/hp_bar2.png", });
    hudPicture("ui/item_frame1.png", 50, 40);
    hudPicture("ui/item_frame2.png", 14, 40);
    hudDigitStrips();
    hudItems(world);
    scene = engine::Scene::create();
    world.run(scene);
    world.step();
  }
  ~HudWidgets() override {
    // The director ends first, so the running scene is let go before the textures its nodes draw
    // and the singletons behind them are dropped.
    world.director()->end();
    engine::TextureCache::instance().removeAllTextures();
    resetSingletons();
  }

  // Makes a new button on each call and leaves it to the scene, so one case does not inherit a
  // value or a charge from another.
  _CSkillButton* button() {
    _CSkillButton* b = _CSkillButton::create(nullptr);
    scene->addChild(b);
    return b;
  }

  testing_support::HeadlessWorld world;
  engine::Scene* scene = nullptr;
};

TEST_F(HudWidgets, TheSkillButtonClampsItsValueAndIsReadyOnlyWhenFull) {
  // The stored value is the given one clamped to 0 to 1, and the ring is 100 times that: 1.5
  // becomes 1 and 100, -1 becomes 0 and 0, while 0.25 gives 25 and is not ready.
  struct Case {
    float value, stored, ring;
    bool ready;
  } cases[] = {{1.5f, 1.f, 100.f, true}, {-1.f, 0.f, 0.f, false}, {0.25f, 0.25f, 25.f, false}, {1.f, 1.f, 100.f, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    _CSkillButton* b = button();
    b->setValue(c.value);
    EXPECT_FLOAT_EQ(b->getValue(), c.stored);
    EXPECT_FLOAT_EQ(b->getRing()->getPercentage(), c.ring);
    // Being ready shows in three parts that must change together: the frame takes touches, and the
    // mark and the glow are visible. Out of step, the button would advertise a skill it does not
    // accept, or the reverse.
    EXPECT_EQ(b->getFrame()->isTouchEnabled(), c.ready);
    EXPECT_EQ(b->getReadyMark()->isVisible(), c.ready);
    EXPECT_EQ(b->getGlow()->isVisible(), c.ready);
  }
}

TEST_F(HudWidgets, AFullButtonWithACharge_PaysWithEnergyFirstThenWithTheCharge) {
  _CSkillButton* b = button();
  int landed = 0;
  // Set before skillItemReady, which reports the landing within the call; no step runs in between.
  b->setItemLanded([&] { ++landed; });
  b->setValue(1.f);
  b->skillItemReady();
  EXPECT_EQ(landed, 1);

  // True means that the energy paid. The ring empties, and the charge is kept for the next use.
  EXPECT_TRUE(b->useSkill());
  EXPECT_FLOAT_EQ(b->getValue(), 0.f);
  EXPECT_FLOAT_EQ(b->getRing()->getPercentage(), 0.f);
  EXPECT_FALSE(b->getReadyMark()->isVisible());
  EXPECT_TRUE(b->isItemCharged());
  EXPECT_TRUE(b->getFrame()->isTouchEnabled());  // the charge keeps it clickable

  // False covers two outcomes: the charge paid, or nothing could pay. To tell them apart, a caller
  // has to read isItemCharged before the call.
  EXPECT_FALSE(b->useSkill());
  EXPECT_FALSE(b->isItemCharged());
  EXPECT_FALSE(b->getFrame()->isTouchEnabled());
  EXPECT_FALSE(b->isGlowOn());

  EXPECT_FALSE(b->useSkill());  // nothing pays
}

TEST_F(HudWidgets, AnOrbPulsesTheIconUnlessTheRingIsFull) {
  _CSkillButton* b = button();
  b->setValue(0.5f);
  b->LoopScale();
  world.step(2);
  // The icon rests at a scale of 0.55. Two steps are enough to see it grow, and 0.2 seconds later
  // the pulse is over and the scale is exactly back.
  EXPECT_GT(b->getIcon()->getScale(), 0.56f);
  world.stepSeconds(0.2f);
  EXPECT_FLOAT_EQ(b->getIcon()->getScale(), 0.55f);

  b->setValue(1.f);  // the ready pulse runs
  world.stepSeconds(0.1f);
  const size_t readyActions = b->getIcon()->getNumberOfRunningActions();
  // Two actions run on the icon of a full button. LoopScale must add none, or the orb's pulse and
  // the ready pulse would both set the scale.
  ASSERT_EQ(readyActions, 2u);
  b->LoopScale();
  EXPECT_EQ(b->getIcon()->getNumberOfRunningActions(), readyActions);
}

TEST_F(HudWidgets, ClicksOfTheFrameGoToTheCallback) {
  _CSkillButton* b = button();
  std::vector<_CSkillButton*> clicks;
  // The callback also receives the kind of touch event, so one tap may report more than once. The
  // test therefore looks at the first call and does not count them.
  b->setSkillClicked([&](_CSkillButton* sender, engine::ui::Widget::TouchEventType) { clicks.push_back(sender); });
  b->setPosition(100, 100);
  world.tap(engine::Vec2(100, 100));
  EXPECT_TRUE(clicks.empty());  // not ready: the frame takes no touch
  b->setValue(1.f);
  world.tap(engine::Vec2(100, 100));
  ASSERT_FALSE(clicks.empty());
  EXPECT_EQ(clicks.front(), b);
}

TEST_F(HudWidgets, TheItemPanelStretchesItsBandAndCountsEachItem) {
  CUser* user = CUser::instance();
  std::vector<CItem*> items;
  user->getAllItem(items);
  ASSERT_GE(items.size(), 3u);
  items.resize(3);
  // Set before the panel is created, because creation writes the counts into the labels.
  items[1]->setCount(7);
  _CItemPanel* panel = _CItemPanel::create(items);
  panel->setPosition(22, 14);
  scene->addChild(panel);

  engine::Node* band = nullptr;
  engine::Node* cap = nullptr;
  // The parts are told apart by shape: the band is stretched to more than three times its width,
  // the cap is unstretched and anchored at the middle of its left side.
  for (engine::Node* child : panel->getChildren()) {
    if (child->getScaleX() > 3.f) band = child;
    if (child->getAnchorPoint() == engine::Vec2(0.f, 0.5f) && child->getScaleX() == 1.f) cap = child;
  }
  ASSERT_NE(band, nullptr);
  // For three items the band starts half a 50 point cell left of the first item and ends at -25 +
  // 3.3 x 50 = 140. The cap begins at that same x, 2.5 x 50 + 15 = 140, so the two join without a
  // gap.
  EXPECT_FLOAT_EQ(band->getScaleX(), 3.3f);
  EXPECT_FLOAT_EQ(band->getPositionX(), -25.f);
  ASSERT_NE(cap, nullptr);
  EXPECT_FLOAT_EQ(cap->getPositionX(), 2.5f * 50.f + 15.f);

  auto* count = dynamic_cast<engine::LabelAtlas*>(panel->getChildByName(std::to_string(items[1]->uid) + "_count"));
  ASSERT_NE(count, nullptr);
  EXPECT_EQ(count->getString(), "7");
  // The second item stands one cell of 50 points to the right of the first.
  EXPECT_EQ(count->getPosition(), engine::Vec2(50, -15));

  // Only a count that changed pulses on a refresh.
  items[1]->setCount(6);
  panel->refreshItemPanel(items);
  EXPECT_EQ(count->getString(), "6");
  // No step runs after the refresh, so the pulse is still on the label and can be counted.
  EXPECT_EQ(count->getNumberOfRunningActions(), 1u);
  auto* same = dynamic_cast<engine::LabelAtlas*>(panel->getChildByName(std::to_string(items[0]->uid) + "_count"));
  ASSERT_NE(same, nullptr);
  EXPECT_EQ(same->getNumberOfRunningActions(), 0u);

  items[0]->setCount(0);
  // The stacks start at count 0, so the text was "0" already; unlike the refresh, reduce pulses
  // the label even when its number stays the same.
  panel->reduce(items[0]);
  EXPECT_EQ(same->getString(), "0");
  EXPECT_EQ(same->getNumberOfRunningActions(), 1u);
}

TEST_F(HudWidgets, BossPanelsStackTheirBarsWithBarZeroOnTop) {
  CTEnemy record;
  record.m_Name = "ox";
  record.m_HeadPath = "head/ox.png";
  record.m_HP = {100, 100, 100};
  FightEnemy* boss = FightEnemy::make(300, 0);
  boss->m_record = &record;
  // Holds the enemy for the whole test. It is declared after record and so lets go of the enemy
  // before the record ends.
  engine::RefPtr<FightEnemy> keep(boss);

  struct Case {
    bool small;
    engine::Vec2 bars;
    size_t children;  // groove, head?, three bars, frame, name, count
  } cases[] = {{false, {-10, -2}, 8u}, {true, {-34, 1}, 7u}};
  // The big panel has all eight parts; the small one has seven, as it shows no head even though
  // the record names a picture for it.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.small);
    BossInfoPanel* panel = c.small ? SmallBossInfoPanel::create(boss) : BossInfoPanel::create(boss);
    scene->addChild(panel);
    ASSERT_EQ(panel->getBars().size(), 3u);
    EXPECT_EQ(panel->getChildrenCount(), c.children);
    // Bar 0 drawn last of the bars.
    int lastBar = -1;
    // Children of equal order are drawn first to last, so a higher index lies on top. Bar 0 has to
    // cover the others, because damage drains it first and uncovers bar 1.
    for (size_t i = 0; i < panel->getChildren().size(); ++i)
      if (panel->getChildren()[i] == panel->getBars()[0]) lastBar = int(i);
    for (int i = 1; i < 3; ++i) {
      const auto& children = panel->getChildren();
      const auto at = std::find(children.begin(), children.end(), panel->getBars()[size_t(i)]) - children.begin();
      EXPECT_LT(at, lastBar);
    }
    EXPECT_EQ(panel->getBars()[0]->getPosition(), c.bars);
    auto* count = dynamic_cast<engine::LabelAtlas*>(panel->getChildByName("BossHPCount"));
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->getString(), "/3");
  }
}

// Placed where the battle places them, close to the right edge: a short name
// stands where the layout puts it, a long one is moved back onto the screen;
// a small panel's name stands above its bar (the groove and bars of the pack's
// sizes), never over it.
TEST_F(HudWidgets, ABossNameStaysOnTheScreenAndOffItsBar) {
  // Realistic sizes replace the fixture's 20 x 20 squares, as the check of the name against the
  // groove depends on the groove's height.
  hudPicture("ui/hp_bootom.png", 204, 18);
  hudPicture("ui/hp_bar0.png", 200, 14);
  const float right = CVisibleRect::getVisibleRect().getMaxX();
  // The panel stands fromRight points left of the screen's right edge. At 210 a big panel leaves
  // 210 - 173 = 37 points beyond the name's position; a small one leaves 120 + 130 = 250, or 510
  // at 380, where the same long name fits unmoved.
  struct Case {
    bool small;
    const char* name;
    float fromRight;
    engine::Vec2 designed;
    bool moved;
  } cases[] = {{false, "ox", 210.f, {173.f, 4.f}, false},
               {false, "Lion Demon King of the Camel Ridge", 210.f, {173.f, 4.f}, true},
               {true, "ox", 120.f, {-130.f, 16.25f}, false},
               {true, "Mixed World Demon", 120.f, {-130.f, 16.25f}, false},
               {true, "Lion Demon King of the Camel Ridge", 380.f, {-130.f, 16.25f}, false},
               {true, "Lion Demon King of the Camel Ridge of the West", 120.f, {-130.f, 16.25f}, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + (c.small ? " small" : " big") + " at -" + std::to_string(int(c.fromRight)));
    CTEnemy record;
    record.m_Name = c.name;
    record.m_HP = {100};
    FightEnemy* boss = FightEnemy::make(100, 0);
    boss->m_record = &record;
    engine::RefPtr<FightEnemy> keep(boss);
    BossInfoPanel* panel = c.small ? SmallBossInfoPanel::create(boss) : BossInfoPanel::create(boss);
    panel->setPosition(right - c.fromRight, 20.f);
    scene->addChild(panel);
    const CUILabel* name = nullptr;
    for (engine::Node* child : panel->getChildren())
      if (auto* label = dynamic_cast<const CUILabel*>(child)) name = label;
    ASSERT_NE(name, nullptr);
    // A label without any width would pass the edge checks below without proving anything.
    EXPECT_GT(name->getContentSize().width, 0.f);
    const engine::Rect box = testing_support::worldBox(name);
    EXPECT_LE(box.getMaxX(), right);
    if (c.small) {
      ASSERT_EQ(panel->getBars().size(), 1u);
      // The groove is the panel's first child. One point of overlap is allowed between its top and
      // the bottom of the name.
      const engine::Rect groove = testing_support::worldBox(panel->getChildren().front());
      EXPECT_GE(box.getMinY(), groove.getMaxY() - 1.f) << "the name runs over the bar";
    }
    // A long name is moved sideways, never up or down, so its y is the designed one in the moved
    // cases too.
    EXPECT_FLOAT_EQ(name->getPositionY(), c.designed.y);
    if (c.moved) {
      EXPECT_LT(name->getPositionX(), c.designed.x);
    } else {
      EXPECT_FLOAT_EQ(name->getPositionX(), c.designed.x);
    }
    // Taken out while the boss and its record are still in scope, so the scene holds no panel of
    // an earlier case when the next one starts.
    panel->removeFromParent();
  }
}

TEST_F(HudWidgets, ABossWithoutRecordOrBarsGetsAnEmptyPanel) {
  CTEnemy record;  // no "HP" entries
  FightEnemy* withoutBars = FightEnemy::make(300, 0);
  withoutBars->m_record = &record;
  FightEnemy* withoutRecord = FightEnemy::make(300, 0);
  engine::RefPtr<FightEnemy> a(withoutBars), b(withoutRecord);
  for (FightEnemy* boss : {withoutBars, withoutRecord}) {
    // Creation yields a panel that can be added to the scene even when there is nothing to show.
    // Its list of bars is then empty, so code that uses bar 0 has to check for that first.
    BossInfoPanel* panel = BossInfoPanel::create(boss);
    scene->addChild(panel);
    EXPECT_EQ(panel->getChildrenCount(), 0u);
    EXPECT_TRUE(panel->getBars().empty());
  }
}

}  // namespace

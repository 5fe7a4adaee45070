// The numbers and bars of the heads-up display: which picture a number is
// drawn from, the damage switch, the time label, the hit-point bar, the
// skill button's ring and the boss panels' stacked bars.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/ProgressTimer.h"
#include "engine/text/LabelAtlas.h"
#include "game/battle/scene/BossInfoPanel.h"
#include "game/battle/scene/SkillButton.h"
#include "game/data/EnemyTable.h"
#include "game/data/InfoTable.h"
#include "tests/support/battle/BattleFixture.h"
#include "tests/game/battle/scene/HudContent.h"

namespace {

// Each digit strip has a height of its own, so a number tells its picture.
constexpr float kJump = 16.f, kDiamond = 22.f, kHurt = 18.f, kDamage = 20.f, kCrit = 24.f;

// Drives the battle's number and bar calls directly and reads the results back from the scene
// tree. The tests call enterWith, which loads the info table before the battle is entered, then
// pass old and new values to the battle and step the world while numbers fade and bars move. The
// pictures are registered in the constructor, ahead of the battle, in sizes that let a label's
// height name its strip. The fixture keeps references to the hero and the bosses, because the
// tests use them through plain pointers.
class HudNumbers : public BattleFixture {
 protected:
  HudNumbers() {
    writeLevel(0, "delayTime(1000)end()", "");
    hudPicture("ui/jump_number.png", 120, int(kJump));
    hudPicture("ui/jump_number_diamond.png", 120, int(kDiamond));
    hudPicture("ui/hurt_number.png", 120, int(kHurt));
    hudPicture("ui/damage_number.png", 120, int(kDamage));
    hudPicture("ui/crit_number.png", 120, int(kCrit));
    hudPicture("ui/hp_number.png", 110, 16);
    hudPicture("ui/number_white.png", 192, 24);
    hudPictures({"ui/hp_bootom.png", "ui/hp_bar0.png", "ui/hp_bar1.png", "ui/hp_bar2.png", "ui/enemy_frame.png",
                 "ui/enemy_frame_s.png", "ui/pe_frame.png", "ui/pe_loop.png", "skill/skillIcon.png"});
  }
  // The texture cache is a singleton, so without this the solid pictures would stay registered for
  // tests that run later in the same process.
  ~HudNumbers() override { engine::TextureCache::instance().removeAllTextures(); }

  // The order matters: the info table is loaded before enter, so its switches hold from the first
  // number on. heroKeep takes its reference before the hero is handed over, which keeps the plain
  // pointer valid for the whole test.
  void enterWith(const std::string& info) {
    world.writeContent("xml/info.xml", info);
    CTInfo::instance()->loadXml("xml/info.xml");
    hero = FightHero::make(100);
    heroKeep = hero;
    battle = enter(hero);
  }
  // Heights of the numbers on the battle, in child order.
  std::vector<float> numbers() const {
    std::vector<float> out;
    // Looks at direct children of the battle, so labels inside the fight UI, such as the time, are
    // not counted. A result of {18, 16} reads as a hurt number followed by a plain jump number.
    for (engine::Node* child : battle->getChildren())
      if (auto* label = dynamic_cast<engine::LabelAtlas*>(child)) out.push_back(label->getContentSize().height);
    return out;
  }
  // A boss of three bars.
  FightEnemy* boss(int hp) {
    record.m_Name = "ox";
    // Three entries give the panel three bars. The enemy's own points are passed separately and
    // need not equal the sum of 300, as the test with 2 points shows.
    record.m_HP = {100, 100, 100};
    FightEnemy* enemy = FightEnemy::make(hp, 0);
    enemy->m_record = &record;
    bosses.emplace_back(enemy);
    return enemy;
  }

  FightHero* hero = nullptr;
  engine::RefPtr<FightHero> heroKeep;
  TestFightScene* battle = nullptr;
  CTEnemy record;
  // Declared after record, so it is destroyed first and these references are dropped while the
  // record the enemies point to still exists.
  std::vector<engine::RefPtr<FightEnemy>> bosses;
};

TEST_F(HudNumbers, EachNumberIsDrawnFromItsPicture) {
  enterWith("<isShowDamage>1</isShowDamage>");
  // The flag alone does not pick the strip: 101 with false gives the diamond strip, while 5 with
  // false in the next test gives the plain one, so the amount counts too.
  battle->_jumpNumber(100, engine::Vec2(100, 100), true);
  battle->_jumpNumber(101, engine::Vec2(100, 100), false);
  battle->_jumpNumberHero(7, engine::Vec2(100, 100));
  battle->_jumpNumberEnemy(8, engine::Vec2(100, 100), false);
  battle->_jumpNumberEnemy(9, engine::Vec2(100, 100), true);
  EXPECT_EQ(numbers(), (std::vector<float>{kJump, kDiamond, kHurt, kDamage, kCrit}));
  // Every number starts with its "." cell: ".100" is four cells of 10 points.
  auto* first = dynamic_cast<engine::LabelAtlas*>(battle->getChildren().back());
  // The newest child is the critical 9, added last, so the text to expect is ".9" and not that of
  // the first call.
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->getString(), ".9");

  // Numbers remove themselves once they have faded.
  world.stepSeconds(1.2f);
  EXPECT_TRUE(numbers().empty());
}

TEST_F(HudNumbers, WithoutDamageNumbersOnlyTheEnemiesLoseTheirs) {
  enterWith("<isShowDamage>0</isShowDamage>");
  // The switch covers both enemy strips, normal and critical. The hero's number and the jump
  // number ignore it and remain in call order.
  battle->_jumpNumberEnemy(8, engine::Vec2(100, 100), false);
  battle->_jumpNumberEnemy(9, engine::Vec2(100, 100), true);
  battle->_jumpNumberHero(7, engine::Vec2(100, 100));
  battle->_jumpNumber(5, engine::Vec2(100, 100), false);
  EXPECT_EQ(numbers(), (std::vector<float>{kHurt, kJump}));
}

TEST_F(HudNumbers, AnEnemyNumberLandsTwentyToFiftyPointsAway) {
  enterWith("<isShowDamage>1</isShowDamage>");
  for (int i = 0; i < 40; ++i) battle->_jumpNumberEnemy(i, engine::Vec2(300, 200), false);
  for (engine::Node* child : battle->getChildren()) {
    if (!dynamic_cast<engine::LabelAtlas*>(child)) continue;
    // No step runs after the calls, so this measures the place a number is given at the start. The
    // limits leave a hundredth of a point for float rounding.
    const float d = child->getPosition().distance(engine::Vec2(300, 200));
    EXPECT_GE(d, 19.99f);
    EXPECT_LT(d, 50.01f);
  }
}

TEST_F(HudNumbers, TheTimeReadsMinutesAndSeconds) {
  enterWith("");
  struct Case {
    int seconds;
    const char* text;
  } cases[] = {{1, "0.01"}, {9, "0.09"}, {10, "0.10"}, {65, "1.05"}, {600, "10.00"}};
  int elapsed = 0;
  // The time label is the last child of the fight UI, so an element added behind it would break
  // this lookup. It is fetched once, because later seconds rewrite the text of the same label.
  auto* label = dynamic_cast<engine::LabelAtlas*>(battle->getFightUI()->getChildren().back());
  for (const Case& c : cases) {
    // The cases are cumulative and must ascend: elapsed carries over, so 65 takes 55 more calls
    // after 10. It then reads as 1 minute and a padded 05, "1.05".
    while (elapsed < c.seconds) {
      battle->_timeT(1.f);
      ++elapsed;
    }
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), c.text) << c.seconds;
  }
  EXPECT_EQ(battle->getElapsedSeconds(), 600);
}

TEST_F(HudNumbers, TheHitPointBarRunsFromTheOldShareToTheNew) {
  enterWith("");
  // Searched by type two levels below the fight UI. The BAR test matters because other elements,
  // such as the skill button's ring, are progress timers as well.
  engine::ProgressTimer* bar = nullptr;
  for (engine::Node* group : battle->getFightUI()->getChildren())
    for (engine::Node* child : group->getChildren())
      if (auto* timer = dynamic_cast<engine::ProgressTimer*>(child);
          timer && timer->getType() == engine::ProgressTimer::Type::BAR)
        bar = timer;
  ASSERT_NE(bar, nullptr);
  battle->_toHeroHP(hero, 100, 80, 100, 30, false);  // unchanged: nothing
  world.step();
  EXPECT_FLOAT_EQ(bar->getPercentage(), 100.f);
  // The numbers are the old maximum and value, then the new ones: 80 of 100 down to 30 of 100. The
  // bar still stands at 100, so a reading under 80 after one step shows that it first jumps to the
  // old share.
  battle->_toHeroHP(hero, 100, 80, 100, 30, true);
  world.step();
  EXPECT_LT(bar->getPercentage(), 80.f);
  EXPECT_GT(bar->getPercentage(), 30.f);
  world.stepSeconds(0.35f);
  EXPECT_FLOAT_EQ(bar->getPercentage(), 30.f);
}

TEST_F(HudNumbers, EnergyFillsTheRingUntilItIsFull) {
  enterWith("");
  _CSkillButton* button = battle->getSkillButton();
  ASSERT_NE(button, nullptr);  // a new player holds skill 1
  EXPECT_EQ(battle->getFightUI()->getChildByTag(CFightScene::kSkillButtonTag), button);
  // 50 of 200 is stored as 0.25, which the ring shows as 25 percent.
  battle->_toHeroEN(hero, 200, 0, 200, 50, true);
  EXPECT_FLOAT_EQ(button->getValue(), 0.25f);
  EXPECT_FLOAT_EQ(button->getRing()->getPercentage(), 25.f);
  // With the last argument false the new share of 100 / 200 is ignored; otherwise the value would
  // become 0.5.
  battle->_toHeroEN(hero, 200, 50, 200, 100, false);  // unchanged
  EXPECT_FLOAT_EQ(button->getValue(), 0.25f);
  battle->_toHeroEN(hero, 200, 50, 200, 200, true);
  EXPECT_TRUE(button->isFull());
  battle->_toHeroEN(hero, 200, 200, 200, 100, true);  // a full button stays full
  EXPECT_TRUE(button->isFull());
}

// Percentages of the panel's bars, bar 0 first.
std::vector<float> shares(const BossInfoPanel* panel) {
  std::vector<float> out;
  // Animated percentages end up with small float fractions; rounding lets the tests compare them
  // with whole numbers.
  for (const engine::ProgressTimer* bar : panel->getBars()) out.push_back(std::round(bar->getPercentage()));
  return out;
}

TEST_F(HudNumbers, BossBarsDrainFromTheTopBarDown) {
  enterWith("");
  FightEnemy* ox = boss(300);
  battle->_createBossHP(ox);
  auto* panel = dynamic_cast<BossInfoPanel*>(battle->getFightUI()->getChildByName("BossInfoPanel"));
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->getPosition(), engine::Vec2(590, 20));
  // Each bar stands for 100 points, so 250 to 80 touches all three: bar 0 goes from 50 to 0, bar 1
  // from 100 to 0 and bar 2 from 100 to 80. They run one after another at 0.3 seconds each, which
  // makes the returned 0.9.
  EXPECT_FLOAT_EQ(battle->_toBossHP(ox, 300, 250, 300, 80, true), 0.9f);
  auto* count = dynamic_cast<engine::LabelAtlas*>(panel->getChildByName("BossHPCount"));
  ASSERT_NE(count, nullptr);
  // The count is written within the call, before any step: the 80 points left lie in one bar.
  EXPECT_EQ(count->getString(), "/1");
  world.stepSeconds(0.31f);  // bar 0 done, bar 1 just started
  EXPECT_EQ(shares(panel)[0], 0.f);
  EXPECT_GT(shares(panel)[1], 90.f);
  EXPECT_EQ(shares(panel)[2], 100.f);
  world.stepSeconds(0.65f);
  EXPECT_EQ(shares(panel), (std::vector<float>{0.f, 0.f, 80.f}));

  // Healing fills the bottom bar first: 80 to 180 fills bar 2, then bar 1 to 80 %.
  EXPECT_FLOAT_EQ(battle->_toBossHP(ox, 300, 80, 300, 180, true), 0.6f);
  // Half of the first 0.3 seconds: bar 2 is near 90 on its way from 80 to 100, and bar 1 has to
  // wait until it is done.
  world.stepSeconds(0.15f);
  EXPECT_GT(shares(panel)[2], 85.f);
  EXPECT_LT(shares(panel)[2], 100.f);
  EXPECT_EQ(shares(panel)[1], 0.f);
  world.stepSeconds(0.5f);
  EXPECT_EQ(shares(panel), (std::vector<float>{0.f, 80.f, 100.f}));
  EXPECT_EQ(count->getString(), "/1");  // only damage rewrites the count
}

TEST_F(HudNumbers, ABossWithFewerPointsThanBarsDrainsOneBar) {
  enterWith("");
  FightEnemy* ox = boss(2);
  battle->_createBossHP(ox);
  auto* panel = dynamic_cast<BossInfoPanel*>(battle->getFightUI()->getChildByName("BossInfoPanel"));
  ASSERT_NE(panel, nullptr);
  // Two points cannot be split into whole points for three bars (2 / 3 is 0 in integers), so the
  // bottom bar alone shows the share: 1 of 2 is 50 percent, and the upper two stay at 100.
  EXPECT_FLOAT_EQ(battle->_toBossHP(ox, 2, 2, 2, 1, true), 0.3f);
  world.stepSeconds(0.35f);
  EXPECT_EQ(shares(panel), (std::vector<float>{100.f, 100.f, 50.f}));
  // An unchanged value returns 0 seconds, as no bar has to move.
  EXPECT_FLOAT_EQ(battle->_toBossHP(ox, 2, 1, 2, 1, false), 0.f);
}

TEST_F(HudNumbers, TheBossLevelGivesEachBossNameASlotAndTheFifthTheLast) {
  // In this mode the panels are kept in a map under the boss's name, so six enemies with five
  // different names give five panels.
  CUser::instance()->m_isBossMode = true;
  enterWith("");
  // Sized once and never grown: each enemy keeps a pointer to its element, which a reallocation
  // would leave dangling.
  std::vector<CTEnemy> records(6);
  const char* names[] = {"a", "b", "c", "d", "e", "a"};
  std::vector<engine::Vec2> places;
  for (int i = 0; i < 6; ++i) {
    records[size_t(i)].m_Name = names[i];
    records[size_t(i)].m_HP = {10};
    FightEnemy* enemy = FightEnemy::make(10, 0);
    enemy->m_record = &records[size_t(i)];
    bosses.emplace_back(enemy);
    battle->_createBossHP(enemy);
  }
  const auto& panels = battle->getSmallBossPanels();
  ASSERT_EQ(panels.size(), 5u);
  EXPECT_EQ(panels.at("a")->getPosition(), engine::Vec2(680, 10));
  EXPECT_EQ(panels.at("b")->getPosition(), engine::Vec2(420, 10));
  EXPECT_EQ(panels.at("c")->getPosition(), engine::Vec2(680, 40));
  EXPECT_EQ(panels.at("d")->getPosition(), engine::Vec2(420, 40));
  EXPECT_EQ(panels.at("e")->getPosition(), engine::Vec2(420, 40));
  // The second "a" drains the panel kept under its name.
  EXPECT_GT(battle->_toBossHP(bosses.back().get(), 10, 10, 10, 5, true), 0.f);
  world.stepSeconds(0.35f);
  EXPECT_EQ(shares(panels.at("a")), (std::vector<float>{50.f}));
}

}  // namespace

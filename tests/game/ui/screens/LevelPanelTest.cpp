// The stage map's panels: what setgamelevelInfo shows for a level, the stars,
// the grades, the title panel's scale and a panel whose picture is missing.

#include <gtest/gtest.h>

#include "engine/director/Director.h"
#include "engine/text/LabelAtlas.h"
#include "game/ui/common/CUILabel.h"
#include "tests/game/ui/screens/StageMapFixture.h"
#include "tests/support/LogCapture.h"

namespace front_end_test {
namespace {

// Builds the stage map with chosen level or profile values and compares what its panel shows. Most
// tests write to the shared level table or the profile first, then call open(), and read labels
// and sprites back from the map. Levels are addressed by a one-based id, while the last argument
// of open() counts from zero, so open(5, 16, 0) shows level 1. This helper turns a row of sprites
// into a list of flags that is compared in one go; a null sprite counts as hidden.
std::vector<bool> visibility(const std::vector<engine::Sprite*>& sprites) {
  std::vector<bool> out;
  for (const engine::Sprite* s : sprites) out.push_back(s && s->isVisible());
  return out;
}

// Hands out the table's live entry, so a write through it is what the map later reads.
CTGamelevelInfo* level(unsigned tid) { return CTGamelevelInfoManager::instance()->m_infoMap.find(tid); }

TEST_F(StageMap, PanelShowsTheLevelsValuesTruncated) {
  // 79.9 and 15000.7 would round up to 80 and 15001, so these two tell truncation from rounding;
  // 120.2 gives 120 either way.
  level(2)->m_treasureRate = 79.9f;
  level(2)->m_standardScore = 15000.7f;
  level(2)->m_standardTime = 120.2f;
  open(3, 16, 1);
  EXPECT_EQ(map->getTreasureRateValue()->getString(), " 79% ");
  EXPECT_EQ(map->getStandardScoreValue()->getString(), " 15000 ");
  EXPECT_EQ(map->getStandardTimeValue()->getString(), " 120 ");
  EXPECT_EQ(map->getLevelNumber()->getString(), "2");
  EXPECT_TRUE(shows(map->getLevelTitle(), level(2)->m_Title));
  EXPECT_TRUE(shows(map->getBossHead(), level(2)->m_BossHead));
  EXPECT_TRUE(shows(map->getBossName(), level(2)->m_Bossname));
}

TEST_F(StageMap, GradePicturesFollowTheStoredGrade) {
  // Grades above 1 add pictures instead of swapping them: grade 1 lights one S, grade 3 all three.
  struct Case {
    int grade;
    std::vector<bool> want;  // no grade, A, S, S, S
  } cases[] = {
      {-1, {true, false, false, false, false}},
      {0, {false, true, false, false, false}},
      {1, {false, false, true, false, false}},
      {2, {false, false, true, true, false}},
      {3, {false, false, true, true, true}},
  };
  for (const Case& c : cases) {
    // Index 4 is the same zero-based stage that open() selects below.
    user()->m_stageResults[4] = c.grade;
    open(6, 16, 4);
    EXPECT_EQ(visibility(map->getGradeSprites()), c.want) << c.grade;
  }
}

TEST_F(StageMap, StarsFollowTheChallengeAndIgnoreValuesOutOfRange) {
  // 3 and 5 are usable values; 0 and 6 lie just outside the range of 1 to 5.
  level(1)->m_Challenge = 3;
  level(2)->m_Challenge = 5;
  level(3)->m_Challenge = 0;
  level(4)->m_Challenge = 6;
  open(5, 16, 0);
  using V = std::vector<bool>;
  EXPECT_EQ(visibility(map->getStars()), (V{true, true, true, false, false}));
  map->setgamelevelInfo(2);
  EXPECT_EQ(visibility(map->getStars()), (V{true, true, true, true, true}));
  // Back from five stars to three: this shows that stars are also hidden again, and leaves a row
  // that differs from both "none" and "all" for the two ignored values.
  map->setgamelevelInfo(1);
  EXPECT_EQ(visibility(map->getStars()), (V{true, true, true, false, false}));
  map->setgamelevelInfo(3);  // 0: as before
  EXPECT_EQ(visibility(map->getStars()), (V{true, true, true, false, false}));
  map->setgamelevelInfo(4);  // 6: as before
  EXPECT_EQ(visibility(map->getStars()), (V{true, true, true, false, false}));
  EXPECT_EQ(map->getLevelNumber()->getString(), "4");  // the rest still follows
}

TEST_F(StageMap, LevelMissingFromTheTableLeavesThePanels) {
  open(5, 16, 2);
  for (int tid : {0, 17, 99, -3}) {
    map->setgamelevelInfo(tid);
    EXPECT_EQ(map->getLevelNumber()->getString(), "3") << tid;
    EXPECT_TRUE(shows(map->getLevelTitle(), level(3)->m_Title)) << tid;
  }
}

TEST_F(StageMap, TitlePanelScaleByFrameSize) {
  // 960x640 and 480x320 share the ratio 1.5 and get 0.9. 640x960 has the same sides swapped and
  // keeps 1.
  struct Case {
    float w, h, scale;
  } cases[] = {{960, 640, 0.9f}, {480, 320, 0.9f}, {1280, 720, 1.f}, {800, 480, 1.f}, {640, 960, 1.f}};
  for (const Case& c : cases) {
    world.director()->setFrameSize(engine::Size(c.w, c.h));
    open(0, 16, 0);
    EXPECT_FLOAT_EQ(map->getTitlePanel()->getScale(), c.scale) << c.w << "x" << c.h;
  }
}

// A world without pictures: nothing can be drawn, nothing fails.
TEST(StageMapWithoutPictures, PanelWithoutItsPictureBuildsNothingAndSaysSo) {
  testing_support::HeadlessWorld world;
  // Must exist before the scene is built, because the message is logged during building.
  testing_support::LogCapture log;
  world.run(ui_StageSelect::scene(0));
  auto* map = dynamic_cast<ui_StageSelect*>(world.director()->getRunningScene()->getChildren()[0]);
  ASSERT_NE(map, nullptr);
  EXPECT_EQ(map->getLevelPanel(), nullptr);
  EXPECT_TRUE(map->getStars().empty());
  EXPECT_EQ(map->getTreasureRateValue(), nullptr);
  EXPECT_EQ(log.count("no level-information panel"), 1u);
  // No check follows these calls: the test passes if they and one more frame get by without a
  // panel.
  map->setgamelevelInfo(1);
  map->setstars(3);
  world.step();
}

}  // namespace
}  // namespace front_end_test

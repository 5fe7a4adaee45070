// The profile on the packaged content: a first launch gives a playable
// profile, and a dragon raised to the top of every attribute is restored.
#include "tests/game/data/ContentPack.h"
#include "tests/game/profile/ProfileFixture.h"

using namespace profile_test;

class ContentPackProfileTest : public ProfileFixture {
 protected:
  void SetUp() override {
    ProfileFixture::SetUp();
    useContentPack();
  }
  // Also serves as a restart in the middle of a test. The managers are dropped first, then the
  // paths are set, and the pack is loaded last because it is read through them. The writable path
  // stays the same folder, so a second call finds the profile that the first run saved.
  void useContentPack() {
    resetSingletons();
    engine::FileUtils& files = engine::FileUtils::instance();
    files.reset();
    files.setContentRoot(sourceContentDir());
    files.setWritablePath(save.path());
    loadContentPack();
  }
};

TEST_F(ContentPackProfileTest, FirstLaunchIsPlayable) {
  CUser* u = user();
  EXPECT_EQ(u->m_stageCount, 16);
  CHero* hero = u->getequipedHero();
  ASSERT_NE(hero, nullptr);
  EXPECT_EQ(hero->getTid(), 1u);
  EXPECT_FALSE(hero->getName().empty());
  EXPECT_GT(hero->getHP(), 0);
  EXPECT_GT(hero->getHurt(), 0);
  EXPECT_GT(hero->getskillpower(), 0.0f);
  EXPECT_FALSE(hero->isTopLevelHurt());
  EXPECT_GT(hero->getHurtUpToLvCrystal(), 0);
  ASSERT_NE(u->findSkillWithTID(1), nullptr);
  EXPECT_NE(u->findSkillWithTID(1)->getTSkill(), nullptr);
  for (unsigned id : {1u, 3u, 4u}) EXPECT_NE(u->getItem(id), nullptr) << id;
  EXPECT_NE(u->IsAllSkillUnlock(), 0u);

  u->initSign();
  EXPECT_FALSE(u->m_signDays.empty());
  int available = 0, taken = 0;
  u->getSignToMonCount(available, taken);
  EXPECT_EQ(available, 1) << "the first day of the calendar";
  // With no saved profile in place, the start must not be reported as a damaged one.
  EXPECT_FALSE(logs.contains("damaged"));
}

TEST_F(ContentPackProfileTest, DragonAtTheTopOfEveryAttributeIsRestored) {
  CHero* hero = user()->getequipedHero();
  const int hpAtOne = hero->getHP();
  hero->levelUptoTopHP();
  hero->levelUptoTopHurt();
  hero->levelUptoTopAwake();
  hero->levelUptoTopSidewalk();
  hero->levelUptoTopSkillpower();
  EXPECT_GT(hero->getHP(), hpAtOne);
  // Plain copies of the levels, since the hero is replaced by the restart below.
  const int levels[] = {hero->getHPLv(), hero->getHurtLv(), hero->getAwakeLv(), hero->getSidewalkLv(),
                        hero->getSkillpowerLv()};
  const int hp = hero->getHP();
  const float skillpower = hero->getskillpower();

  // The test makes no save call of its own, so the raised levels must have reached the profile by
  // the time the managers are gone.
  useContentPack();
  // The old pointer belongs to the user before the reset and must not be used any more.
  hero = user()->getequipedHero();
  EXPECT_TRUE(hero->isTopLevelHP() && hero->isTopLevelHurt() && hero->isTopLevelAwake() &&
              hero->isTopLevelSidewalk() && hero->isTopLevelSkillpower());
  const int restored[] = {hero->getHPLv(), hero->getHurtLv(), hero->getAwakeLv(), hero->getSidewalkLv(),
                          hero->getSkillpowerLv()};
  // The three-iterator form does not check the second length, so both arrays need the same five
  // attributes in the same order.
  EXPECT_TRUE(std::equal(std::begin(levels), std::end(levels), std::begin(restored)));
  // Equal levels alone would not show that the values were worked out again from the rows.
  EXPECT_EQ(hero->getHP(), hp);
  EXPECT_FLOAT_EQ(hero->getskillpower(), skillpower);
}

/*
 * Checks dragons, skills and items against the rows of their tables: values by level, prices,
 * limits at the top level and the binary form written to a stream. A dragon has a separate level
 * for each of five attributes, and a getter looks up the row for that level or the one above it.
 * Those lookups leave a current row behind that the energy getters read, so the order of calls can
 * change a result. A second fixture swaps in a plan with extreme prices and an open-ended level
 * range to test the int limits.
 */
#include "game/profile/Hero.h"

#include "game/profile/ISStream.h"
#include "game/profile/Item.h"
#include "game/profile/OSStream.h"
#include "game/profile/Skill.h"
#include "tests/game/profile/ProfileFixture.h"

using profile_test::ProfileFixture;

class HeroTest : public ProfileFixture {};

TEST_F(HeroTest, NewDragonHasLevelOneValuesFromItsRows) {
  auto hero = CHero::create(1, 1);
  for (int lv : {hero->getHPLv(), hero->getHurtLv(), hero->getAwakeLv(), hero->getSidewalkLv(),
                 hero->getSkillpowerLv()})
    EXPECT_EQ(lv, 1);
  EXPECT_EQ(hero->getLv(), 1);
  EXPECT_EQ(hero->getHP(), 100);
  EXPECT_EQ(hero->getHurt(), 10);
  EXPECT_FLOAT_EQ(hero->getBall(), 1.5f);
  EXPECT_FLOAT_EQ(hero->getsidewalkTime(), 0.5f);
  EXPECT_FLOAT_EQ(hero->getskillpower(), 1.25f);
  EXPECT_EQ(hero->getName(), "Fire");
  EXPECT_EQ(hero->getUptoTopMoney(), 500);
  // The next row of a new dragon is the row above its level.
  ASSERT_NE(hero->getTHeroInitUP(), nullptr);
  EXPECT_EQ(hero->getTHeroInitUP()->m_HP, 200);
}

TEST_F(HeroTest, WholeNumberValuesAreKeptExactly) {
  auto hero = CHero::create(3, 1);
  // A float cannot hold these numbers: it would turn 2147483647 into 2147483648 and 16777217 into
  // 16777216. The values therefore have to stay integers all the way from the row.
  EXPECT_EQ(hero->getHP(), 2147483647);
  EXPECT_EQ(hero->getHurt(), 16777217);
  EXPECT_EQ(hero->getHPUPfromTHeroInit(), 2147483647);
}

TEST_F(HeroTest, TopLevelStopsEveryAttributeAndFallsBackToFixedPrices) {
  auto hero = CHero::create(2, 1);  // rows 1 to 5
  hero->setHPLv(5);
  hero->setHurtLv(5);
  hero->InitHeroAttribute();
  EXPECT_TRUE(hero->isTopLevelHP());
  EXPECT_FALSE(hero->isTopLevelAwake());
  // At the top the next level is the level itself, while awake, still at level 1, gets 2.
  EXPECT_EQ(hero->getHPLvUP(), 5);
  EXPECT_EQ(hero->getAwakeLvUP(), 2);
  hero->levelUptoNextHP(false);
  EXPECT_EQ(hero->getHPLv(), 5);
  // At the top HP is priced by the top row; the others cost the fixed price.
  EXPECT_EQ(hero->getHPUpToLvCrystal(), 50);
  EXPECT_EQ(hero->getHurtUpToLvCrystal(), 2000);
  EXPECT_EQ(hero->getAwakeUpToLvCrystal(), 60);  // below the top: the row above
  // With no row above, the value promised for the next level is that of the top row.
  EXPECT_EQ(hero->getHPUPfromTHeroInit(), 500);

  // Without any row the prices are the fixed ones: 0 for HP, 2000 for the rest.
  auto stranger = CHero::create(99, 1);
  // An unknown table id still gives a usable dragon; without rows its values are 0 and its texts
  // empty.
  EXPECT_EQ(stranger->getHPUpToLvCrystal(), 0);
  for (int price : {stranger->getHurtUpToLvCrystal(), stranger->getAwakeUpToLvCrystal(),
                    stranger->getSidewalkUpToLvCrystal(), stranger->getSkillUpToLvCrystal()})
    EXPECT_EQ(price, 2000);
  EXPECT_EQ(stranger->getHP(), 0);
  EXPECT_EQ(stranger->getENCount(), 0);
  EXPECT_EQ(stranger->getHPLvInfo(), "");
}

TEST_F(HeroTest, PriceToTheTopAddsElevenRowsFromTheNextLevel) {
  auto hero = CHero::create(1, 1);  // rows 1 to 20
  int expected = 0;
  // Levels 2 to 12 are eleven rows at 10 crystals a level: 20 + 30 + ... + 120 = 770.
  for (int l = 2; l <= 12; ++l) expected += 10 * l;
  EXPECT_EQ(hero->getHPUpToTopCrystal(), expected);
  hero->setSkillpowerLv(17);  // rows 18 to 20 only
  // The sum ends early when the rows do: from 18 on, three rows are left, 50 * 57 = 2850.
  EXPECT_EQ(hero->getSkillUpToTopCrystal(), 50 * (18 + 19 + 20));
}

TEST_F(HeroTest, LevellingUpRecomputesTheValueAndStopsAtTheTop) {
  auto hero = CHero::create(2, 1);
  // The target lies far beyond the five rows, so the level ends at 5 and HP takes the value of
  // that row.
  hero->levelUptoHP(99);
  EXPECT_EQ(hero->getHPLv(), 5);
  EXPECT_EQ(hero->getHP(), 500);
  hero->levelUptoNextAwake(false);
  EXPECT_EQ(hero->getAwakeLv(), 2);
  EXPECT_FLOAT_EQ(hero->getBall(), 3.0f);
  EXPECT_FLOAT_EQ(hero->getBallUP(), 4.5f);
  // The argument is the level to reach and not a number of steps; three steps from level 1 would
  // end at 4.
  hero->levelUptoSidewalk(3);
  EXPECT_EQ(hero->getSidewalkLv(), 3);
  hero->levelUptoTopSkillpower();
  EXPECT_EQ(hero->getSkillpowerLv(), 5);
  EXPECT_FLOAT_EQ(hero->getskillpower(), 2.25f);
  EXPECT_EQ(hero->getSkillpowerLvInfo(), "skill 5");
}

TEST_F(HeroTest, EnergyCountReadsTheRowLastLookedUp) {
  auto hero = CHero::create(1, 1);
  hero->setHurtLv(3);
  hero->getHurtLvInfo();  // row 3 becomes the current row
  EXPECT_EQ(hero->getENCount(), 3);
  EXPECT_EQ(hero->getENMax(), 600);
  // HP is still at level 1, so its next row is row 2. The lookup replaces row 3 as the current
  // row, and the energy values change although no level did.
  hero->getHPUPfromTHeroInit();  // row 2
  EXPECT_EQ(hero->getENCount(), 2);
  EXPECT_EQ(hero->getENMax(), 300);
}

TEST_F(HeroTest, SkillAndItemReadTheirRecords) {
  auto skill = CSkill::create(1, 7);
  EXPECT_EQ(skill->getskillslot(), 1);
  EXPECT_FALSE(skill->isUpEquip());
  EXPECT_EQ(skill->getName(), "Flame");
  EXPECT_EQ(skill->getNeedEN(), 100);
  EXPECT_EQ(skill->getSkillParam(), (std::vector<float>{0.5f, 2.0f}));
  EXPECT_FLOAT_EQ(skill->getAdditionToSkill(), 1.0f);

  // Unlike a dragon, an item with an unknown table id is not created at all, so callers have to
  // check for null.
  EXPECT_EQ(CItem::create(42), nullptr);
  auto item = CItem::create(3);
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->getCount(), 1);
  EXPECT_EQ(item->getStack(), 0);
  EXPECT_EQ(item->uid, 3u);
  EXPECT_EQ(item->getName(), "item3");
}

TEST_F(HeroTest, ClassFormsWriteIdThenTableIdAndRoundTrip) {
  auto hero = CHero::create(2, 3);
  hero->uid = 7;
  CISStream out;
  ASSERT_TRUE(out.write(hero.get()));
  // Twelve bytes in this order: uid 7, table id 2, level 3, each as a 32-bit little-endian number.
  EXPECT_EQ(std::string(out.getBuf(), out.getUseLength()),
            profile_test::le32(7) + profile_test::le32(2) + profile_test::le32(3));
  // Starts as another dragon at another level, so the values below must come from the stream. The
  // name shows that the record is looked up again for the table id just read.
  auto back = CHero::create(1, 1);
  COSStream in(out);
  ASSERT_TRUE(back->serialize(in));
  EXPECT_EQ(back->getTid(), 2u);
  EXPECT_EQ(back->getLevel(), 3);
  EXPECT_EQ(back->getName(), "Thunder");

  auto skill = CSkill::create(3);
  skill->setEquiped(true);
  CISStream skillOut;
  ASSERT_TRUE(skillOut.write(skill.get()));
  // Two 32-bit ids and one byte for the equipped flag make 9.
  EXPECT_EQ(skillOut.getUseLength(), 9u);
  auto skillBack = CSkill::create(1);
  COSStream skillIn(skillOut);
  ASSERT_TRUE(skillBack->serialize(skillIn));
  EXPECT_EQ(skillBack->getTid(), 3u);
  EXPECT_TRUE(skillBack->isUpEquip());
  EXPECT_EQ(skillBack->getName(), "Storm");
}

// A plan whose one row covers every level, at prices at the ends of the int range.
class OpenEndedPlanTest : public ProfileFixture {
 protected:
  void SetUp() override {
    ProfileFixture::SetUp();
    content.write("xml/hero.xml",
                  "<hero><TID>1</TID><InitPlan>open</InitPlan></hero>"
                  "<open><TID>1</TID><Lv>1~2147483647</Lv><HP>100</HP><HpUPCrystal>2147483647</HpUPCrystal>"
                  "<AttackUPCrystal>-2147483647</AttackUPCrystal></open>");
    // The replaced hero.xml takes effect with the restart, so it has to be written before.
    restart();
  }
};

TEST_F(OpenEndedPlanTest, PriceToTheTopIsHeldInTheIntRange) {
  auto hero = CHero::create(1, 1);
  // One row covers the levels 2 to 12, so its price is added eleven times. The sum would leave the
  // int range and is held at the limit; the negative attack price does the same at the lower end.
  EXPECT_EQ(hero->getHPUpToTopCrystal(), 2147483647);
  EXPECT_EQ(hero->getHurtUpToTopCrystal(), -2147483647 - 1);
}

TEST_F(OpenEndedPlanTest, LevelsStopAtTheHighestAFileKeeps) {
  CHero* hero = user()->getequipedHero();
  ASSERT_NE(hero, nullptr);
  EXPECT_FALSE(hero->isTopLevelHP());
  hero->setHPLv(CHero::kLevelMax);
  // Without this stop, levelling to the top would run on past the int range.
  ASSERT_TRUE(hero->isTopLevelHP());
  // One level below the limit leaves a single level to climb, although the range of the row goes
  // on to 2147483647.
  hero->setHPLv(CHero::kLevelMax - 1);
  hero->levelUptoTopHP();
  EXPECT_EQ(hero->getHPLv(), CHero::kLevelMax);
  EXPECT_TRUE(hero->isTopLevelHP());
  // The next level is held as well, so no row above the limit is asked for.
  EXPECT_EQ(hero->getHPLvUP(), CHero::kLevelMax);
  hero->levelUptoNextHP(true);
  EXPECT_EQ(hero->getHPLv(), CHero::kLevelMax);
  EXPECT_EQ(hero->getHP(), 100);
  restart();
  // The limit itself has to survive being saved and read back, not just the levels below it.
  EXPECT_EQ(user()->getequipedHero()->getHPLv(), CHero::kLevelMax);
}

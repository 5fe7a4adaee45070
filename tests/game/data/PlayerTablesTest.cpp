/*
 * Writes small XML tables into a temporary content folder, loads them through the shared managers
 * for skills, items, goods, stages and heroes, and checks the records that come out. A file has to
 * be written before its loadXml call, since that call reads it. The managers are singletons, so
 * the fixture resets them around a test, and the last test resets them once more halfway to load
 * other content under the same paths.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "game/data/GameitemTable.h"
#include "game/data/GamelevelTable.h"
#include "game/data/HeroTable.h"
#include "game/data/ItemTable.h"
#include "game/data/RequiredRecords.h"
#include "game/data/SkillTable.h"
#include "tests/game/data/TableFixture.h"

class PlayerTablesTest : public TableFixture {};

TEST_F(PlayerTablesTest, SkillParametersAreTheChildrenOfParamAsFloats) {
  write("xml/skill.xml",
        "<Skill><TID>2</TID><Name>Laser</Name><NeedEN>300</NeedEN>"
        "<Param><a>0.5</a><!--gap--><b>2</b><c>x</c><d/></Param></Skill>"
        "<Skill><TID>1</TID><additionToHero>1.5</additionToHero></Skill>");
  CTSkillHeroManager* skills = CTSkillHeroManager::instance();
  ASSERT_TRUE(skills->loadXml("xml/skill.xml"));
  const CTSkillHero* laser = skills->m_skillMap.find(2);
  ASSERT_NE(laser, nullptr);
  // The comment node adds no entry, while the text x and the empty d each keep their place as 0.
  // So a, b, c, d give 0.5, 2, 0, 0, and a bad value does not shift the index of the ones after
  // it.
  EXPECT_EQ(laser->m_Param, (std::vector<float>{0.5f, 2.0f, 0.0f, 0.0f}));
  EXPECT_EQ(laser->m_NeedEN, 300);
  // Skill 2 has no additionToSkill element, so 1 is the default of the field.
  EXPECT_FLOAT_EQ(laser->m_additionToSkill, 1.0f);
  const CTSkillHero* first = skills->m_skillMap.find(1);
  EXPECT_TRUE(first->m_Param.empty());
  EXPECT_FLOAT_EQ(first->m_additionToHero, 1.5f);
  std::vector<CTSkillHero> copies{*laser, *first};
  // Laser, with TID 2, goes in first, so the comparator has to swap the two records to pass.
  std::sort(copies.begin(), copies.end(), SortByTid2);
  EXPECT_EQ(copies.front().TID, 1u);
  EXPECT_EQ(copies.back().m_Name, "Laser");
}

TEST_F(PlayerTablesTest, ItemGoodsAndStagesKeepTheirOwnTid) {
  write("xml/item.xml", "<item><TID>3</TID><Name>Skill charge</Name><Image>item3.png</Image></item>");
  write("xml/gameitem.xml",
        "<gameitem><TID>2</TID><type>4</type><name>armour.png</name><counts>150</counts><SID>shield</SID></gameitem>");
  write("xml/gameLevelInfo.xml",
        "<info><TID>16</TID><Title>t16.png</Title><treasureRate>80</treasureRate>"
        "<standardTime>120.5</standardTime><SSSLevelReward>90</SSSLevelReward></info>");
  CTItemManager::instance()->loadXml("xml/item.xml");
  CTGameitemInfoManager::instance()->loadXml("xml/gameitem.xml");
  CTGamelevelInfoManager::instance()->loadXml("xml/gameLevelInfo.xml");
  const CTItem* item = CTItemManager::instance()->m_itemMap.find(3);
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->m_TID, 3);
  EXPECT_EQ(item->m_Image, "item3.png");
  const CTGameitemInfo* goods = CTGameitemInfoManager::instance()->m_gameitemMap.find(2);
  ASSERT_NE(goods, nullptr);
  EXPECT_EQ(goods->m_TID, 2u);
  EXPECT_EQ(goods->m_type, 4);
  EXPECT_EQ(goods->m_counts, 150);
  EXPECT_EQ(goods->m_SID, "shield");
  const CTGamelevelInfo* stage = CTGamelevelInfoManager::instance()->m_infoMap.find(16);
  ASSERT_NE(stage, nullptr);
  EXPECT_EQ(stage->m_TID, 16u);
  EXPECT_FLOAT_EQ(stage->m_standardTime, 120.5f);
  EXPECT_EQ(stage->m_SSSLevelReward, 90);
  // The stage gives no ALevelReward, so the field stays at 0.
  EXPECT_EQ(stage->m_ALevelReward, 0);
}

TEST_F(PlayerTablesTest, MissingRequiredRecordsAreLoggedOneByOne) {
  write("xml/hero.xml", "<hero><TID>1</TID><InitPlan>p</InitPlan></hero><p><TID>1</TID><Lv>2~5</Lv></p>");
  write("xml/item.xml", "<item><TID>1</TID></item><item><TID>4</TID></item>");
  CTHeroManager::instance()->loadXml("xml/hero.xml");
  CTItemManager::instance()->loadXml("xml/item.xml");
  // Drops what the loading itself logged, so that the three lines counted below come from the
  // check alone.
  logs.clear();
  // There are three gaps: the row 2~5 leaves level 1 of hero 1 uncovered, no skill table was
  // loaded, and the items are 1 and 4 without 3.
  EXPECT_EQ(logMissingRequiredRecords(), 3);
  EXPECT_TRUE(logs.contains("level row of hero 1"));
  EXPECT_TRUE(logs.contains("skill 1"));
  EXPECT_TRUE(logs.contains("item 3"));
  EXPECT_EQ(logs.lines().size(), 3u);

  // The managers keep their records, so the second set of files needs fresh ones; that is why
  // instance() is called again below.
  resetSingletons();
  write("xml/hero.xml", "<hero><TID>1</TID><InitPlan>p</InitPlan></hero><p><TID>1</TID><Lv>1~5</Lv></p>");
  write("xml/skill.xml", "<Skill><TID>1</TID></Skill>");
  write("xml/item.xml", "<item><TID>1</TID></item><item><TID>3</TID></item><item><TID>4</TID></item>");
  CTHeroManager::instance()->loadXml("xml/hero.xml");
  CTSkillHeroManager::instance()->loadXml("xml/skill.xml");
  CTItemManager::instance()->loadXml("xml/item.xml");
  logs.clear();
  EXPECT_EQ(logMissingRequiredRecords(), 0);
  EXPECT_TRUE(logs.lines().empty());
}

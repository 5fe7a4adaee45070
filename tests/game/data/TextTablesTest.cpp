/*
 * Loads the tables that hold texts for the player (language, loading tips, plot talks, tutorial
 * steps and achievements) and checks lookups, defaults and ordering. Each test writes its XML
 * first, loads it through the singleton manager and then reads the maps or calls the getters. The
 * tutorial getters add to a vector owned by the caller, so the order of those calls and the clears
 * between them affect the results.
 */
#include <gtest/gtest.h>

#include "game/data/AchievementTable.h"
#include "game/data/NewbieTable.h"
#include "game/data/PlotTable.h"
#include "game/data/TextTable.h"
#include "tests/game/data/TableFixture.h"

class TextTablesTest : public TableFixture {};

TEST_F(TextTablesTest, LanguageAndTipsAreKeyedTexts) {
  write("xml/language.xml", "<start>Start</start><start>Again</start><empty/><shop>Shop</shop>");
  write("xml/tips.xml", "<tip1>Collect gold.</tip1><tip2>Use your skill.</tip2>");
  CTLanguage* language = CTLanguage::instance();
  CTLoadingTips* tips = CTLoadingTips::instance();
  ASSERT_TRUE(language->loadXml("xml/language.xml"));
  ASSERT_TRUE(tips->loadXml("xml/tips.xml"));
  // Of two elements with the same name, the first one supplies the text.
  EXPECT_EQ(language->getLanguage("start"), "Start");
  // An element without text makes no entry, so it reads the same as an absent key. That leaves
  // start and shop for the count of 2 below.
  EXPECT_EQ(language->getLanguage("empty"), "");
  EXPECT_EQ(language->getLanguage("absent"), "");
  EXPECT_EQ(language->getLanguage(""), "");
  // A null key is accepted and gives the empty text, like an unknown one.
  EXPECT_EQ(language->getLanguage(nullptr), "");
  EXPECT_EQ(language->getCount(), 2);
  EXPECT_EQ(tips->getLanguage("tip2"), "Use your skill.");
  // The two managers keep separate texts: start is known to the language table, not to the tips.
  EXPECT_EQ(tips->getLanguage("start"), "");
  EXPECT_EQ(tips->getCount(), 2);
}

TEST_F(TextTablesTest, PlotReadsTalksDialoguesAndTiming) {
  write("xml/plot.xml",
        "<talk><TID>1</TID><Name>Wukong</Name><content>Here we go!</content></talk>"
        "<plot><TID>1</TID><expsTalkLinked>talk(1)talk(2)</expsTalkLinked></plot>"
        "<font_speed>0.05</font_speed><newline_delay>0.3</newline_delay>");
  CTPlotManager* plot = CTPlotManager::instance();
  ASSERT_TRUE(plot->loadXml("xml/plot.xml"));
  EXPECT_EQ(plot->m_talkMap.find(1)->m_content, "Here we go!");
  // The links are kept as raw text. Talk 2 has no record here, and loading succeeds all the same.
  EXPECT_EQ(plot->m_plotMap.find(1)->m_expsTalkLinked, "talk(1)talk(2)");
  EXPECT_FLOAT_EQ(plot->m_font_speed, 0.05f);
  // The file gives neither speed_redouble nor next_talk_delay, so these show their defaults of 1
  // and 0.
  EXPECT_FLOAT_EQ(plot->m_speed_redouble, 1.0f);
  EXPECT_FLOAT_EQ(plot->m_newline_delay, 0.3f);
  EXPECT_FLOAT_EQ(plot->m_next_talk_delay, 0.0f);
}

TEST_F(TextTablesTest, TutorialStepsAndTalks) {
  write("xml/newbie.xml",
        "<jump_enemy><TID>1</TID><TextureFilePath>e.png</TextureFilePath><AnchorPoint>0.5,0.25</AnchorPoint></jump_enemy>"
        "<jump_plot><TID>1</TID><speed>0.1</speed><initPosition>400,-20.5</initPosition></jump_plot>"
        "<jump_back><TID>1</TID><TextureFilePath>back.png</TextureFilePath></jump_back>"
        "<linked>jump(1)</linked>"
        "<Levelup><TID>3</TID><expsNeed>oneAppearGold()</expsNeed><NeedToDelay>0.5</NeedToDelay></Levelup>"
        "<Levelup><TID>1</TID><expsNeed>oneAppearBulletMany(10)oneAppearGold()</expsNeed></Levelup>"
        "<Levelup><TID>2</TID><expsNeed>oneAppearGold()</expsNeed></Levelup>"
        "<lobby_talk><TID>3</TID><content>c</content></lobby_talk>"
        "<lobby_talk><TID>-1</TID><content>first</content></lobby_talk>"
        "<lobby_talk><TID>2</TID><content>b</content></lobby_talk>"
        "<lobby_talk2><TID>1</TID><content>other kind</content></lobby_talk2>"
        "<dragonselect_talk><TID>5</TID><content>d</content></dragonselect_talk>");
  CTNewbieManager* newbie = CTNewbieManager::instance();
  ASSERT_TRUE(newbie->loadXml("xml/newbie.xml"));
  EXPECT_FLOAT_EQ(newbie->m_jump_enemy.find(1)->m_AnchorPoint.y, 0.25f);
  EXPECT_FLOAT_EQ(newbie->m_jump_plot.find(1)->m_initPosition.y, -20.5f);
  EXPECT_EQ(newbie->m_jump_back.find(1)->m_TextureFilePath, "back.png");
  EXPECT_EQ(newbie->m_linked, "jump(1)");

  std::vector<const CTNewbieLevelup*> steps;
  // The steps stand in the file as 3, 1, 2 and come back in ascending TID order, so steps[0] is
  // step 1.
  EXPECT_EQ(newbie->getAllLevelup(steps), 3u);
  // The text of step 1 holds two calls, but the field equals a single one: the first, with its
  // argument kept as text.
  EXPECT_EQ(steps[0]->m_expsNeed, ExpItem("oneAppearBulletMany", {"10"}));
  steps.clear();
  // Matching goes by that kept call. Step 1 names oneAppearGold second and is not found, which
  // leaves steps 2 and 3.
  EXPECT_EQ(newbie->getAllTypeLevelup("oneAppearGold", steps), 2u);
  EXPECT_EQ(steps[0]->TID, 2u);
  EXPECT_FLOAT_EQ(steps[1]->m_NeedToDelay, 0.5f);

  // The whole vector is sorted by the signed TID, earlier contents included.
  CTNewbieManager::Talks talks;
  EXPECT_EQ(newbie->getlobbytalks2(talks), 1u);
  // The result is the size of the vector and not the number added: one talk from the call before
  // plus three new ones give 4.
  EXPECT_EQ(newbie->getlobbytalks(talks), 4u);
  ASSERT_EQ(talks.size(), 4u);
  // Its TID is -1. Compared as unsigned it would be the largest and come last.
  EXPECT_EQ(talks[0]->m_content, "first");
  EXPECT_EQ(talks[1]->m_content, "other kind");
  EXPECT_EQ(talks[2]->m_TID, 2);
  EXPECT_EQ(talks[3]->m_TID, 3);
  talks.clear();
  EXPECT_EQ(newbie->getDragonselecttalks(talks), 1u);
  // The file has no talks of this kind. The 1 is the dragonselect talk still in the vector, which
  // is not cleared between the two calls.
  EXPECT_EQ(newbie->getskillselecttalks(talks), 1u);
}

TEST_F(TextTablesTest, AchievementsAreReadWhenADocumentIsLoaded) {
  // Asked before any document is loaded, the table is simply empty; loadXml fills it later.
  EXPECT_EQ(CTAchievementManager::instance()->m_achievementMap.size(), 0u) << "no file of them is shipped";
  write("xml/achievement.xml",
        "<Achievement><TID>2</TID><name>Hunter</name><describe>Defeat %d enemies</describe><param>100</param>"
        "<expsGet>crystal(50)</expsGet></Achievement>"
        "<Achievement><TID>1</TID><name>First flight</name></Achievement>");
  CTAchievementManager* achievements = CTAchievementManager::instance();
  ASSERT_TRUE(achievements->loadXml("xml/achievement.xml"));
  ASSERT_EQ(achievements->m_achievementMap.size(), 2u);
  const CTAchievement* hunter = achievements->m_achievementMap.find(2);
  ASSERT_NE(hunter, nullptr);
  EXPECT_EQ(hunter->m_name, "Hunter");
  // The %d stays in the stored text; loading does not put the value of param into it.
  EXPECT_EQ(hunter->m_describe, "Defeat %d enemies");
  EXPECT_EQ(hunter->m_param, 100);
  EXPECT_EQ(hunter->m_expsGet, "crystal(50)");
  // Achievement 1 has no param element, so the value stays at 0.
  EXPECT_EQ(achievements->m_achievementMap.find(1)->m_param, 0);
}

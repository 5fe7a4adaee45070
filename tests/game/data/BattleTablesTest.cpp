/*
 * Feeds small XML tables to the battle's table managers and checks what they make of them: links
 * between rows, corrected ranges, default values, parsed command lists and scaled points. Each
 * test writes its own file, loads it through the manager's shared instance and then looks rows up
 * by TID. Points of AI paths and speed lines are scaled by the global screen info while they load,
 * so the screen has to be set before loadXml. The fixture sets a screen of twice the design size
 * for that and puts the old one back afterwards.
 */
#include <gtest/gtest.h>

#include "game/data/AiTable.h"
#include "game/data/BarrierTable.h"
#include "game/data/BulletTable.h"
#include "game/data/DropTable.h"
#include "game/data/EnemySkillTable.h"
#include "game/data/EnemyTable.h"
#include "game/data/GoldTable.h"
#include "game/data/ScreenInfo.h"
#include "game/data/SpeedLineTable.h"
#include "tests/game/data/TableFixture.h"

namespace {

// Keeps the global screen info from leaking into other tests: it is saved before each test and
// restored after it.
class BattleTablesTest : public TableFixture {
 protected:
  void SetUp() override {
    TableFixture::SetUp();
    saved = g_ScreenInfo;
    // 1600 by 960 against 800 by 480 gives a factor of two on both axes.
    setScreenInfo({800.0f, 480.0f, 1600.0f, 960.0f});
  }
  void TearDown() override {
    // Restored first, so the base class is taken down with the same screen it was set up with.
    setScreenInfo(saved);
    TableFixture::TearDown();
  }
  SScreenInfo saved;
};

}  // namespace

TEST_F(BattleTablesTest, WarningMeteorsLaunchAMeteorOfTheSameFile) {
  // Of the four warning rows only the first can be linked: row 2 has no meteoGo, row 4 names a
  // meteor that is not in the file, and row 5 gives no argument.
  write("xml/barrier.xml", R"xml(
<meteo><TID>3</TID><Hurt>40</Hurt><Size>64,48</Size></meteo>
<warnMeteo><TID>1</TID><expsWarnLinked>warn(1.0)meteoGo("meteo(3)",2)</expsWarnLinked></warnMeteo>
<warnMeteo><TID>2</TID><expsWarnLinked>warn(1.0)</expsWarnLinked></warnMeteo>
<warnMeteo><TID>4</TID><expsWarnLinked>meteoGo("meteo(8)")</expsWarnLinked></warnMeteo>
<warnMeteo><TID>5</TID><expsWarnLinked>meteoGo()</expsWarnLinked></warnMeteo>
<emitter><TID>1</TID><RevolveScope>-30~400</RevolveScope><Clockwise>1</Clockwise></emitter>
<emitter><TID>2</TID><RevolveScope>200~90</RevolveScope></emitter>
<laserGun><TID>1</TID><expsPortList>port(2)laser(1)port(1)</expsPortList><expsLinked>b(1)a(2)</expsLinked><Hurt>2.5</Hurt></laserGun>
<needle><TID>1</TID><Hurt>7.5</Hurt><DropGold>3</DropGold></needle>
)xml");
  CTBarrierManager* barriers = CTBarrierManager::instance();
  ASSERT_TRUE(barriers->loadXml("xml/barrier.xml"));
  const CTWarnMeteo* linked = barriers->m_warnMeteoMap.find(1);
  ASSERT_NE(linked->m_meteo, nullptr);
  // The same address, so the warning points at the row in the meteor map and not at a copy.
  EXPECT_EQ(linked->m_meteo, barriers->m_meteoMap.find(3));
  // Resolving the link does not use up the list: warn and meteoGo are both still in it.
  EXPECT_EQ(linked->m_expsWarnLinked.size(), 2u);
  EXPECT_EQ(barriers->m_warnMeteoMap.find(2)->m_meteo, nullptr);
  EXPECT_EQ(barriers->m_warnMeteoMap.find(4)->m_meteo, nullptr);
  EXPECT_EQ(barriers->m_warnMeteoMap.find(5)->m_meteo, nullptr);

  const CTEmitter* wide = barriers->m_emitterMap.find(1);
  // -30~400 reaches beyond a full turn on both sides and is cut to 0~360.
  EXPECT_FLOAT_EQ(wide->m_RevolveScope.min, 0.0f);
  EXPECT_FLOAT_EQ(wide->m_RevolveScope.max, 360.0f);
  EXPECT_TRUE(wide->m_Clockwise);
  const CTEmitter* swapped = barriers->m_emitterMap.find(2);
  // 200~90 is written the wrong way round, so the two ends change places.
  EXPECT_FLOAT_EQ(swapped->m_RevolveScope.min, 90.0f);
  EXPECT_FLOAT_EQ(swapped->m_RevolveScope.max, 200.0f);

  const CTLaserGun* gun = barriers->m_laserGunMap.find(1);
  // Both port entries survive under the same name, so repeated names do not overwrite each other.
  EXPECT_EQ(gun->m_expsPortList.count("port"), 2u);
  // This list is sorted by name: laser comes before port although the file starts with port(2).
  EXPECT_EQ(gun->m_expsPortList.begin()->first, "laser");
  // This one keeps the order of the file, where b stands before a.
  EXPECT_EQ(gun->m_expsLinked.front().first, "b");
  EXPECT_FLOAT_EQ(gun->m_Hurt, 2.5f);
  EXPECT_FLOAT_EQ(barriers->m_needleMap.find(1)->m_Hurt, 7.5f);
}

TEST_F(BattleTablesTest, BulletKindsAndTheTrackingMap) {
  write("xml/bullet.xml", R"xml(
<common><TID>29</TID><TextureFilePath>b.png</TextureFilePath><Hurt>12</Hurt><Speed>600</Speed><FlashRate>0.1</FlashRate></common>
<tracking><TID>1</TID><TrackingEnemyExps>tracking(3,0.5)tracking(3,0.9)tracking(1,2)other(4,4)tracking(9)</TrackingEnemyExps></tracking>
<set><TID>1</TID><expsBulletLinked>bullet_common(29,0,0)bullet_common(29,10,0)</expsBulletLinked></set>
<laser><TID>1</TID><HeadPosition>10,-4</HeadPosition><ScreenToBlack>1</ScreenToBlack></laser>
<bezier><TID>1</TID><expsPathPointList>pt(0,0)pt(50,100)</expsPathPointList><Speed>300</Speed></bezier>
)xml");
  CTBulletManager* bullets = CTBulletManager::instance();
  ASSERT_TRUE(bullets->loadXml("xml/bullet.xml"));
  const CTBulletCommon* common = bullets->m_commonMap.find(29);
  EXPECT_EQ(common->m_TextureFilePath, "b.png");
  EXPECT_FLOAT_EQ(common->m_Speed, 600.0f);
  EXPECT_FLOAT_EQ(common->m_FlashRate, 0.1f);
  // The first entry for a key wins, so 3 keeps 0.5 and not 0.9. The entry named other is passed
  // over, and so is tracking(9), which has no second argument.
  EXPECT_EQ(bullets->m_trackingMap.find(1)->m_trackingEnemy, (std::map<int, float>{{1, 2.0f}, {3, 0.5f}}));
  EXPECT_EQ(bullets->m_setMap.find(1)->m_expsBulletLinked.size(), 2u);
  EXPECT_EQ(bullets->m_laserMap.find(1)->m_HeadPosition.y, -4);
  EXPECT_TRUE(bullets->m_laserMap.find(1)->m_ScreenToBlack);
  // The path stays as unparsed text at this stage.
  EXPECT_EQ(bullets->m_bezierMap.find(1)->m_expsPathPointList, "pt(0,0)pt(50,100)");
}

TEST_F(BattleTablesTest, AiPlansResolveTheirScaledPointSets) {
  // The plans stand before the point sets they name, so the names can be resolved only after the
  // whole file has been read.
  write("xml/ai.xml", R"xml(
<ai><TID>2</TID><expsPlanList>path(left,2.0,1)bezier(right,1.0,0)</expsPlanList></ai>
<ai><TID>1</TID><EffectDelay>3</EffectDelay><expsPlanList>rotate(2.5,90)fade(right,1.5,0.5,1,1,3)ignored(1)</expsPlanList></ai>
<ai><TID>3</TID><expsPlanList>path(nowhere,1,0)</expsPlanList></ai>
<left><TID>2</TID><position>100,50</position><expsEffectList>stop(1,2)</expsEffectList></left>
<left><TID>1</TID><position>-10,7</position><effect_radius>30</effect_radius></left>
<right><TID>1</TID><position>400,240</position></right>
)xml");
  CTAIManager* ai = CTAIManager::instance();
  ASSERT_TRUE(ai->loadXml("xml/ai.xml"));
  // Name order: bezier(right) is handled first, path(left) replaces it.
  const CTAI* pathed = ai->m_aiMap.find(2);
  // The test stops here if there is no path, since the lines below follow the pointer.
  ASSERT_NE(pathed->m_path, nullptr);
  EXPECT_EQ(pathed->m_path->m_pointSet, "left");
  EXPECT_FLOAT_EQ(pathed->m_path->m_duration, 2.0f);
  EXPECT_EQ(pathed->m_path->m_legs, 1);
  ASSERT_EQ(pathed->m_path->m_points.size(), 2u);
  // Sorted by TID: the file lists point 2 before point 1.
  EXPECT_EQ(pathed->m_path->m_points[0]->TID, 1u);
  // Doubled by the screen factor, sign included: -10,7 becomes -20,14.
  EXPECT_EQ(pathed->m_path->m_points[0]->m_position.x, -20);
  EXPECT_EQ(pathed->m_path->m_points[0]->m_position.y, 14);
  EXPECT_EQ(pathed->m_path->m_points[1]->m_position.x, 200);
  EXPECT_EQ(pathed->m_path->m_points[1]->m_position.y, 100);
  // The argument is a TID and not an index; index 2 would be past the end of the two points.
  EXPECT_EQ(pathed->findPathPoint(2)->m_expsEffectList, "stop(1,2)");
  EXPECT_EQ(pathed->findPathPoint(5), nullptr);

  const CTAI* faded = ai->m_aiMap.find(1);
  EXPECT_EQ(faded->m_path, nullptr);
  // A plan without a path answers null here, just as an unknown point does above.
  EXPECT_EQ(faded->findPathPoint(1), nullptr);
  ASSERT_NE(faded->m_rotate, nullptr);
  EXPECT_FLOAT_EQ(faded->m_rotate->m_angle, 90.0f);
  ASSERT_NE(faded->m_fade, nullptr);
  // In fade(right,1.5,0.5,1,1,3) the third argument is the hidden time and the last one the
  // greatest count.
  EXPECT_FLOAT_EQ(faded->m_fade->m_hiddenTime, 0.5f);
  EXPECT_TRUE(faded->m_fade->m_random);
  EXPECT_EQ(faded->m_fade->m_maxCount, 3);
  ASSERT_EQ(faded->m_fade->m_points.size(), 1u);
  // Points of a fade are scaled just like those of a path: 400 becomes 800.
  EXPECT_EQ(faded->m_fade->m_points[0]->m_position.x, 800);

  // An unknown point set still gives a path, only an empty one, so m_path alone does not tell
  // whether there are points.
  EXPECT_TRUE(ai->m_aiMap.find(3)->m_path->m_points.empty());
  EXPECT_EQ(ai->findPath("left"), pathed->m_path.get());
  // The set named right exists, but no path uses it: in plan 2 it was replaced, and plan 1 uses it
  // for a fade.
  EXPECT_EQ(ai->findPath("right"), nullptr);
}

TEST_F(BattleTablesTest, ScreenScalingTruncatesTowardZero) {
  // Replaces the fixture's screen with a factor of 1.25, which leaves fractions to cut off.
  setScreenInfo({800.0f, 480.0f, 1000.0f, 600.0f});
  write("xml/speed_line.xml",
        "<InitSpeed>12</InitSpeed><line><TID>1</TID><point>3,3</point><filePath>line.png</filePath></line>"
        "<line><TID>2</TID><point>-3,100</point></line>");
  CTSpeedLineManager* lines = CTSpeedLineManager::instance();
  ASSERT_TRUE(lines->loadXml("xml/speed_line.xml"));
  EXPECT_FLOAT_EQ(lines->m_InitSpeed, 12.0f);
  // 3 * 1.25 = 3.75, and the fraction is dropped.
  EXPECT_EQ(lines->m_lineMap.find(1)->m_point.x, 3);
  EXPECT_EQ(lines->m_lineMap.find(1)->m_point.y, 3);
  // -3.75 becomes -3; rounding down would give -4.
  EXPECT_EQ(lines->m_lineMap.find(2)->m_point.x, -3);
  EXPECT_EQ(lines->m_lineMap.find(2)->m_point.y, 125);
}

TEST_F(BattleTablesTest, EnemiesSkillsDropsAndGold) {
  write("xml/enemy.xml",
        "<invincible_duration>0.5</invincible_duration>"
        "<enemy><TID>1</TID><Name>boss</Name><HP>1000,2000,3000</HP><ArmaturePosition>0,-30</ArmaturePosition></enemy>");
  write("xml/enemy_skill.xml",
        "<impact><TID>1</TID><Distance>200</Distance></impact>"
        "<shield><TID>1</TID><Duration>3</Duration><ResScale>2</ResScale></shield>"
        "<multipleImpact><TID>1</TID><ExpsImpactLinked>impact(1)impact(2)</ExpsImpactLinked></multipleImpact>"
        "<callMeteo><TID>1</TID><screenMvoeSpeed>50</screenMvoeSpeed></callMeteo>");
  write("xml/drop.xml",
        "<drop><TID>1</TID><survivalTime>8</survivalTime><mutualCollide>1</mutualCollide></drop>"
        "<bullettimeScale>0.3</bullettimeScale><bullettime>2</bullettime>");
  write("xml/gold.xml",
        "<AddGoldSpeed>5</AddGoldSpeed><gold><TID>1</TID><Value>10</Value></gold>"
        "<goldSet><TID>1</TID><expsSetList>gold(1,5)</expsSetList></goldSet>");
  CTEnemyManager::instance()->loadXml("xml/enemy.xml");
  CTEnemySkillManager::instance()->loadXml("xml/enemy_skill.xml");
  CTDropManager::instance()->loadXml("xml/drop.xml");
  CTGoldManager::instance()->loadXml("xml/gold.xml");

  const CTEnemy* boss = CTEnemyManager::instance()->m_enemyMap.find(1);
  EXPECT_EQ(boss->m_HP, (std::vector<int>{1000, 2000, 3000}));
  // Not scaled: the screen factor is two here as well, yet -30 stays -30.
  EXPECT_EQ(boss->m_ArmaturePosition.y, -30);
  // A value of the whole table, written outside the enemy rows and kept on the manager.
  EXPECT_FLOAT_EQ(CTEnemyManager::instance()->m_invincible_duration, 0.5f);

  CTEnemySkillManager* skills = CTEnemySkillManager::instance();
  // The impact row gives no ResScale, so the default of 1 applies.
  EXPECT_FLOAT_EQ(skills->m_impactMap.find(1)->m_ResScale, 1.0f);
  EXPECT_FLOAT_EQ(skills->m_shieldMap.find(1)->m_ResScale, 2.0f);
  // Both entries are kept although the file has no impact row 2, so the list is not checked
  // against the rows.
  EXPECT_EQ(skills->m_multipleImpactMap.find(1)->m_ExpsImpactLinked.size(), 2u);
  EXPECT_FLOAT_EQ(skills->m_callMeteoMap.find(1)->m_screenMvoeSpeed, 50.0f);

  EXPECT_TRUE(CTDropManager::instance()->m_dropMap.find(1)->m_mutualCollide);
  // Values of the whole table may also stand after the rows.
  EXPECT_FLOAT_EQ(CTDropManager::instance()->m_bullettimeScale, 0.3f);
  EXPECT_EQ(CTGoldManager::instance()->m_goldMap.find(1)->m_Value, 10);
  // Kept as text, like the bezier path above.
  EXPECT_EQ(CTGoldManager::instance()->m_goldSetMap.find(1)->m_expsSetList, "gold(1,5)");
}

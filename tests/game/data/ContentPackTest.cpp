// The shipped content: every table loads, and the records the battle and the
// screens name of each other exist.

#include <gtest/gtest.h>

#include <set>

#include "game/data/RequiredRecords.h"
#include "game/data/ScreenInfo.h"
#include "tests/game/data/ContentPack.h"
#include "tests/game/data/TableFixture.h"

namespace {

// Checks the real content folder instead of texts written by the tests. The fixture points the
// file reader at the source content, loads info and all tables, and the tests then walk the filled
// singleton managers. Records refer to each other mostly through text made of calls whose first
// argument is an id, so the helpers split such text with _expressions and the tests look each id
// up in its target table. A broken reference then fails here with the path, record or script that
// holds it.
class ContentPackTest : public TableFixture {
 protected:
  void SetUp() override {
    TableFixture::SetUp();
    // The root must be set before loadContentPack, because the tables are named by relative paths
    // such as xml/info.xml.
    engine::FileUtils::instance().setContentRoot(sourceContentDir());
    saved = g_ScreenInfo;
    // A fixed size is set before loading, so the result can't depend on the screen an earlier test
    // left behind.
    setScreenInfo({800.0f, 480.0f, 800.0f, 480.0f});
    loadContentPack();
  }
  void TearDown() override {
    // g_ScreenInfo is global and outlives the test, so without this step later tests in the same
    // process would run with 800 by 480.
    setScreenInfo(saved);
    TableFixture::TearDown();
  }

  // Every call of the text with that name, by its first argument as a number.
  static std::vector<unsigned> idsOf(const std::string& text, const std::string& name) {
    ExpItemList items;
    _expressions(text.c_str(), items);
    std::vector<unsigned> ids;
    // With the name "enemy", the text enemy(3)enemy(7)gold(2) gives {3, 7}. Names are compared
    // whole, so plot_hp does not pick up plot_hp_max. Calls without arguments are passed over
    // because there is no first argument to read; a caller that looks for one of those must search
    // the text itself.
    for (const ExpItem& item : items)
      if (item.first == name && !item.second.empty()) ids.push_back(static_cast<unsigned>(xmlToInt(item.second[0].c_str())));
    return ids;
  }

  // Every bullet the factory text names exists in its kind's table.
  static void expectBulletsExist(const std::string& text) {
    const CTBulletManager* b = CTBulletManager::instance();
    ExpItemList items;
    _expressions(text.c_str(), items);
    for (const ExpItem& item : items) {
      // A call such as none() names no bullet, and reading its first argument would go past the
      // end of an empty vector.
      if (item.second.empty()) continue;
      const unsigned id = static_cast<unsigned>(xmlToInt(item.second[0].c_str()));
      const std::string& kind = item.first;
      // Starts as true so that calls of a kind not listed below pass. Scripts mix bullets with
      // other calls; a new bullet kind is checked here once it gets its own branch.
      bool found = true;
      // find gives a pointer, which turns into false when the table has no record of that id.
      if (kind == "bullet_common") found = b->m_commonMap.find(id);
      else if (kind == "bullet_tracking") found = b->m_trackingMap.find(id);
      else if (kind == "bullet_explosion") found = b->m_explosionMap.find(id);
      else if (kind == "bullet_shot") found = b->m_shotMap.find(id);
      else if (kind == "bullet_set") found = b->m_setMap.find(id);
      else if (kind == "bullet_strafe") found = b->m_strafeMap.find(id);
      else if (kind == "bullet_laser") found = b->m_laserMap.find(id);
      else if (kind == "bullet_armature") found = b->m_armatureMap.find(id);
      else if (kind == "bullet_torch") found = b->m_torchMap.find(id);
      else if (kind == "bullet_spiral") found = b->m_spiralMap.find(id);
      else if (kind == "bullet_bezier") found = b->m_bezierMap.find(id);
      EXPECT_TRUE(found) << kind << " " << id << " in " << text;
    }
  }
  // The last argument of every call of the text (scripts written as one argument).
  static std::vector<std::string> lastArguments(const std::string& text) {
    // Quotes keep a nested script together as one argument, and the scanner removes them. So
    // f(1,"bullet_common(29,0)") gives bullet_common(29,0), which expectBulletsExist can scan
    // again. A last argument that is a plain number holds no call and leads to no check there.
    ExpItemList items;
    _expressions(text.c_str(), items);
    std::vector<std::string> out;
    for (const ExpItem& item : items)
      if (!item.second.empty()) out.push_back(item.second.back());
    return out;
  }

  // The global screen info from before SetUp, held until TearDown puts it back.
  SScreenInfo saved;
};

}  // namespace

TEST_F(ContentPackTest, LoadsWithoutALogLine) {
  // The message is evaluated on failure alone, when there is at least one line, so front() is not
  // called on an empty list.
  EXPECT_TRUE(logs.lines().empty()) << logs.lines().front().text;
  // Comes after the log check, so that lines written by this call could not count against the
  // load.
  EXPECT_EQ(logMissingRequiredRecords(), 0);
}

TEST_F(ContentPackTest, PlayerSide) {
  const CTHeroManager* heroes = CTHeroManager::instance();
  // Four records, together with the lookups of 1 to 4 below, mean that the ids are exactly 1 to 4.
  ASSERT_EQ(heroes->m_heroMap.size(), 4u);
  for (unsigned tid = 1; tid <= 4; ++tid) {
    const CTHero* hero = heroes->m_heroMap.find(tid);
    ASSERT_NE(hero, nullptr);
    // Attributes count from zero while ids count from one: hero 1 has attribute 0 and hero 4 has
    // 3. The cast keeps the comparison between signed numbers.
    EXPECT_EQ(hero->m_Attr, static_cast<int>(tid) - 1);
    // Goes through the level scopes of the hero's plan, so a gap between two scopes shows up as a
    // missing row at that level.
    for (int level = 1; level <= 20; ++level) EXPECT_NE(heroes->findHeroInit(tid, level), nullptr) << tid << " " << level;
  }
  for (unsigned tid = 1; tid <= 7; ++tid) {
    const CTSkillHero* skill = CTSkillHeroManager::instance()->m_skillMap.find(tid);
    ASSERT_NE(skill, nullptr) << tid;
    EXPECT_GE(skill->m_Param.size(), 3u);
    EXPECT_NE(CTActorManager::instance()->m_actorMap.find(skill->m_ActorID), nullptr);
  }
  EXPECT_NE(CTActorManager::instance()->m_actorMap.find(2), nullptr);
  for (unsigned tid = 1; tid <= 5; ++tid) EXPECT_NE(CTItemManager::instance()->m_itemMap.find(tid), nullptr);
  // Every goods grants an item of the item table, the gift chest (type -1) fifty of item 1.
  for (const auto& entry : CTGameitemInfoManager::instance()->m_gameitemMap) {
    const int type = entry.second->m_type == -1 ? 1 : entry.second->m_type;
    EXPECT_NE(CTItemManager::instance()->m_itemMap.find(type), nullptr) << entry.first;
  }
  // Size and lookups together pin the ids to 1 to 16, the same number as the level files copy0 to
  // copy15 in the next test.
  EXPECT_EQ(CTGamelevelInfoManager::instance()->m_infoMap.size(), 16u);
  for (unsigned tid = 1; tid <= 16; ++tid) EXPECT_NE(CTGamelevelInfoManager::instance()->m_infoMap.find(tid), nullptr);
}

TEST_F(ContentPackTest, LevelsNameRecordsThatExist) {
  const CTCopyManager* copies = CTCopyManager::instance();
  std::vector<std::string> paths{"xml/copy/copy000.xml", "xml/copy/copy999.xml"};
  for (int i = 0; i < 16; ++i) paths.push_back("xml/copy/copy" + std::to_string(i) + ".xml");
  for (const std::string& path : paths) {
    const CTGameCopy* level = copies->findGameCopy(path);
    ASSERT_NE(level, nullptr) << path;
    // The manager keeps an empty level for a numbered file that is absent, so a pointer alone does
    // not prove that the file was shipped. Having batches does.
    EXPECT_FALSE(level->m_batchMap.empty()) << path;
    // Searched as plain text because idsOf passes over calls without arguments. The search is
    // case-sensitive, so setEnd( does not count as the end.
    EXPECT_NE(level->m_BatchLinked.find("end()"), std::string::npos) << path;
    for (unsigned batch : idsOf(level->m_BatchLinked, "set")) EXPECT_NE(level->m_batchMap.find(batch), nullptr) << path;
    for (unsigned batch : idsOf(level->m_BatchLinked, "setEnd")) EXPECT_NE(level->m_batchMap.find(batch), nullptr) << path;
    for (unsigned plot : idsOf(level->m_BatchLinked, "plot")) EXPECT_NE(CTPlotManager::instance()->m_plotMap.find(plot), nullptr) << path;
    for (const auto& [plan, objects] : level->m_objectPlans) {
      // A plan that a batch names but that has no rows is stored as an empty table, so this
      // catches a misspelled plan name in a batch.
      EXPECT_FALSE(objects.empty()) << path << " " << plan;
      for (const auto& object : objects) {
        const CTCopyObject* o = object.second.get();
        EXPECT_FALSE(o->m_ShowExps.empty()) << path << " " << plan;
        // The object text may hold other calls, such as barrier_meteo(3); this loop and the next
        // pick out just the enemies and gold sets.
        for (unsigned enemy : idsOf(o->m_ObjectExps, "enemy")) EXPECT_NE(CTEnemyManager::instance()->m_enemyMap.find(enemy), nullptr);
        for (unsigned set : idsOf(o->m_ObjectExps, "goldSet")) EXPECT_NE(CTGoldManager::instance()->m_goldSetMap.find(set), nullptr);
        for (unsigned ai : idsOf(o->m_AI, "ai")) EXPECT_NE(CTAIManager::instance()->m_aiMap.find(ai), nullptr) << path;
        // Each of these effects has a plot id as its first argument. They need separate passes
        // because idsOf matches whole names.
        for (const char* kind : {"plot_hp", "plot_hp_transform", "plot_hp_max", "plot_hp_ai", "plot_hp_max_ai",
                                 "plot_hp_transform_ai", "plot_flash"})
          for (unsigned plot : idsOf(o->m_effectExpsList, kind))
            EXPECT_NE(CTPlotManager::instance()->m_plotMap.find(plot), nullptr) << path << " " << kind;
      }
    }
  }
}

TEST_F(ContentPackTest, BattleRecordsLinkUp) {
  // This link is a pointer that must already be set once loading is done, unlike the text
  // references checked further down.
  for (const auto& entry : CTBarrierManager::instance()->m_warnMeteoMap) EXPECT_NE(entry.second->m_meteo, nullptr);
  for (const auto& entry : CTAIManager::instance()->m_aiMap) {
    // Path and fade are optional, so null passes, but one that is set needs at least one point.
    if (entry.second->m_path) {
      EXPECT_FALSE(entry.second->m_path->m_points.empty()) << entry.first;
    }
    if (entry.second->m_fade) {
      EXPECT_FALSE(entry.second->m_fade->m_points.empty()) << entry.first;
    }
  }
  // The bullet script sits in the last argument of an effect call, so the text is scanned twice:
  // once to take the script out, once to read the bullets in it.
  for (const auto& entry : CTAIManager::instance()->m_aiMap)
    for (const std::string& script : lastArguments(entry.second->m_expsEffectList)) expectBulletsExist(script);
  // Walks the plans rather than the heroes, so rows of a plan that no hero uses are checked as
  // well.
  for (const auto& plan : CTHeroManager::instance()->m_initPlans)
    for (const auto& row : plan.second) {
      for (const std::string& bullet : lastArguments(row.second->m_expsBulletList)) expectBulletsExist(bullet);
      for (const std::string& bullet : lastArguments(row.second->m_expsBulletPEList)) expectBulletsExist(bullet);
    }
  const CTBulletManager* bulletTable = CTBulletManager::instance();
  for (const auto& entry : bulletTable->m_setMap)
    for (const ExpItem& item : entry.second->m_expsBulletLinked) {
      // Linked bullets are stored as split items, so each is written back to text for the helper.
      // Joining drops the quotes, which does no harm here because the helper needs the kind and
      // the leading id.
      std::string text;
      expectBulletsExist(_jointexps(text, item));
    }
  // Shots, explosions and strafes hold the bullet call directly, so there is no outer call to take
  // off first.
  for (const auto& entry : bulletTable->m_shotMap) expectBulletsExist(entry.second->m_BulletExps);
  for (const auto& entry : bulletTable->m_explosionMap) expectBulletsExist(entry.second->m_BulletExps);
  for (const auto& entry : bulletTable->m_strafeMap) expectBulletsExist(entry.second->m_expsBullet);
  for (const auto& entry : CTGoldManager::instance()->m_goldSetMap)
    for (unsigned gold : idsOf(entry.second->m_expsSetList, "gold")) EXPECT_NE(CTGoldManager::instance()->m_goldMap.find(gold), nullptr);
  // A plot names its talks by the screen corner they appear in, with the talk id as first
  // argument.
  for (const auto& entry : CTPlotManager::instance()->m_plotMap)
    for (const char* side : {"left_up", "right_up", "left_un", "right_un"})
      for (unsigned talk : idsOf(entry.second->m_expsTalkLinked, side))
        EXPECT_NE(CTPlotManager::instance()->m_talkMap.find(talk), nullptr);
  const CTBulletManager* bullets = CTBulletManager::instance();
  // The loops above pass when a table has no records, so these checks make sure that the bullet
  // kinds are really filled.
  EXPECT_FALSE(bullets->m_trackingMap.empty());
  // The dragon's counter-shots: two homing bullets for each dragon kind.
  for (unsigned tid = 101; tid <= 108; ++tid) EXPECT_NE(bullets->m_trackingMap.find(tid), nullptr) << tid;
  EXPECT_FALSE(bullets->m_explosionMap.empty());
  EXPECT_FALSE(bullets->m_shotMap.empty());
  EXPECT_FALSE(bullets->m_shockWaveMap.empty());
  EXPECT_FALSE(bullets->m_laserMap.empty());
  EXPECT_FALSE(bullets->m_setMap.empty());
  EXPECT_FALSE(bullets->m_strafeMap.empty());
  EXPECT_FALSE(bullets->m_bezierMap.empty());
  EXPECT_FALSE(bullets->m_armatureMap.empty());
  EXPECT_FALSE(bullets->m_torchMap.empty());
  EXPECT_FALSE(bullets->m_spiralMap.empty());
  const CTBarrierManager* barriers = CTBarrierManager::instance();
  EXPECT_NE(barriers->m_emitterMap.find(1), nullptr);  // the turret always uses record 1
  EXPECT_FALSE(barriers->m_laserNetMap.empty());
  EXPECT_FALSE(barriers->m_laserRodMap.empty());
  EXPECT_FALSE(barriers->m_needleMap.empty());
  EXPECT_FALSE(barriers->m_laserGunMap.empty());
  EXPECT_NE(CTGoldManager::instance()->m_goldMap.find(1), nullptr);  // needles spill coins of record 1
}

TEST_F(ContentPackTest, TutorialAndSignIn) {
  // Only triggers that the battle reports.
  const std::set<std::string> reported{"oneEnterLevelup", "oneAppearEnemy", "oneAppearENEnemy", "oneAppearGold",
                                       "oneAppearMeteo", "oneAppearBulletMany", "oneAppearBatch"};
  std::vector<const CTNewbieLevelup*> steps;
  // Asserted so that the loop below can't pass by having no steps to look at.
  ASSERT_GT(CTNewbieManager::instance()->getAllLevelup(steps), 0u);
  // The trigger is the name of the call, and its arguments are not looked at. A step waiting for a
  // name outside the set would never be set off.
  for (const CTNewbieLevelup* step : steps) EXPECT_TRUE(reported.count(step->m_expsNeed.first)) << step->m_expsNeed.first;

  const CTSignManager* sign = CTSignManager::instance();
  for (int year = 2025; year <= 2035; ++year) {
    const CTSign* record = sign->yearToSign(year);
    ASSERT_NE(record, nullptr) << year;
    // Must hold before the loop, which asks for months by index 0 to 11.
    ASSERT_EQ(record->m_months.size(), 12u);
    for (int month = 0; month < 12; ++month) {
      std::vector<const CTSignDay*> days;
      // 28 is the length of the shortest month, so this lower bound fits February and leap years
      // without a calendar.
      EXPECT_GE(record->getDay(month, days), 28u) << year << " " << month;
      std::vector<const CTSignPackage*> packages;
      EXPECT_GT(record->getPackage(month, packages), 0u);
    }
  }
  EXPECT_EQ(CTLoadingTips::instance()->getLanguage("tip1").empty(), false);
  EXPECT_EQ(CTLanguage::instance()->getLanguage("ok"), "OK");
}

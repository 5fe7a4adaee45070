// Across the packaged stages every kind of object, enemy step, plan feature,
// plot, script command, entrance, treasure and drop is used somewhere, each
// boss appears, and no level can hang: its waits end, its clock runs and its
// files follow each other without a gap.

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <sstream>

#include "content/generator/Manifest.h"
#include "engine/platform/FileUtils.h"
#include "game/data/ExpressionArgs.h"
#include "game/data/GamelevelTable.h"
#include "tests/content/stages/StageTables.h"
#include "tests/content/stages/StageUse.h"

namespace {

// The caption the picture generator writes on each picture, by file name.
std::map<std::string, std::string> pictureCaptions() {
  std::map<std::string, std::string> captions;
  const auto text = engine::FileUtils::instance().getStringFromFile(sourceContentDir() + "/generator/manifest.txt");
  if (!text) return captions;
  std::vector<std::string> errors;
  for (const generator::PictureEntry& picture : generator::parseManifest(*text, &errors).pictures)
    for (const generator::Param& param : picture.params)
      if (param.name == "caption") captions[picture.name] = param.value;
  return captions;
}

struct Need {
  std::string what;
  std::function<bool(const StageUse&)> usedBy;
};

std::vector<Need> needs() {
  std::vector<Need> out;
  auto calls = [&out](const std::string& group, std::initializer_list<const char*> names) {
    for (const char* name : names)
      out.push_back(Need{group + " " + name, [n = std::string(name)](const StageUse& u) { return u.calls.count(n) > 0; }});
  };
  calls("barrier", {"barrier_warnMeteo", "barrier_meteo", "barrier_laserRod", "barrier_laserNet", "barrier_pinboard",
                    "barrier_soil", "barrier_emitter", "barrier_needle", "barrier_laserGun"});
  calls("enemy bullet", {"bullet_common", "bullet_tracking", "bullet_explosion", "bullet_shot", "bullet_set",
                         "bullet_strafe", "bullet_laser", "bullet_armature", "bullet_torch", "bullet_spiral",
                         "bullet_bezier"});
  calls("enemy step", {"delayTime", "lockMove", "lockFlash", "action", "skill_impact", "skill_callMeteo",
                       "skill_callEnemy", "skill_callBullet", "skill_trackingExplosive", "skill_shield",
                       "skill_multipleImpact", "gun", "hint", "cd"});
  calls("plan", {"path", "bezier", "rotate", "fade", "stop", "stopMove", "hp_ai"});
  out.push_back(Need{"plan leg limit", [](const StageUse& u) { return u.legLimit; }});
  calls("plot", {"plot_hp", "plot_flash", "plot_hp_transform", "plot_hp_max", "plot_hp_ai", "plot_hp_max_ai",
                 "plot_hp_transform_ai"});
  for (const char* name : {"set", "setEnd", "delayTime", "speed", "speedEnd", "plot", "sound", "timeLinked", "end"})
    out.push_back(
        Need{std::string("command ") + name, [n = std::string(name)](const StageUse& u) { return u.commands.count(n) > 0; }});
  calls("entrance", {"MoveTo", "EaseIn", "callTo", "setPositionY", "setTrackingY", "SwingY", "setTo"});
  calls("treasure", {"gold", "goldSet"});
  for (const auto& drop : CTDropManager::instance()->m_dropMap) {
    const unsigned id = drop.first;
    out.push_back(Need{"drop " + std::to_string(id), [id](const StageUse& u) { return u.drops.count(id) > 0; }});
  }
  for (const auto& enemy : CTEnemyManager::instance()->m_enemyMap) {
    const unsigned id = enemy.first;
    const bool boss = enemy.second->m_Type == 4 || enemy.second->m_Type == 5;
    out.push_back(Need{std::string(boss ? "boss " : "enemy ") + enemy.second->m_Name,
                       [id](const StageUse& u) { return u.enemies.count(id) > 0; }});
  }
  return out;
}

class StageCoverage : public StageTables {};

TEST_F(StageCoverage, EveryKindIsUsedBySomeStage) {
  std::vector<std::pair<std::string, StageUse>> uses;
  for (const StageName& stage : packagedStages()) uses.emplace_back(stage.name, stageUse(copy(stage.path)));
  std::ostringstream unused, table;
  for (const Need& need : needs()) {
    std::string by;
    for (const auto& use : uses)
      if (need.usedBy(use.second)) by += " " + use.first;
    table << need.what << ":" << (by.empty() ? " none" : by) << "\n";
    if (by.empty()) unused << " [" << need.what << "]";
  }
  EXPECT_TRUE(unused.str().empty()) << "used by no stage:" << unused.str() << "\n" << table.str();
}

TEST_F(StageCoverage, EveryBossHasSeveralBarsOfHitPoints) {
  for (const auto& enemy : CTEnemyManager::instance()->m_enemyMap) {
    const CTEnemy& e = *enemy.second;
    if (e.m_Type == 4 || e.m_Type == 5) {
      EXPECT_GE(e.m_HP.size(), 2u) << e.m_Name;
    }
  }
}

// Whether an entry leaves or can be brought down: a drifting object leaves the
// field, an enemy or barrier with hit points can be shot, and an enemy whose
// path ends after some legs flies away.
bool endsByItself(const CTCopyObject& entry, std::string& why) {
  ExpItem object;
  if (!_expressions(entry.m_ObjectExps.c_str(), object)) return true;  // makes nothing
  if (entry.m_MvoeSpeed > 0.f) return true;
  const unsigned id = unsigned(argInt(object.second, 0));
  const CTBarrierManager* barriers = CTBarrierManager::instance();
  if (object.first == "enemy") {
    const CTEnemy* enemy = CTEnemyManager::instance()->m_enemyMap.find(id);
    if (enemy && (enemy->m_Type == 4 || enemy->m_Type == 5)) return true;  // the fight the level waits for
    ExpItemMap ai;
    _expressions(entry.m_AI.c_str(), ai);
    auto plan = ai.find("ai");
    const CTAI* record = plan == ai.end() ? nullptr : CTAIManager::instance()->m_aiMap.find(unsigned(argInt(plan->second, 0)));
    if (record && record->m_path && record->m_path->m_legs > 0) return true;
    why = "an enemy that neither drifts nor ends its path";
    return false;
  }
  int hp = 0;
  if (object.first == "barrier_needle" && barriers->m_needleMap.find(id)) hp = barriers->m_needleMap.find(id)->m_HP;
  if (object.first == "barrier_laserGun" && barriers->m_laserGunMap.find(id)) hp = barriers->m_laserGunMap.find(id)->m_HP;
  if (object.first == "barrier_laserRod" && barriers->m_laserRodMap.find(id)) hp = barriers->m_laserRodMap.find(id)->m_HP;
  if (object.first == "barrier_laserNet" && barriers->m_laserNetMap.find(id)) hp = barriers->m_laserNetMap.find(id)->m_HP;
  if (hp > 0) return true;
  why = object.first + " that cannot be shot and does not drift";
  return false;
}

TEST_F(StageCoverage, NoLevelCanHang) {
  for (const StageName& stage : packagedStages()) {
    SCOPED_TRACE("stage " + stage.name);
    const CTGameCopy& level = copy(stage.path);
    bool pastZero = false;
    for (const auto& plan : level.m_objectPlans)
      for (const auto& entry : plan.second) pastZero = pastZero || entry.second->m_BatchPositionX > 0.f;
    if (pastZero) {
      EXPECT_GT(level.m_BatchSpeed, 0.f) << "entries past position 0 are never reached";
    }

    ExpItemList commands;
    _expressions(level.m_BatchLinked.c_str(), commands);
    ASSERT_FALSE(commands.empty());
    EXPECT_EQ(commands.back().first, "end");
    for (const ExpItem& command : commands) {
      if (command.first != "setEnd") continue;
      for (const std::string& batchId : command.second) {
        const CTBatch* batch = level.m_batchMap.find(unsigned(std::atoi(batchId.c_str())));
        ASSERT_NE(batch, nullptr) << "setEnd names batch " << batchId;
        const auto* objects = level.findObjectMap(batch->m_ObjectPlan);
        if (!objects) continue;
        for (const auto& entry : *objects) {
          std::string why;
          EXPECT_TRUE(endsByItself(*entry.second, why))
              << "setEnd(" << batchId << ") waits on " << batch->m_ObjectPlan << " " << entry.first << ": " << why;
        }
      }
    }
  }
}

// The boss of a stage is its own, and the one the stage map names and shows.
TEST_F(StageCoverage, EachStageEndsWithItsOwnBossBehindASetEnd) {
  std::map<std::string, std::string> stageBySkeleton;
  const std::map<std::string, std::string> captions = pictureCaptions();
  ASSERT_FALSE(captions.empty());
  for (const StageName& stage : numberedStages()) {
    SCOPED_TRACE("stage " + stage.name);
    const CTGameCopy& level = copy(stage.path);
    ExpItemList commands;
    _expressions(level.m_BatchLinked.c_str(), commands);
    const ExpItem* last = nullptr;
    for (const ExpItem& command : commands)
      if (command.first == "setEnd") last = &command;
    ASSERT_NE(last, nullptr);
    const CTEnemy* boss = nullptr;
    for (const std::string& batchId : last->second) {
      const CTBatch* batch = level.m_batchMap.find(unsigned(std::atoi(batchId.c_str())));
      const auto* objects = batch ? level.findObjectMap(batch->m_ObjectPlan) : nullptr;
      if (!objects) continue;
      for (const auto& entry : *objects) {
        ExpItem object;
        if (!_expressions(entry.second->m_ObjectExps.c_str(), object) || object.first != "enemy") continue;
        const CTEnemy* e = CTEnemyManager::instance()->m_enemyMap.find(unsigned(argInt(object.second, 0)));
        if (e && (e->m_Type == 4 || e->m_Type == 5)) boss = e;
      }
    }
    ASSERT_NE(boss, nullptr) << "the last setEnd holds no boss";
    const auto inserted = stageBySkeleton.emplace(boss->m_SpinePathJson, stage.name);
    EXPECT_TRUE(inserted.second) << boss->m_Name << " ends stage " << inserted.first->second << " too";
    const CTGamelevelInfo* map =
        CTGamelevelInfoManager::instance()->m_infoMap.find(unsigned(std::atoi(stage.name.c_str()) + 1));
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->m_BossHead, boss->m_HeadPath) << boss->m_Name;
    // The map's banner is the boss's own and says the name its health panel shows.
    EXPECT_EQ(map->m_Bossname, "stage/bossname_" + std::filesystem::path(boss->m_HeadPath).stem().string() + ".png");
    const auto caption = captions.find(map->m_Bossname);
    ASSERT_NE(caption, captions.end()) << map->m_Bossname << " is drawn without a caption";
    EXPECT_EQ(caption->second, boss->m_Name);
  }
}

// Difficulty rises: hit points by the level's factor, a faster scroll and more enemies.
TEST_F(StageCoverage, StagesGrowHarder) {
  float scale = 0.f, speed = 0.f;
  size_t enemies = 0;
  for (const StageName& stage : numberedStages()) {
    SCOPED_TRACE("stage " + stage.name);
    const CTGameCopy& level = copy(stage.path);
    EXPECT_GT(level.m_BaseHPScale, scale);
    scale = level.m_BaseHPScale;
    EXPECT_GE(level.m_BatchSpeed, speed);
    speed = level.m_BatchSpeed;
    size_t count = 0;
    for (const auto& plan : level.m_objectPlans)
      for (const auto& entry : plan.second) count += entry.second->m_ObjectExps.rfind("enemy(", 0) == 0;
    EXPECT_GE(count, enemies);
    enemies = count;
  }
}

// A summoning skill lists each enemy with its entrance and plan, as the skill
// reads it: "call(entrance, enemy, plan)" items between waits. Bare enemy
// items would summon nothing.
TEST_F(StageCoverage, EverySummoningSkillCallsEnemiesThatExist) {
  const auto& skills = CTEnemySkillManager::instance()->m_callEnemyMap;
  ASSERT_GT(skills.size(), 0u);
  for (const auto& skill : skills) {
    SCOPED_TRACE("summoning skill " + std::to_string(skill.first));
    ExpItemList items;
    _expressions(skill.second->m_expsCallEnemyLinked.c_str(), items);
    int called = 0;
    for (const ExpItem& item : items) {
      if (item.first == "delayTime") continue;
      EXPECT_EQ(item.first, "call");
      ASSERT_EQ(item.second.size(), 3u) << item.first;
      ExpItem made;
      ASSERT_TRUE(_expressions(item.second[1].c_str(), made)) << item.second[1];
      EXPECT_EQ(made.first, "enemy");
      EXPECT_NE(CTEnemyManager::instance()->m_enemyMap.find(unsigned(argInt(made.second, 0))), nullptr) << item.second[1];
      ++called;
    }
    EXPECT_GT(called, 0);
  }
}

// The battle moves a drifting object against its direction, which is
// (cos a, sin a) of its angle, or (1, 0) for angle 0: the scenery's way, to
// the left, needs a positive cosine, and an angle of 180 sends it right.
TEST_F(StageCoverage, DriftingEntriesGoWithTheScenery) {
  for (const StageName& stage : packagedStages()) {
    for (const auto& plan : copy(stage.path).m_objectPlans) {
      for (const auto& entry : plan.second) {
        const CTCopyObject& o = *entry.second;
        if (!(o.m_MvoeSpeed > 0.f) || o.m_MoveAngle == 0.f) continue;
        EXPECT_GT(std::cos(o.m_MoveAngle * 3.14159265f / 180.f), 0.f)
            << "stage " << stage.name << " " << plan.first << " " << entry.first << " drifts right";
      }
    }
  }
}

// The boss level: three or more waits on bosses, one of them on four at once,
// and no boss twice in one wait (the boss panels go by the boss's name).
TEST_F(StageCoverage, TheBossLevelBringsUpToFourBossesAtOnce) {
  const CTGameCopy& level = copy("xml/copy/copy999.xml");
  ExpItemList commands;
  _expressions(level.m_BatchLinked.c_str(), commands);
  int waits = 0;
  size_t most = 0;
  for (const ExpItem& command : commands) {
    if (command.first != "setEnd") continue;
    ++waits;
    std::set<std::string> names;
    size_t bosses = 0;
    for (const std::string& batchId : command.second) {
      const CTBatch* batch = level.m_batchMap.find(unsigned(std::atoi(batchId.c_str())));
      const auto* objects = batch ? level.findObjectMap(batch->m_ObjectPlan) : nullptr;
      if (!objects) continue;
      for (const auto& entry : *objects) {
        ExpItem object;
        if (!_expressions(entry.second->m_ObjectExps.c_str(), object) || object.first != "enemy") continue;
        const CTEnemy* e = CTEnemyManager::instance()->m_enemyMap.find(unsigned(argInt(object.second, 0)));
        if (!e || (e->m_Type != 4 && e->m_Type != 5)) continue;
        ++bosses;
        EXPECT_TRUE(names.insert(e->m_Name).second) << e->m_Name << " twice in one wait";
      }
    }
    most = std::max(most, bosses);
  }
  EXPECT_GE(waits, 3);
  EXPECT_EQ(most, 4u);
}

TEST_F(StageCoverage, CoinSetsNameNoCoinSet) {
  for (const auto& set : CTGoldManager::instance()->m_goldSetMap) {
    ExpItemList items;
    _expressions(set.second->m_expsSetList.c_str(), items);
    for (const ExpItem& item : items) EXPECT_EQ(item.first, "gold") << "coin set " << set.first;
  }
}

// Loading stops at the first missing number, so a gap would hide the stages after it.
TEST_F(StageCoverage, StageFilesFollowEachOther) {
  namespace fs = std::filesystem;
  const fs::path folder = fs::path(sourceContentDir()) / "xml" / "copy";
  int numbered = 0;
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (name != "copy000.xml" && name != "copy999.xml") ++numbered;
  }
  for (int i = 0; i < numbered; ++i)
    EXPECT_TRUE(fs::is_regular_file(folder / ("copy" + std::to_string(i) + ".xml"))) << "copy" << i;
  EXPECT_EQ(numbered, 16);
}

// Nothing in a battle reports these two triggers, so a row for them would
// never show and would keep its guide open.
TEST_F(StageCoverage, TutorialRowsNeedOnlyTriggersTheBattleReports) {
  for (const auto& row : CTNewbieManager::instance()->m_Levelup) {
    const std::string& trigger = row.second->m_expsNeed.first;
    EXPECT_NE(trigger, "oneAppearHolyWater") << "row " << row.first;
    EXPECT_NE(trigger, "oneAppearAwaken") << "row " << row.first;
  }
}

}  // namespace

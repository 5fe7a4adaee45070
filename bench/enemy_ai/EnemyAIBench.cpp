// 300 enemies flying their paths with route points and running skill
// scripts, stepped through the scheduler and the actions, against the frame
// budget of 25 ms. Allocations in the measured frames are counted per enemy
// and frame. Busy: a draw every 0.2 s of short steps, so steps start all the
// time (a step allocates its actions when it starts). Steady: every enemy in
// a long wait on a long leg, so the frames themselves are measured alone.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "bench/support/AllocationCount.h"
#include "bench/support/EmptyBattle.h"
#include "engine/actions/ActionManager.h"
#include "engine/director/Director.h"
#include "engine/director/Scheduler.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Scene.h"
#include "game/battle/objects/CFSEnemy.h"
#include "game/battle/scene/CFightScene.h"
#include "game/data/AiTable.h"
#include "game/data/EnemySkillTable.h"
#include "game/data/EnemyTable.h"
#include "game/data/ScreenInfo.h"
#include "game/data/Singleton.h"
#include "game/profile/User.h"

namespace {

constexpr int kEnemies = 300;
constexpr float kFrame = 0.025f;
constexpr double kBudgetSeconds = 0.025;

void writeFile(const std::string& path, const std::string& text) { std::ofstream(path) << text; }

// Two plans of paths with stops and scripts of waits, locks and a gun.
void writeTables(const std::string& dir, bool busy) {
  const std::string effects = busy ? "effect(0.5,\"delayTime(0.3)lockMove(1,100)\")"
                                     "effect(0.4,\"cd(0,1)\",\"gun(gun_bone,90)delayTime(0.2)\")"
                                   : "effect(1,\"delayTime(1000)\")";
  const std::string legTime = busy ? "4" : "4000";
  std::string ai;
  for (int plan = 1; plan <= 2; ++plan) {
    ai += "<ai><TID>" + std::to_string(plan) + "</TID><EffectDelay>0.2</EffectDelay><expsEffectList>" + effects +
          "</expsEffectList><expsPlanList>path(p" + std::to_string(plan) + "," + legTime +
          ",0)</expsPlanList></ai>";
    for (int i = 1; i <= 4; ++i)
      ai += "<p" + std::to_string(plan) + "><TID>" + std::to_string(i) + "</TID><position>" +
            std::to_string(300 + 100 * i) + "," + std::to_string(plan == 1 ? 100 + 80 * i : 400 - 80 * i) +
            "</position><effect_radius>20</effect_radius><expsEffectList>" +
            (i == 2 ? "stop(0.5,0.3)stopMove(0.5,4)" : "") + "</expsEffectList></p" + std::to_string(plan) + ">";
  }
  writeFile(dir + "/xml/ai.xml", ai);
  writeFile(dir + "/xml/enemy.xml",
            "<enemy><TID>1</TID><HP>1000</HP><CollidesExps>obb(0,0,40,40)</CollidesExps></enemy>");
  writeFile(dir + "/xml/enemy_skill.xml", "");
}

void BM_EnemyAI(benchmark::State& state) {
  const bool busy = state.range(0) != 0;
  char dir[] = "/tmp/enemy-ai-bench-XXXXXX";
  if (!mkdtemp(dir)) {
    state.SkipWithError("no temporary folder");
    return;
  }
  const std::string root = dir;
  std::filesystem::create_directories(root + "/xml");
  writeTables(root, busy);
  engine::FileUtils::instance().setContentRoot(root);

  CTAIManager::instance()->loadXml("xml/ai.xml");
  CTEnemyManager::instance()->loadXml("xml/enemy.xml");
  CTEnemySkillManager::instance()->loadXml("xml/enemy_skill.xml");
  CFightScene* battle = runEmptyBattle(kFrame);
  engine::Director* director = engine::Director::instance();
  for (int i = 0; i < kEnemies; ++i) {
    CFSEnemy* enemy = CFSEnemy::create(1);
    enemy->setPosition(engine::Vec2(400.f + float(i % 20) * 10.f, 100.f + float(i / 20) * 20.f));
    battle->addChild(enemy);
    enemy->AI(i % 2 ? "ai(1)" : "ai(2)");
  }
  auto frame = [director, battle] {
    director->getScheduler()->update(kFrame);
    battle->update(kFrame);
  };
  for (int i = 0; i < 80; ++i) frame();  // plans chosen, scripts drawn and running

  const long before = g_allocations.load();
  for (auto _ : state) frame();
  const double frames = double(state.iterations());
  state.counters["budget_share"] =
      benchmark::Counter(frames * kBudgetSeconds, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["allocs_per_enemy_frame"] = double(g_allocations.load() - before) / frames / kEnemies;
  director->reset();
  resetSingletons();
  std::filesystem::remove_all(root);
}
BENCHMARK(BM_EnemyAI)->ArgName("busy")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

}  // namespace

// One battle frame under a level's load: 300 enemies in the right half of the
// field and 2,000 of the dragon's straight bullets in flight in the left half,
// so that every bullet is tested against every enemy and none is used up.
// Microseconds per frame against the frame budget of 25 ms, and the
// allocations inside the measured frames.

#include <benchmark/benchmark.h>

#include <memory>

#include "bench/support/AllocationCount.h"
#include "engine/base/Create.h"
#include "engine/director/Director.h"
#include "engine/scene/Scene.h"
#include "game/battle/objects/CFSBaseBullet.h"
#include "game/battle/objects/CFSEnemy.h"
#include "game/battle/objects/FightRoles.h"
#include "game/battle/scene/CFightScene.h"
#include "game/battle/scene/LevelKinds.h"
#include "game/data/BulletTable.h"
#include "game/data/EnemyTable.h"
#include "game/data/HeroTable.h"
#include "game/data/ScreenInfo.h"
#include "game/data/Singleton.h"
#include "game/profile/User.h"

namespace {

constexpr int kEnemies = 300;
constexpr int kBullets = 2000;
constexpr float kFrame = 0.025f;
constexpr double kBudgetSeconds = 0.025;

// The firing side of the battle: a boxed object that owns the bullets.
class Shooter : public CFSObject, public IFightHero {
 public:
  static Shooter* create() {
    auto* s = new Shooter();
    s->init();
    s->autorelease();
    s->addCollide("obb(0,0,20,20)", "idle", 0, false, engine::Vec2(0.5f, 0.5f));
    s->m_baseHP = s->m_curHP = 100;
    return s;
  }
  bool isHero() const override { return true; }
  const CTHero* getTHero() const override { return &m_record; }
  void SetDragonPostion(const engine::Vec2& p) override { setPosition(p); }
  float Dead() override { return 0.f; }
  void setTouchEnble(bool) override {}

 private:
  CTHero m_record;
};

class LoadBattle : public CFightScene {
 public:
  static LoadBattle* create() {
    return engine::create<LoadBattle>();
  }

 protected:
  CFSObject* _createHero() override { return Shooter::create(); }
};

// A bullet that crawls (it stays in flight for the whole run) and an enemy
// with a box and hit points enough for the run.
void fileRecords() {
  auto bullet = std::make_unique<CTBulletCommon>();
  bullet->TID = 1;
  bullet->m_Hurt = 1;
  bullet->m_Speed = 0.001f;
  bullet->m_CollidesExps = "obb(0,0,16,36)";
  CTBulletManager::instance()->m_commonMap.insert(std::move(bullet));
  auto enemy = std::make_unique<CTEnemy>();
  enemy->TID = 1;
  enemy->m_HP = {1000000};
  enemy->m_CollidesExps = "obb(0,0,50,50)";
  CTEnemyManager::instance()->m_enemyMap.insert(std::move(enemy));
}

void BM_BattleLoad(benchmark::State& state) {
  engine::Director* director = engine::Director::getInstance();
  director->reset();
  setScreenInfo(SScreenInfo{800.f, 480.f, 800.f, 480.f});
  CUser::instance()->initLevelupAllEnd();
  CUser::instance()->setselectStageID(0);
  fileRecords();
  registerLevelKinds();
  LoadBattle* battle = LoadBattle::create();
  engine::Scene* scene = engine::Scene::create();
  scene->addChild(battle);
  director->runWithScene(scene);
  director->mainLoopStep(kFrame);
  CFSObject* hero = battle->getHero();
  hero->setPosition(engine::Vec2(60.f, 40.f));
  for (int i = 0; i < kEnemies; ++i) {
    CFSEnemy* enemy = CFSEnemy::create(1);
    enemy->setPosition(engine::Vec2(460.f + float(i % 15) * 22.f, 30.f + float(i / 15) * 21.f));
    battle->addChild(enemy);
  }
  for (int i = 0; i < kBullets; ++i) {
    CFSObject* bullet = CFightScene::createToOne(hero, "bullet_common(1,0,0)", false);
    bullet->setPositionOut(engine::Vec2(40.f + float(i % 50) * 7.f, 20.f + float(i / 50) * 11.f));
    battle->addChild(bullet);
  }
  for (int i = 0; i < 3; ++i) battle->update(kFrame);  // settle into the steady state

  const long before = g_allocations.load();
  for (auto _ : state) battle->update(kFrame);
  const double frames = double(state.iterations());
  state.counters["budget_share"] =
      benchmark::Counter(frames * kBudgetSeconds, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["allocs_per_frame"] = double(g_allocations.load() - before) / frames;
  CFightScene::ObjectList bullets;
  state.counters["bullets"] = double(battle->getAllHeroBullet(bullets));
  director->reset();
  resetSingletons();
}
BENCHMARK(BM_BattleLoad)->Unit(benchmark::kMicrosecond);

}  // namespace

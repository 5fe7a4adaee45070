// One battle frame under a level's load: 300 enemies in the right half of the
// field and 2,000 of the dragon's straight bullets in flight in the left half,
// none of them used up; a crowded field of 5,000 live objects: those,
// 1,500 enemy bullets beside the enemies, 700 drops and 500 coins drifting;
// and the hit effects' load: the 300 enemies under four growing area specials
// and 200 piercing bullets, each hitting an enemy every frame.
// "budget_share" is the frame's time over the frame budget of 25 ms; the
// allocations inside the measured frames are counted.

#include <benchmark/benchmark.h>

#include <memory>

#include "bench/support/AllocationCount.h"
#include "engine/base/Create.h"
#include "engine/director/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "game/battle/objects/CFSBaseBullet.h"
#include "game/battle/objects/CFSDrop.h"
#include "game/battle/objects/CFSEnemy.h"
#include "game/battle/scene/CFightScene.h"
#include "game/battle/objects/FightRoles.h"
#include "game/battle/scene/LevelKinds.h"
#include "game/battle/skills/AreaSpecials.h"
#include "game/data/BulletTable.h"
#include "game/data/EnemyTable.h"
#include "game/data/HeroTable.h"
#include "game/data/ScreenInfo.h"
#include "game/data/Singleton.h"
#include "game/profile/User.h"
#include "tests/support/ContentFolders.h"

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
  void Revive() override {}

 private:
  CTHero m_record;
};

// A pick-up and a coin lying on the field, boxed, drifting slowly.
class Pickup : public CFSDrop {
 public:
  static Pickup* create() { return boxed(new Pickup()); }

 protected:
  template <class T>
  static T* boxed(T* object) {
    object->init(nullptr);
    object->autorelease();
    object->addCollide("obb(0,0,14,14)", "idle", 0, false, engine::Vec2(0.5f, 0.5f));
    object->setMoveSpeed(0.5f);
    return object;
  }
  bool isOutScreenDead() const override { return false; }
};

class Coin : public Pickup {
 public:
  static Coin* create() { return boxed(new Coin()); }
  bool isDrop() const override { return false; }
  bool isGold() const override { return true; }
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
  // A piercing one that stays on its enemy: a hit every frame.
  auto piercing = std::make_unique<CTBulletCommon>();
  piercing->TID = 2;
  piercing->m_Hurt = 1;
  piercing->m_Speed = 0.001f;
  piercing->m_Penetrate = true;
  piercing->m_CollidesExps = "obb(0,0,10,10)";
  CTBulletManager::instance()->m_commonMap.insert(std::move(piercing));
  auto enemy = std::make_unique<CTEnemy>();
  enemy->TID = 1;
  enemy->m_HP = {1000000};
  enemy->m_CollidesExps = "obb(0,0,50,50)";
  CTEnemyManager::instance()->m_enemyMap.insert(std::move(enemy));
}

struct Crowd {
  int enemies = 300, heroBullets = 2000, enemyBullets = 0, drops = 0, coins = 0, hits = 0, specials = 0;
};

void runBattle(benchmark::State& state, const Crowd& crowd) {
  engine::Director* director = engine::Director::instance();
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
  CFSEnemy* firstEnemy = nullptr;
  for (int i = 0; i < crowd.enemies; ++i) {
    CFSEnemy* enemy = CFSEnemy::create(1);
    enemy->setPosition(engine::Vec2(460.f + float(i % 15) * 22.f, 30.f + float(i / 15) * 21.f));
    battle->addChild(enemy);
    if (!firstEnemy) firstEnemy = enemy;
  }
  for (int i = 0; i < crowd.heroBullets; ++i) {
    CFSObject* bullet = CFightScene::createToOne(hero, "bullet_common(1,0,0)", false);
    bullet->setPositionOut(engine::Vec2(40.f + float(i % 50) * 7.f, 20.f + float(i / 50) * 11.f));
    battle->addChild(bullet);
  }
  // The enemies' bullets among the enemies, away from the dragon.
  for (int i = 0; firstEnemy && i < crowd.enemyBullets; ++i) {
    CFSObject* bullet = CFightScene::createToOne(firstEnemy, "bullet_common(1,0,0)", false);
    bullet->setPositionOut(engine::Vec2(450.f + float(i % 50) * 7.f, 20.f + float(i / 50) * 14.f));
    battle->addChild(bullet);
  }
  // Piercing bullets on the enemies, and the specials over them.
  for (int i = 0; i < crowd.hits && i < crowd.enemies; ++i) {
    CFSObject* bullet = CFightScene::createToOne(hero, "bullet_common(2,0,0)", false);
    bullet->setPositionOut(engine::Vec2(460.f + float(i % 15) * 22.f, 30.f + float(i / 15) * 21.f));
    battle->addChild(bullet);
  }
  for (int i = 0; i < crowd.specials; ++i) {
    aoe_qigong* special = aoe_qigong::create("corselet1.jpg");
    special->setPosition(engine::Vec2(500.f + float(i % 2) * 200.f, 120.f + float(i / 2) * 200.f));
    battle->addChild(special);
  }
  for (int i = 0; i < crowd.drops + crowd.coins; ++i) {
    CFSObject* pickup = i < crowd.drops ? static_cast<CFSObject*>(Pickup::create()) : Coin::create();
    pickup->setPosition(engine::Vec2(200.f + float(i % 40) * 15.f, 250.f + float(i / 40) * 6.f));
    battle->addChild(pickup);
  }
  for (int i = 0; i < 3; ++i) battle->update(kFrame);  // settle into the steady state
  CFightScene::ObjectList live;
  const size_t objects = battle->getAllObject(live);

  const long before = g_allocations.load();
  for (auto _ : state) battle->update(kFrame);
  const double frames = double(state.iterations());
  state.counters["budget_share"] =
      benchmark::Counter(frames * kBudgetSeconds, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["allocs_per_frame"] = double(g_allocations.load() - before) / frames;
  state.counters["objects"] = double(objects);
  live.clear();
  state.counters["live_after"] = double(battle->getAllObject(live));
  int systems = 0;
  for (const engine::Node* child : battle->getChildren()) systems += dynamic_cast<const engine::ParticleSystem*>(child) != nullptr;
  state.counters["particle_systems"] = double(systems);
  director->reset();
  resetSingletons();
}

void BM_BattleLoad(benchmark::State& state) { runBattle(state, Crowd{}); }
BENCHMARK(BM_BattleLoad)->Unit(benchmark::kMicrosecond);

void BM_BattleFiveThousandObjects(benchmark::State& state) { runBattle(state, Crowd{300, 2000, 1500, 700, 500}); }
BENCHMARK(BM_BattleFiveThousandObjects)->Unit(benchmark::kMicrosecond);

// The specials' picture and the contact particles come from the content pack;
// "particle_systems" counts the battle's own, which the pool holds to six a file.
void BM_BattleHitEffects(benchmark::State& state) {
  if (!testing_support::hasBuiltContent()) {
    state.SkipWithError(("no content pack at " + testing_support::builtContentDir()).c_str());
    return;
  }
  engine::FileUtils::instance().setContentRoot(testing_support::builtContentDir());
  runBattle(state, Crowd{300, 0, 0, 0, 0, 200, 4});
  engine::FileUtils::instance().reset();
}
BENCHMARK(BM_BattleHitEffects)->Unit(benchmark::kMicrosecond);

}  // namespace

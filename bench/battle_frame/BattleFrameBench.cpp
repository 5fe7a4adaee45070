// One battle frame with 2,000 registered objects of the base kind, each moving
// by its own speed and boxed, against the frame budget of 25 ms. Allocations
// inside the measured frames are counted: the steady state must not allocate
// per object.

#include <benchmark/benchmark.h>

#include <vector>

#include "bench/support/AllocationCount.h"
#include "bench/support/EmptyBattle.h"
#include "engine/director/Director.h"
#include "engine/scene/Scene.h"
#include "game/battle/objects/CFSObject.h"
#include "game/battle/scene/CFightScene.h"
#include "game/data/ScreenInfo.h"
#include "game/data/Singleton.h"
#include "game/profile/User.h"

namespace {

constexpr int kObjects = 2000;
constexpr float kFrame = 0.025f;
constexpr double kBudgetSeconds = 0.025;

// The base kind with a box, drifting slowly and never dropped off-screen.
class Drifter : public CFSObject {
 public:
  static Drifter* create(int i) {
    auto* d = new Drifter();
    d->init();
    d->autorelease();
    d->addCollide("obb(0,0,24,16)", "idle", 0, false, engine::Vec2(0.5f, 0.5f));
    d->setPosition(float(i % 50) * 16.f, float(i / 50) * 12.f);
    d->m_moveSpeed = 20.f + float(i % 7);
    d->m_moveDirX = (i % 2) ? 1.f : -1.f;
    return d;
  }
  bool isOutScreenDead() const override { return false; }
};

// A running battle holding that many drifters, their ids in ids when given.
CFightScene* battleWith(int objects, std::vector<unsigned>* ids = nullptr) {
  CFightScene* battle = runEmptyBattle(kFrame);
  for (int i = 0; i < objects; ++i) {
    Drifter* drifter = Drifter::create(i);
    battle->addChild(drifter);
    if (ids) ids->push_back(drifter->getObjectId());
  }
  return battle;
}

void BM_BattleFrame(benchmark::State& state) {
  engine::Director* director = engine::Director::instance();
  CFightScene* battle = battleWith(kObjects);
  for (int i = 0; i < 3; ++i) battle->update(kFrame);  // settle into the steady state

  const long before = g_allocations.load();
  for (auto _ : state) battle->update(kFrame);
  const double frames = double(state.iterations());
  state.counters["ns_per_object"] =
      benchmark::Counter(frames * kObjects, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  // Frame time over the budget: 1 uses the whole frame.
  state.counters["budget_share"] =
      benchmark::Counter(frames * kBudgetSeconds, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["allocs_per_frame"] = double(g_allocations.load() - before) / frames;
  director->reset();
  resetSingletons();
}
BENCHMARK(BM_BattleFrame)->Unit(benchmark::kMicrosecond);

// Homing bullets, beams and skills look ids up every frame: the time of one
// look-up must not grow with the number of objects in the battle.
void BM_FindObjectById(benchmark::State& state) {
  std::vector<unsigned> ids;
  CFightScene* battle = battleWith(int(state.range(0)), &ids);
  size_t next = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(battle->findFSObject(ids[next]));
    next = (next + 97) % ids.size();
  }
  state.counters["ns_per_lookup"] =
      benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  engine::Director::instance()->reset();
  resetSingletons();
}
BENCHMARK(BM_FindObjectById)->Arg(200)->Arg(2000);

}  // namespace

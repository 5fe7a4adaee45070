// One battle frame with 100 full-width light beams scrolling their tiles and
// 200 drops bouncing about the battle area and pushing each other apart,
// against the frame budget of 25 ms. Allocations inside the measured frames
// are counted: the steady state must not allocate.

#include <benchmark/benchmark.h>

#include "bench/support/AllocationCount.h"
#include "bench/support/EmptyBattle.h"
#include "engine/base/Create.h"
#include "engine/director/Director.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "game/battle/objects/CFSDrop.h"
#include "game/battle/objects/CLightLine.h"
#include "game/battle/scene/CFightScene.h"
#include "game/data/DropTable.h"
#include "game/data/ScreenInfo.h"
#include "game/data/Singleton.h"
#include "game/profile/User.h"

namespace {

constexpr int kBeams = 100;
constexpr int kDrops = 200;
constexpr float kFrame = 0.025f;
constexpr double kBudgetSeconds = 0.025;

// A drop of the record, with a 20 x 20 box, that lasts the whole run.
class BenchDrop : public CFSDrop {
 public:
  static BenchDrop* make(const CTDrop* record, int i) {
    BenchDrop* drop = engine::create<BenchDrop>(record);
    drop->setContentSize(engine::Size(20.f, 20.f));
    drop->addCollide("obb(0,0,20,20)", "idle", 0, false, engine::Vec2(0.5f, 0.5f));
    // Clustered in a few clumps, so that many of them overlap and repel.
    drop->setPosition(200.f + float(i % 20) * 22.f, 120.f + float(i / 20) * 24.f);
    drop->setVelocity(engine::Vec2(float(i % 7) * 10.f - 30.f, float(i % 5) * 10.f - 20.f));
    return drop;
  }
};

void BM_BeamsAndDrops(benchmark::State& state) {
  engine::TextureCache::instance().addTexture("bench/beam.png",
                                              engine::Texture2D::createSolid(64, 16, 255, 80, 80, 255, "beam"));
  CTDrop record;
  record.m_speed = 40.f;
  record.m_mutualCollide = true;
  record.m_survivalTime = 1.0e9f;

  CFightScene* battle = runEmptyBattle(kFrame);
  engine::Director* director = engine::Director::instance();
  for (int i = 0; i < kBeams; ++i) {
    CLightLine* beam =
        CLightLine::create(800.f, "body(bench/beam.png,\"go(300)\")light(bench/beam.png,1.0)", 600.f, true);
    beam->setPosition(400.f, 40.f + float(i) * 4.f);
    battle->addChild(beam);
  }
  for (int i = 0; i < kDrops; ++i) battle->addChild(BenchDrop::make(&record, i));
  for (int i = 0; i < 60; ++i) director->mainLoopStep(kFrame);  // beams grown, drops spread: the steady state

  const long before = g_allocations.load();
  for (auto _ : state) director->mainLoopStep(kFrame);
  const double frames = double(state.iterations());
  state.counters["budget_share"] =
      benchmark::Counter(frames * kBudgetSeconds, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["allocs_per_frame"] = double(g_allocations.load() - before) / frames;
  director->reset();
  engine::TextureCache::instance().removeAllTextures();
  resetSingletons();
}
BENCHMARK(BM_BeamsAndDrops)->Unit(benchmark::kMicrosecond);

}  // namespace

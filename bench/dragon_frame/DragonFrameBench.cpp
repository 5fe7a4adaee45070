// One frame of the player's dragon: its 21-segment rope pulled after a head
// that circles, and the whole dragon (body, pearls, bob) on its own clock.
// Allocations inside the measured frames are counted: in the steady state the
// dragon must not allocate per segment.

#include <benchmark/benchmark.h>

#include <cmath>

#include "bench/support/AllocationCount.h"
#include "engine/director/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "game/battle/objects/CFSBaseHero.h"
#include "game/battle/objects/DragonHero.h"
#include "game/battle/objects/DragonNode.h"
#include "game/data/HeroTable.h"
#include "game/data/ScreenInfo.h"
#include "game/data/Singleton.h"

namespace {

constexpr float kFrame = 0.025f;

// The head on a circle of 120 units, one turn every 4 s.
engine::Vec2 headAt(long frame) {
  const float a = float(frame) * kFrame * float(M_PI) / 2.f;
  return engine::Vec2(400.f + 120.f * std::cos(a), 240.f + 120.f * std::sin(a));
}

engine::Layer* runLayer() {
  engine::Director* director = engine::Director::instance();
  director->reset();
  engine::Scene* scene = engine::Scene::create();
  engine::Layer* layer = engine::Layer::create();
  scene->addChild(layer);
  director->runWithScene(scene);
  director->mainLoopStep(kFrame);
  return layer;
}

void countAllocations(benchmark::State& state, long before) {
  state.counters["allocs_per_frame"] = double(g_allocations.load() - before) / double(state.iterations());
}

void BM_DragonRope(benchmark::State& state) {
  engine::Layer* layer = runLayer();
  DragonHero body(DRAGON_FIRE, 21, true);
  for (size_t i = 0; i < body.getNodeCount(); ++i) layer->addChild(body.GetDragonNode(i), 21 - int(i));
  body.SetDragonPostion(headAt(0));
  long frame = 0;
  for (; frame < 10; ++frame) body.Update(kFrame);  // settle into the steady state

  const long before = g_allocations.load();
  for (auto _ : state) {
    body.SetHeadPostion(headAt(++frame));
    body.Update(kFrame);
  }
  countAllocations(state, before);
  engine::Director::instance()->reset();
}
BENCHMARK(BM_DragonRope);

void BM_DragonFrame(benchmark::State& state) {
  setScreenInfo(SScreenInfo{800.f, 480.f, 800.f, 480.f});
  engine::Layer* layer = runLayer();
  CTHero record;
  record.TID = 1;
  CFSBaseHero* dragon = CFSBaseHero::create(&record);
  layer->addChild(dragon);
  dragon->SetDragonPostion(headAt(0));
  engine::Director* director = engine::Director::instance();
  for (int i = 0; i < 10; ++i) director->mainLoopStep(kFrame);

  const long before = g_allocations.load();
  for (auto _ : state) director->mainLoopStep(kFrame);
  countAllocations(state, before);
  director->reset();
  resetSingletons();
}
BENCHMARK(BM_DragonFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

// Draw calls of every packaged stage's battle frames, on the built content pack
// with the renderer that batches as the window's does: each stage is played
// from its start for 800 frames (20 seconds) by a dragon that stays put, and
// the mean and the peak of the frames' draw calls are printed per stage.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

#include "bench/support/ContentWorld.h"
#include "engine/scene/Scene.h"
#include "game/app/LevelPlay.h"
#include "game/battle/scene/CFightScene.h"

namespace {

constexpr int kStages = 16;
constexpr int kFrames = 800;

void BM_StageDrawCalls(benchmark::State& state) {
  const int stage = static_cast<int>(state.range(0));
  ContentWorld world(state);
  if (!world.ok()) return;
  engine::Director* director = engine::Director::instance();
  engine::HeadlessRenderer& renderer = world.renderer();
  prepareLevelPlay(stage);
  director->runWithScene(CFightScene::scene());
  director->mainLoopStep(0.025f);

  double total = 0.0;
  uint32_t most = 0;
  for (auto _ : state) {
    director->mainLoopStep(0.025f);
    const uint32_t calls = renderer.getFrameStats().drawCalls;
    total += calls;
    most = std::max(most, calls);
  }
  state.SetLabel("copy" + std::to_string(stage));
  state.counters["draw_calls"] = total / double(state.iterations());
  state.counters["draw_calls_peak"] = most;
}
BENCHMARK(BM_StageDrawCalls)->DenseRange(0, kStages - 1)->Iterations(kFrames);

}  // namespace

// One frame of the dragon screen with its live preview flying and firing, on
// the built content pack and drawn into the headless renderer, against the
// frame budget of 25 ms. Run with DRAGON_CONTENT_DIR set (ctest does).

#include <benchmark/benchmark.h>

#include "bench/support/ContentWorld.h"
#include "game/app/LevelPlay.h"
#include "game/battle/scene/CFightScene.h"
#include "game/ui/screens/CDragLevelup.h"

namespace {

constexpr float kFrame = ContentWorld::kFrame;
constexpr double kBudgetSeconds = 0.025;

void BM_DragonScreenFrame(benchmark::State& state) {
  ContentWorld world(state);
  if (!world.ok()) return;
  engine::Director* director = engine::Director::instance();
  prepareLevelPlay(0);  // the dragon's sheets and the bullet kinds, as the launch makes them ready
  director->runWithScene(CDragLevelup::scene(0));
  // The page settles, the preview starts and its bullets fill the window.
  for (int i = 0; i < 80; ++i) director->mainLoopStep(kFrame);
  if (!CFightScene::instance()) state.SkipWithError("the dragon screen shows no preview");

  for (auto _ : state) director->mainLoopStep(kFrame);
  const double frames = double(state.iterations());
  // Frame time over the budget: 1 uses the whole frame.
  state.counters["budget_share"] =
      benchmark::Counter(frames * kBudgetSeconds, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_DragonScreenFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

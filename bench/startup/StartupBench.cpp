// The start of the game on the built content pack: from the delegate's launch
// to the first drawn frame of the title (goal: under 0.5 s), and every table
// of the launch parsed in its order (goal: under 150 ms). "goal_share" is the
// time over the goal. Textures and sheets are dropped between runs, so every
// launch reads its pictures again. Both goals are waits a player sees, so they
// are timed on the wall clock (pictures load on worker threads too), not on
// the thread's CPU time. Run with DRAGON_CONTENT_DIR set (ctest does).

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <chrono>
#include <cstdlib>
#include <memory>

#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/director/DirectorRendering.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/TextureCache.h"
#include "engine/render/headless/HeadlessRenderer.h"
#include "engine/scene/SpriteFrameCache.h"
#include "game/app/AppDelegate.h"
#include "game/data/GameTables.h"
#include "game/data/InfoTable.h"
#include "game/data/Singleton.h"
#include "game/services/CThreadAudio.h"
#include "tests/support/ContentFolders.h"

namespace {

double secondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The content pack and a writable folder of its own; false when there is no pack.
bool prepareFolders(benchmark::State& state) {
  const std::string content = testing_support::builtContentDir();
  static char writable[] = "/tmp/dragon-startup-XXXXXX";
  static const bool made = mkdtemp(writable) != nullptr;
  if (!testing_support::hasBuiltContent() || !made) {
    state.SkipWithError(("no content pack at " + content).c_str());
    return false;
  }
  engine::setLogToStderr(false);
  engine::FileUtils& files = engine::FileUtils::instance();
  files.setContentRoot(content);
  files.setWritablePath(writable);
  return true;
}

void forgetEverything() {
  engine::Director::instance()->reset();
  engine::SpriteFrameCache::instance().removeSpriteFrames();
  engine::TextureCache::instance().removeAllTextures();
  resetSingletons();
  CThreadAudio::resetForTests();
}

void BM_LaunchToFirstTitleFrame(benchmark::State& state) {
  if (!prepareFolders(state)) return;
  engine::HeadlessRenderer renderer;
  engine::attachRendererToDirector(&renderer);
  double total = 0;
  for (auto _ : state) {
    state.PauseTiming();
    forgetEverything();
    engine::Director::instance()->setFrameSize(engine::Size(1280.f, 720.f));
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    auto app = std::make_unique<AppDelegate>();
    app->applicationDidFinishLaunching();
    engine::Director::instance()->mainLoopStep(0.025f);  // the logo hands over; the title is drawn
    total += secondsSince(start);
    state.PauseTiming();
    app.reset();
    state.ResumeTiming();
  }
  state.counters["goal_share"] = benchmark::Counter(total / state.iterations() / 0.5);
  forgetEverything();
  engine::attachRendererToDirector(nullptr);
  engine::Analytics::instance().setEnabled(true);
}
BENCHMARK(BM_LaunchToFirstTitleFrame)->Unit(benchmark::kMillisecond);

void BM_AllTablesInLaunchOrder(benchmark::State& state) {
  if (!prepareFolders(state)) return;
  double total = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    CTInfo::instance()->loadXml("xml/info.xml");
    loadGameTables();
    total += secondsSince(start);
    state.PauseTiming();
    resetSingletons();
    state.ResumeTiming();
  }
  state.counters["goal_share"] = benchmark::Counter(total / state.iterations() / 0.150);
}
BENCHMARK(BM_AllTablesInLaunchOrder)->Unit(benchmark::kMillisecond);

}  // namespace

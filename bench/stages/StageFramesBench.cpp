// Every packaged stage played whole, as the levels' tests play it (an
// invincible dragon level with the nearest enemy ahead), on the built content
// pack: the heaviest frame of the stage in microseconds of the main thread's
// own time (what other processes take of the machine does not count) against
// the 25 ms of one frame at 40 frames a second, and the most draw calls of a frame, both
// over the whole stage and away from its boss fights, with the clipping groups
// drawn through the stencil in the first frame of the most (each costs a draw
// call for its mask and breaks the batches around it).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <cstdlib>
#include <string>

#include "engine/render/headless/HeadlessRenderer.h"
#include "game/battle/objects/CFSObject.h"
#include "tests/content/stages/StagePlay.h"
#include "tests/support/ContentFolders.h"

namespace {

// 500 s, longer than any stage; DRAGON_STAGE_FRAMES shortens the runs (the
// smoke run in ctest plays a few seconds of each).
int frameLimit() {
  const char* limit = std::getenv("DRAGON_STAGE_FRAMES");
  return limit ? std::max(1, std::atoi(limit)) : 20000;
}

double threadMicroseconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return double(t.tv_sec) * 1e6 + double(t.tv_nsec) / 1e3;
}

bool bossOnField(CFightScene* battle) {
  CFightScene::ObjectList enemies;
  battle->getAllEnemy(enemies);
  return std::any_of(enemies.begin(), enemies.end(), [](CFSObject* e) { return e->isBoss(); });
}

void BM_StageFrames(benchmark::State& state) {
  if (!testing_support::hasBuiltContent()) {
    state.SkipWithError(("no content pack at " + testing_support::builtContentDir()).c_str());
    return;
  }
  const int stage = static_cast<int>(state.range(0));
  const std::string name = stage == 999 ? "999" : std::to_string(stage);
  double heaviest = 0.0;
  uint32_t calls = 0, callsAwayFromBoss = 0, stencilGroupsAtPeak = 0;
  int frames = 0;
  for (auto _ : state) {
    StagePlay run(name, std::min(25, 1 + (stage == 999 ? 15 : stage) * 3 / 2));
    run.m_invincible = true;
    for (frames = 0; frames < frameLimit(); ++frames) {
      const double start = threadMicroseconds();
      if (!run.stepFrame()) break;
      const double us = threadMicroseconds() - start;
      heaviest = std::max(heaviest, us);
      const engine::RenderStats& stats = run.world.renderer().getFrameStats();
      const uint32_t drawn = stats.drawCalls;
      if (drawn > calls) stencilGroupsAtPeak = stats.stencilGroups;
      calls = std::max(calls, drawn);
      if (!bossOnField(run.battle())) callsAwayFromBoss = std::max(callsAwayFromBoss, drawn);
    }
  }
  state.SetLabel("copy" + name);
  state.counters["frames"] = frames;
  state.counters["heaviest_frame_us"] = heaviest;
  state.counters["frame_budget_us"] = 25000;
  state.counters["draw_calls_peak"] = calls;
  state.counters["draw_calls_peak_away_from_boss"] = callsAwayFromBoss;
  state.counters["stencil_groups_at_peak"] = stencilGroupsAtPeak;
}
BENCHMARK(BM_StageFrames)->DenseRange(0, 15)->Arg(999)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

// Draw calls of every packaged stage's battle frames, on the built content pack
// with the renderer that batches as the window's does: each stage is played
// from its start for 800 frames (20 seconds) by a dragon that stays put, and
// the mean and the peak of the frames' draw calls are printed per stage.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/director/Director.h"
#include "engine/director/DirectorRendering.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/TextureCache.h"
#include "engine/render/headless/HeadlessRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SpriteFrameCache.h"
#include "game/app/LevelPlay.h"
#include "game/battle/scene/CFightScene.h"
#include "game/data/ScreenInfo.h"
#include "game/data/Singleton.h"
#include "tests/game/data/ContentPack.h"

namespace {

constexpr int kStages = 16;
constexpr int kFrames = 800;

void BM_StageDrawCalls(benchmark::State& state) {
  const int stage = static_cast<int>(state.range(0));
  const char* content = std::getenv("DRAGON_CONTENT_DIR");
  char writable[] = "/tmp/dragon-drawcalls-XXXXXX";
  if (!content || !mkdtemp(writable)) {
    state.SkipWithError("DRAGON_CONTENT_DIR names no content pack");
    return;
  }
  engine::Director* director = engine::Director::instance();
  director->reset();
  engine::FileUtils& files = engine::FileUtils::instance();
  files.setContentRoot(content);
  files.setWritablePath(writable);
  director->setFrameSize(engine::Size(800.f, 480.f));
  director->setDesignResolutionSize(800.f, 480.f, engine::ResolutionPolicy::FIXED_HEIGHT);
  director->setAnimationInterval(0.025f);
  engine::HeadlessRenderer renderer;
  engine::attachRendererToDirector(&renderer);
  setScreenInfo(SScreenInfo{800.f, 480.f, 800.f, 480.f});
  loadContentPack();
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
  director->reset();
  engine::attachRendererToDirector(nullptr);
  engine::SpriteFrameCache::instance().removeSpriteFrames();
  engine::TextureCache::instance().removeAllTextures();
  resetSingletons();
  files.reset();
}
BENCHMARK(BM_StageDrawCalls)->DenseRange(0, kStages - 1)->Iterations(kFrames);

}  // namespace

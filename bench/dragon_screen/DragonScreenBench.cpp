// One frame of the dragon screen with its live preview flying and firing, on
// the built content pack and drawn into the headless renderer, against the
// frame budget of 25 ms. Run with DRAGON_CONTENT_DIR set (ctest does).

#include <benchmark/benchmark.h>

#include <cstdlib>

#include "engine/director/Director.h"
#include "engine/director/DirectorRendering.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/TextureCache.h"
#include "engine/render/headless/HeadlessRenderer.h"
#include "engine/scene/SpriteFrameCache.h"
#include "game/app/LevelPlay.h"
#include "game/battle/scene/CFightScene.h"
#include "game/data/ScreenInfo.h"
#include "game/data/Singleton.h"
#include "game/ui/screens/CDragLevelup.h"
#include "tests/game/data/ContentPack.h"

namespace {

constexpr float kFrame = 0.025f;
constexpr double kBudgetSeconds = 0.025;

void BM_DragonScreenFrame(benchmark::State& state) {
  const char* content = std::getenv("DRAGON_CONTENT_DIR");
  char writable[] = "/tmp/dragon-screen-bench-XXXXXX";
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
  director->setAnimationInterval(kFrame);
  engine::HeadlessRenderer renderer;
  engine::attachRendererToDirector(&renderer);
  setScreenInfo(SScreenInfo{800.f, 480.f, 800.f, 480.f});
  loadContentPack();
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
  director->reset();
  engine::attachRendererToDirector(nullptr);
  engine::SpriteFrameCache::instance().removeSpriteFrames();
  engine::TextureCache::instance().removeAllTextures();
  resetSingletons();
  files.reset();
}
BENCHMARK(BM_DragonScreenFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

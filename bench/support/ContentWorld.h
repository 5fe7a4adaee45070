#pragma once
// The world the benchmarks on the built content pack run in: the pack named by
// DRAGON_CONTENT_DIR (ctest sets it) with every table loaded, a fresh writable
// folder, the 800 x 480 design frame at the game's frame interval and a
// headless renderer that draws every frame. Everything is reset again when the
// world goes.

#include <benchmark/benchmark.h>

#include <cstdlib>

#include "engine/director/Director.h"
#include "engine/director/DirectorRendering.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/TextureCache.h"
#include "engine/render/headless/HeadlessRenderer.h"
#include "engine/scene/SpriteFrameCache.h"
#include "game/data/ScreenInfo.h"
#include "game/data/Singleton.h"
#include "tests/game/data/ContentPack.h"
#include "tests/support/ContentFolders.h"

class ContentWorld {
 public:
  // Skips the benchmark with the reason when there is no content pack; ok() says which.
  explicit ContentWorld(benchmark::State& state) {
    const std::string content = testing_support::builtContentDir();
    char writable[] = "/tmp/dragon-bench-XXXXXX";
    if (!testing_support::hasBuiltContent() || !mkdtemp(writable)) {
      state.SkipWithError(("no content pack at " + content).c_str());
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
    engine::attachRendererToDirector(&m_renderer);
    setScreenInfo(SScreenInfo{800.f, 480.f, 800.f, 480.f});
    loadContentPack();
    m_ok = true;
  }
  ~ContentWorld() {
    if (!m_ok) return;
    engine::Director::instance()->reset();
    engine::attachRendererToDirector(nullptr);
    engine::SpriteFrameCache::instance().removeSpriteFrames();
    engine::TextureCache::instance().removeAllTextures();
    resetSingletons();
    engine::FileUtils::instance().reset();
  }
  ContentWorld(const ContentWorld&) = delete;
  ContentWorld& operator=(const ContentWorld&) = delete;

  static constexpr float kFrame = 0.025f;

  bool ok() const { return m_ok; }
  engine::HeadlessRenderer& renderer() { return m_renderer; }

 private:
  engine::HeadlessRenderer m_renderer;
  bool m_ok = false;
};

// 5,000 sprites from two sheets in one frame: the scene walk, the sprites'
// quads and the batching into draw calls (headless backend, statistics only),
// beside a plain copy of the same vertex data into a buffer: the floor.

#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "engine/render/headless/HeadlessRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/Texture2D.h"

using namespace engine;

namespace {

constexpr int kSprites = 5000;

struct Frame {
  RefPtr<Texture2D> sheets[2] = {Texture2D::createSolid(256, 256, 255, 0, 0, 255, "sheet a"),
                                 Texture2D::createSolid(256, 256, 0, 0, 255, 255, "sheet b")};
  RefPtr<Scene> scene = Scene::create();
  HeadlessRenderer renderer;

  // Grouped: the first half of the children use sheet a, the second sheet b (a
  // game draws each sheet's objects in one layer). Interleaved: they alternate.
  explicit Frame(bool interleaved) {
    renderer.setRecording(false);
    renderer.setProjection(Mat4::orthographic(0, 800, 0, 480, -1024, 1024));
    for (int i = 0; i < kSprites; ++i) {
      int sheet = interleaved ? i % 2 : i * 2 / kSprites;
      Rect cell(static_cast<float>((i % 16) * 16), static_cast<float>((i / 16 % 16) * 16), 16, 16);
      Sprite* s = Sprite::createWithSpriteFrame(SpriteFrame::createWithTexture(sheets[sheet].get(), cell));
      s->setPosition(static_cast<float>(i % 800), static_cast<float>(i % 480));
      s->setRotation(static_cast<float>(i % 360));
      scene->addChild(s);
    }
    AutoreleasePool::instance().clear();
  }
  void draw() {
    renderer.beginFrame();
    scene->visit(&renderer, Mat4::identity(), FLAGS_TRANSFORM_DIRTY);
    renderer.endFrame();
  }
};

// Time per sprite in nanoseconds: the inverse rate of sprites (counted in billions).
benchmark::Counter nsPerSprite(const benchmark::State& state) {
  return benchmark::Counter(static_cast<double>(state.iterations()) * kSprites * 1e-9,
                            benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void submit(benchmark::State& state, bool interleaved) {
  Frame frame(interleaved);
  for (auto _ : state) frame.draw();
  state.counters["ns_per_sprite"] = nsPerSprite(state);
  state.counters["draw_calls"] = frame.renderer.getFrameStats().drawCalls;
  state.counters["vertices"] = frame.renderer.getFrameStats().vertices;
}

void BM_SubmitSpritesTwoSheetsGrouped(benchmark::State& state) { submit(state, false); }
void BM_SubmitSpritesTwoSheetsInterleaved(benchmark::State& state) { submit(state, true); }

// The floor: the same vertices copied into a buffer, nothing else.
void BM_CopyVerticesFloor(benchmark::State& state) {
  std::vector<V3F_C4B_T2F> source(kSprites * 4), target(kSprites * 4);
  for (auto _ : state) {
    std::memcpy(target.data(), source.data(), source.size() * sizeof(V3F_C4B_T2F));
    benchmark::DoNotOptimize(target.data());
    benchmark::ClobberMemory();
  }
  state.counters["ns_per_sprite"] = nsPerSprite(state);
}

}  // namespace

BENCHMARK(BM_SubmitSpritesTwoSheetsGrouped)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SubmitSpritesTwoSheetsInterleaved)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CopyVerticesFloor)->Unit(benchmark::kMicrosecond);

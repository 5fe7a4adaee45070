// 5,000 sprites in one frame: the scene walk, the sprites' quads and the
// batching into draw calls (headless backend, statistics only), beside a plain
// copy of the same vertex data into a buffer, the floor, timed right after in
// the same run on the same clock (the thread's CPU time): "x_floor" is the
// ratio of the two. Still frames walk as the director does (nodes that did not
// move reuse their quads); moving frames flag every transform as changed.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "bench/support/ThreadCpuClock.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "engine/render/Texture2D.h"
#include "engine/render/headless/HeadlessRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"

using namespace engine;

namespace {

constexpr int kSprites = 5000;

struct Frame {
  RefPtr<Texture2D> sheets[2] = {Texture2D::createSolid(256, 256, 255, 0, 0, 255, "sheet a"),
                                 Texture2D::createSolid(256, 256, 0, 0, 255, 255, "sheet b")};
  RefPtr<Scene> scene = Scene::create();
  HeadlessRenderer renderer;

  enum class Sheets { One, TwoGrouped, TwoInterleaved };

  // Grouped: the first half of the children use sheet a, the second sheet b (a
  // game draws each sheet's objects in one layer). Interleaved: they alternate.
  explicit Frame(Sheets layout) {
    renderer.setRecording(false);
    renderer.setProjection(Mat4::orthographic(0, 800, 0, 480, -1024, 1024));
    for (int i = 0; i < kSprites; ++i) {
      int sheet = layout == Sheets::One ? 0 : layout == Sheets::TwoInterleaved ? i % 2 : i * 2 / kSprites;
      Rect cell(static_cast<float>((i % 16) * 16), static_cast<float>((i / 16 % 16) * 16), 16, 16);
      Sprite* s = Sprite::createWithSpriteFrame(SpriteFrame::createWithTexture(sheets[sheet].get(), cell));
      s->setPosition(static_cast<float>(i % 800), static_cast<float>(i % 480));
      s->setRotation(static_cast<float>(i % 360));
      scene->addChild(s);
    }
    AutoreleasePool::instance().clear();
  }
  void draw(uint32_t flags) {
    renderer.beginFrame();
    scene->visit(&renderer, Mat4::identity(), flags);
    renderer.endFrame();
  }
};

// Seconds per copy of the frame's vertex data into a buffer, warm in the cache.
// Both buffers start on a cache line: copies between unaligned buffers run
// several times slower on some processors and would flatter the ratio.
double floorSeconds(int copies) {
  struct alignas(64) Line {
    unsigned char bytes[64];
  };
  constexpr size_t kLines = kSprites * sizeof(V3F_C4B_T2F_Quad) / sizeof(Line);
  std::vector<Line> source(kLines), target(kLines);
  const double start = threadCpuSeconds();
  for (int i = 0; i < copies; ++i) {
    std::memcpy(target.data(), source.data(), kLines * sizeof(Line));
    benchmark::DoNotOptimize(target.data());
    benchmark::ClobberMemory();
  }
  return (threadCpuSeconds() - start) / copies;
}

void submit(benchmark::State& state, Frame::Sheets sheets, uint32_t flags) {
  Frame frame(sheets);
  frame.draw(FLAGS_TRANSFORM_DIRTY);
  for (auto _ : state) frame.draw(flags);
  // The floor right after, in the same run, as many times as the frame was drawn.
  const double floor = floorSeconds(static_cast<int>(std::max<benchmark::IterationCount>(state.iterations(), 100)));
  state.counters["ns_per_sprite"] = benchmark::Counter(static_cast<double>(state.iterations()) * kSprites * 1e-9,
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["floor_ns_per_sprite"] = floor * 1e9 / kSprites;
  // The frame's time over the floor's (the rate counter above already holds the frame's).
  state.counters["x_floor"] = benchmark::Counter(static_cast<double>(state.iterations()) * floor,
                                                 benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["draw_calls"] = frame.renderer.getFrameStats().drawCalls;
  state.counters["vertices"] = frame.renderer.getFrameStats().vertices;
}

void BM_SubmitSpritesOneSheet(benchmark::State& state) { submit(state, Frame::Sheets::One, 0); }
void BM_SubmitSpritesTwoSheetsGrouped(benchmark::State& state) { submit(state, Frame::Sheets::TwoGrouped, 0); }
void BM_SubmitSpritesTwoSheetsInterleaved(benchmark::State& state) {
  submit(state, Frame::Sheets::TwoInterleaved, 0);
}
void BM_SubmitMovingSpritesOneSheet(benchmark::State& state) {
  submit(state, Frame::Sheets::One, FLAGS_TRANSFORM_DIRTY);
}
void BM_SubmitMovingSpritesTwoSheetsInterleaved(benchmark::State& state) {
  submit(state, Frame::Sheets::TwoInterleaved, FLAGS_TRANSFORM_DIRTY);
}

}  // namespace

BENCHMARK(BM_SubmitSpritesOneSheet)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SubmitSpritesTwoSheetsGrouped)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SubmitSpritesTwoSheetsInterleaved)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SubmitMovingSpritesOneSheet)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SubmitMovingSpritesTwoSheetsInterleaved)->Unit(benchmark::kMicrosecond);

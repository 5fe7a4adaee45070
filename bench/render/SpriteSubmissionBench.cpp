// 5,000 sprites in one frame: the scene walk, the sprites' quads and the
// batching into draw calls (headless backend, statistics only), beside a plain
// copy of the same vertex data into a buffer, the floor, timed right after in
// the same run on the same clock (the thread's CPU time): "x_floor" is the
// ratio of the two. Still frames walk as the director does (nodes that did not
// move reuse their quads); moving frames flag every transform as changed.
// The sheets are picture files loaded through the texture cache, as the game
// loads its sheets and bullets, so 256 x 256 sheets share an atlas page; the
// large sheets (1024 x 1024) stay on their own, and interleaved they make a
// draw call a sprite (not a goal: the order rules forbid merging them).

#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/support/ThreadCpuClock.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Image.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/render/headless/HeadlessRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"

using namespace engine;

namespace {

constexpr int kSprites = 5000;

// Two sheets of one colour each, written as picture files into a folder of
// their own that serves as the content root while the frame lives.
class SheetFiles {
 public:
  explicit SheetFiles(int side) {
    char folder[] = "/tmp/dragon-bench-sheets-XXXXXX";
    if (!mkdtemp(folder)) return;
    m_folder = folder;
    engine::FileUtils::instance().setContentRoot(m_folder);
    const uint8_t colours[2][3] = {{255, 0, 0}, {0, 0, 255}};
    for (int i = 0; i < 2; ++i) {
      const std::string name = std::string("sheet_") + static_cast<char>('a' + i) + ".png";
      Image::filled(side, side, colours[i][0], colours[i][1], colours[i][2], 255).savePng(m_folder + "/" + name);
      sheets[i] = TextureCache::instance().addImage(name);
    }
  }
  ~SheetFiles() {
    TextureCache::instance().removeAllTextures();
    FileUtils::instance().reset();
    if (!m_folder.empty()) std::filesystem::remove_all(m_folder);
  }
  SheetFiles(const SheetFiles&) = delete;
  SheetFiles& operator=(const SheetFiles&) = delete;

  // Null when a file could not be written or read.
  RefPtr<Texture2D> sheets[2];

 private:
  std::string m_folder;
};

struct Frame {
  enum class Sheets { One, TwoGrouped, TwoInterleaved, TwoLargeInterleaved };

  SheetFiles files;
  RefPtr<Scene> scene = Scene::create();
  HeadlessRenderer renderer;

  // Grouped: the first half of the children use sheet a, the second sheet b (a
  // game draws each sheet's objects in one layer). Interleaved: they alternate.
  explicit Frame(Sheets layout) : files(layout == Sheets::TwoLargeInterleaved ? 1024 : 256) {
    renderer.setRecording(false);
    renderer.setProjection(Mat4::orthographic(0, 800, 0, 480, -1024, 1024));
    const bool interleaved = layout == Sheets::TwoInterleaved || layout == Sheets::TwoLargeInterleaved;
    for (int i = 0; i < kSprites; ++i) {
      int sheet = layout == Sheets::One ? 0 : interleaved ? i % 2 : i * 2 / kSprites;
      Rect cell(static_cast<float>((i % 16) * 16), static_cast<float>((i / 16 % 16) * 16), 16, 16);
      Sprite* s = Sprite::createWithSpriteFrame(SpriteFrame::createWithTexture(files.sheets[sheet].get(), cell));
      s->setPosition(static_cast<float>(i % 800), static_cast<float>(i % 480));
      s->setRotation(static_cast<float>(i % 360));
      scene->addChild(s);
    }
    AutoreleasePool::instance().clear();
  }
  bool ready() const { return files.sheets[0] && files.sheets[1]; }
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
  if (!frame.ready()) {
    state.SkipWithError("the sheets could not be written or loaded");
    return;
  }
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
void BM_SubmitSpritesTwoLargeSheetsInterleaved(benchmark::State& state) {
  submit(state, Frame::Sheets::TwoLargeInterleaved, 0);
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
BENCHMARK(BM_SubmitSpritesTwoLargeSheetsInterleaved)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SubmitMovingSpritesOneSheet)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SubmitMovingSpritesTwoSheetsInterleaved)->Unit(benchmark::kMicrosecond);

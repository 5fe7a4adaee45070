// Box-against-box tests per pair: overlapping pairs run the full axis test,
// separate pairs should stop at the rectangle pre-test and cost about as much
// as the plain rectangle test measured beside them.

#include <benchmark/benchmark.h>

#include <vector>

#include "engine/base/Random.h"
#include "game/battle/objects/CCollideOBB.h"

namespace {

constexpr int kPairs = 1024;

struct Pairs {
  std::vector<CCollideOBB> first, second;
};

CCollideOBB boxAt(float x, float y, float rotation) {
  CCollideOBB box(0, 0, 24, 16);
  box.setRotation(rotation);
  box.update(engine::Vec2(), engine::AffineTransform::translation(x, y));
  box.updateABB();
  return box;
}

// Second boxes lie within `spread` of the first ones, turned at random.
Pairs makePairs(float offset) {
  engine::Random48 random;
  random.seed(7);
  Pairs pairs;
  for (int i = 0; i < kPairs; ++i) {
    float x = float(random.nextLong() % 800), y = float(random.nextLong() % 480);
    pairs.first.push_back(boxAt(x, y, float(random.nextLong() % 360)));
    pairs.second.push_back(boxAt(x + offset, y + offset * 0.5f, float(random.nextLong() % 360)));
  }
  return pairs;
}

void runBoxPairs(benchmark::State& state, float offset) {
  Pairs pairs = makePairs(offset);
  int i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(pairs.first[i].isCollide(pairs.second[i]));
    i = (i + 1) & (kPairs - 1);
  }
}

void BM_BoxPairOverlapping(benchmark::State& state) { runBoxPairs(state, 4.f); }
void BM_BoxPairSeparate(benchmark::State& state) { runBoxPairs(state, 200.f); }

void BM_RectanglePair(benchmark::State& state) {
  Pairs pairs = makePairs(200.f);
  int i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(pairs.first[i].getBounds().intersectsRect(pairs.second[i].getBounds()));
    i = (i + 1) & (kPairs - 1);
  }
}

}  // namespace

BENCHMARK(BM_BoxPairOverlapping);
BENCHMARK(BM_BoxPairSeparate);
BENCHMARK(BM_RectanglePair);

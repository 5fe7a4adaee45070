// Cost of one engine frame for 10,000 nodes, each with a running action and a
// per-frame update, beside a plain loop that does the same work on a flat
// array, timed right after in the same run on the same clock (the thread's CPU
// time; "x_plain_loop" is the ratio). Allocations inside the measured frames
// are counted: the steady state must not allocate per node.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <new>
#include <vector>

#include "bench/support/ThreadCpuClock.h"
#include "engine/actions/Actions.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/director/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace {

std::atomic<long> g_allocations{0};

constexpr int kParents = 100;
constexpr int kChildrenPerParent = 99;  // 100 parents + 9,900 children = 10,000 nodes
constexpr int kNodes = kParents * (kChildrenPerParent + 1);
constexpr float kFrame = 0.025f;

// A node whose update moves it a little, like a drifting battle object.
class Drifter : public engine::Node {
 public:
  static Drifter* create() {
    auto* d = new Drifter();
    d->autorelease();
    return d;
  }
  void update(float dt) override { setPositionX(getPositionX() + 10.f * dt); }
};

engine::Renderer* walkOnlyRenderer() {
  static int token;
  return reinterpret_cast<engine::Renderer*>(&token);
}

void buildWorld() {
  engine::Director* d = engine::Director::instance();
  d->reset();
  d->setRenderer(walkOnlyRenderer());  // runs the drawing walk; nodes draw nothing
  auto* scene = engine::Scene::create();
  for (int p = 0; p < kParents; ++p) {
    Drifter* parent = Drifter::create();
    scene->addChild(parent, p % 3);
    for (int c = 0; c < kChildrenPerParent; ++c) {
      Drifter* child = Drifter::create();
      child->setPosition(static_cast<float>(c), static_cast<float>(p));
      parent->addChild(child, c % 5 - 2);
    }
  }
  d->runWithScene(scene);
  d->mainLoopStep(kFrame);
  // Every node: a running action and a scheduled update.
  std::vector<engine::Node*> all;
  for (engine::Node* parent : scene->getChildren()) {
    all.push_back(parent);
    for (engine::Node* child : parent->getChildren()) all.push_back(child);
  }
  for (engine::Node* n : all) {
    n->runAction(engine::RepeatForever::create(engine::RotateBy::create(1.f, 90.f)));
    n->scheduleUpdate();
  }
  for (int i = 0; i < 3; ++i) d->mainLoopStep(kFrame);  // settle into the steady state
}

// The same per-node work without the engine: advance an action's clock, set
// rotation and position, rebuild the transform, combine it with the parent's.
// Each run of the turn starts where the last one ended, as a repeated RotateBy
// does, so the angles grow as the nodes' do (and so does the cost of their
// sine and cosine).
struct PlainNode {
  float x, y, rotation, elapsed, turned;
  float a, b, c, d, tx, ty;
  int parent;
};

// Seconds per frame of the plain loop, over `frames` frames.
double plainLoopSeconds(long frames) {
  std::vector<PlainNode> nodes(kNodes);
  for (int i = 0; i < kNodes; ++i) nodes[i] = PlainNode{float(i % 100), float(i / 100), 0, 0, 0, 1, 0, 0, 1, 0, 0, i % kParents};
  const double start = threadCpuSeconds();
  for (long f = 0; f < frames; ++f) {
    for (PlainNode& n : nodes) {
      n.elapsed += kFrame;
      if (n.elapsed >= 1.f) {
        n.elapsed -= 1.f;
        n.turned += 90.f;
      }
      n.rotation = n.turned + 90.f * n.elapsed;
      n.x += 10.f * kFrame;
      float r = -n.rotation * 0.0174532925f;
      float cs = std::cos(r), sn = std::sin(r);
      const PlainNode& p = nodes[n.parent];
      n.a = p.a * cs - p.c * sn;
      n.b = p.b * cs - p.d * sn;
      n.c = p.a * sn + p.c * cs;
      n.d = p.b * sn + p.d * cs;
      n.tx = p.a * n.x + p.c * n.y + p.tx;
      n.ty = p.b * n.x + p.d * n.y + p.ty;
    }
    benchmark::DoNotOptimize(nodes.data());
    benchmark::ClobberMemory();
  }
  return (threadCpuSeconds() - start) / double(frames);
}

void BM_EngineFrame(benchmark::State& state) {
  buildWorld();
  engine::Director* d = engine::Director::instance();
  long allocationsBefore = g_allocations.load();
  for (auto _ : state) d->mainLoopStep(kFrame);
  long allocations = g_allocations.load() - allocationsBefore;
  state.counters["ns_per_node"] = benchmark::Counter(static_cast<double>(state.iterations()) * kNodes,
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
  d->reset();
  // The floor right after, in the same run, for as many frames.
  const double plain = plainLoopSeconds(std::max<long>(static_cast<long>(state.iterations()), 100));
  state.counters["plain_ns_per_node"] = plain * 1e9 / kNodes;
  state.counters["x_plain_loop"] = benchmark::Counter(static_cast<double>(state.iterations()) * plain,
                                                      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMicrosecond);


}  // namespace

// Counts every allocation of the process (the benchmark reads the difference).
// GCC cannot see that these replace the global set, hence the pragma.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
namespace {
void* countedAlloc(std::size_t size) noexcept {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  return std::malloc(size ? size : 1);
}
void* countedAllocOrThrow(std::size_t size) {
  if (void* p = countedAlloc(size)) return p;
  throw std::bad_alloc();
}
}  // namespace
void* operator new(std::size_t size) { return countedAllocOrThrow(size); }
void* operator new[](std::size_t size) { return countedAllocOrThrow(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return countedAlloc(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return countedAlloc(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }

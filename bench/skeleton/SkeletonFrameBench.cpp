// Cost of posing and drawing skeletal figures for one frame: 200 Spine
// skeletons of the content's monster (an attack queued after idle, on repeat)
// and 100 turret armatures, submitted to the headless renderer.

#include <benchmark/benchmark.h>

#include <string>

#include "engine/director/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/headless/HeadlessRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/skeleton/Armature.h"
#include "engine/skeleton/ArmatureDataManager.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "tests/support/ContentFolders.h"

namespace {

// Times whole main-loop steps over one scene of figures posed and drawn through the headless
// renderer. The director opens and closes the renderer's frame through two hooks, and a completion
// callback on each figure starts its next attack, so the figures keep moving however many
// iterations run.
constexpr float kFrame = 0.025f;
constexpr int kSkeletons = 200;
constexpr int kArmatures = 100;

std::string contentRoot() { return testing_support::sourceContentDir() + "/"; }

void BM_SkeletalFrame(benchmark::State& state) {
  engine::Director* d = engine::Director::instance();
  d->reset();
  engine::FileUtils::instance().setContentRoot(contentRoot());
  engine::HeadlessRenderer renderer;
  renderer.setRecording(false);
  d->setRenderer(&renderer);
  d->setRenderHooks([&] { renderer.beginFrame(); }, [&] { renderer.endFrame(); });
  auto* scene = engine::Scene::create();
  for (int i = 0; i < kSkeletons; ++i) {
    auto* s = engine::SkeletonAnimation::createWithFile("skeletons/monster/monster.json", "skeletons/monster/monster.atlas");
    if (!s) {
      state.SkipWithError("the monster skeleton did not load");
      return;
    }
    // Lays out 20 columns, 40 apart, in rows 48 apart: i = 45 is column 5, row 2, at (200, 96).
    s->setPosition(static_cast<float>(i % 20) * 40.f, static_cast<float>(i / 20) * 48.f);
    s->setAnimation(0, "idle", true);
    // Does not ask which animation ended, so a finished attack queues the next one just as a
    // finished idle does.
    s->setCompleteListener([s](int track, int) { s->addAnimation(track, "atk", false); });
    scene->addChild(s);
  }
  // Comes before the loop because create() below is given only the armature's name.
  engine::ArmatureDataManager::instance()->addArmatureFileInfo("skeleton/emitter/paoAnimation.ExportJson");
  for (int i = 0; i < kArmatures; ++i) {
    auto* a = engine::Armature::create("paoAnimation");
    // Installed before the first play(), so that the first completion already restarts the attack.
    a->getAnimation()->setMovementEventCallFunc([](engine::Armature* armature, engine::MovementEventType t,
                                                   const std::string&) {
      if (t == engine::MovementEventType::COMPLETE) armature->getAnimation()->play("attack");
    });
    a->getAnimation()->play("attack");
    scene->addChild(a);
  }
  d->runWithScene(scene);
  // 80 steps of 0.025 s advance the animations by 2 s, outside the timed loop.
  for (int i = 0; i < 80; ++i) d->mainLoopStep(kFrame);  // past the first queued attacks
  for (auto _ : state) d->mainLoopStep(kFrame);
  // Inverting the rate gives time per figure: a 600 us frame over 300 figures is 2 us each.
  state.counters["ns_per_figure"] = benchmark::Counter(static_cast<double>(state.iterations()) * (kSkeletons + kArmatures),
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  // The hooks hold a reference to the local renderer and the director a pointer to it, so both are
  // dropped while it is still alive.
  d->setRenderHooks({}, {});
  d->setRenderer(nullptr);
  d->reset();
  engine::ArmatureDataManager::instance()->clear();
}
BENCHMARK(BM_SkeletalFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

// Frames of fifty lightning bolts re-aimed and rebuilt with fresh joints every
// frame, and of 500 homing bullets re-aiming at a moving dragon every frame,
// against the frame budget of 25 ms. Allocations inside the measured frames
// are counted: once the buffers have grown a frame must not allocate.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/support/AllocationCount.h"
#include "engine/base/Create.h"
#include "engine/director/Director.h"
#include "engine/director/DirectorRendering.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/render/headless/HeadlessRenderer.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "game/battle/objects/CFSBattleField.h"
#include "game/battle/objects/CFSBulletTracking.h"
#include "game/battle/objects/SkillProjectiles.h"
#include "game/data/BulletTable.h"
#include "game/data/Singleton.h"

namespace {

// Places battle objects on a stub field inside the real director and times an aiming callback plus
// one main-loop step per iteration. Battle holds the setup, the teardown and the measuring loop;
// each benchmark fills the field and passes the callback that moves the aim. The field answers the
// battle interface with fixed or empty results, so battle rules add next to nothing to the time.
constexpr float kFrame = 0.025f;
constexpr double kBudgetSeconds = 0.025;

// A battle of plain objects: every object in a holder, the dragon a plain
// object with one box.
class BenchField : public engine::Layer, public CFSBattleField {
 public:
  static BenchField* create() { return engine::create<BenchField>(); }
  // Each object gets a holder node of its own, and the holder, not the object, becomes the field's
  // child. The qualified call runs Node's addChild directly, without virtual dispatch.
  void add(CFSObject* object) {
    engine::Node* holder = engine::Node::create();
    holder->addChild(object);
    engine::Node::addChild(holder);
    m_objects.push_back(object);
  }
  engine::Node* getFieldNode() override { return this; }
  engine::Size getBattleContentSize() const override { return engine::Size(800.f, 480.f); }
  float getBaseHPScale() const override { return 1.f; }
  CFSObject* getHero() const override { return m_hero; }
  // A linear search, null when no id matches. The bullet benchmark adds the hero and the shooter
  // before the bullets, so looking up the shooter ends at the second entry.
  CFSObject* findFSObject(unsigned id) const override {
    for (CFSObject* o : m_objects)
      if (o->getObjectId() == id) return o;
    return nullptr;
  }
  CFSObject* randEnemyAndBarrier(std::map<int, float>) const override { return nullptr; }
  bool canHeroAtkTo() const override { return false; }
  bool isHeroWeakInView() const override { return true; }
  void objectDead(CFSObject*) override {}
  CFSObject* makeObject(CFSObject*, const std::string&, bool) override { return nullptr; }
  // Adds nothing to the list and returns the size it already had, which is not zero if the caller
  // passes a filled list.
  size_t makeObjects(CFSObject*, const std::string&, const ExpArgs&, ObjectList& out, bool) override {
    return out.size();
  }
  CFSObject* makeKind(const std::string&, int) override { return nullptr; }
  void setTo(CFSObject*, const engine::Vec2&, const std::string&, float) override {}
  engine::ParticleSystem* _setParticle(engine::Node*, const std::string&, const engine::Vec2&, int) override {
    return nullptr;
  }
  engine::ParticleSystem* createParticleFromBuff(const char*) override { return nullptr; }
  void callTo(CFSObject*, float, float, const engine::Vec2&, const std::string&, float) override {}
  void callTo2(CFSObject*, float, float, const engine::Vec2&, const std::string&, float) override {}
  int countSkillCall(int) const override { return 0; }
  // Ignores the second point: a line from (3, 4) to anywhere gives (3, 4).
  engine::Vec2 contentIntersectPoint(const engine::Vec2& from, const engine::Vec2&) const override { return from; }
  void usePlot(unsigned) override {}
  void _enterNewbieLevelup(const std::string&) override {}

  // Stays null in the bolt benchmark; the bullet benchmark sets it once the hero is on the field.
  CFSObject* m_hero = nullptr;

 private:
  // The constructor is private, so the engine's create helper needs this friendship to build the
  // field.
  friend class engine::Creator;
  BenchField() = default;
  // Raw pointers whose entries are never removed: an object has to stay alive for as long as
  // findFSObject may be called.
  std::vector<CFSObject*> m_objects;
};

// Serves as both the bullets' target and their shooter. Its one collision box is added at
// creation, and the benchmark calls updateOBB itself after placing or moving the target.
class BenchHero : public CFSObject {
 public:
  static BenchHero* create() {
    BenchHero* hero = engine::create<BenchHero>();
    hero->addCollide("obb(0,0,20,20)", "idle", 0, false, engine::Vec2(0.5f, 0.5f));
    return hero;
  }
};

struct Battle {
  Battle() {
    director = engine::Director::instance();
    director->reset();
    engine::attachRendererToDirector(&renderer);
    renderer.setRecording(false);
    field = BenchField::create();
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(field);
    director->runWithScene(scene);
    // One step on the empty field, before a benchmark adds its objects.
    director->mainLoopStep(kFrame);
  }
  // This body runs before the members are destroyed, so the renderer still exists while the
  // director resets. The scene is dropped before the textures and singletons its objects may use.
  ~Battle() {
    director->reset();
    engine::TextureCache::instance().removeAllTextures();
    resetSingletons();
  }
  // Runs the measured frames, step() before each, and reports budget share and allocations.
  template <class Step>
  void measure(benchmark::State& state, Step step) {
    // Twenty untimed frames let the buffers grow before the allocation count is read. They use
    // indices 0 to 19 and the timed loop goes on from 20, so the aim moves on without a jump.
    for (int i = 0; i < 20; ++i) {
      step(i);
      director->mainLoopStep(kFrame);
    }
    // Allocations made by the step callback count too, so a callback should not allocate.
    const long before = g_allocations.load();
    int frame = 20;
    for (auto _ : state) {
      step(frame++);
      director->mainLoopStep(kFrame);
    }
    const double frames = double(state.iterations());
    // Inverted, this is the time per frame over the budget: a 5 ms frame gives 0.2, and a value
    // above 1 misses the budget.
    state.counters["budget_share"] =
        benchmark::Counter(frames * kBudgetSeconds, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocs_per_frame"] = double(g_allocations.load() - before) / frames;
  }

  engine::Director* director = nullptr;
  engine::HeadlessRenderer renderer;
  BenchField* field = nullptr;
};

void BM_FiftyBoltsRebuiltEachFrame(benchmark::State& state) {
  Battle battle;
  // Puts a solid texture in the cache under this name before the first bolt is created, so no
  // picture file is needed.
  engine::TextureCache::instance().addTexture("laser.png",
                                              engine::Texture2D::createSolid(64, 32, 200, 220, 255, 255, "laser"));
  std::vector<CFSThunder*> bolts;
  for (int i = 0; i < 50; ++i) {
    CFSThunder* bolt = CFSThunder::create();
    bolt->setPosition(100.f, 40.f + float(i) * 8.f);
    battle.field->add(bolt);
    bolts.push_back(bolt);
  }
  battle.measure(state, [&bolts](int frame) {
    for (size_t i = 0; i < bolts.size(); ++i) {
      // Each bolt aims at its own height, 7 further every frame, wrapping within 40 to 439. Bolt 3
      // at frame 20 gets (140 + 39) % 400 + 40 = 219, then 226 in the next frame.
      bolts[i]->setTargetPoint(engine::Vec2(700.f, 40.f + float((size_t(frame) * 7 + i * 13) % 400)));
      // Passes zero time, so the new aim is taken up here without advancing the bolt's clock; the
      // main-loop step follows.
      bolts[i]->update(0.f);
    }
  });
}
BENCHMARK(BM_FiftyBoltsRebuiltEachFrame)->Unit(benchmark::kMicrosecond);

void BM_FiveHundredHomingBulletsReAiming(benchmark::State& state) {
  Battle battle;
  auto record = std::make_unique<CTBulletTracking>();
  // The same id is passed to create() below, so the record has to be in the table before the first
  // bullet is made.
  record->TID = 1;
  record->m_Speed = 1.f;  // slow: they stay in the battle for the whole run
  record->m_ReviseTargetDelay = kFrame;
  // About 1.07 billion, so at one re-aim a frame the count does not run out during the run.
  record->m_TrackingTargetCount = 1 << 30;
  record->m_CollidesExps = "obb(0,0,10,10)";
  CTBulletManager::instance()->m_trackingMap.insert(std::move(record));
  BenchHero* hero = BenchHero::create();
  hero->setPosition(700.f, 240.f);
  battle.field->add(hero);
  // Brings the collision box to the position just set, before the first frame runs.
  hero->updateOBB(0.f);
  battle.field->m_hero = hero;
  BenchHero* shooter = BenchHero::create();
  battle.field->add(shooter);
  for (int i = 0; i < 500; ++i) {
    CFSBulletTracking* bullet = CFSBulletTracking::create(1);
    // The shooter is already on the field, so findFSObject can resolve this id.
    bullet->setCreatorID(shooter->getObjectId());
    // 25 columns, 10 apart, and 20 rows, 20 apart: the last bullet, i = 499, starts at (340, 420),
    // well left of the target at x = 700.
    bullet->setPosition(100.f + float(i % 25) * 10.f, 40.f + float(i / 25) * 20.f);
    battle.field->add(bullet);
  }
  battle.measure(state, [hero](int frame) {
    // The target climbs one unit a frame from 140 to 339, then drops back: frame 199 gives 339,
    // frame 200 gives 140.
    hero->setPosition(700.f, 140.f + float(frame % 200));
    hero->updateOBB(0.f);
  });
}
BENCHMARK(BM_FiveHundredHomingBulletsReAiming)->Unit(benchmark::kMicrosecond);

}  // namespace

// Arbitrary bytes as the level file of a battle, played headless for a few
// seconds with a plain object kind standing in for every kind a level names.
// A level must never crash or hang the battle, whatever it says.

#include <tinyxml.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/platform/XmlText.h"
#include "engine/scene/Scene.h"
#include "game/battle/objects/CFSObject.h"
#include "game/battle/scene/CFightScene.h"
#include "game/battle/scene/FightKinds.h"
#include "game/data/CopyTable.h"
#include "game/data/ScreenInfo.h"
#include "game/profile/User.h"

namespace {

constexpr int kFrames = 160;  // 4 s of battle

// An object with a box, of a kind chosen by its id.
class Plain : public CFSObject {
 public:
  static CFSObject* make(int id) {
    auto* o = new Plain(id);
    o->init();
    o->autorelease();
    o->addCollide("obb(0,0,20,20)", "idle", 0, false, engine::Vec2(0.5f, 0.5f));
    o->m_baseHP = o->m_curHP = 1 + (id & 7);
    return o;
  }
  bool isEnemy() const override { return m_id % 3 == 0; }
  bool isBarrier() const override { return m_id % 3 == 1; }
  bool isBoss() const override { return m_id % 5 == 0; }

 private:
  explicit Plain(int id) : m_id(id) {}
  int m_id;
};

bool boot() {
  engine::setLogToStderr(false);
  setScreenInfo(SScreenInfo{800.f, 480.f, 800.f, 480.f});
  CUser::instance()->initLevelupAllEnd();
  CUser::instance()->setselectStageID(0);
  for (const char* kind : {"enemy", "barrier_meteo", "barrier_needle", "drop"})
    registerFightKind(kind, Plain::make, FightKindForm::Id);
  for (const char* kind : {"bullet_common", "bullet_bezier"}) registerFightKind(kind, Plain::make, FightKindForm::Bullet);
  registerFightKind("gold", Plain::make, FightKindForm::Gold);
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool booted = boot();
  (void)booted;
  TiXmlDocument document;
  document.Parse(engine::xmlParseText(reinterpret_cast<const char*>(data), size).c_str());
  auto copy = std::make_unique<CTGameCopy>();
  copy->load(&document);
  CTCopyManager::instance()->m_copies["xml/copy/copy0.xml"] = std::move(copy);

  engine::Director* director = engine::Director::instance();
  director->reset();
  engine::Scene* scene = engine::Scene::create();
  scene->addChild(CFightScene::create(nullptr, false));
  director->runWithScene(scene);
  for (int i = 0; i < kFrames; ++i) director->mainLoopStep(0.025f);
  director->reset();
  CTCopyManager::instance()->m_copies.clear();
  return 0;
}

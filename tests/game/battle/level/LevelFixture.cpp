#include "tests/game/battle/level/LevelFixture.h"

#include "engine/base/Create.h"
#include "engine/base/Random.h"
#include "game/battle/scene/FightKinds.h"
#include "game/battle/scene/LevelKinds.h"
#include "game/data/BulletTable.h"
#include "game/data/CopyTable.h"
#include "game/data/EnemyTable.h"
#include "game/data/ScreenInfo.h"
#include "game/data/Singleton.h"
#include "game/profile/User.h"

// The dragon is returned autoreleased, so the caller does not own it; the battle's m_heroToMake is
// what keeps it alive.
StandInHero* StandInHero::make() {
  auto* hero = new StandInHero();
  hero->init();
  hero->autorelease();
  // Box 0 is the weak box; box 1, ahead of it, absorbs.
  hero->addCollide("obb(0,0,20,20)obb(60,0,40,40)", "idle", 0, false, engine::Vec2(0.5f, 0.5f));
  hero->m_baseHP = hero->m_curHP = 100;
  hero->m_head = engine::Node::create();
  hero->m_head->setPosition(engine::Vec2(30.f, 0.f));
  hero->addChild(hero->m_head);
  for (int i = 0; i < 2; ++i) {
    hero->m_balls[i] = engine::Node::create();
    hero->m_balls[i]->setPosition(engine::Vec2(-10.f, i == 0 ? 20.f : -20.f));
    hero->addChild(hero->m_balls[i]);
  }
  return hero;
}

void StandInHero::onEnter() {
  CFSObject::onEnter();
  setTouchEnble(true);
  scheduleUpdate();
}

void StandInHero::onExit() {
  setTouchEnble(false);
  CFSObject::onExit();
}

// Steering goes first, so that a shot of this frame can start from where the dragon has just
// moved.
void StandInHero::update(float dt) {
  _updateSteering(dt);
  _updateOneBullets();
}

// The dragon is stored only after init() has succeeded, so _createHero() would return null if it
// were called during init().
LevelBattle* LevelBattle::create(StandInHero* hero) {
  return engine::createWith<LevelBattle>([&](LevelBattle& layer) {
    if (!layer.init()) return false;
    layer.m_heroToMake = hero;
    return true;
  });
}

LevelTest::LevelTest() {
  setScreenInfo(SScreenInfo{800.f, 480.f, 800.f, 480.f});
  CUser::instance()->initLevelupAllEnd();
  // A fixed seed makes random rolls repeat from run to run.
  engine::globalRandom().seed(7);
  registerLevelKinds();
}

LevelTest::~LevelTest() {
  // The director ends first, while the kinds and singletons that objects of the scene may still
  // use exist.
  world.director()->end();
  resetFightKinds();
  resetSingletons();
}

void LevelTest::writeTable(const std::string& file, const std::string& records) {
  world.writeContent("xml/" + file, records);
}

void LevelTest::writeLevel(const std::string& xml) { world.writeContent("xml/copy/copy0.xml", xml); }

LevelBattle* LevelTest::enter(StandInHero* hero) {
  CTBulletManager::instance()->loadXml("xml/bullet.xml");
  CTEnemyManager::instance()->loadXml("xml/enemy.xml");
  CTCopyManager::instance()->loadXml();
  // Stage 0 matches copy0.xml, the file that writeLevel() writes.
  CUser::instance()->setselectStageID(0);
  m_battle = LevelBattle::create(hero);
  engine::Scene* scene = engine::Scene::create();
  scene->addChild(m_battle);
  world.run(scene);
  return m_battle;
}

std::string commonRecord(int tid, float speed, float angle, int hurt, bool penetrate) {
  return "<common><TID>" + std::to_string(tid) + "</TID><Hurt>" + std::to_string(hurt) + "</Hurt><Speed>" +
         std::to_string(speed) + "</Speed><Atgle>" + std::to_string(angle) + "</Atgle><Penetrate>" +
         (penetrate ? "1" : "0") + "</Penetrate><CollidesExps>obb(0,0,10,10)</CollidesExps></common>";
}

/*
 * Prepares the global state a battle reads, then runs a battle or a bare layer in it. The world
 * member boots the engine first; the constructor body then sets screen, profile, kill count and
 * random seed on top. Tables and levels are written as files and read only on entering, so they
 * must be written before that.
 */
#include "tests/support/battle/BattleWorld.h"

#include <utility>

#include "tests/game/data/ContentPack.h"

namespace {

template <class Manager>
CXmlTableManager* table() {
  return Manager::instance();
}

// The tables a battle reads that a test may write, in the launch order.
const std::pair<const char*, CXmlTableManager* (*)()> kBattleTables[] = {
    {"barrier.xml", &table<CTBarrierManager>}, {"bullet.xml", &table<CTBulletManager>},
    {"enemy.xml", &table<CTEnemyManager>},     {"ai.xml", &table<CTAIManager>},
    {"enemy_skill.xml", &table<CTEnemySkillManager>},
};

}  // namespace

BattleWorld::BattleWorld(Content content)
    : world(content == Content::Pack ? builtContentDir() : std::string()) {
  setScreenInfo(SScreenInfo{800.f, 480.f, 800.f, 480.f});
  if (content == Content::Pack) loadContentPack();
  CUser::instance()->initLevelupAllEnd();
  CUser::instance()->setUInewbieStatus(8);
  FightObject::s_kills = 0;
  engine::globalRandom().seed(7);
}

BattleWorld::~BattleWorld() {
  // The world member outlives this body, so its director can still be ended here.
  world.director()->end();
  resetFightKinds();
  resetSingletons();
}

void BattleWorld::writeTable(const std::string& file, const std::string& records) {
  world.writeContent("xml/" + file, records);
  // A name missing from kBattleTables is written and remembered, but entering does not load it.
  m_writtenTables.insert(file);
}

void BattleWorld::writeLevel(int n, const std::string& xml) {
  world.writeContent("xml/copy/copy" + std::to_string(n) + ".xml", xml);
}

void BattleWorld::writeLevel(int n, const std::string& script, const std::string& records, float batchSpeed) {
  writeLevel(n, "<BatchSpeed>" + std::to_string(batchSpeed) + "</BatchSpeed>" + records + "<BatchLinked>" + script +
                    "</BatchLinked>");
}

TestFightScene* BattleWorld::enter(CFSObject* hero, int stage) {
  // Loading follows the order of kBattleTables, not the set's sorted order, which would put ai.xml
  // before enemy.xml.
  for (const auto& [file, manager] : kBattleTables)
    if (m_writtenTables.count(file)) manager()->loadXml(std::string("xml/") + file);
  CTCopyManager::instance()->loadXml();
  CUser::instance()->setselectStageID(stage);
  battle = TestFightScene::create(hero);
  engine::Scene* scene = engine::Scene::create();
  scene->addChild(battle);
  world.run(scene);
  return battle;
}

engine::Layer* BattleWorld::enterLayer() {
  engine::Scene* scene = engine::Scene::create();
  layer = engine::Layer::create();
  scene->addChild(layer);
  world.run(scene);
  return layer;
}


/*
 * Builds the test battle and counts its ends, handing each on to the real battle only when
 * m_realEnds is set.
 */
#include "tests/support/battle/TestFightScene.h"

#include "engine/base/Create.h"

TestFightScene* TestFightScene::create(CFSObject* hero, bool preview) {
  return engine::createWith<TestFightScene>([&](TestFightScene& layer) {
    if (!layer.init()) return false;
    // Held by a RefPtr, so the hero stays alive until the battle asks for it.
    layer.m_heroToMake = hero;
    layer.m_preview = preview;
    return true;
  });
}

engine::Scene* TestFightScene::scene(CFSObject* hero) {
  engine::Scene* scene = engine::Scene::create();
  scene->addChild(create(hero));
  return scene;
}

void TestFightScene::_gameOver() {
  ++m_gameOvers;
  if (m_realEnds) CFightScene::_gameOver();
}

void TestFightScene::_missonComplete() {
  ++m_completions;
  if (m_realEnds) CFightScene::_missonComplete();
}

#include "tests/game/battle/scene/FightDoubles.h"

#include <algorithm>

#include "engine/base/Create.h"
#include "engine/scene/Scene.h"

namespace {

template <class T>
T* started(T* object) {
  object->init();
  object->autorelease();
  return object;
}

}  // namespace

int FightObject::s_kills = 0;

FightObject* FightObject::make(Kind kind) { return started(new FightObject(kind)); }

// Returns whether the hit points changed, so a hit on an object already at 0 gives false and no
// second kill.
bool FightObject::toHP(int delta) {
  const int before = m_curHP;
  // Adding in long long avoids int overflow with huge deltas, and max keeps the upper bound from
  // falling below 0: 50 with -INT_MAX gives 0.
  m_curHP = int(std::clamp<long long>(static_cast<long long>(m_curHP) + delta, 0, std::max(0, m_baseHP)));
  if (m_curHP == before) return false;
  if (m_curHP == 0 && !isDead()) {
    addStatus(FS_DEAD);
    ++s_kills;
    // Comes last because it may release the final reference to this object.
    removeFromParentAndCleanup(true);
  }
  return true;
}

void FightObject::setBox(float w, float h, bool penetrate) {
  addCollide("obb(0,0," + std::to_string(w) + "," + std::to_string(h) + ")", "idle", 0, penetrate,
             engine::Vec2(0.5f, 0.5f));
}

FightEnemy* FightEnemy::make(int hp, int score) {
  FightEnemy* enemy = started(new FightEnemy());
  enemy->setHP(hp);
  enemy->setScore(score);
  enemy->setBox(40.f, 40.f);
  return enemy;
}

FightBullet* FightBullet::make(float hurt, bool penetrate) {
  FightBullet* bullet = started(new FightBullet());
  bullet->setHurt(hurt);
  bullet->m_penetrate = penetrate;
  bullet->setBox(10.f, 10.f);
  return bullet;
}

FightHero* FightHero::make(int hp) {
  FightHero* hero = started(new FightHero());
  hero->setHP(hp);
  hero->setBox(30.f, 30.f);
  return hero;
}

TestFightScene* TestFightScene::create(FightHero* hero, bool preview) {
  return engine::createWith<TestFightScene>([&](TestFightScene& layer) {
    if (!layer.init()) return false;
    layer.m_heroToMake = hero;
    layer.m_preview = preview;
    return true;
  });
}

engine::Scene* TestFightScene::scene(FightHero* hero) {
  engine::Scene* scene = engine::Scene::create();
  scene->addChild(create(hero));
  return scene;
}

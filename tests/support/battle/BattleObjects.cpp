#include "tests/support/battle/BattleObjects.h"

#include <algorithm>

int FightObject::s_kills = 0;

FightObject* FightObject::make(Kind kind) {
  return engine::createWith<FightObject>([&](FightObject& object) {
    object.m_kind = kind;
    return object.init();
  });
}

bool FightObject::toHP(int delta) {
  const int before = m_curHP;
  // The sum is made in long long so that a large delta cannot overflow. With a base of 50 and 30
  // left, -80 gives 0 and +40 gives 50. The max keeps the upper bound from falling below the lower
  // one, which clamp requires.
  m_curHP = int(std::clamp<long long>(static_cast<long long>(m_curHP) + delta, 0, std::max(0, m_baseHP)));
  if (m_curHP == before) return false;
  if (m_curHP == 0 && !isDead()) {
    // Marked dead before leaving, so a later call cannot count the kill twice. Leaving the parent
    // may release the object, so no member is touched after it.
    addStatus(FS_DEAD);
    ++s_kills;
    removeFromParentAndCleanup(true);
  }
  return true;
}

void FightObject::setBox(float w, float h, bool penetrate) {
  // The numbers are written into the collision text: a 40 x 40 box becomes
  // "obb(0,0,40.000000,40.000000)".
  addCollide("obb(0,0," + std::to_string(w) + "," + std::to_string(h) + ")", "idle", 0, penetrate,
             engine::Vec2(0.5f, 0.5f));
}

FightEnemy* FightEnemy::make(int hp, int score) {
  FightEnemy* enemy = engine::create<FightEnemy>();
  enemy->setHP(hp);
  enemy->setScore(score);
  enemy->setBox(40.f, 40.f);
  return enemy;
}

FightBullet* FightBullet::make(float hurt, bool penetrate) {
  FightBullet* bullet = engine::create<FightBullet>();
  bullet->setHurt(hurt);
  bullet->m_penetrate = penetrate;
  bullet->setBox(10.f, 10.f);
  return bullet;
}

FightHero* FightHero::make(int hp) {
  FightHero* hero = engine::create<FightHero>();
  hero->setHP(hp);
  hero->setBox(30.f, 30.f);
  return hero;
}

StandInHero* StandInHero::make() {
  StandInHero* hero = engine::create<StandInHero>();
  // Box 0 is the weak box; box 1, ahead of it, absorbs.
  hero->addCollide("obb(0,0,20,20)obb(60,0,40,40)", "idle", 0, false, engine::Vec2(0.5f, 0.5f));
  hero->m_baseHP = hero->m_curHP = 100;
  hero->m_head = engine::Node::create();
  hero->m_head->setPosition(engine::Vec2(30.f, 0.f));
  hero->addChild(hero->m_head);
  for (int i = 0; i < 2; ++i) {
    hero->m_balls[i] = engine::Node::create();
    // The pearls sit 10 behind the centre, one 20 to each side.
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
  // Undone in the reverse order of onEnter: touch goes off before the base class leaves.
  setTouchEnble(false);
  CFSObject::onExit();
}

void StandInHero::update(float dt) {
  _updateSteering(dt);
  _updateOneBullets();
}

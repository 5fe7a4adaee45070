#include "game/battle/objects/HitStatuses.h"

#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/base/Create.h"
#include "engine/scene/Sprite.h"
#include "game/battle/objects/CFSBattleField.h"
#include "game/battle/objects/CFSEnemy.h"
#include "game/battle/objects/SkillProjectiles.h"
#include "game/data/HeroTable.h"

namespace {

// How many levels below the enemy a freeze halts.
constexpr int kFreezeDepth = 5;
// The height the bolt comes down from.
constexpr float kBoltTop = 520.f;

engine::FiniteTimeAction* briefly() {
  return engine::Sequence::create({engine::DelayTime::create(0.2f), engine::RemoveSelf::create(true)});
}

}  // namespace

bool AttackAtt::init(CFSEnemy* enemy) {
  if (!engine::Node::init()) return false;
  m_enemy = enemy;
  return true;
}

IceAtt* IceAtt::create(CFSEnemy* enemy) { return engine::create<IceAtt>(enemy); }

void IceAtt::onEnter() {
  engine::Node::onEnter();
  if (getChildren().empty()) {
    if (engine::Sprite* block = engine::Sprite::create("ice/ice1.png")) addChild(block);
  }
  if (!m_enemy) return;
  m_enemy->addStatus(FS_FREEZE);
  m_enemy->pauseTo(nullptr, kFreezeDepth);
}

void IceAtt::onExit() {
  engine::Node::onExit();
  if (!m_enemy) return;
  m_enemy->delStatus(FS_FREEZE);
  m_enemy->resumeTo(nullptr, kFreezeDepth);
}

ThunderAtt* ThunderAtt::create(CFSEnemy* enemy) { return engine::create<ThunderAtt>(enemy); }

void ThunderAtt::onEnter() {
  engine::Node::onEnter();
  if (!m_enemy) return;
  m_enemy->addStatus(FS_THUNDER);
  CFSBattleField* field = CFSBattleField::of(m_enemy);
  if (!field) return;
  const engine::Vec2 c = m_enemy->getCenterPosition();
  if (CFSThunder* bolt = CFSThunder::create()) {
    field->getFieldNode()->addChild(bolt);
    bolt->setPosition(engine::Vec2(c.x, kBoltTop));
    bolt->setTargetPoint(c);
    bolt->setAngle(-90.f);
    // An enemy above the bolt's start gets none rather than one reaching upwards.
    bolt->setLenth(std::max(0.f, kBoltTop - c.y));
    bolt->runAction(briefly());
  }
  // The flash is the thunder's damage, dealt as the dragon's: without a dragon there is none.
  CFSObject* hero = field->getHero();
  if (!hero) return;
  if (ThunderFlash* flash = ThunderFlash::create()) {
    flash->setCreatorID(hero->getObjectId());
    field->getFieldNode()->addChild(flash);
    flash->setPosition(c);
    flash->setHurt(CTHeroManager::instance()->m_thunderDemage);
    flash->runAction(briefly());
  }
}

void ThunderAtt::onExit() {
  engine::Node::onExit();
  if (m_enemy) m_enemy->delStatus(FS_THUNDER);
}

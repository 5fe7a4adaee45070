/*
 * Moves a bullet for a fixed delay, then bursts it and releases a follow-up bullet where it
 * stands. The burst picture's actions and the timer for the follow-up run side by side, and both
 * report to one countdown. The bullet node has to outlive them, because it is the parent of the
 * burst and owns the timer, so it is removed only when the countdown runs out.
 */
#include "game/battle/objects/CFSBulletExplosion.h"

#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/TransformActions.h"
#include "engine/base/Create.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "game/battle/objects/CFSBattleField.h"
#include "game/battle/objects/EffectExps.h"
#include "game/data/BulletTable.h"
#include "game/data/Expressions.h"
#include "game/services/CThreadAudio.h"

using engine::Vec2;

CFSBulletExplosion* CFSBulletExplosion::create(unsigned tid) {
  const CTBulletExplosion* record = CTBulletManager::instance()->m_explosionMap.find(tid);
  return record ? engine::create<CFSBulletExplosion>(record) : nullptr;
}

bool CFSBulletExplosion::init(const CTBulletExplosion* record) {
  if (!CFSObject::init()) return false;
  m_record = record;
  _initRecord(float(record->m_Hurt), record->m_AbsorbEN, record->m_CollidesExps, "idle", 0, Vec2(0.5f, 0.5f));
  // The velocity must be set before entering, since onEnter multiplies it by the explosion delay
  // to get the end point.
  initBase(record->m_Speed, record->m_Atgle, 0.f);
  return true;
}

bool CFSBulletExplosion::isPenetrate() const { return m_record->m_Penetrate; }

float CFSBulletExplosion::getSpeed() const { return m_record->m_Speed; }

void CFSBulletExplosion::onEnter() {
  CFSBaseBullet::onEnter();
  const CTBulletExplosion& r = *m_record;
  _initTexture(r.m_TextureFilePath.c_str());
  _initFrames(r.m_FramesFilePath.c_str(), r.m_FramesDelay);
  _initParticle(r.m_ParticleFilePath.c_str(), r.m_ParticleAddToChild, 1.f);
  _initActionTo(r.m_expsActionList.c_str());
  const float t = r.m_ExplosionDelay;
  runAction(engine::Sequence::create({engine::MoveTo::create(t, getPosition() + m_velocity * t),
                                      engine::CallFunc::create([this] { _explosion(); })}));
}

void CFSBulletExplosion::_explosion() {
  const CTBulletExplosion& r = *m_record;
  // Hiding comes before the particle and the burst are added, so those two stay visible while the
  // flying look disappears.
  for (engine::Node* child : getChildren()) child->setVisible(false);
  if (!r.m_ExplosionParticleFilePath.empty()) {
    if (engine::ParticleSystem* particle = engine::ParticleSystem::create(r.m_ExplosionParticleFilePath)) {
      particle->setAutoRemoveOnFinish(true);
      particle->setPosition(Vec2(0.f, 0.f));
      addChild(particle, 1);
    }
  }
  if (engine::Sprite* burst = engine::Sprite::create(r.m_ExplosionTextureFilePath)) {
    // Two parties must finish before removal: the burst's actions and the follow-up timer.
    m_pending = 2;
    addChild(burst);
    ExpItemList actions;
    _expressions(r.m_expsExplosionActionList.c_str(), actions);
    // This gives up the burst's share of the countdown at once, taking it from 2 to 1, so the
    // timer's call alone removes the bullet.
    if (actions.empty()) {
      // A burst without actions has nothing to wait for.
      _explosionActionRemove();
    } else {
      _effectActionExps(burst, r.m_expsExplosionActionList, false, true,
                        engine::CallFunc::create([this] { _explosionActionRemove(); }));
    }
  }
  scheduleOnce([this](float dt) { _explosionBack(dt); }, r.m_BulletOutDelay, "_explosionBack");
  CThreadAudio::playEffect("sound/mobs_dead.ogg");
}

void CFSBulletExplosion::_explosionBack(float) {
  CFSBattleField* field = CFSBattleField::of(this);
  if (field) {
    CFSObject* made = field->makeObject(getCreator(), m_record->m_BulletExps, false);
    // An expression that yields nothing, or something other than a bullet, adds nothing to the
    // field, but the countdown below still goes on.
    if (made && made->isBullet()) {
      // The position is set before adding, so the new bullet already stands at this centre when it
      // enters the field.
      made->setPositionOut(getCenterPosition());
      field->getFieldNode()->addChild(made);
    }
  }
  _explosionActionRemove();
}

void CFSBulletExplosion::_explosionActionRemove() {
  // The value before the decrement decides: the first call sees 2 and leaves 1, the second sees 1
  // and removes the bullet. Either party may come first.
  const int before = m_pending;
  m_pending -= 1;
  if (before < 2) removeFromParentAndCleanup(true);
}

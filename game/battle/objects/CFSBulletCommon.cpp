/*
 * Flies a bullet along a straight line at constant velocity and removes it at the end. The table
 * record supplies damage, look and speed when the bullet is created; on entering, the picture,
 * particles and extra actions are set up first, then the velocity is settled, and the flight is
 * computed from it.
 */
#include "game/battle/objects/CFSBulletCommon.h"

#include "engine/actions/ColorActions.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/TransformActions.h"
#include "engine/base/Create.h"
#include "game/battle/objects/RotationAt.h"
#include "game/data/BulletTable.h"

CFSBulletCommon* CFSBulletCommon::create(unsigned tid) {
  const CTBulletCommon* record = CTBulletManager::instance()->m_commonMap.find(tid);
  if (!record) return nullptr;
  return engine::createWith<CFSBulletCommon>([&](CFSBulletCommon& bullet) { return bullet.init() && bullet._initWith(record); });
}

bool CFSBulletCommon::_initWith(const CTBulletCommon* record) {
  m_record = record;
  m_effect = record->m_Effect;
  _initRecord(float(record->m_Hurt), record->m_AbsorbEN, record->m_CollidesExps, "idle", 0,
              engine::Vec2(0.5f, 0.5f));
  return true;
}

bool CFSBulletCommon::isPenetrate() const { return m_record->m_Penetrate; }

float CFSBulletCommon::getSpeed() const { return m_record->m_Speed; }

void CFSBulletCommon::onEnter() {
  CFSBaseBullet::onEnter();
  const CTBulletCommon& r = *m_record;
  // A single texture takes precedence; the frame animation is used only when no texture is named.
  if (!r.m_TextureFilePath.empty()) {
    _initTexture(r.m_TextureFilePath.c_str());
    engine::Node* picture = getChildByTag(kTextureTag);
    // The rate is the length of one tint, so 0.2 darkens and brightens the picture in a 0.4 s
    // cycle. A rate of zero or less means no flashing.
    if (picture && r.m_FlashRate > 0.f) {
      picture->runAction(engine::RepeatForever::create(
          engine::Sequence::create({engine::TintTo::create(r.m_FlashRate, 100, 100, 100),
                                    engine::TintTo::create(r.m_FlashRate, 255, 255, 255)})));
    }
  } else {
    _initFrames(r.m_FramesFilePath.c_str(), r.m_FramesDelay);
  }
  _initParticle(r.m_ParticleFilePath.c_str(), r.m_ParticleAddToChild, 1.f);
  _initActionTo(r.m_expsActionList.c_str());
  // The record's speed and angle apply only when no launch was set beforehand; otherwise they
  // would overwrite the launcher's velocity.
  if (!m_launchSet) initBase(r.m_Speed, r.m_Atgle, 0.f);

  // The flight: straight out of the widened field, then gone.
  const float t = _speedToDuration();
  const engine::Vec2 p0 = getCenterPosition();
  const engine::Vec2 p1(p0.x + m_velocity.x * t, p0.y + m_velocity.y * t);
  setRotation(_getRotationAt(p0, p1, true));
  // The path is measured from the centre but the action moves the node's position, so only the
  // difference p1 - p0 is added. With velocity (300, 0) and t = 4 the bullet moves 1200 to the
  // right.
  runAction(engine::Sequence::create(
      {engine::MoveTo::create(t, getPosition() + (p1 - p0)), engine::RemoveSelf::create(true)}));
}

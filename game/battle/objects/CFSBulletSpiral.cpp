/*
 * Moves the bullet by hand: update() carries a centre along the velocity and sets the bullet on a
 * circle round it. onEnter() settles speed and angle first, then takes the launch position as the
 * centre and starts the timed removal.
 */
#include "game/battle/objects/CFSBulletSpiral.h"

#include <cmath>

#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/base/Create.h"
#include "game/data/BulletTable.h"

CFSBulletSpiral* CFSBulletSpiral::create(unsigned tid) {
  const CTBulletSpiral* record = CTBulletManager::instance()->m_spiralMap.find(tid);
  if (!record) return nullptr;
  return engine::createWith<CFSBulletSpiral>([&](CFSBulletSpiral& bullet) { return bullet.init() && bullet._initWith(record); });
}

bool CFSBulletSpiral::_initWith(const CTBulletSpiral* record) {
  m_record = record;
  _initRecord(float(record->m_Hurt), record->m_AbsorbEN, record->m_CollidesExps, "idle", 0,
              engine::Vec2(0.5f, 0.5f));
  return true;
}

void CFSBulletSpiral::onEnter() {
  CFSBaseBullet::onEnter();
  _initTexture(m_record->m_TextureFilePath.c_str());
  _initActionTo(m_record->m_expsActionList.c_str());
  // A launcher that has already given speed and angle sets this flag, and the record must not
  // overwrite them.
  if (!m_launchSet) initBase(m_record->m_Speed, m_record->m_Atgle, 0.f);
  scheduleUpdate();
  m_centre = getPosition();
  m_phase = 0.0;
  runAction(engine::Sequence::create(
      {engine::DelayTime::create(_speedToDuration()), engine::RemoveSelf::create(true)}));
}

void CFSBulletSpiral::onExit() {
  unscheduleUpdate();
  CFSBaseBullet::onExit();
}

void CFSBulletSpiral::update(float dt) {
  const double radius = m_record->m_Radius;
  // Turns points along the circle into degrees: at RotateSpeed 100 and Radius 50 the circle is
  // about 314 points long, so the phase gains about 115 degrees a second. A zero radius would
  // divide by zero; it is skipped, and the bullet follows its centre.
  if (radius != 0.0) m_phase += (double(dt) * 360.0 * m_record->m_RotateSpeed) / (radius * 2.0 * M_PI);
  m_centre = m_centre + engine::Vec2(m_velocity.x * dt, m_velocity.y * dt);
  const double a = m_phase * M_PI / 180.0;
  setPosition(m_centre + engine::Vec2(float(radius * std::cos(a)), float(radius * std::sin(a))));
}

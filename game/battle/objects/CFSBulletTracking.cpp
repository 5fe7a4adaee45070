/*
 * Flies the bullet with one tagged move at a time and homes by aiming that move again. onEnter()
 * chooses between a straight flight and one at a target; _selectTarget() may look for a target
 * once later, and reviseUpdate() then aims again at intervals until m_trackCount is used up. The
 * target is kept as an id and looked up at each use, so one that has gone shows as a failed
 * lookup. Losing it ends the homing, not the flight.
 */
#include "game/battle/objects/CFSBulletTracking.h"

#include <cmath>

#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/TransformActions.h"
#include "engine/base/Create.h"
#include "game/battle/objects/CFSBattleField.h"
#include "game/battle/objects/RotationAt.h"
#include "game/battle/objects/TrackingFlight.h"
#include "game/data/BulletTable.h"

using engine::Vec2;

namespace {

// Scheduling and unscheduling must use the same key, or the timer would not stop.
const char* const kReviseKey = "reviseUpdate";

float length(const Vec2& v) { return std::sqrt(v.x * v.x + v.y * v.y); }

}  // namespace

CFSBulletTracking* CFSBulletTracking::create(unsigned tid) {
  const CTBulletTracking* record = CTBulletManager::instance()->m_trackingMap.find(tid);
  return record ? engine::create<CFSBulletTracking>(record) : nullptr;
}

bool CFSBulletTracking::init(const CTBulletTracking* record) {
  if (!CFSObject::init()) return false;
  m_record = record;
  _initRecord(float(record->m_Hurt), record->m_AbsorbEN, record->m_CollidesExps, "idle", 0, Vec2(0.5f, 0.5f));
  initBase(record->m_Speed, record->m_Atgle, 0.f);
  return true;
}

bool CFSBulletTracking::isPenetrate() const { return m_record->m_Penetrate; }

float CFSBulletTracking::getSpeed() const { return m_record->m_Speed; }

// Returns 0 when there is nothing to aim at, and the bullet then flies straight on.
unsigned CFSBulletTracking::_chooseTarget() const {
  CFSBattleField* field = CFSBattleField::of(this);
  CFSObject* hero = field ? field->getHero() : nullptr;
  if (!hero) return 0;
  if (!isHeroOut()) return hero->getObjectId();
  CFSObject* target = field->randEnemyAndBarrier(m_record->m_trackingEnemy);
  return target ? target->getObjectId() : 0;
}

// The time comes from field points, while the move needs holder points. With a holder offset of
// (100, 0), a centre of (200, 0), a goal of (700, 0) and a speed of 250, the bullet moves to (600,
// 0) in 2 seconds. The speed divides, so it must not be zero.
engine::FiniteTimeAction* CFSBulletTracking::_flightTo(const Vec2& to) const {
  // Battle field points into the holder's space.
  const Vec2 holder = getCenterPosition() - getPosition();
  const float t = length(to - getCenterPosition()) / m_record->m_Speed;
  return engine::Sequence::create({engine::MoveTo::create(t, to - holder), engine::RemoveSelf::create(true)});
}

void CFSBulletTracking::onEnter() {
  CFSBaseBullet::onEnter();
  const CTBulletTracking& r = *m_record;
  _initTexture(r.m_TextureFilePath.c_str());
  _initFrames(r.m_FramesFilePath.c_str(), r.m_FramesDelay);
  _initParticle(r.m_ParticleFilePath.c_str(), r.m_ParticleAddToChild, 1.5f);
  _initActionTo(r.m_expsActionList.c_str());

  // A target set beforehand is kept. With a positive delay the choice is left to _selectTarget().
  if (m_target == 0 && r.m_NullTargetDelay <= 0.f) m_target = _chooseTarget();
  m_trackCount = r.m_TrackingTargetCount;
  const Vec2 p = getCenterPosition();
  if (r.m_NullTargetDelay > 0.f || m_target == 0) {
    // Straight on, perhaps looking for a target later.
    const float t = _speedToDuration();
    const Vec2 p1(p.x + m_velocity.x * t, p.y + m_velocity.y * t);
    setRotation(_getRotationAt(p, p1, true));
    auto* flight = engine::Sequence::create(
        {engine::MoveTo::create(t, getPosition() + (p1 - p)), engine::RemoveSelf::create(true)});
    flight->setTag(kFlightTag);
    runAction(flight);
    if (m_trackCount >= 1) scheduleOnce([this](float dt) { _selectTarget(dt); }, r.m_NullTargetDelay, "_selectTarget");
    return;
  }
  CFSBattleField* field = CFSBattleField::of(this);
  CFSObject* target = field ? field->findFSObject(m_target) : nullptr;
  if (!target) return;
  const Vec2 t = target->getCollideHurtMaxCentrePosition();
  setRotation(_getRotationAt(p, t, true));
  // The flight is aimed at the point getScreenOuterPoint() gives for this line, not at the
  // target's own centre.
  engine::FiniteTimeAction* flight = _flightTo(getScreenOuterPoint(p, t));
  flight->setTag(kFlightTag);
  runAction(flight);
  if (m_trackCount >= 1) _scheduleRevise();
}

void CFSBulletTracking::_scheduleRevise() {
  schedule([this](float dt) { reviseUpdate(dt); }, kReviseKey, m_record->m_ReviseTargetDelay);
}

void CFSBulletTracking::_stopRevise() { unschedule(kReviseKey); }

// Only a successful aim uses up a count: with a count of 3, one goes here and two are left for the
// timer. A failed one starts no timer, so the straight flight simply continues.
void CFSBulletTracking::_selectTarget(float) {
  if (m_trackCount < 1) return;
  if (m_target == 0) m_target = _chooseTarget();
  if (!_reviseTarget()) return;
  m_trackCount -= 1;
  if (m_trackCount >= 1) _scheduleRevise();
}

bool CFSBulletTracking::_reviseTarget() {
  CFSBattleField* field = CFSBattleField::of(this);
  CFSObject* target = field && m_target != 0 ? field->findFSObject(m_target) : nullptr;
  if (!target) return false;
  // After the first re-aim the running flight is aimed again in place: the
  // action manager keeps it, so re-aiming allocates nothing.
  const bool inPlace = m_flight && getActionByTag(kFlightTag) == m_flight.get();
  // The earlier flight has to stop first, or two moves would set the position and the old one
  // would still remove the bullet at its own end.
  if (!inPlace) stopActionByTag(kFlightTag);
  const Vec2 p = getCenterPosition();
  const Vec2 t = target->getCollideHurtMaxCentrePosition();
  // The turn gets half the time needed to reach the target: 400 points away at a speed of 200 is 2
  // seconds, so it takes 1 second.
  const float turn = length(t - p) / m_record->m_Speed * 0.5f;
  if (!m_flight) m_flight = TrackingFlight::create();
  // Battle field points into the holder's space.
  const Vec2 to = getScreenOuterPoint(p, t);
  m_flight->aim(length(to - p) / m_record->m_Speed, to - (p - getPosition()), turn, _getRotationAt(p, t, true));
  if (inPlace) {
    m_flight->startWithTarget(this);
  } else {
    m_flight->setTag(kFlightTag);
    runAction(m_flight.get());
  }
  return true;
}

// The count drops before aiming, so the last call stops the timer and still aims once more. If the
// target is gone while counts remain, the timer stops and the present flight runs on.
void CFSBulletTracking::reviseUpdate(float) {
  m_trackCount -= 1;
  if (m_trackCount < 1) _stopRevise();
  if (!_reviseTarget() && m_trackCount > 0) {
    m_trackCount = 0;
    _stopRevise();
  }
}

// A hit ends only the homing here; the running flight is left alone. Records with
// HitTargetToDuration set go on homing through their hits.
void CFSBulletTracking::collideSuccess(CFSObject* other, SOBBResult& result) {
  if (m_record->m_HitTargetToDuration || m_trackCount <= 0) return;
  CFSBattleField* field = CFSBattleField::of(this);
  const bool onDragon = field && other == field->getHero();
  // The dragon's absorbing boxes let an enemy's homing bullet go on homing.
  if (onDragon && result.m_index1 != 0) return;
  m_trackCount = 0;
  _stopRevise();
}

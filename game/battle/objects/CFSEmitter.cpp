/*
 * Sweeps a turret back and forth and lets it attack when the dragon crosses its line of aim. Each
 * update works out the next step both ways and compares the dragon's direction with them; a match
 * locks the turret and may start "attack", otherwise the sweep goes on. _setAt then follows the
 * rotation and turns the sweep round at the ends of the scope. The attack halts the update, and
 * the movement callback of the armature starts it again.
 */
#include "game/battle/objects/CFSEmitter.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Create.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/Armature.h"
#include "engine/skeleton/ArmatureAnimation.h"
#include "engine/skeleton/ArmatureDataManager.h"
#include "game/battle/objects/CFSBattleField.h"
#include "game/data/BarrierTable.h"

using engine::Vec2;

namespace {

// Base and armature both sit here, and update measures the aim from the same offset; the three
// must move together.
const Vec2 kMountPoint(300.f, 300.f);

// The angle reduced by whole turns.
float wrap(float angle) { return angle - 360.f * float(int(angle / 360.f)); }

}  // namespace

CFSEmitter* CFSEmitter::create() { return engine::create<CFSEmitter>(); }

const CTEmitter* CFSEmitter::getTable() { return CTBarrierManager::instance()->m_emitterMap.find(1); }

void CFSEmitter::onEnter() {
  CFSBaseBarrier::onEnter();
  const CTEmitter* record = getTable();
  if (!record) return;
  // Comes before the armature test so that a turret entering again resumes the update that onExit
  // stopped.
  scheduleUpdate();
  if (m_armature) return;  // built on the first entry only
  m_curAngle = m_rotation = record->m_RevolveScope.min;
  m_clockwise = record->m_Clockwise;
  m_locked = false;
  if (engine::Sprite* base = engine::Sprite::create("skeleton/emitter/paotai.png")) {
    addChild(base);
    base->setPosition(kMountPoint);
  }
  engine::ArmatureDataManager::instance()->addArmatureFileInfo(kArmatureFile);
  m_armature = engine::Armature::create("paoAnimation");
  if (!m_armature) return;
  addChild(m_armature);
  m_armature->setPosition(kMountPoint);
  m_armature->setRotation(m_rotation);
  using namespace std::placeholders;
  m_armature->getAnimation()->setFrameEventCallFunc(std::bind(&CFSEmitter::_backFrameEvent, this, _1, _2, _3, _4));
  m_armature->getAnimation()->setMovementEventCallFunc(std::bind(&CFSEmitter::_backMovementEvent, this, _1, _2, _3));
}

void CFSEmitter::onExit() {
  unscheduleUpdate();
  CFSBaseBarrier::onExit();
}

float CFSEmitter::_mathAtAdd(const CTEmitter& record, float angle, float dt) const {
  return wrap(angle + dt * (m_locked ? record.m_LockRevolveSpeed : record.m_SeekRevolveSpeed));
}

// A step below zero comes round from the top: 5 less a step of 10 gives -5, then 355.
float CFSEmitter::_mathAtDel(const CTEmitter& record, float angle, float dt) const {
  float a = angle - dt * (m_locked ? record.m_LockRevolveSpeed : record.m_SeekRevolveSpeed);
  if (a < 0.f) a += 360.f;
  return wrap(a);
}

void CFSEmitter::update(float dt) {
  const CTEmitter* record = getTable();
  if (!record) return;
  CFSBattleField* field = CFSBattleField::of(this);
  CFSObject* hero = field ? field->getHero() : nullptr;
  const float r = m_rotation;
  // Both steps use the lock state left by the previous frame, so the first step after losing the
  // dragon is still made at the lock speed.
  const float up = _mathAtAdd(*record, r, dt), down = _mathAtDel(*record, r, dt);
  if (hero && field->isHeroWeakInView()) {
    const Vec2 d = hero->getCollideHurtCentrePosition() - (getCenterPosition() + kMountPoint);
    // With no distance there is no direction, and the turret keeps its rotation for this frame.
    if (d.x != 0.f || d.y != 0.f) {
      // Clockwise from straight up, a quarter turn on.
      float e = std::atan2(d.x, d.y) * 180.f / 3.14159265f;
      if (e < 0.f) e += 360.f;
      // A dragon straight above gives 90, one to the right 180, and one to the left 270 + 90,
      // wrapped to 0.
      const float t = wrap(e + 90.f);
      // The sweep is not steered: the dragon is caught only when its direction lies within one
      // frame's step. At rotation 100 with a step of 2, a target of 101 is ahead and one of 99
      // behind.
      const bool ahead = r <= t && t <= up && record->m_RevolveScope.max > m_curAngle;
      const bool behind = down <= t && t <= r && record->m_RevolveScope.min < m_curAngle;
      if (m_clockwise ? ahead : behind) {
        _lock(*record, t);
      } else if (m_clockwise ? behind : ahead) {
        m_clockwise = !m_clockwise;
        _lock(*record, t);
      } else {
        m_locked = false;
        _turnTo(m_clockwise ? up : down);
      }
    }
  } else {
    _turnTo(m_clockwise ? up : down);
    m_locked = false;
  }
  _setAt(m_rotation);
}

void CFSEmitter::_turnTo(float rotation) {
  m_rotation = rotation;
  if (m_armature) m_armature->setRotation(rotation);
}

void CFSEmitter::_lock(const CTEmitter& record, float target) {
  m_locked = true;
  _turnTo(target);
  _atk(record);
}

void CFSEmitter::_setAt(float angle) {
  const CTEmitter* record = getTable();
  if (!record) return;
  const float a = std::clamp(angle, record->m_RevolveScope.min, record->m_RevolveScope.max);
  // Keeps the direction from flipping again while the rotation is still beyond the end. With a
  // scope of 30 to 150, a rotation of 152 is stored as 150 and flips once; 151 on the way back
  // changes nothing.
  if (a == m_curAngle) return;
  m_curAngle = a;
  if (a == record->m_RevolveScope.min || a == record->m_RevolveScope.max) m_clockwise = !m_clockwise;
}

void CFSEmitter::_atk(const CTEmitter& record) {
  // Drawn on every locked frame, so the chance counts per frame and not per lock.
  const float draw = float(engine::globalRandom().nextLong()) / 2147483648.f;
  if (!(record.m_AttackProbability > draw)) return;
  unscheduleUpdate();
  if (!m_armature) return;
  m_armature->getAnimation()->stop();
  m_armature->getAnimation()->play("attack");
}

void CFSEmitter::_backFrameEvent(engine::ArmatureBone*, const std::string& event, int, int) {
  if (event == "attack") engine::log("APP", "emitter: attack frame");
}

void CFSEmitter::_backMovementEvent(engine::Armature*, engine::MovementEventType type, const std::string& id) {
  if (id != "attack") return;
  // Both kinds of ending count, so the turret resumes whether "attack" is played once or as a
  // loop.
  if (type == engine::MovementEventType::COMPLETE || type == engine::MovementEventType::LOOP_COMPLETE) scheduleUpdate();
}

// The enemy's skill scripts: the draw every "EffectDelay" seconds, the
// dispatcher that starts one step after the other, the end of steps and the
// skeleton's attack and particle events.

#include <cstring>

#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "game/battle/objects/AISwitch.h"
#include "game/battle/objects/CFSBattleField.h"
#include "game/battle/objects/CFSEnemy.h"
#include "game/battle/objects/SkillScript.h"
#include "game/data/AiTable.h"
#include "game/data/EnemySkillTable.h"
#include "game/data/ExpressionArgs.h"

namespace {

const char* const kEffectStartKey = "_effectStart";

// Tests for a part of the text, so names such as "attack_2" or "big_atk" count too.
bool holds(const std::string& text, const char* a, const char* b) {
  return text.find(a) != std::string::npos || text.find(b) != std::string::npos;
}

}  // namespace

CFSEnemy::CFSEnemy() : m_aiSwitches(std::make_unique<_CAISwitchLinked>()),
                       m_linkedManager(std::make_unique<_CSELinkedManager>()) {
  // Drawn from a manager without scripts yet, so that m_curLinked points at something before the
  // first update, which uses it unchecked.
  m_curLinked = m_linkedManager->randGet(true, true, nullptr);
}

CFSEnemy::~CFSEnemy() {
  if (m_pathAction) m_pathAction->release();
}

// Without expressions the enemy isn't scheduled here, so this call starts neither its plans nor
// its plots.
void CFSEnemy::AI(const std::string& exps) {
  if (exps.empty()) return;
  m_aiSwitches->init(exps.c_str());
  scheduleUpdate();
}

// Script and route exclude each other: the HP bands and route points are looked at only between
// scripts, and a stop at a point holds up both. Plots are tested on each frame, so they can change
// the plan in the middle of a script.
void CFSEnemy::update(float dt) {
  m_linkedManager->updateCooldowns(dt);
  if (m_curLinked->hasSteps()) {
    if (!inRouteEffect()) _effectUpdate(dt);
  } else if (!inRouteEffect()) {
    _aiSwitchUpdate(dt);
    routeEffectUpdate(dt);
  }
  gunUpdate(dt);
  int kind = 0;
  plotUpdate(dt, kind);
}

// While the enemy charges or flies as a tracking explosive, contact does the damage of that step's
// record. Without a record the enemy's own value stands. getAbsorbEN follows the same pattern.
float CFSEnemy::getHurt() const {
  const _CSkillEffect* step = m_curLinked->getCurSkillEffect();
  if (step && step->kind() == emSkillEffect::Impact) {
    const auto* record = static_cast<const _CSEImpact*>(step)->m_record;
    if (record) return float(record->m_Hurt);
  } else if (step && step->kind() == emSkillEffect::TrackingExplode) {
    const auto* record = static_cast<const _CSETrackingExplode*>(step)->m_record;
    if (record) return float(record->m_Hurt);
  }
  return m_hurt;
}

float CFSEnemy::getAbsorbEN() const {
  const _CSkillEffect* step = m_curLinked->getCurSkillEffect();
  if (step && step->kind() == emSkillEffect::Impact) {
    const auto* record = static_cast<const _CSEImpact*>(step)->m_record;
    if (record) return record->m_AbsorbEN;
  } else if (step && step->kind() == emSkillEffect::TrackingExplode) {
    const auto* record = static_cast<const _CSETrackingExplode*>(step)->m_record;
    if (record) return record->m_AbsorbEN;
  }
  return m_absorbEN;
}

// A charge may carry the enemy past the edge before it comes back, so leaving the screen doesn't
// count as death during it.
bool CFSEnemy::isOutScreenDead() const {
  const _CSkillEffect* step = m_curLinked->getCurSkillEffect();
  return !(step && step->kind() == emSkillEffect::Impact);
}

// The tick of the draw timer. If the draw yields no script with steps the timer stays on and the
// next tick tries again; after a successful draw it is removed until _effectEnd sets it anew.
void CFSEnemy::_effectStart(float) {
  if (m_curLinked->hasSteps()) return;
  m_curLinked = m_linkedManager->randGet(m_shieldCap == nullptr, true, CFSBattleField::of(this));
  if (!m_curLinked->hasSteps()) return;
  m_curLinked->m_running = true;
  m_curLinked->m_cdCounter = 0.f;
  // Only the flight between route points ends here, because its callback would start a new path
  // during the script. The normal path flies on until a step calls _removePath.
  stopActionByTag(kRouteMoveTag);
  unschedule(kEffectStartKey);
}

// Starts the current step once and then leaves it to its actions and callbacks. The tracking
// explosive is the exception: its hits are tested on each frame.
void CFSEnemy::_effectUpdate(float) {
  _CSkillEffect* step = m_curLinked->getCurSkillEffect();
  if (!step) return;
  if (step->m_started) {
    if (step->kind() == emSkillEffect::TrackingExplode) _TEToCollidesUp(static_cast<_CSETrackingExplode*>(step));
    return;
  }
  // Set before the start, because a step may end inside _startStep, and the end of the last step
  // resets the whole script. Set afterwards, it would mark a step that was just reset.
  step->m_started = true;
  _startStep(step);
}

void CFSEnemy::_effectEnd(_CSkillEffect* step) {
  // A step the script has already left (an attack event jumped past it) ends nothing.
  if (!step || step != m_curLinked->getCurSkillEffect()) return;
  // Moving the index is all that is needed between steps; the next update finds the new step not
  // started and starts it.
  m_curLinked->m_index += 1;
  // _lockFlashStart hid the enemy and made it untouchable, and its ways out after that come
  // through here.
  if (step->kind() == emSkillEffect::LockFlash) {
    showAll();
    delStatus(FS_NIHILITY);
  }
  if (m_curLinked->hasSteps()) return;
  // The script is kept in a variable, as m_curLinked is about to change. Its steps and index are
  // set back so that a later draw begins at the first step.
  _CSELinked* done = m_curLinked;
  done->m_running = false;
  done->m_cdCounter = 0.f;
  for (const auto& s : done->m_effects) s->reset();
  done->m_index = 0;
  done->m_actionName.clear();
  done->m_actionExists = true;
  m_curLinked = m_linkedManager->getDefault();
  // Steps such as a delay leave the path flying, and then it must not be started a second time. It
  // is taken up again only if a step removed it or it has run out.
  if (!m_pathAction || !m_pathAction->getTarget()) _AIPointPath();
  // The timer starts only now, so the delay counts from the end of this script and not from its
  // beginning.
  if (m_tai) schedule([this](float dt) { _effectStart(dt); }, kEffectStartKey, m_tai->m_EffectDelay);
}

// Ends the steps that wait for the attack animation. The other kinds are left alone, since an
// animation that ends during a charge or a lock must not cut it short.
void CFSEnemy::_effectArmatureEnd(_CSkillEffect* step) {
  if (!step) return;
  switch (step->kind()) {
    case emSkillEffect::Bullet: {
      auto* bullet = static_cast<_CSEBullet*>(step);
      CFSBattleField* field = CFSBattleField::of(this);
      // Lasers are looked up by id, not held by pointer, because one may have left the field by
      // itself in the meantime.
      for (unsigned id : bullet->m_laserIds)
        if (CFSObject* laser = field ? field->findFSObject(id) : nullptr) laser->removeFromParentAndCleanup(true);
      bullet->m_laserIds.clear();
      if (m_skeleton && m_skeleton->getCurrent(0) && !_trackIs("idle")) _playIdle();
      _effectEnd(step);
      break;
    }
    case emSkillEffect::CallMeteo:
    case emSkillEffect::CallEnemy:
    case emSkillEffect::CallBullet:
      _playIdle();
      _effectEnd(step);
      break;
    default:
      break;
  }
}

// Removes the lasers of a bullet step that won't reach its normal end. It reads them from the
// current step, so it has to run before the script is replaced.
void CFSEnemy::_deadToEffectClear() {
  _CSkillEffect* step = m_curLinked->getCurSkillEffect();
  if (!step || step->kind() != emSkillEffect::Bullet) return;
  auto* bullet = static_cast<_CSEBullet*>(step);
  CFSBattleField* field = CFSBattleField::of(this);
  for (unsigned id : bullet->m_laserIds)
    if (CFSObject* laser = field ? field->findFSObject(id) : nullptr) laser->removeFromParentAndCleanup(true);
  bullet->m_laserIds.clear();
}

void CFSEnemy::_spineListenerEnd(int track) {
  if (track == 0) _attackAnimationEnd();
}

void CFSEnemy::_spineListenerComplete(int track, int) {
  if (track == 0) _attackAnimationEnd();
}

// The name check keeps the end of an idle or other animation on track 0 from ending a step that is
// waiting for its attack.
void CFSEnemy::_attackAnimationEnd() {
  const engine::spine::TrackEntry* entry = m_skeleton ? m_skeleton->getCurrent(0) : nullptr;
  if (entry && holds(entry->animationName(), "attack", "atk")) _effectArmatureEnd(m_curLinked->getCurSkillEffect());
}

void CFSEnemy::_spineListenerEvent(int, const engine::spine::Event& event) {
  const std::string& name = event.data ? event.data->name : std::string();
  if (holds(name, "attack", "atk")) {
    const _CSkillEffect* step = m_curLinked->getCurSkillEffect();
    if (step && step->isAtkEvent()) m_curLinked->resumeAtk();
  } else if (holds(name, "particle", "par")) {
    // The event's own text wins; the text of its definition is the fallback.
    _eventParticles(event.stringValue.empty() && event.data ? event.data->stringValue : event.stringValue);
  }
}

// Each entry names a particle file followed by its x and y relative to the enemy.
void CFSEnemy::_eventParticles(const std::string& value) {
  ExpItemMap items;
  _expressions(value.c_str(), items);
  for (const auto& item : items) {
    if (!holds(item.first, "particle", "par") || item.second.empty()) continue;
    const std::string& file = item.second[0];
    // Event texts come with the content: a file outside the content root is not read.
    if (file.empty() || file[0] == '/') continue;
    engine::ParticleSystem* particle = engine::ParticleSystem::create(file);
    if (!particle) continue;
    particle->setPosition(engine::Vec2(argFloat(item.second, 1), argFloat(item.second, 2)));
    addChild(particle, m_skeleton ? m_skeleton->getLocalZOrder() : 0);
  }
}

bool CFSEnemy::_trackIs(const char* name) const {
  const engine::spine::TrackEntry* entry = m_skeleton ? m_skeleton->getCurrent(0) : nullptr;
  return entry && entry->animationName() == name;
}

void CFSEnemy::_playIdle() {
  // The idle animation is queued, not set, so an animation still playing isn't cut off. The
  // collision boxes change to the idle ones at once.
  if (m_skeleton) m_skeleton->addAnimation(0, "idle", true, 0.f);
  setOBBList("idle", true);
}

// Wraps a callback so that it outlives no plan change. One made at generation 3 compares 3 with
// the present number; after _setAI has raised it to 4 it does nothing. This protects the step
// pointers such callbacks hold, which belong to the discarded script.
engine::FiniteTimeAction* CFSEnemy::_stepCall(std::function<void()> fn) {
  const unsigned generation = m_scriptGeneration;
  return engine::CallFunc::create([this, generation, fn = std::move(fn)] {
    if (generation == m_scriptGeneration) fn();
  });
}

// The tag lets _effectAbort stop whatever steps have running on the enemy. Actions put on child
// sprites don't pass through here and rely on _stepCall alone.
void CFSEnemy::_runStep(engine::FiniteTimeAction* action) {
  action->setTag(kStepTag);
  runAction(action);
}

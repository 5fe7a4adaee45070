/*
 * Builds an enemy from its table record, shows its skeleton and carries it from damage to death.
 * Hits arrive in toHP, which lets CFSObject change the hit points, counts a boss's damage towards
 * item drops and, once they run out, spills the coins. A death plot may then refill the enemy or
 * delay its end; otherwise _toHPDead clears what is running and _dead sets off the explosion. The
 * skeleton may be null, so the methods that use it test it first.
 */
#include "game/battle/objects/CFSEnemy.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/actions/ColorActions.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/base/Angles.h"
#include "engine/base/Create.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "game/battle/objects/BattleRandom.h"
#include "game/battle/objects/CFSBaseGold.h"
#include "game/battle/objects/CFSBattleField.h"
#include "game/battle/objects/CFSDrop.h"
#include "game/battle/objects/HitPoints.h"
#include "game/battle/objects/IHeroContact.h"
#include "game/battle/objects/SkillScript.h"
#include "game/data/EnemyTable.h"

using engine::Vec2;

namespace {

const char* const kDeadKey = "enemyDead";
// Damage a boss takes between two item drops.
constexpr int kDamagePerDrop = 6999;

}  // namespace

CFSEnemy* CFSEnemy::create(unsigned tid) {
  const CTEnemy* record = CTEnemyManager::instance()->m_enemyMap.find(tid);
  if (!record) return nullptr;
  CFSEnemy* enemy = engine::create<CFSEnemy>();
  if (!enemy) return nullptr;
  enemy->m_table = record;
  // Summed in 64 bits: bars that each fit an int need not fit one together.
  const long long bars = std::accumulate(record->m_HP.begin(), record->m_HP.end(), 0LL);
  // Bars of 3000 and 4000 give 7000 for both maximum and current; a negative sum becomes 0.
  enemy->m_baseHP = enemy->m_curHP = std::max(0, toHitPoints(double(bars)));
  enemy->m_hurt = float(record->m_CollideHurt);
  enemy->m_absorbEN = record->m_AbsorbEN;
  enemy->m_bloodExps = record->m_expsBlood;
  enemy->addCollide(record->m_CollidesExps, "idle", 0, false, Vec2(0.5f, 0.5f));
  enemy->m_explodeExps = record->m_expsExplode;
  enemy->m_score = record->m_Score;
  enemy->m_deadEN = record->m_DeadEN;
  return enemy;
}

bool CFSEnemy::isBoss() const { return m_table && (m_table->m_Type == 4 || m_table->m_Type == 5); }

bool CFSEnemy::canHeroAtkTo() const {
  if (isNihility() || isDead()) return false;
  return isScreenInner();
}

// Depends on the dragon's state and not on this enemy's: while the dragon is in nihility nothing
// can be locked, and without a dragon everything can.
bool CFSEnemy::canLockTarget() const {
  CFSBattleField* field = CFSBattleField::of(this);
  CFSObject* hero = field ? field->getHero() : nullptr;
  return !hero || !hero->isNihility();
}

// The skeleton is rebuilt on every entry, so transformTo has to come after initSpine to hide the
// parts of the new one.
void CFSEnemy::onEnter() {
  CFSObject::onEnter();
  initSpine();
  transformTo(false);
}

void CFSEnemy::initSpine() {
  // Without this, entering the scene a second time would leave two skeletons on the enemy.
  if (m_skeleton) {
    m_skeleton->removeFromParentAndCleanup(true);
    m_skeleton = nullptr;
  }
  m_skeleton = engine::SkeletonAnimation::createWithFile(m_table->m_SpinePathJson, m_table->m_SpinePathAtlas, 1.f);
  if (!m_skeleton) return;
  // Order -1 puts the skeleton behind the enemy's children of order 0 and above.
  addChild(m_skeleton, -1);
  m_skeleton->setPosition(Vec2(m_table->m_ArmaturePosition.x, m_table->m_ArmaturePosition.y));
  m_skeleton->addAnimation(0, "idle", true, 0.f);
  setContentSize(m_skeleton->getContentSize());
  m_skeleton->setStartListener([this](int track) { _spineListenerStart(track); });
  m_skeleton->setEndListener([this](int track) { _spineListenerEnd(track); });
  m_skeleton->setCompleteListener([this](int track, int loops) { _spineListenerComplete(track, loops); });
  m_skeleton->setEventListener(
      [this](int track, const engine::spine::Event& event) { _spineListenerEvent(track, event); });
  m_skeleton->setTimeScale(1.f);
}

void CFSEnemy::transformTo(bool shown) {
  if (!m_skeleton) return;
  const float scale = shown ? 1.f : 0.f;
  for (const char* name : {"light", "shandianbo"}) {
    engine::spine::Slot* slot = m_skeleton->findSlot(name);
    if (!slot || !slot->bone()) continue;
    // The pose as well: an animation that does not key the bone keeps its pose.
    slot->bone()->setup.scaleX = slot->bone()->local.scaleX = scale;
    slot->bone()->setup.scaleY = slot->bone()->local.scaleY = scale;
  }
}

bool CFSEnemy::_beArmatureAction(const char* name) const {
  return name && *name && m_skeleton && m_skeleton->findAnimation(name);
}

void CFSEnemy::ScaleBaseHP(float k) {
  if (k == 0.f) return;
  // Current hit points go to the new maximum too, so damage taken before is forgotten: 400 left of
  // 1000, scaled by 1.5, becomes 1500 of 1500.
  m_baseHP = m_curHP = std::max(0, toHitPoints(float(m_baseHP) * k));
}

// Goes through toHP, so a shield blocks the refill.
void CFSEnemy::hpToMax() { toHP(m_baseHP); }

// This and the two fades act on the skeleton alone and ignore node and depth.
void CFSEnemy::setOpacityZenq(engine::Node*, int) {
  if (m_skeleton) m_skeleton->setOpacity(0);
}

void CFSEnemy::setFadeIn(float duration, engine::Node*, int) {
  if (m_skeleton) m_skeleton->runAction(engine::FadeIn::create(duration));
}

void CFSEnemy::setFadeOut(float duration, engine::Node*, int) {
  if (m_skeleton) m_skeleton->runAction(engine::FadeOut::create(duration));
}

void CFSEnemy::_delHpAnim(int, float duration) {
  if (!m_skeleton) return;
  m_skeleton->runAction(engine::Sequence::create(
      {engine::TintTo::create(duration / 2.f, 255, 0, 0), engine::TintTo::create(duration / 2.f, 255, 255, 255)}));
}

void CFSEnemy::collideSuccess(CFSObject*, SOBBResult&, float damage) {
  // A flash lasts 0.7 seconds, and hits within that time start no second one; the closing delay
  // keeps a short gap between flashes.
  if (!m_shieldCap || damage <= 0.f || m_shieldCap->getNumberOfRunningActions() > 0) return;
  m_shieldCap->runAction(engine::Sequence::create(
      {engine::FadeTo::create(0.3f, 255), engine::FadeTo::create(0.3f, 127), engine::DelayTime::create(0.1f)}));
}

bool CFSEnemy::toHP(int delta) {
  // A shield stops every change, healing as well as damage.
  if (isShield()) return false;
  const bool changed = CFSObject::toHP(delta);
  // The boss panel's fade is not shown yet, so a boss dies at once like any enemy.
  const float fade = 0.f;
  // Damage comes in as a negative delta, hence the sign. Counting before the death handling lets
  // the killing blow count towards an item.
  if (isBoss()) _checkIsHpDrop(-delta);
  if (!changed) return false;
  if (m_curHP >= 1) return true;
  _EnemyExploreDrop();
  if (!m_hasDeathPlot) {
    _toHPDead(fade);
    return true;
  }
  int kind = 0;
  const float delay = plotUpdate(0.f, kind);
  if (kind == 2 || kind == 3 || kind == 5 || kind == 6) {
    // The plot refills the hit points: the enemy holds on at 1 until then.
    m_curHP = 1;
    return true;
  }
  // Any other kind, 0 included, ends in death after the delay. The wait is an action of the enemy
  // itself, so stopping all its actions meanwhile would cancel the death.
  runAction(engine::Sequence::create(
      {engine::DelayTime::create(delay), engine::CallFunc::create([this, fade] { _toHPDead(fade); })}));
  return true;
}

void CFSEnemy::_toHPDead(float fade) {
  addStatus(FS_DEAD);
  stopAllActions();
  // Must stay ahead of the scheduleOnce below, which it would otherwise cancel.
  unscheduleAllCallbacks();
  _AIPointRemove();
  _deadToEffectClear();
  if (m_skeleton) {
    // Ends tints and fades still running on the skeleton, which would work against the fade below.
    m_skeleton->stopAllActions();
    m_skeleton->unscheduleAllCallbacks();
  }
  if (fade > 0.f) {
    if (m_skeleton) m_skeleton->runAction(engine::FadeTo::create(fade, 0));
    // The explosion starts halfway through the fade: after 0.5 seconds for a fade of 1.
    scheduleOnce([this](float dt) { _dead(dt); }, fade * 0.5f, kDeadKey);
  } else {
    if (m_skeleton) m_skeleton->setVisible(false);
    _dead(0.f);
  }
}

void CFSEnemy::_dead(float) { callExplode(); }

void CFSEnemy::_EnemyExploreDrop() {
  CFSBattleField* field = CFSBattleField::of(this);
  CFSObject* hero = field ? field->getHero() : nullptr;
  if (!field || (hero && hero->isDead())) return;
  const Vec2 p = getCenterPosition();
  // The cast gives null for a missing dragon, which then counts as not awake.
  const auto* contact = dynamic_cast<IHeroContact*>(hero);
  const bool awake = contact && contact->isAwake();
  // An ordinary enemy pays only while the dragon is awake, a boss at any time.
  const int coins = (awake || isBoss()) ? m_table->m_DropGold : 0;
  // A boss's coins start flying one after another, an awake kill's at once.
  const bool takeTurns = isBoss();
  for (int i = 0; i < coins; ++i) CFSBaseGold::spill(field, 1, p, takeTurns);
  if (isBoss()) CFSBaseGold::spill(field, 2, p, true);
}

void CFSEnemy::_checkIsHpDrop(int damage) {
  m_damageForDrop += damage;
  // The tally must exceed the limit: 6999 drops nothing, two hits of 3500 do. One call makes at
  // most one item, and the surplus is not carried over, so a single hit of 20000 also gives one.
  if (m_damageForDrop <= kDamagePerDrop) return;
  const float r = RandomFloat(0.f, 10.f);
  // Of the range of 10, ids 3 and 2 take a width of 2 each, id 1 takes 4, and id 4 gets the two
  // outer ends, below 1 and above 9. A draw of 4.2 gives id 2.
  const int tid = (r >= 1.f && r < 3.f) ? 3 : (r >= 3.f && r < 5.f) ? 2 : (r >= 5.f && r <= 9.f) ? 1 : 4;
  CFSBattleField* field = CFSBattleField::of(this);
  if (auto* drop = dynamic_cast<CFSDrop*>(field ? field->makeKind("drop", tid) : nullptr)) {
    // Hung on the field and not on the enemy, so the item stays when the enemy is removed.
    field->getFieldNode()->addChild(drop);
    const float a = engine::degreesToRadians(RandomFloat(0.f, 360.f));
    // The angle only sets the direction; the length stays at the record's speed. A speed of 100 at
    // 90 degrees gives about (0, 100).
    drop->setVelocity(Vec2(drop->baseSpeed() * std::cos(a), drop->baseSpeed() * std::sin(a)));
    drop->setPositionOut(getCenterPosition());
  }
  // Starts over even when no item could be made.
  m_damageForDrop = 0;
}

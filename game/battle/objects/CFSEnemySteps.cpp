// What each skill step of an enemy does from its start to its end: animations,
// bullets, waits, locks onto the dragon, charges, shields, beam charges, the
// turning gun, hints and the tracking explosive. A step that cannot do its
// work (no record, no picture, no dragon) ends at once.

#include <algorithm>
#include <cmath>

#include "engine/actions/Actions.h"
#include "engine/base/Angles.h"
#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "game/battle/objects/BattleRandom.h"
#include "game/battle/objects/CFSBaseBullet.h"
#include "game/battle/objects/CFSBattleField.h"
#include "game/battle/objects/CFSEnemy.h"
#include "game/battle/objects/CLightLine.h"
#include "game/battle/objects/ExplosionFrames.h"
#include "game/battle/objects/RotationAt.h"
#include "game/battle/objects/SkillScript.h"
#include "game/data/AiTable.h"
#include "game/data/EnemySkillTable.h"
#include "game/data/ExpressionArgs.h"
#include "game/services/CThreadAudio.h"

using engine::Vec2;

namespace {

const char* const kImpactAnim = "impact_Anim";
const char* const kMultipleImpact = "multiple_impact";
const char* const kShieldEndKey = "_shieldEnd";
// Wait before a charge whose beam could not be created; otherwise the beam's own fade time is
// used.
constexpr float kNoBeamFade = 0.3f;

// Seconds to cover the distance at the speed; 0 for a speed that would never get there.
float travelTime(float distance, float speed) { return speed > 0.f ? distance / speed : 0.f; }

// 0 degrees gives (1, 0) and 90 degrees gives (0, 1). Multiplied by a speed or a distance it
// becomes a velocity or a way.
Vec2 unitAt(float degrees) {
  const float a = engine::degreesToRadians(degrees);
  return Vec2(std::cos(a), std::sin(a));
}

// Fades to 128 and back while shrinking to 0.9 of its scale and back, for ever.
void pulse(engine::Node* node) {
  using namespace engine;
  // The scale is read once, so callers have to set it before they call this; a scale set later
  // would be overwritten by the animation. Both loops last 0.6 seconds and stay in step.
  const float s = node->getScale();
  node->runAction(RepeatForever::create(Spawn::create(
      {Sequence::create({FadeTo::create(0.3f, 128), FadeTo::create(0.3f, 255)}),
       Sequence::create({ScaleTo::create(0.3f, s * 0.9f), ScaleTo::create(0.3f, s)})})));
}

}  // namespace

CFSObject* CFSEnemy::_hero() const {
  CFSBattleField* field = CFSBattleField::of(this);
  return field ? field->getHero() : nullptr;
}

// Clears both ways of flying. A step that moves the enemy needs this first, or the path would go
// on setting the position alongside the step's own move.
void CFSEnemy::_removePath() {
  _AIPointRemove();
  stopActionByTag(kRouteMoveTag);
}

// Each start has to lead to _effectEnd at some point, directly, through a callback or through the
// attack animation. A step that never ends keeps the script on it, and the draws and HP bands stay
// halted until a plan change.
void CFSEnemy::_startStep(_CSkillEffect* step) {
  switch (step->kind()) {
    case emSkillEffect::Action: return _actionStart(step);
    case emSkillEffect::Bullet: return _bulletStart(static_cast<_CSEBullet*>(step));
    case emSkillEffect::Impact: return _impactStart(static_cast<_CSEImpact*>(step));
    case emSkillEffect::Delay: return _delayStart(step);
    case emSkillEffect::LockMove: return _lockMoveStart(static_cast<_CSELockMove*>(step));
    case emSkillEffect::LockFlash: return _lockFlashStart(static_cast<_CSELockFlash*>(step));
    case emSkillEffect::CallMeteo: return _callMeteoStart(static_cast<_CSECallMeteo*>(step));
    case emSkillEffect::CallEnemy: {
      auto* call = static_cast<_CSECallEnemy*>(step);
      _removePath();
      if (!call->m_record) return _effectEnd(step);
      _callEnemyTo(call, 0);
      return _endUnlessAttacking(step);
    }
    case emSkillEffect::CallBullet: return _callBulletStart(static_cast<_CSECallBullet*>(step));
    case emSkillEffect::TrackingExplode: {
      auto* tracking = static_cast<_CSETrackingExplode*>(step);
      _removePath();
      if (!tracking->m_record || !_hero()) return _effectEnd(step);
      // The step object is reused when the script is drawn again, so the corrections are counted
      // from 0.
      tracking->m_count = 0;
      return _trackingExplode(tracking);
    }
    case emSkillEffect::Shield: return _shieldTo(static_cast<_CSEShield*>(step));
    case emSkillEffect::MultipleImpact: return _multipleImpactStart(static_cast<_CSEMultipleImpact*>(step));
    case emSkillEffect::Gun: return _gunStart(static_cast<_CSEGun*>(step));
    case emSkillEffect::Hint: return _hintStart(static_cast<_CSEHint*>(step));
  }
}

// Shared by the bullet and summoning steps, which start their work and then wait for
// _effectArmatureEnd. m_actionExists is false when the last action step named an animation the
// skeleton doesn't have.
void CFSEnemy::_endUnlessAttacking(_CSkillEffect* step) {
  // The step waits for the attack animation; with none playing it ends now.
  if (!m_curLinked->m_actionExists || !m_skeleton || _trackIs("idle")) _effectEnd(step);
}

void CFSEnemy::_actionStart(_CSkillEffect* s) {
  auto* step = static_cast<_CSEAction*>(s);
  m_curLinked->m_actionName = step->m_name;
  // Remembered on the script, because the steps after this one ask for it to know whether there is
  // an animation to wait for.
  m_curLinked->m_actionExists = _beArmatureAction(step->m_name.c_str());
  if (!m_curLinked->m_actionExists) return _effectEnd(step);
  m_skeleton->setToSetupPose();
  m_skeleton->setAnimation(0, step->m_name, step->m_loops > 0);
  setOBBList(step->m_name, true);
}

void CFSEnemy::_bulletStart(_CSEBullet* step) {
  CFSBattleField* field = CFSBattleField::of(this);
  auto* bullet = dynamic_cast<CFSBaseBullet*>(field ? field->makeObject(this, step->m_exps, false) : nullptr);
  if (bullet) {
    // The angle comes from the last gun step, so a bullet after it flies where the bone was
    // turned.
    bullet->setBaseRotateAt(m_gunAngle);
    bullet->setPositionOut(getCenterPosition());
    field->getFieldNode()->addChild(bullet);
    if (bullet->isLaser()) {
      // A laser stops the enemy's flight, other bullets don't. Its id is noted so that the laser
      // is removed with the attack animation or when the plan changes.
      _removePath();
      step->m_laserIds.insert(bullet->getObjectId());
    }
    field->_enterNewbieLevelup("oneAppearBulletMany");
  }
  _endUnlessAttacking(step);
}

// The path isn't removed, so an enemy that was flying keeps flying while the script waits.
void CFSEnemy::_delayStart(_CSkillEffect* s) {
  auto* step = static_cast<_CSEDelay*>(s);
  _runStep(engine::Sequence::create(
      {engine::DelayTime::create(step->m_seconds), _stepCall([this, step] { _effectEnd(step); })}));
}

// Returns the height of the dragon with the enemy's own x. Without a dragon, without its first
// collision box or when already level it returns p itself, which the callers take as nothing to
// do.
Vec2 CFSEnemy::getLockToHeroPositionY(const Vec2& p) const {
  CFSObject* hero = _hero();
  if (hero && hero->getCollide(0) && !hero->isToBalanceLineY(p.y, 0))
    return Vec2(p.x, hero->getCollideCentrePosition(0).y);
  return p;
}

void CFSEnemy::_lockMoveStart(_CSELockMove* step) {
  // The tests come before _removePath, so a lock that doesn't happen leaves the path undisturbed.
  if (!canLockTarget() || !(step->m_chance >= RandomFloat(0.f, 1.f))) return _effectEnd(step);
  const Vec2 p = getCenterPosition();
  const Vec2 t = getLockToHeroPositionY(p);
  const SAIPathPlan* path = m_tai ? m_tai->m_path.get() : nullptr;
  // Without a path to take the speed from, only the extra speed moves the lock.
  if (t == p || (!path && step->m_extra <= 0.f)) return _effectEnd(step);
  const float d = p.distance(t);
  float time = 0.f;
  if (path) {
    // The path's average speed plus the extra one gives the time. A route of 400 in 8 seconds is
    // 50 per second; with an extra 30 a distance of 160 takes 160 / 80 = 2 seconds, without it
    // 3.2.
    const float length = getAIRouteLengthSum();
    const float base = path->m_duration > 0.f ? length / path->m_duration : 0.f;
    time = step->m_extra > 0.f ? travelTime(d, base + step->m_extra) : travelTime(d, base);
  } else {
    time = travelTime(d, step->m_extra);
  }
  _removePath();
  // The move is relative, because p and t are centre points and the node's position may be a
  // different point. Only the difference is true for both.
  _runStep(engine::Sequence::create(
      {engine::MoveBy::create(time, t - p), _stepCall([this, step] { _effectEnd(step); })}));
}

// Plays the flash and calls then after 0.1 + 0.1 seconds. False means the picture could not be
// made and then will not be called, so the caller has to go on by itself.
bool CFSEnemy::_blink(std::function<void()> then) {
  using namespace engine;
  Sprite* blink = Sprite::create("blink.png");
  if (!blink) return false;
  addChild(blink, m_skeleton ? m_skeleton->getLocalZOrder() + 1 : 1);
  blink->runAction(Sequence::create({ScaleTo::create(0.1f, 0.3f, 1.8f), FadeOut::create(0.1f),
                                     _stepCall(std::move(then)), RemoveSelf::create(true)}));
  return true;
}

// The enemy vanishes in one flash, is moved while hidden and ends the step with a second flash. It
// becomes visible again in _effectEnd, or in _effectAbort if the plan changes in between.
void CFSEnemy::_lockFlashStart(_CSELockFlash* step) {
  if (!canLockTarget() || !(step->m_chance >= RandomFloat(0.f, 1.f))) return _effectEnd(step);
  const Vec2 p = getCenterPosition();
  const Vec2 t = getLockToHeroPositionY(p);
  if (t == p) return _effectEnd(step);
  _removePath();
  hideAll();
  addStatus(FS_NIHILITY);
  // Without the picture the step ends here, which shows the enemy again at its old place.
  if (!_blink([this, step, t] { _lockFlashGo(step, t); })) _effectEnd(step);
}

void CFSEnemy::_lockFlashGo(_CSELockFlash* step, const Vec2& target) {
  // Shifts the node by what its centre lacks to the target, so the centre and not the node's
  // origin lands on the dragon's line.
  setPosition(getPosition() + (target - getCenterPosition()));
  if (!_blink([this, step] { _effectEnd(step); })) _effectEnd(step);
}

// Charges to the left by m_Distance and comes back along a curve. _impactGo runs at the turning
// point and the step ends when the enemy is back.
void CFSEnemy::_impactStart(_CSEImpact* step) {
  using namespace engine;
  _removePath();
  const CTESkillImpact* record = step->m_record;
  if (!record) return _effectEnd(step);
  hideBlood();
  const float distance = record->m_Distance;
  // Without a return path the enemy comes straight back at its charging speed.
  _CSEImpact::_SBezier back{Vec2(), Vec2(), record->m_Speed};
  // With several return paths one is drawn at random, and it brings its own speed. For a distance
  // of 600 a charge at 300 takes 2 seconds, and a return at 150 takes 4.
  if (!step->m_backs.empty()) back = step->m_backs[size_t(RandomInt(0, int(step->m_backs.size())))];
  // The curve is relative to the turning point and ends at +distance, which cancels the charge, so
  // the enemy arrives where it started.
  BezierConfig curve{back.m_first, back.m_second, Vec2(distance, 0.f)};
  _runStep(Sequence::create({MoveBy::create(travelTime(distance, record->m_Speed), Vec2(-distance, 0.f)),
                             _stepCall([this, step] { _impactGo(step); }),
                             EaseIn::create(BezierBy::create(travelTime(distance, back.m_speed), curve), 0.6f),
                             _stepCall([this, step] { _effectEnd(step); })}));

  Node* anim = Node::create();
  // The pictures hang on one named node, so that _impactGo and _effectAbort can remove them
  // together by that name.
  addChild(anim, (m_skeleton ? m_skeleton->getLocalZOrder() : 0) + 2, kImpactAnim);
  if (Sprite* impact = Sprite::create("skill/impact/impact.png")) {
    impact->setPosition(Vec2(step->m_x, step->m_y));
    impact->setScale(record->m_ResScale);
    anim->addChild(impact, 1);
    pulse(impact);
    // The light's offset is a share of the scaled picture, so it keeps its place on the picture at
    // other values of m_ResScale.
    const Size s = impact->getContentSize() * record->m_ResScale;
    if (Sprite* light = Sprite::create("skill/impact/light_whiht.png")) {
      light->setPosition(Vec2(step->m_x - 0.35f * s.width, step->m_y - 0.08f * s.height));
      light->setOpacity(128);
      light->setScale(record->m_ResScale * 2.5f);
      light->setBlendFunc(BlendFunc::additive());
      anim->addChild(light);
      pulse(light);
    }
  }
}

// The turn of the charge: the hit point bar comes back, the charge pictures go and the pose is set
// to rest before the flight back.
void CFSEnemy::_impactGo(_CSEImpact*) {
  showBlood();
  delStatus(FS_SHIELD);
  removeChildByName(kImpactAnim);
  if (m_skeleton) m_skeleton->setToSetupPose();
  _playIdle();
}

// Plays the raising of the shield for 0.2 + 0.6 + 0.2 = 1 second, after which _shieldBack puts up
// the real one. Until then the enemy has no shield status.
void CFSEnemy::_shieldTo(_CSEShield* step) {
  using namespace engine;
  _removePath();
  // A shield already up is not raised twice.
  Sprite* shield = (step->m_record && !m_shieldCap) ? Sprite::create("shield.png") : nullptr;
  if (!shield) return _effectEnd(step);
  shield->setPosition(Vec2(step->m_x, step->m_y));
  shield->setOpacity(0);
  shield->setScale(0.5f);
  addChild(shield);
  shield->runAction(Sequence::create({Spawn::create({ScaleTo::create(0.2f, 1.f), FadeTo::create(0.2f, 255)}),
                                      DelayTime::create(0.6f),
                                      Spawn::create({ScaleTo::create(0.2f, 1.5f), FadeTo::create(0.2f, 0)}),
                                      _stepCall([this, step] { _shieldBack(step); }), RemoveSelf::create(true)}));
}

void CFSEnemy::_shieldBack(_CSEShield* step) {
  using namespace engine;
  const CTSkillShield* record = step->m_record;
  Sprite* cap = m_shieldCap ? nullptr : Sprite::create("shield_cap.jpg");
  if (cap) {
    // The collision box stays registered when a shield ends, so a later shield must not add it a
    // second time.
    if (!isOBBList("ShieldOBB")) {
      addCollide(record->m_collidesExps, "ShieldOBB", 0, false, Vec2(0.5f, 0.5f));
      setOBBList("ShieldOBB", true);
    }
    cap->setOpacity(127);
    cap->setScale(record->m_ResScale);
    cap->setBlendFunc(BlendFunc::additive());
    cap->setPosition(Vec2(0.f, step->m_y));
    addChild(cap);
    // The pointer doubles as the sign that a shield is up: _effectStart passes it on to the draw,
    // and both shield functions test it.
    m_shieldCap = cap;
    addStatus(FS_SHIELD);
    // The shield outlives its step and its script.
    scheduleOnce([this](float dt) { _shieldEnd(dt); }, record->m_Duration, kShieldEndKey);
  }
  // Reached with or without the cap picture, so a missing picture costs the shield but doesn't
  // hold up the script.
  _effectEnd(step);
}

void CFSEnemy::_shieldEnd(float) {
  if (!m_shieldCap) return;
  delStatus(FS_SHIELD);
  m_shieldCap->removeFromParentAndCleanup(true);
  m_shieldCap = nullptr;
}

// With a start delay the explosive first flies straight at m_startVelocity and begins to track
// with count 1. Without one it tracks at once, with count 0.
void CFSEnemy::_trackingExplode(_CSETrackingExplode* step) {
  const float t0 = step->m_record->m_NullTargetDelay;
  if (t0 > 0.f) {
    _runStep(engine::Sequence::create({engine::MoveBy::create(t0, step->m_startVelocity * t0),
                                       _stepCall([this, step] { _TEToTrackingUp(step, step->m_count + 1); })}));
  } else {
    _TEToTrackingUp(step, step->m_count);
  }
}

// One correction of the course. It aims at the dragon's present place and flies on that line to
// the edge of the field, where it explodes. The next correction normally comes first: at speed 200
// and a delay of 0.5 it covers 100 before it aims again.
void CFSEnemy::_TEToTrackingUp(_CSETrackingExplode* step, int count) {
  using namespace engine;
  step->m_count = count;
  CFSObject* hero = _hero();
  CFSBattleField* field = CFSBattleField::of(this);
  if (!hero || !field) return _TEToEnd(step);
  const CTSkillTrackingExplode* record = step->m_record;
  const Vec2 e = getCenterPosition();
  const Vec2 v = unitAt(_getRotationAt(e, hero->getCollideHurtCentrePosition(), false)) * record->m_Speed;
  const Vec2 t = field->contentIntersectPoint(e, v);
  // Only the previous flight carries this tag. Without the stop, the old and the new move would
  // both push the enemy.
  stopActionByTag(kTrackingTag);
  Action* flight = Sequence::create(
      {MoveBy::create(travelTime(e.distance(t), record->m_Speed), t - e), _stepCall([this, step] { _TEToEnd(step); })});
  flight->setTag(kTrackingTag);
  runAction(flight);
  _runStep(Sequence::create({DelayTime::create(record->m_ReviseTargetDelay),
                             _stepCall([this, step] { _TEToTrackingUp(step, step->m_count + 1); })}));
}

void CFSEnemy::_TEToCollidesUp(_CSETrackingExplode* step) {
  // Explodes once the count exceeds the limit; with a limit of 3 that is at count 4. The enemy is
  // dead after that, so the collision test below is skipped.
  if (step->m_record->m_TrackingTargetCount < step->m_count) _TEToEnd(step);
  CFSObject* hero = _hero();
  SOBBResult result;
  if (hero && !isDead() && isCollide(hero, result, false)) _TEToEnd(step);
}

void CFSEnemy::_TEToEnd(_CSETrackingExplode* step) {
  using namespace engine;
  // Timeout, collision, the edge of the field and the loss of the dragon all lead here. The dead
  // status set below makes sure that a second call changes nothing.
  if (isDead()) return;
  const CTSkillTrackingExplode* record = step->m_record;
  ExpItemMap items;
  _expressions(record->m_expsExplodeList.c_str(), items);
  float duration = 0.f;
  auto frames = items.find("frames");
  if (frames != items.end()) {
    duration = argFloat(frames->second, 0);
    // The explosion gets a collision box of its own.
    if (!isOBBList("TrackingExplodeOBB")) {
      addCollide(record->m_collidesExps, "TrackingExplodeOBB", 0, false, Vec2(0.5f, 0.5f));
      setOBBList("TrackingExplodeOBB", true);
    }
  }
  // The bomb is spent: without pictures to show it still leaves, at once.
  addStatus(FS_DEAD);
  // Ends the flight, the corrections and the timers. The action that removes the enemy has to be
  // started after this, or it would be stopped along with them.
  stopAllActions();
  unscheduleAllCallbacks();
  _deadToEffectClear();
  CFSBattleField* field = CFSBattleField::of(this);
  if (frames != items.end() && field) {
    auto shake = items.find("shake");
    // The shaking is cut to the length of the pictures and ends 0.1 seconds sooner: a duration of
    // 1.0 and a shake of 0.6 give 0.5.
    const float shakeTime = shake != items.end() ? std::min(duration, argFloat(shake->second, 0)) - 0.1f : 0.f;
    const float strength = shake != items.end() ? argFloat(shake->second, 1) : 0.f;
    if (!playExplosionFrames(field->getFieldNode(), 4, getCenterPosition(), duration,
                             frames->second.size() > 1 ? frames->second[1] : std::string(), shakeTime, strength))
      duration = 0.f;
  }
  auto delayDead = items.find("delay_dead");
  // "delay_dead" can shorten the wait but not extend it. With pictures lasting 1.2 seconds, 0.5
  // removes the enemy after 0.5 and 2 removes it after 1.2. When no pictures played, duration is 0
  // and it goes at once.
  const float wait = delayDead != items.end() ? std::min(duration, argFloat(delayDead->second, 0)) : duration;
  runAction(Sequence::create({DelayTime::create(wait), CallFunc::create([this] { removeFromParentAndCleanup(true); })}));
}

void CFSEnemy::_multipleImpactStart(_CSEMultipleImpact* step) {
  using namespace engine;
  _removePath();
  // Tested before anything is changed, so this exit has nothing to undo.
  if (!step->m_record || !_hero()) return _effectEnd(step);
  if (Sprite* mark = Sprite::create("skill/res/impact.png")) {
    mark->setPosition(Vec2(step->m_x, step->m_y));
    addChild(mark, (m_skeleton ? m_skeleton->getLocalZOrder() : 0) + 1, kMultipleImpact);
  }
  hideBlood();
  addStatus(FS_INVINCIBLE);
  // The charges turn the enemy, so its angle is saved first. _multipleImpactFinish and
  // _effectAbort put it back.
  step->m_savedRotation = getRotation();
  _multipleImpactTo(step, 0, false);
}

// Carries out one charge or pause and then calls itself again with the next index. Items of other
// names are passed over, and when the list is used up, or the dragon or field is gone, the step is
// finished.
void CFSEnemy::_multipleImpactTo(_CSEMultipleImpact* step, size_t index, bool last) {
  using namespace engine;
  const CTSkillMultipleImpact* record = step->m_record;
  const ExpItemList& items = record->m_ExpsImpactLinked;
  CFSObject* hero = _hero();
  CFSBattleField* field = CFSBattleField::of(this);
  // The list ends the step wherever it runs out, whatever its last item.
  while (!last && hero && field && index < items.size()) {
    const ExpItem& item = items[index++];
    // index has already moved on, so for the third of three items it is 3 and isLast is true. The
    // callback then skips the loop and finishes the step after that charge.
    const bool isLast = index >= items.size();
    if (item.first == "to" || item.first == "by") {
      // "to" starts the charge from a given point of the field, "by" from where the enemy is now.
      const Vec2 p = item.first == "to" ? Vec2(argFloat(item.second, 0), argFloat(item.second, 1)) : getCenterPosition();
      const Vec2 q = hero->getCollideHurtCentrePosition();
      const float a = _getRotationAt(p, q, false), b = _getRotationAt(q, p, false);
      const Vec2 v = unitAt(a) * record->m_Distance;
      const float time = travelTime(record->m_Distance, record->m_Speed);
      float fade = kNoBeamFade;
      // The beam is twice as wide as the field and centred between start and dragon, so that it
      // reaches well beyond both.
      if (CLightLine* beam =
              CLightLine::create(2.f * field->getBattleContentSize().width, record->m_LightExpsList, 0.f, true)) {
        field->getFieldNode()->addChild(beam, -1);
        beam->setPosition((p + q) * 0.5f);
        beam->setRotation(-b);
        beam->runAction(Sequence::create({DelayTime::create(time), RemoveSelf::create(true)}));
        fade = beam->getFadeDuration(0);
      }
      // The enemy is set on the start point and turned like the beam, then waits for the beam's
      // fade before it charges. The line is fixed here, so a dragon that moves during the fade can
      // escape it.
      setPosition(getPosition() + (p - getCenterPosition()));
      setRotation(-b);
      _runStep(Sequence::create({DelayTime::create(fade), MoveBy::create(time, v),
                                 _stepCall([this, step, index, isLast] { _multipleImpactTo(step, index, isLast); })}));
      return;
    }
    if (item.first == "delayTime" && index < items.size() && argFloat(item.second, 0) > 0.f) {
      _runStep(Sequence::create({DelayTime::create(argFloat(item.second, 0)),
                                 _stepCall([this, step, index, isLast] { _multipleImpactTo(step, index, isLast); })}));
      return;
    }
  }
  _multipleImpactFinish(step);
}

// Undoes what _multipleImpactStart set up. _effectAbort repeats the same list for a plan change,
// so a new effect added to the start belongs in both places.
void CFSEnemy::_multipleImpactFinish(_CSEMultipleImpact* step) {
  showBlood();
  delStatus(FS_INVINCIBLE);
  removeChildByName(kMultipleImpact);
  setRotation(step->m_savedRotation);
  _playIdle();
  _effectEnd(step);
}

void CFSEnemy::_gunStart(_CSEGun* step) {
  engine::spine::Bone* bone = m_skeleton ? m_skeleton->findBone(step->m_bone) : nullptr;
  CFSObject* hero = _hero();
  // A bone that never turns would never reach its target.
  if (!bone || !hero || !(step->m_turnSpeed > 0.f)) return _effectEnd(step);
  const float r = _getRotationAt(getCenterPosition(), hero->getCollideHurtCentrePosition(), false);
  const float a = bone->local.rotation;
  // The bone points the opposite way to its angle, hence the 180. Targets above 180 are taken down
  // a full turn unless the bone is already positive and past r: with r = 30, a bone at 0 gets
  // -150, while one at 90 keeps 210.
  float target = r + 180.f;
  if (!(a > 0.f && a > r) && target > 180.f) target -= 360.f;
  step->m_target = target;
  // gunUpdate does the turning from here on and ends the step when the bone arrives.
  step->m_aimed = true;
}

void CFSEnemy::gunUpdate(float dt) {
  _CSkillEffect* current = m_curLinked->getCurSkillEffect();
  if (!current || current->kind() != emSkillEffect::Gun || !current->m_started) return;
  auto* step = static_cast<_CSEGun*>(current);
  engine::spine::Bone* bone = m_skeleton ? m_skeleton->findBone(step->m_bone) : nullptr;
  if (!bone || !step->m_aimed) return;
  float a = bone->local.rotation;
  const float g = step->m_target;
  // The exact comparison works because the line below sets the bone to the target itself once it
  // is near enough. The step then ends on the following frame.
  if (a == g) return _effectEnd(step);
  // At 90 degrees per second a frame of 0.1 seconds turns the bone by 9. If 5 are left it goes
  // straight to the target, where a full turn would overshoot and swing back.
  const float turn = step->m_turnSpeed * dt;
  // Within one turn the bone lands on the target exactly.
  a = std::fabs(g - a) <= turn ? g : a + (g > a ? turn : -turn);
  // The setup value is changed too, because setToSetupPose, which other steps call, would
  // otherwise turn the bone back.
  bone->local.rotation = bone->setup.rotation = a;
  m_gunAngle = a;
}

// The sound plays even when there is no picture, but only a picture holds the script, for
// m_seconds.
void CFSEnemy::_hintStart(_CSEHint* step) {
  using namespace engine;
  _removePath();
  if (!step->m_sound.empty()) CThreadAudio::playEffect(step->m_sound.c_str());
  Sprite* picture = step->m_picture.empty() ? nullptr : Sprite::create(step->m_picture);
  if (!picture) return _effectEnd(step);
  picture->setPosition(step->m_position);
  addChild(picture, (m_skeleton ? m_skeleton->getLocalZOrder() : 0) + 1);
  // The action runs on the picture, so a plan change doesn't stop it: the callback stays silent,
  // yet the picture still removes itself when its time is up.
  picture->runAction(Sequence::create({DelayTime::create(step->m_seconds),
                                       _stepCall([this, step] { _effectEnd(step); }), RemoveSelf::create(true)}));
}

// Undoes a step that is cut off by a plan change. It must run while m_curLinked still points at
// that step, because the kind of the step and its saved rotation are read from there.
void CFSEnemy::_effectAbort() {
  _CSkillEffect* step = m_curLinked->getCurSkillEffect();
  stopAllActionsByTag(kStepTag);
  stopActionByTag(kTrackingTag);
  // A step that hasn't started has changed nothing yet. Undoing it could clear a status that
  // something else has set.
  if (!step || !step->m_started) return;
  switch (step->kind()) {
    case emSkillEffect::LockFlash:
      showAll();
      delStatus(FS_NIHILITY);
      break;
    case emSkillEffect::Impact:
      showBlood();
      removeChildByName(kImpactAnim);
      break;
    case emSkillEffect::MultipleImpact:
      showBlood();
      delStatus(FS_INVINCIBLE);
      removeChildByName(kMultipleImpact);
      setRotation(static_cast<_CSEMultipleImpact*>(step)->m_savedRotation);
      break;
    default:
      break;
  }
}

/*
 * Builds the pictures, effects, boxes and damage of the skill projectiles. Dressing waits until
 * the object enters the scene: onEnter sets damage and boxes and then calls the kind's _dress,
 * once. Whatever _dress reads, such as a velocity, must therefore be set before the object is
 * added. A missing picture or effect is skipped and the projectile itself stays. The thunder balls
 * share one flash counter for the whole process.
 */
#include "game/battle/objects/SkillProjectiles.h"

#include <cmath>
#include <cstdio>

#include "engine/actions/Animate.h"
#include "engine/actions/Animation.h"
#include "engine/actions/ColorActions.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/TransformActions.h"
#include "engine/base/Create.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "game/battle/objects/RotationAt.h"
#include "game/battle/objects/WaveFragment.h"

using engine::Vec2;

namespace {

// Flashes asked of all thunder balls in this process.
unsigned g_ballFlashes = 0;

// The flash picture: darkens and shrinks, then brightens and grows.
engine::Sprite* flashSprite() {
  engine::Sprite* flash = engine::Sprite::create("flash.png");
  if (!flash) return nullptr;
  flash->setBlendFunc(engine::BlendFunc::additive());
  flash->setScale(4.5f);
  return flash;
}

engine::FiniteTimeAction* flashSteps() {
  // Two steps of 0.1 seconds each: from 4.5 the scale falls to 4.2 and then rises to 4.8.
  return engine::Sequence::create(
      {engine::Spawn::create({engine::ScaleTo::create(0.1f, 4.2f), engine::TintTo::create(0.1f, 10, 10, 10)}),
       engine::Spawn::create({engine::ScaleTo::create(0.1f, 4.8f), engine::TintTo::create(0.1f, 120, 120, 120)})});
}

}  // namespace

std::vector<std::string> CFSSkillProjectile::_numbered(const char* pattern, const std::vector<int>& numbers) {
  std::vector<std::string> names;
  char name[64];
  for (int n : numbers) {
    std::snprintf(name, sizeof name, pattern, n);
    names.emplace_back(name);
  }
  return names;
}

void CFSSkillProjectile::onEnter() {
  CFSBaseBullet::onEnter();
  // A projectile taken out and added again keeps its first dressing; without this test its boxes
  // and pictures would be added twice and a damage set later by a skill would be overwritten.
  if (m_dressed) return;
  m_dressed = true;
  m_hurt = m_defaultHurt;
  if (*m_boxes) addCollide(m_boxes, "idle", 0, false, Vec2(0.5f, 0.5f));
  _dress();
}

engine::Sprite* CFSSkillProjectile::_frames(const std::vector<std::string>& pictures, float delay, bool additive,
                                            bool forever) {
  engine::Sprite* sprite = pictures.empty() ? nullptr : engine::Sprite::create(pictures.front());
  if (!sprite) return nullptr;
  // Frame changes keep the sprite's blend function: the frames show additively.
  if (additive) sprite->setBlendFunc(engine::BlendFunc::additive());
  engine::Animation* animation = engine::Animation::create();
  for (const std::string& picture : pictures) animation->addSpriteFrameWithFile(picture);
  animation->setDelayPerUnit(delay);
  engine::Animate* animate = engine::Animate::create(animation);
  if (forever) {
    sprite->runAction(engine::RepeatForever::create(animate));
  } else {
    sprite->runAction(animate);
  }
  return sprite;
}

void CFSSkillProjectile::_flyStraight(bool turn) {
  const float t = _speedToDuration();
  if (!(t > 0.f)) {
    // Never given a speed: nowhere to fly.
    _removeSoon();
    return;
  }
  const Vec2 p0 = getCenterPosition();
  const Vec2 p1 = p0 + m_velocity * t;
  if (turn) setRotation(_getRotationAt(p0, p1, true));
  // MoveTo works on the node's position, not its centre, so only the displacement is carried over:
  // a velocity of (100, 0) for 3 seconds ends 300 to the right of where the node stands. It
  // removes itself on arrival.
  runAction(engine::Sequence::create({engine::MoveTo::create(t, getPosition() + (p1 - p0)), engine::RemoveSelf::create(true)}));
}

engine::ParticleSystem* CFSSkillProjectile::_additiveParticle(const char* file, float scale, bool removeWhenDone) {
  engine::ParticleSystem* particle = engine::ParticleSystem::create(file);
  if (!particle) return nullptr;
  // Only the particle node removes itself when done; the projectile around it stays.
  particle->setAutoRemoveOnFinish(removeWhenDone);
  particle->setPosition(Vec2(0.f, 0.f));
  particle->setBlendFunc(engine::BlendFunc::additive());
  particle->setScale(scale);
  addChild(particle);
  return particle;
}

// --- tornado ---

CFSTornado* CFSTornado::create() { return engine::create<CFSTornado>(); }

void CFSTornado::_dress() {
  if (engine::Sprite* glow = engine::Sprite::create("Tornado/languang.png")) {
    glow->setBlendFunc(engine::BlendFunc::additive());
    glow->setPositionY(-100.f);
    glow->setScale(2.f);
    addChild(glow, 0);
  }
  // Eleven pictures at 0.05 make a loop of 0.55 seconds; the swirl below loops every 0.5 seconds
  // on its own.
  if (engine::Sprite* body =
          _additiveFrames(_numbered("Tornado/to%d.jpg", {1, 3, 5, 7, 9, 11, 13, 15, 17, 19, 20}), 0.05f)) {
    body->setScaleY(1.5f);
    body->setScaleX(2.f);
    addChild(body, 0);
  }
  if (engine::Sprite* swirl = _additiveFrames(_numbered("Tornado/blz_%02d.jpg", {1, 2, 3, 4, 5}), 0.1f))
    addChild(swirl, 0);
}

// --- lightning bolt ---

CFSThunder* CFSThunder::create() { return engine::create<CFSThunder>(); }

void CFSThunder::_dress() {
  m_beam = WaveFragment::create();
  if (!m_beam) return;
  m_beam->setTextureName("laser.png");
  m_beam->setStartPoint(WaveFragment::Point3{0.f, 0.f, 0.f});
  m_beam->m_width = 18.f;
  m_beam->m_stepLength = 48.f;
  m_beam->setAmplitude(12.f);
  m_beam->m_regenerate = true;
  m_beam->setShootSpeed(0.f);
  m_beam->setUVSpeed(0.f);
  // Angle and length may have been set before the beam existed; the setters keep them in the
  // members and they reach the beam here.
  m_beam->setAngle(m_angle);
  m_beam->setTotalLenth(m_length);
  addChild(m_beam);
}

void CFSThunder::setAngle(float degrees) {
  m_angle = degrees;
  if (m_beam) m_beam->setAngle(degrees);
}

void CFSThunder::setLenth(float length) {
  m_length = length;
  if (m_beam) m_beam->setTotalLenth(length);
}

void CFSThunder::update(float) {
  if (!m_beam) return;
  const Vec2 d = m_target - getPosition();
  // These are mathematical degrees, counter-clockwise from the right, not a node rotation. An
  // offset of (30, 40) gives about 53.1 degrees and length 50; a target on the bolt itself gives 0
  // for both.
  setAngle(float(std::atan2(d.y, d.x) * 180.0 / M_PI));
  setLenth(std::sqrt(d.x * d.x + d.y * d.y));
}

// --- thunder ball and its arc ---

CFSThunderBall* CFSThunderBall::create() { return engine::create<CFSThunderBall>(); }

void CFSThunderBall::_dress() {
  if (engine::Sprite* ball = _additiveFrames(_numbered("ball/b%d.png", {1, 2, 3, 4}), 0.06f)) addChild(ball);
}

void CFSThunderBall::flash() {
  // The counter goes up first, so call 1 is swallowed and call 2 shows. As it is shared, two balls
  // flashed in turn from a reset counter let only the second one show.
  if (++g_ballFlashes % 2 == 1) return;
  engine::Sprite* flash = flashSprite();
  if (!flash) return;
  addChild(flash);
  flash->runAction(engine::Sequence::create({flashSteps(), engine::RemoveSelf::create(true)}));
}

unsigned CFSThunderBall::getFlashCount() { return g_ballFlashes; }

void CFSThunderBall::resetFlashCount() { g_ballFlashes = 0; }

CFSThunderFrame* CFSThunderFrame::create() { return engine::create<CFSThunderFrame>(); }

void CFSThunderFrame::_dress() {
  if (engine::Sprite* arc = _additiveFrames(_numbered("ball/th%d.png", {1, 2, 3}), 0.06f)) {
    // With the anchor at a tenth of the width, the arc is placed and turned about a point near its
    // left end.
    arc->setAnchorPoint(Vec2(0.1f, 0.5f));
    addChild(arc);
  }
}

// --- wheel and sword trail ---

CFSWheel* CFSWheel::create() { return engine::create<CFSWheel>(); }

void CFSWheel::_dress() {
  m_rootCamera = false;
  if (engine::Sprite* wheel = engine::Sprite::create("wheel.png")) {
    wheel->setScale(1.7f);
    wheel->setOpacity(0);
    // Invisible for 1 second, faded in over 2, then shrunk from 1.7 to 1 in 0.5: it takes 3.5
    // seconds to settle.
    wheel->runAction(engine::Sequence::create(
        {engine::DelayTime::create(1.f), engine::FadeIn::create(2.f), engine::ScaleTo::create(0.5f, 1.f)}));
    addChild(wheel);
    setContentSize(wheel->getContentSize());
  }
  // Turns the projectile itself, four times a second, even when the picture is missing.
  runAction(engine::RepeatForever::create(engine::RotateBy::create(0.5f, 720.f)));
}

CFSSwordTrail* CFSSwordTrail::create() { return engine::create<CFSSwordTrail>(); }

void CFSSwordTrail::_dress() {
  if (engine::Sprite* trail = engine::Sprite::create("swordTrail.png")) addChild(trail);
  // The velocity must be set before the trail is added, since the flight is planned once, on
  // entering.
  _flyStraight(true);
}

// --- particle projectiles and the flash ---

CFSSanDanBo* CFSSanDanBo::create() { return engine::create<CFSSanDanBo>(); }

void CFSSanDanBo::_dress() { _additiveParticle("sandanbo.plist", 2.f, true); }

CFSYuanQiDan* CFSYuanQiDan::create() { return engine::create<CFSYuanQiDan>(); }

void CFSYuanQiDan::_dress() { _additiveParticle("yuanqidan.plist", 1.f, false); }

ThunderFlash* ThunderFlash::create() { return engine::create<ThunderFlash>(); }

void ThunderFlash::_dress() {
  engine::Sprite* flash = flashSprite();
  if (!flash) return;
  addChild(flash);
  // Unlike a ball's flash, this sprite is not removed when its steps end.
  flash->runAction(flashSteps());
}

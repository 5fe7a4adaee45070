/*
 * Gives each older skill's projectile its look and, for some, its timing or movement. Damage and
 * the first hit box come from the constructors; the _dress overrides add sprites and particles as
 * children and start actions. Each sprite or emitter is checked before use, so a missing asset
 * costs the picture while the projectile keeps its hit box. The dragon track also works per frame,
 * turning itself after the base class's update.
 */
#include "game/battle/objects/OlderSkillProjectiles.h"

#include <cmath>

#include "engine/actions/ColorActions.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/TransformActions.h"
#include "engine/base/Create.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "game/battle/objects/BattleRandom.h"

using engine::Vec2;

// --- thunder blast ---

CFSThunderExplore* CFSThunderExplore::create() { return engine::create<CFSThunderExplore>(); }

void CFSThunderExplore::_dress() {
  if (engine::Sprite* blast = _frames(_numbered("bodybomb/%d.png", {0, 1, 2, 3, 4, 5, 6, 7, 8}), 0.08f, false, false)) {
    blast->setScale(3.f);
    addChild(blast);
  }
  // Registered before the sequence below, which switches to it by name.
  addCollide("obb(0,0,800.0f,480.0f)", "explore", 0, false, Vec2(0.5f, 0.5f));
  // The wide box is active from 0.32 s to 0.32 + 0.24 = 0.56 s. These times are four and seven
  // times the 0.08 given to _frames, so change them together. The sequence runs on this node,
  // which the callbacks capture.
  runAction(engine::Sequence::create({engine::DelayTime::create(0.32f), engine::CallFunc::create([this]() {
                                        setOBBList("explore", true);
                                      }),
                                      engine::DelayTime::create(0.24f),
                                      engine::CallFunc::create([this]() { setOBBList("idle", true); })}));
}

// --- ice ---

CFSHailstone* CFSHailstone::create() { return engine::create<CFSHailstone>(); }

void CFSHailstone::_dress() {
  if (engine::Sprite* stone =
          engine::Sprite::create(RandomUniform() < 0.5f ? "ice/hailstone1.png" : "ice/hailstone2.png")) {
    // Turns the picture alone; the projectile's own rotation is untouched.
    stone->setRotation(-45.f);
    addChild(stone);
  }
  // Outside the check, so the stone flies even without its picture.
  _flyStraight(false);
}

// Kept apart from _dress, so whoever creates the stone chooses whether it has a trail.
void CFSHailstone::setTail() { _additiveParticle("ice/binglong_genzongdan.plist", 1.f, false); }

CFSIceShockwave* CFSIceShockwave::create() { return engine::create<CFSIceShockwave>(); }

void CFSIceShockwave::_dress() {
  std::vector<engine::ParticleSystem*> winds;
  for (const char* file : {"ice/xuehua.plist", "ice/lengqi.plist"}) {
    engine::ParticleSystem* wind = engine::ParticleSystem::create(file);
    if (!wind) continue;
    wind->setPositionType(engine::ParticleSystem::PositionType::RELATIVE);
    // Silenced on creation, otherwise the wind would blow before the delay below ends.
    wind->stopSystem();
    addChild(wind);
    winds.push_back(wind);
  }
  if (winds.empty()) return;
  // The list is captured by value because the local one is gone when the callback runs. Its raw
  // pointers rely on the emitters staying children of this node for the full 7 s.
  runAction(engine::Sequence::create({engine::DelayTime::create(7.f), engine::CallFunc::create([winds]() {
                                        for (engine::ParticleSystem* wind : winds) wind->resetSystem();
                                      })}));
}

// --- darkness ---

CFSBlackHole* CFSBlackHole::create() { return engine::create<CFSBlackHole>(); }

void CFSBlackHole::_dress() {
  if (engine::ParticleSystem* swirl = engine::ParticleSystem::create("blackdragon/heidong.plist")) addChild(swirl);
  if (engine::Sprite* hole = engine::Sprite::create("black_hole.png")) {
    // 900 degrees in 9 s is 100 degrees a second; after these two and a half turns the hole stops
    // turning.
    hole->runAction(engine::RotateBy::create(9.f, 900.f));
    addChild(hole);
  }
  if (engine::Sprite* rim = _additiveFrames(_numbered("blackdragon/s%d.png", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}), 0.06f)) {
    rim->setScale(3.f);
    addChild(rim);
  }
}

CFSBlackDragonTrack* CFSBlackDragonTrack::create() { return engine::create<CFSBlackDragonTrack>(); }

void CFSBlackDragonTrack::_dress() {
  if (engine::ParticleSystem* breath = engine::ParticleSystem::create("blackdragon/heilongtou.plist")) {
    // The head faces +x at rotation 0, so -40 puts the breath behind it, and as a child it turns
    // with the node.
    breath->setPosition(Vec2(-40.f, 0.f));
    breath->setScale(1.5f);
    addChild(breath);
  }
  if (engine::Sprite* head = engine::Sprite::create("blackdragon/BlackDragonHead.png")) {
    head->setScale(0.4f);
    addChild(head);
  }
  // From where it entered, so the first frame does not turn it towards the origin.
  m_lastPos = getPosition();
}

void CFSBlackDragonTrack::sceneToUpdate(float dt, CFSObject* launcher) {
  // The base update goes first, so any movement it makes counts in this frame's turn.
  CFSSkillProjectile::sceneToUpdate(dt, launcher);
  const Vec2 d = getPosition() - m_lastPos;
  // atan2 grows counter-clockwise and setRotation clockwise, hence the minus: a move of (1, 1)
  // gives -45. Without movement the last heading is kept, as an angle of 0 would snap the head to
  // the right.
  if (d.x != 0.f || d.y != 0.f) setRotation(-std::atan2(d.y, d.x) * 180.f / float(M_PI));
  m_lastPos = getPosition();
}

// --- fire ---

CFSFileWall* CFSFileWall::create() { return engine::create<CFSFileWall>(); }

void CFSFileWall::_dress() {
  if (engine::ParticleSystem* flames = engine::ParticleSystem::create("fire/fire.plist")) addChild(flames);
}

CFSFileBall* CFSFileBall::create() { return engine::create<CFSFileBall>(); }

void CFSFileBall::_dress() {
  engine::Sprite* ball = engine::Sprite::create("bullet/fierydragon/fireb.png");
  if (!ball) return;
  // Swings between grey and full colour, 0.1 s each way, until the sprite goes.
  ball->runAction(engine::RepeatForever::create(engine::Sequence::create(
      {engine::TintTo::create(0.1f, 100, 100, 100), engine::TintTo::create(0.1f, 255, 255, 255)})));
  addChild(ball);
}

CFSFileExplore* CFSFileExplore::create() { return engine::create<CFSFileExplore>(); }

void CFSFileExplore::_dress() {
  engine::Sprite* fire =
      _frames(_numbered("fire/explore%d.png", {0, 2, 6, 10, 12, 16, 20, 24, 26, 28, 30}), 0.06f, false, true);
  if (!fire) return;
  // Enlarges the sprite alone, not the projectile node that carries the hit box.
  fire->setScale(3.f);
  addChild(fire);
}

/*
 * Shows a pearl that trails a moving centre. The look is built from the type on the first
 * onEnter(), and update() then eases the position towards getPlace(), which derives from centre,
 * angle and radius. Pausing, resuming and fading are passed on to the direct children, which carry
 * the visible parts.
 */
#include "game/battle/objects/WeaponNode.h"

#include <cmath>

#include "engine/actions/ColorActions.h"
#include "engine/base/Create.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "game/battle/objects/BattleSprites.h"

WeaponNode* WeaponNode::create(float angle, int type) {
  WeaponNode* pearl = engine::create<WeaponNode>();
  if (!pearl) return nullptr;
  // Set after creation but before the node enters a scene, which is when _addLook() reads the
  // type.
  pearl->m_angle = angle;
  pearl->m_type = type;
  return pearl;
}

void WeaponNode::onEnter() {
  Node::onEnter();
  // Entering again after an exit restarts the update but must not add a second set of children.
  if (!m_lookAdded) {
    m_lookAdded = true;
    _addLook();
  }
  scheduleUpdate();
}

void WeaponNode::_addLook() {
  switch (m_type) {
    case 0:
      _addSkeleton("bead/skeleton.json", "bead/skeleton.atlas", 0.75f);
      _addParticles("weaponParticle_f.plist");
      break;
    case 1:
      addChild(fileSprite("bead/thunderball.png"));
      _addParticles("weaponParticle_t.plist");
      break;
    case 2:
      addChild(fileSprite("bead/iceball.png"));
      _addParticles("bead/longzhu_ice.plist");
      break;
    case 3:
      _addSkeleton("bead/anlong_longzhu.json", "bead/anlong_longzhu.atlas", 1.f);
      break;
    default:
      break;
  }
}

void WeaponNode::_addSkeleton(const char* json, const char* atlas, float scale) {
  engine::SkeletonAnimation* skeleton = engine::SkeletonAnimation::createWithFile(json, atlas, 1.f);
  if (!skeleton) {
    addChild(missingSkeletonSprite(json));
    // The placeholder gets neither the idle animation nor the scale.
    return;
  }
  addChild(skeleton);
  skeleton->setAnimation(0, "idle", true);
  skeleton->setScale(scale);
}

void WeaponNode::_addParticles(const char* plist) {
  if (engine::ParticleSystem* particles = engine::ParticleSystem::create(plist)) {
    particles->setPosition(0.f, 0.f);
    addChild(particles);
  }
}

void WeaponNode::onExit() {
  Node::onExit();
  unscheduleUpdate();
}

void WeaponNode::pause() {
  Node::pause();
  for (Node* child : getChildren()) child->pause();
}

void WeaponNode::resume() {
  Node::resume();
  for (Node* child : getChildren()) child->resume();
}

engine::Vec2 WeaponNode::getPlace() const {
  // With angle 0 and the starting radius the place is 50 to the right of the centre.
  return m_center + engine::Vec2(std::cos(m_angle), std::sin(m_angle)) * m_radius;
}

void WeaponNode::SetPosImmediately(const engine::Vec2& center) {
  m_center = center;
  setPosition(getPlace());
}

void WeaponNode::Fade(float duration, uint8_t opacity) {
  // One action per child, since a running action belongs to a single target.
  for (engine::Node* child : getChildren()) child->runAction(engine::FadeTo::create(duration, opacity));
}

void WeaponNode::update(float) {
  if (!getParent()) return;
  const engine::Vec2 target = getPlace();
  // Keeps 0.8 of the gap on each update whatever the frame time: from 0 towards 100 the pearl goes
  // to 20, then 36, then 48.8.
  setPosition(target - (target - getPosition()) * 0.8f);
}

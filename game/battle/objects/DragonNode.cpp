/*
 * Carries one rope segment: applied forces add up, simulate turns them into motion, and the
 * picture exists only from the first entry, so a fade before that does nothing.
 */
#include "game/battle/objects/DragonNode.h"

#include "engine/actions/ColorActions.h"
#include "engine/base/Create.h"
#include "engine/scene/Sprite.h"
#include "game/battle/objects/BattleSprites.h"

DragonNode* DragonNode::create(const std::string& name, bool fromFile) {
  DragonNode* node = engine::create<DragonNode>();
  if (!node) return nullptr;
  node->m_name = name;
  node->m_fromFile = fromFile;
  return node;
}

void DragonNode::onEnter() {
  Node::onEnter();
  if (m_name.empty() || m_sprite) return;
  m_sprite = m_fromFile ? fileSprite(m_name + "1.png") : frameSprite(m_name);
  addChild(m_sprite);
  m_sprite->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
}

void DragonNode::start() {
  m_velocity = engine::Vec2();
  m_force = engine::Vec2();
}

void DragonNode::applyForce(const engine::Vec2& force) { m_force += force; }

void DragonNode::simulate(float dt) {
  // The new velocity moves the position: from rest, mass 1 and force 100 over 0.01 s give velocity
  // 1 and a move of 0.01. The force is not cleared here.
  m_velocity += m_force / m_mass * dt;
  m_position += m_velocity * dt;
  setPosition(m_position);
}

void DragonNode::fadeOut(float t) {
  if (m_sprite) m_sprite->runAction(engine::FadeOut::create(t));
}

void DragonNode::fadeIn(float t) {
  if (m_sprite) m_sprite->runAction(engine::FadeIn::create(t));
}

/*
 * Shows a skill's large figure between two flashes. onEnter builds it hidden and starts a flash
 * whose callback is appear; disappear hides it and lets a second flash's callback remove the node.
 * update moves the whole node around the position stored at entry.
 */
#include "game/battle/objects/Actor_Skill.h"

#include <cmath>

#include "engine/base/Angles.h"
#include "engine/base/Create.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "game/battle/objects/BattleSprites.h"
#include "game/battle/objects/FigureFlash.h"
#include "game/data/ActorTable.h"

Actor_Skill* Actor_Skill::create(int actorId) {
  Actor_Skill* actor = engine::create<Actor_Skill>();
  if (actor) actor->m_actorId = actorId;
  return actor;
}

void Actor_Skill::onEnter() {
  Node::onEnter();
  m_start = getPosition();
  m_phase = 0.f;
  m_amplitude = 20.f;
  // A later entry restarts the bob from the current position but keeps the figure and plays no new
  // flash.
  if (m_figure) return;
  if (const CTActor* record = CTActorManager::instance()->m_actorMap.find(m_actorId)) {
    m_spine = engine::SkeletonAnimation::createWithFile(record->m_SpinePathJson, record->m_SpinePathAtlas, 1.f);
    m_figure = m_spine ? static_cast<engine::Node*>(m_spine) : missingSkeletonSprite(record->m_SpinePathJson);
    addChild(m_figure);
    m_figure->setVisible(false);
  }
  playFigureFlash(this, 2.f, [this] { appear(); });
}

void Actor_Skill::update(float) {
  // The step ignores the elapsed time: the 9th call reaches 90 degrees and +20 units, and the 36th
  // completes the round.
  m_phase += 10.f;
  setPosition(m_start + engine::Vec2(0.f, m_amplitude * std::sin(engine::degreesToRadians(m_phase))));
}

void Actor_Skill::appear() {
  if (!m_figure) return;
  m_figure->setVisible(true);
  if (m_spine) {
    m_spine->addAnimation(0, "atk", false);
    m_spine->addAnimation(0, "idle", true);
  }
}

void Actor_Skill::disappear() {
  if (m_figure) m_figure->setVisible(false);
  // Removal waits for the flash's callback, since the flash is started on this node.
  playFigureFlash(this, 2.f, [this] { removeFromParentAndCleanup(true); });
}

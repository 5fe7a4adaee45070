/*
 * Holds a rider's two pictures as children and switches between them by visibility alone. They are
 * created on the first entry, so appear and setSuper do nothing before it; a setSuper(true) made
 * too early is lost and the rider enters with the normal picture.
 */
#include "game/battle/objects/Actor_dragon.h"

#include <string>

#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"
#include "game/battle/objects/BattleSprites.h"
#include "game/battle/objects/FigureFlash.h"
#include "game/data/ActorTable.h"

Actor_dragon* Actor_dragon::create(int actorId) {
  Actor_dragon* actor = engine::create<Actor_dragon>();
  if (actor) actor->m_actorId = actorId;
  return actor;
}

void Actor_dragon::onEnter() {
  Node::onEnter();
  // Entering again keeps the existing pictures and their visibility.
  if (m_normal) return;
  const CTActor* record = CTActorManager::instance()->m_actorMap.find(m_actorId);
  if (!record) engine::log("APP", "rider %d is not in the actor table", m_actorId);
  // Without a record the file name is empty; fileSprite still returns a sprite, so the calls below
  // need no null check.
  m_normal = fileSprite(record ? record->m_NormalKnight : std::string());
  addChild(m_normal);
  m_awake = fileSprite(record ? record->m_AwakeKnight : std::string());
  addChild(m_awake);
  m_awake->setVisible(false);
}

void Actor_dragon::appear() {
  if (m_normal) m_normal->setVisible(true);
}

void Actor_dragon::setSuper(bool awake) {
  if (m_normal) m_normal->setVisible(!awake);
  if (m_awake) m_awake->setVisible(awake);
}

void Actor_dragon::disappear() {
  playFigureFlash(this, 1.f, nullptr);
  if (m_normal) m_normal->setVisible(false);
}

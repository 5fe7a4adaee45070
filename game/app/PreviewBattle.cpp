/*
 * Places a battle inside another screen and triggers its dragon's power-up. The two functions are
 * linked only through the shared CFightScene instance: the power-up goes to the battle that is
 * running, not to a node the caller passes in.
 */
#include "game/app/PreviewBattle.h"

#include "game/battle/objects/CFSBaseHero.h"
#include "game/battle/scene/CFightScene.h"

engine::Node* addPreviewBattle(const CTHero* record, engine::Node* parent, int z, const std::string& name,
                               const engine::Vec2& position) {
  // Both pointers are checked before anything is made, so no battle is created that has no parent
  // to hold it.
  if (!record || !parent) return nullptr;
  CFightScene* battle = CFightScene::create(record, true);
  if (!battle) return nullptr;
  battle->setPosition(position);
  parent->addChild(battle, z, name);
  // The dragon is made as the battle enters the stage and listens from then on.
  if (auto* hero = dynamic_cast<CFSBaseHero*>(battle->getHero())) hero->setTouchEnble(false);
  return battle;
}

bool previewPowerUp(float seconds) {
  CFightScene* battle = CFightScene::instance();
  auto* hero = battle ? dynamic_cast<CFSBaseHero*>(battle->getHero()) : nullptr;
  // This covers a missing battle as well, since the hero is then null too.
  if (!hero) return false;
  hero->toPE(seconds);
  return true;
}

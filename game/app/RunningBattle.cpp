/*
 * Passes single requests on to the battle that is running, and does nothing while there is none.
 */
#include "game/app/RunningBattle.h"

#include "game/battle/objects/CFSHeroSteering.h"
#include "game/battle/objects/CFSObject.h"
#include "game/battle/scene/CFightScene.h"

void stopBattleSteering() {
  CFightScene* battle = CFightScene::instance();
  if (!battle) return;
  // The cast asks for the steering part alone, so a hero without it is left as it is.
  if (auto* steering = dynamic_cast<CFSHeroSteering*>(battle->getHero())) steering->stopSteering();
}

void setBattleReviveCode(int code) {
  if (CFightScene* battle = CFightScene::instance()) battle->m_reviveCode = code;
}

// The dragon a battle makes when it enters: the table dragon of a preview,
// otherwise the player's equipped dragon.

#include "game/battle/objects/CFSBaseHero.h"
#include "game/battle/scene/CFightScene.h"
#include "game/profile/User.h"

CFSObject* CFightScene::_createHero() {
  if (m_preview) return m_previewHero ? CFSBaseHero::create(m_previewHero) : nullptr;
  return CFSBaseHero::create(CUser::instance()->getequipedHero());
}

#include "game/battle/objects/CFSPinboard.h"

#include "engine/scene/Sprite.h"
#include "game/battle/objects/NodeCreation.h"

CFSPinboard* CFSPinboard::create() { return initialisedNode(new CFSPinboard()); }

void CFSPinboard::onEnter() {
  CFSBaseBarrier::onEnter();
  if (!getChildren().empty()) return;
  if (engine::Sprite* picture = engine::Sprite::create("pinboard.png")) addChild(picture);
}

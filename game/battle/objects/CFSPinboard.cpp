/*
 * Adds the board picture on entering, unless there are children already, so entering again adds no
 * second one.
 */
#include "game/battle/objects/CFSPinboard.h"

#include "engine/base/Create.h"
#include "engine/scene/Sprite.h"

CFSPinboard* CFSPinboard::create() { return engine::create<CFSPinboard>(); }

void CFSPinboard::onEnter() {
  CFSBaseBarrier::onEnter();
  if (!getChildren().empty()) return;
  if (engine::Sprite* picture = engine::Sprite::create("pinboard.png")) addChild(picture);
}

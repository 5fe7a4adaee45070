#include "game/battle/objects/CFSBaseBarrier.h"

bool CFSBaseBarrier::toHP(int delta) {
  if (isShield() || !CFSObject::toHP(delta)) return false;
  if (getCurHP() >= 1) return true;
  addStatus(FS_DEAD);
  stopAllActions();
  unscheduleAllCallbacks();
  callExplode();
  return true;
}

/*
 * Gives barriers their shared combat values, beam boxes and death sequence.
 */
#include "game/battle/objects/CFSBaseBarrier.h"

void CFSBaseBarrier::_initValues(float hurt, int hp, const std::string& blood, const std::string& explode, int score,
                                 float deadEN, float absorbEN) {
  m_hurt = hurt;
  m_baseHP = m_curHP = hp;
  m_bloodExps = blood;
  m_explodeExps = explode;
  m_score = score;
  m_deadEN = deadEN;
  m_absorbEN = absorbEN;
}

void CFSBaseBarrier::_addBeamBoxes(const std::string& descriptor, std::vector<float>& heights) {
  const OBBList& boxes = m_obbLists["idle"];
  // Boxes already in the list are skipped: with two before and three after, one height is
  // appended.
  const size_t before = boxes.size();
  addCollide(descriptor, "idle", 1, true, engine::Vec2(0.5f, 0.5f));
  for (size_t i = before; i < boxes.size(); ++i) heights.push_back(boxes[i]->getSize().height);
}

bool CFSBaseBarrier::toHP(int delta) {
  if (isShield() || !CFSObject::toHP(delta)) return false;
  if (getCurHP() >= 1) return true;
  addStatus(FS_DEAD);
  // Both stops come before the explosion, as they would otherwise cancel actions or timers it
  // starts on this barrier.
  stopAllActions();
  unscheduleAllCallbacks();
  callExplode();
  return true;
}

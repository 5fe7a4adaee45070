#include "game/battle/objects/CFSNeedle.h"

#include "engine/base/Create.h"
#include "engine/scene/Sprite.h"
#include "game/data/BarrierTable.h"

CFSNeedle* CFSNeedle::create(unsigned tid) {
  const CTNeedle* record = CTBarrierManager::instance()->m_needleMap.find(tid);
  if (!record) return nullptr;
  return engine::createWith<CFSNeedle>([record](CFSNeedle& needle) {
    if (!needle.init()) return false;
    needle.m_record = record;
    needle.addCollide(record->m_CollidesExps, "idle", 0, false, engine::Vec2(0.5f, 0.5f));
    needle.m_hurt = record->m_Hurt;
    needle.m_baseHP = needle.m_curHP = record->m_HP;
    needle.m_bloodExps = record->m_expsBlood;
    needle.m_explodeExps = record->m_expsExplode;
    needle.m_score = record->m_Score;
    needle.m_deadEN = record->m_DeadEN;
    needle.m_absorbEN = record->m_AbsorbEN;
    return true;
  });
}

void CFSNeedle::onEnter() {
  CFSBaseBarrier::onEnter();
  if (!getChildren().empty()) return;  // the picture is added on the first entry
  if (engine::Sprite* picture = engine::Sprite::create(m_record->m_TextureFilePath)) {
    addChild(picture);
    setContentSize(picture->getContentSize());
  }
}

/*
 * Creates a needle from its table record, with collision boxes and values set at creation and the
 * picture added on entry.
 */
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
    needle._initValues(record->m_Hurt, record->m_HP, record->m_expsBlood, record->m_expsExplode, record->m_Score,
                       record->m_DeadEN, record->m_AbsorbEN);
    return true;
  });
}

void CFSNeedle::onEnter() {
  CFSBaseBarrier::onEnter();
  // Having a child at all is the sign that the picture exists, so a child added before the first
  // entry would keep it from being made. A picture that failed to load leaves no child and is
  // tried again on the next entry.
  if (!getChildren().empty()) return;  // the picture is added on the first entry
  if (engine::Sprite* picture = engine::Sprite::create(m_record->m_TextureFilePath)) {
    addChild(picture);
    setContentSize(picture->getContentSize());
  }
}

/*
 * Builds a beam and two heads on entry and has no timers: the beam stays on from then. Boxes carry
 * tag 1 for the beam and tag 0 for the heads, and updateOBB uses the tag to choose which node's
 * transform a box takes.
 */
#include "game/battle/objects/CFSLaserRod.h"

#include "engine/base/Create.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "game/battle/objects/CLightLine.h"
#include "game/data/BarrierTable.h"

using engine::Vec2;

CFSLaserRod* CFSLaserRod::create(unsigned tid) {
  const CTLaserRod* record = CTBarrierManager::instance()->m_laserRodMap.find(tid);
  if (!record) return nullptr;
  return engine::createWith<CFSLaserRod>([record](CFSLaserRod& rod) {
    if (!rod.init()) return false;
    rod.m_record = record;
    rod._initValues(float(record->m_Hurt), record->m_HP, record->m_expsBlood, record->m_expsExplode, record->m_Score,
                    record->m_DeadEN, record->m_AbsorbEN);
    return true;
  });
}

void CFSLaserRod::onEnter() {
  CFSBaseBarrier::onEnter();
  if (m_beam) return;  // built on the first entry only
  const CTLaserRod& r = *m_record;
  setRotation(r.m_Atgle);
  m_beam = CLightLine::create(r.m_Length, r.m_LightExpsList, 0.f, true);
  if (m_beam) addChild(m_beam);
  // The size starts as the bare beam and grows by both heads: length 200 with heads of 30 by 40
  // gives 260 by 40. If the head picture does not load, the height stays 0 and there are no heads
  // or head boxes.
  engine::Size size(r.m_Length, 0.f);
  addCollide(r.m_BodyCollidesExps, "idle", 1, true, Vec2(0.5f, 0.5f));
  if (engine::Texture2D* head = engine::TextureCache::instance().addImage(r.m_HeadTexture)) {
    size.width += 2.f * head->getContentSize().width;
    size.height = head->getContentSize().height;
    for (float side : {-1.f, 1.f}) {
      engine::Node* node = engine::Node::create();
      // The head's middle sits on the beam's end, at -100 and 100 for length 200.
      node->setPositionX(side * r.m_Length / 2.f);
      engine::Sprite* sprite = engine::Sprite::createWithTexture(head);
      if (side > 0.f) sprite->setRotationSkewY(180.f);  // the right head faces back
      node->addChild(sprite);
      addChild(node);
      // Left head first, then right; updateOBB deals out the head boxes in this order.
      m_heads.push_back(node);
      addCollide(r.m_HeadCollidesExps, "idle", 0, false, Vec2(0.5f, 0.5f));
    }
  }
  setContentSize(size);
}

void CFSLaserRod::updateOBB(float) {
  Vec2 origin;
  if (!_boxOrigin(origin)) return;
  size_t head = 0;
  for (CCollideOBB* box : *m_curOBB) {
    if (box->getTag() == 1 && m_beam) {
      // Only the width is refreshed from the beam; the height is left as it was.
      box->setWidth(m_beam->getCurLength());
      box->update(origin, m_beam->getNodeToWorldAffineTransform());
    } else if (box->getTag() == 0 && head < m_heads.size()) {
      box->update(origin, m_heads[head++]->getNodeToWorldAffineTransform());
    }
  }
}

/*
 * Fires its whole fan inside onEnter(): the field makes each bullet, fanStep() picks its side and
 * the field node takes it over.
 */
#include "game/battle/objects/CFSBulletShot.h"

#include "engine/base/Create.h"
#include "game/battle/objects/CFSBattleField.h"
#include "game/data/BulletTable.h"

CFSBulletShot* CFSBulletShot::create(unsigned tid) {
  const CTBulletShot* record = CTBulletManager::instance()->m_shotMap.find(tid);
  if (!record) return nullptr;
  return engine::createWith<CFSBulletShot>([&](CFSBulletShot& shot) {
    shot.m_record = record;
    return shot.init();
  });
}

// Even n goes to the plus side and odd n to the minus side: i = 3 gives n = 4 and +2, i = 4 gives
// n = 5 and -2.
int CFSBulletShot::fanStep(int i) {
  const int n = i + 1;
  return n % 2 == 1 ? -(n / 2) : n / 2;
}

void CFSBulletShot::onEnter() {
  CFSBaseBullet::onEnter();
  const engine::Vec2 p = getPosition();
  CFSBattleField* field = CFSBattleField::of(this);
  CFSObject* creator = getCreator();
  for (int i = 0; field && i < m_record->m_Count; ++i) {
    CFSObject* made = field->makeObject(creator, m_record->m_BulletExps, false);
    auto* bullet = dynamic_cast<CFSBaseBullet*>(made);
    if (!bullet) continue;
    bullet->setBaseRotateAt(m_baseRotate);
    // Set before addChild(), because a bullet such as the spiral otherwise applies its own
    // record's angle on entering.
    bullet->setLaunchSet(true);
    const double angle = double(m_record->m_InitAtgle) + double(m_record->m_Atgle) * fanStep(i);
    bullet->initBase(bullet->getSpeed(), float(angle), m_record->m_Radius);
    bullet->setPositionOut(p);
    field->getFieldNode()->addChild(bullet);
  }
  _removeSoon();
}

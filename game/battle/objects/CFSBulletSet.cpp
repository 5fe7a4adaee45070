/*
 * Plays the record's list by stepping an index and pausing through actions. onEnter() starts
 * _moveTo() at 0, which launches items at once until it meets a delay, then queues itself with the
 * next index. _launch() has the field make the objects and adds the bullets to the field node, so
 * they do not depend on the group staying.
 */
#include "game/battle/objects/CFSBulletSet.h"

#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/base/Create.h"
#include "game/battle/objects/CFSBattleField.h"
#include "game/data/BulletTable.h"
#include "game/data/XmlValues.h"

CFSBulletSet* CFSBulletSet::create(unsigned tid) {
  const CTBulletSet* record = CTBulletManager::instance()->m_setMap.find(tid);
  if (!record) return nullptr;
  return engine::createWith<CFSBulletSet>([&](CFSBulletSet& set) {
    set.m_record = record;
    return set.init();
  });
}

void CFSBulletSet::onEnter() {
  CFSBaseBullet::onEnter();
  _moveTo(0);
}

void CFSBulletSet::_moveTo(size_t index) {
  const ExpItemList& items = m_record->m_expsBulletLinked;
  while (index < items.size()) {
    const ExpItem& item = items[index++];
    // The index already points past the delay, so the walk resumes at the next item. A delay that
    // is last, empty or not above zero is skipped without waiting.
    if (item.first == "delayTime") {
      const float t = item.second.empty() ? 0.f : xmlToFloat(item.second[0].c_str());
      if (index < items.size() && t > 0.f) {
        runAction(engine::Sequence::create(
            {engine::DelayTime::create(t), engine::CallFunc::create([this, index] { _moveTo(index); })}));
        return;
      }
      continue;
    }
    _launch(item.first, item.second);
  }
  _removeSoon();
}

void CFSBulletSet::_launch(const std::string& kind, const ExpArgs& args) {
  CFSBattleField* field = CFSBattleField::of(this);
  CFSObject* creator = getCreator();
  if (!field || !creator) return;
  // The list is reused, and leftovers would be added to the field a second time.
  m_made.clear();
  field->makeObjects(creator, kind, args, m_made, m_timeFlag);
  const engine::Vec2 at = m_init + creator->getCenterPosition();
  for (CFSObject* made : m_made) {
    auto* bullet = dynamic_cast<CFSBaseBullet*>(made);
    if (!bullet) continue;
    bullet->setBaseRotateAt(m_baseRotate);
    bullet->setPositionOut(at);
    field->getFieldNode()->addChild(bullet);
  }
}

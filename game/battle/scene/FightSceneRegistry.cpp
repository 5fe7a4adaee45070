// The registry of battle objects: the objects of the holders that are direct
// children of the scene, selected in child order and found by id in the index
// kept as holders join and leave.

#include <algorithm>

#include "engine/base/Random.h"
#include "game/battle/objects/BattleRandom.h"
#include "game/battle/objects/CFSObject.h"
#include "game/battle/objects/FightRoles.h"
#include "game/battle/scene/BatchLinked.h"
#include "game/battle/scene/CFSNode.h"
#include "game/battle/scene/CFightScene.h"
#include "game/battle/scene/FightRoleOf.h"
#include "game/data/EnemyTable.h"
#include "game/ui/common/CVisibleRect.h"

namespace {

// A uniformly random element (lrand48 mod n); null for none.
CFSObject* randomOf(const CFightScene::ObjectList& list) {
  // Tested first, because a remainder by a size of 0 is undefined.
  if (list.empty()) return nullptr;
  return list[size_t(engine::globalRandom().nextLong()) % list.size()];
}

// The objects a list selection finds, added to the map by their ids.
template <class Select>
size_t intoMap(const Select& select, CFightScene::ObjectMap& out) {
  // emplace keeps an entry that is already there, and the result counts the whole map: with 2
  // entries before and 3 objects found, one of them already known, it is 4.
  CFightScene::ObjectList list;
  select(list);
  for (CFSObject* object : list) out.emplace(object->getObjectId(), object);
  return out.size();
}

unsigned creatorOf(const CFSObject* object) {
  auto* bullet = roleOf<IFightBullet>(object);
  return bullet ? bullet->getCreatorID() : 0;
}

}  // namespace

// The walk behind the list selections. It adds to what out already holds and returns the full
// length, so pass an empty list to count the matches. pick runs while the children are being
// walked and must not add or remove any.
template <class Pick>
size_t CFightScene::_select(ObjectList& out, const Pick& pick) const {
  for (engine::Node* child : getChildren()) {
    CFSObject* object = heldObject(child);
    if (object && pick(object)) out.push_back(object);
  }
  return out.size();
}

CFSObject* CFightScene::findFSObject(unsigned id) const {
  auto it = m_registry.find(id);
  if (it == m_registry.end()) return nullptr;
  // The holder stays; its object may have been taken out of it.
  CFSObject* object = it->second->m_object;
  // Comparing the ids also refuses a holder that now carries a different object.
  return object && object->getObjectId() == id ? object : nullptr;
}

// Ids with no object in the battle are passed over, and the result is in child order, not id
// order.
size_t CFightScene::findFSObject(const std::set<unsigned>& ids, ObjectList& out) const {
  return _select(out, [&ids](const CFSObject* o) { return ids.count(o->getObjectId()) > 0; });
}

bool CFightScene::canHeroAtkTo() const {
  for (engine::Node* child : getChildren()) {
    CFSObject* object = heldObject(child);
    if (object && object->canHeroAtkTo()) return true;
  }
  return false;
}

size_t CFightScene::getAllObject(ObjectList& out) const {
  return _select(out, [](const CFSObject*) { return true; });
}

size_t CFightScene::getAllEnemy(ObjectList& out) const {
  return _select(out, [](const CFSObject* o) { return o->isEnemy(); });
}

size_t CFightScene::getAllBullet(ObjectList& out) const {
  return _select(out, [](const CFSObject* o) { return o->isBullet(); });
}

size_t CFightScene::getAllBarrier(ObjectList& out) const {
  return _select(out, [](const CFSObject* o) { return o->isBarrier(); });
}

size_t CFightScene::getAllDrop(ObjectList& out) const {
  return _select(out, [](const CFSObject* o) { return o->isDrop(); });
}

size_t CFightScene::getAllGold(ObjectList& out) const {
  return _select(out, [](const CFSObject* o) { return o->isGold(); });
}

size_t CFightScene::getALLSpecial(ObjectList& out) const {
  return _select(out, [](const CFSObject* o) { return o->isSpecial(); });
}

size_t CFightScene::getAllScreenInnerEnemy(ObjectList& out) const {
  return _select(out, [](const CFSObject* o) { return o->isEnemy() && o->isScreenInner(); });
}

size_t CFightScene::getAllIDBullet(unsigned id, ObjectList& out) const {
  return _select(out, [id](const CFSObject* o) { return o->isBullet() && creatorOf(o) == id; });
}

size_t CFightScene::getAllHeroBullet(ObjectList& out) const {
  // With no dragon, no bullet is the dragon's (no object has the id 0).
  return getAllIDBullet(m_hero ? m_hero->getObjectId() : 0, out);
}

// A bullet counts as the enemy's when its creator is not the dragon. Without a dragon the
// comparison is with 0, so bullets with a nonzero creator are taken.
size_t CFightScene::getAllEnemyBullet(ObjectList& out) const {
  const unsigned hero = m_hero ? m_hero->getObjectId() : 0;
  return _select(out, [hero](const CFSObject* o) { return o->isBullet() && creatorOf(o) != hero; });
}

size_t CFightScene::getAllSkillCall(int id, ObjectList& out) const {
  return _select(out, [id](const CFSObject* o) { return o->m_skillCallId == id; });
}

// Walks the index instead of the scene's children and, unlike getAllSkillCall, leaves out the
// dead. Holders emptied of their object are skipped.
int CFightScene::countSkillCall(int skillCallId) const {
  int count = 0;
  for (const auto& entry : m_registry) {
    const CFSObject* object = entry.second->m_object;
    if (object && object->m_skillCallId == skillCallId && !object->isDead()) ++count;
  }
  return count;
}

// The band is worked out on the first call and kept, so the content size must be settled by then.
// It is as wide as the screen and as high as the field, centred on the screen: a field 640 high on
// a 480 high screen gives y from -80 to 560. What counts is the enemy's centre, not its outline.
size_t CFightScene::getAllHeroAtkToObject(ObjectList& out) {
  if (!m_attackBandKnown) {
    const engine::Size visible = CVisibleRect::getVisibleRect().size;
    const float height = getBattleContentSize().height;
    m_attackBand = engine::Rect(0.f, -(height - visible.height) / 2.f, visible.width, height);
    m_attackBandKnown = true;
  }
  return _select(out, [this](const CFSObject* o) {
    return o->isEnemy() && !o->isNihility() && !o->isDead() && m_attackBand.containsPoint(o->getCenterPosition());
  });
}

// True when the field holds an object that the set does not name: with ids 4 and 7 given, an
// object 9 gives true. An empty field gives false.
bool CFightScene::isBeFSObject(const std::set<unsigned>& ids) const {
  for (engine::Node* child : getChildren()) {
    auto* holder = dynamic_cast<_CFSNode*>(child);
    if (holder && holder->m_object && ids.count(holder->m_object->getObjectId()) == 0) return true;
  }
  return false;
}

// The map forms run the list forms: nothing in the battle reads them often.
size_t CFightScene::getAllObject(ObjectMap& out) const {
  return intoMap([this](ObjectList& l) { getAllObject(l); }, out);
}
size_t CFightScene::getAllEnemy(ObjectMap& out) const {
  return intoMap([this](ObjectList& l) { getAllEnemy(l); }, out);
}
size_t CFightScene::getAllBullet(ObjectMap& out) const {
  return intoMap([this](ObjectList& l) { getAllBullet(l); }, out);
}
size_t CFightScene::getAllBarrier(ObjectMap& out) const {
  return intoMap([this](ObjectList& l) { getAllBarrier(l); }, out);
}
size_t CFightScene::getAllIDBullet(unsigned id, ObjectMap& out) const {
  return intoMap([this, id](ObjectList& l) { getAllIDBullet(id, l); }, out);
}
size_t CFightScene::getAllHeroBullet(ObjectMap& out) const {
  return intoMap([this](ObjectList& l) { getAllHeroBullet(l); }, out);
}
size_t CFightScene::getAllEnemyBullet(ObjectMap& out) const {
  return intoMap([this](ObjectList& l) { getAllEnemyBullet(l); }, out);
}

CFSObject* CFightScene::randEnemyAndBarrier() const {
  ObjectList candidates;
  _select(candidates, [](const CFSObject* o) { return o->isEnemy() || o->isBarrier(); });
  return randomOf(candidates);
}

// A barrier must also be open to the dragon's attacks here; an enemy only has to be on the screen.
CFSObject* CFightScene::randEnemyAndBarrierInner() const {
  ObjectList candidates;
  _select(candidates, [](const CFSObject* o) {
    return (o->isEnemy() && o->isScreenInner()) || (o->isBarrier() && o->isScreenInner() && o->canHeroAtkTo());
  });
  return randomOf(candidates);
}

// Draws a type by weight, then an enemy of that type at random. Types with no enemy present lose
// their weight first: with weights 3, 1 and 6 for types 1, 2 and 5 and no type 5 in the field, the
// sum is 4, and a draw of 3.5 passes type 1 at 3 and lands on type 2 at 4. The weights come by
// value because entries are erased.
CFSObject* CFightScene::randEnemyAndBarrier(std::map<int, float> weights) const {
  std::map<int, ObjectList> byType;
  ObjectList barriers;
  for (engine::Node* child : getChildren()) {
    CFSObject* object = heldObject(child);
    if (!object) continue;
    if (object->isBarrier()) barriers.push_back(object);
    if (!object->isEnemy()) continue;
    auto* enemy = dynamic_cast<IFightEnemy*>(object);
    const CTEnemy* record = enemy ? enemy->getTEnemy() : nullptr;
    // An enemy without a record is filed under type 0, so it can still be drawn.
    byType[record ? record->m_Type : 0].push_back(object);
  }
  float sum = 0.f;
  for (auto it = weights.begin(); it != weights.end();) {
    if (byType.count(it->first) == 0) {
      it = weights.erase(it);
      continue;
    }
    sum += it->second;
    ++it;
  }
  const float r = RandomFloat(0.f, sum);
  float running = 0.f;
  for (const auto& weight : weights) {
    running += weight.second;
    if (running >= r) return randomOf(byType[weight.first]);
  }
  // Reached when no weighted type is present: the lowest type in the field serves, and a barrier
  // is chosen only when there is no enemy at all.
  if (!byType.empty()) return randomOf(byType.begin()->second);
  return randomOf(barriers);
}

// The enemies are gathered first, so a death that changes the scene's children cannot upset the
// walk. Each loses its statuses before the hit, which is minus its current HP: -300 for an enemy
// with 300 left.
void CFightScene::deadAllEnemy() {
  ObjectList enemies;
  getAllEnemy(enemies);
  for (CFSObject* enemy : enemies) {
    if (enemy->isDead()) continue;
    enemy->delAllStatus();
    enemy->toHP(-enemy->getCurHP());
  }
}

engine::Vec2 CFightScene::getHeroWeakPoint() const { return engine::Vec2(); }

bool CFightScene::isHeroWeakInView() const { return CVisibleRect::getVisibleRect().containsPoint(getHeroWeakPoint()); }

// Follows the link written by _createCopyObject through script, set, batch and entry, checking
// each index before use. _dead sets the indices to -1, so an object that has left its entry gives
// null from then on. The entry belongs to the script, so the pointer must not be deleted or kept
// past the level.
_CCopyObject* CFightScene::getCopyObject(const CFSObject* object) const {
  if (!object || object->m_setIndex < 0 || !object->m_batchLinked) return nullptr;
  // Only the scripts of this battle: a link to any other is stale.
  if (!m_mainScript || !m_mainScript->holds(object->m_batchLinked)) return nullptr;
  const _CBatchLinked* script = object->m_batchLinked;
  if (size_t(object->m_setIndex) >= script->m_nodes.size()) return nullptr;
  auto* set = dynamic_cast<const _CBatchSet*>(script->m_nodes[size_t(object->m_setIndex)].get());
  if (!set || object->m_batchIndex < 0 || size_t(object->m_batchIndex) >= set->m_batches.size()) return nullptr;
  const _CBatch& batch = *set->m_batches[size_t(object->m_batchIndex)];
  if (object->m_copyIndex < 0 || size_t(object->m_copyIndex) >= batch.m_copyObjects.size()) return nullptr;
  return batch.m_copyObjects[size_t(object->m_copyIndex)].get();
}

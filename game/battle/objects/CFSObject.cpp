#include "game/battle/objects/CFSObject.h"

#include <iterator>

#include "engine/actions/ColorActions.h"
#include "game/battle/objects/CFSBattleField.h"
#include "game/battle/objects/HitPoints.h"

using engine::Node;
using engine::Vec2;

namespace {

// fn on node and on its children down to depth levels below it.
template <typename Fn>
void applyDown(Node* node, int depth, const Fn& fn) {
  fn(node);
  if (depth <= 0) return;
  for (Node* child : node->getChildren()) applyDown(child, depth - 1, fn);
}

}  // namespace

CFSObject::CFSObject() { m_curOBB = &m_obbLists[m_curOBBName]; }

CFSObject::~CFSObject() {
  for (auto& list : m_obbLists) {
    for (CCollideOBB* box : list.second) delete box;
  }
  for (CCollideOBB* box : m_removedOBBs) delete box;
}

// --- placement and looks ---

void CFSObject::setPositionOut(const Vec2& p) { setPosition(p + m_init); }

void CFSObject::setOpacityZenq(Node* node, int depth) {
  applyDown(node ? node : this, depth, [](Node* n) { n->setOpacity(0); });
}

void CFSObject::setFadeIn(float duration, Node* node, int depth) {
  applyDown(node ? node : this, depth, [duration](Node* n) { n->runAction(engine::FadeIn::create(duration)); });
}

void CFSObject::setFadeOut(float duration, Node* node, int depth) {
  applyDown(node ? node : this, depth, [duration](Node* n) { n->runAction(engine::FadeOut::create(duration)); });
}

void CFSObject::resumeTo(Node* node, int depth) {
  applyDown(node ? node : this, depth, [](Node* n) { n->resume(); });
}

void CFSObject::pauseTo(Node* node, int depth) {
  applyDown(node ? node : this, depth, [](Node* n) { n->pause(); });
}

Vec2 CFSObject::getCenterPosition() const {
  const Node* holder = getParent();
  return holder ? getPosition() + holder->getPosition() : getPosition();
}

bool CFSObject::isScreenInner() const {
  CFSBattleField* field = CFSBattleField::of(this);
  return field && field->getBattleArea().containsPoint(getCenterPosition());
}

void CFSObject::showAll() {
  for (Node* child : getChildren()) child->setVisible(true);
}

void CFSObject::hideAll() {
  for (Node* child : getChildren()) child->setVisible(false);
}

// --- status ---

bool CFSObject::delStatus(int s) {
  if (!beStatus(s)) return false;
  m_status ^= s;
  m_heldStatus &= ~s;
  return true;
}

void CFSObject::holdStatus(int s) {
  for (auto it = m_timeStatus.begin(); it != m_timeStatus.end();) it = (it->first & s) ? m_timeStatus.erase(it) : ++it;
  addStatus(s);
  m_heldStatus |= s;
}

void CFSObject::delAllStatus() {
  m_status = FS_NORMAL;
  m_heldStatus = 0;
  m_timeStatus.clear();
  m_hurtStatus.clear();
}

void CFSObject::_timeStatusFor(emFSStatus bit, float t) {
  if (t <= 0.f || isDead() || (m_heldStatus & bit)) return;
  addStatus(bit);
  m_timeStatus.emplace(bit, _timeStatus{t, t});
}

namespace {

// One frame of a status timer map: entries whose bit was cleared meanwhile go,
// the others count down and clear their bit when their time is up. `live` runs
// for each entry still counting.
template <class Entry, class Live>
void stepStatusTimers(std::map<emFSStatus, Entry>& timers, float dt, CFSObject& object, Live live) {
  for (auto it = timers.begin(); it != timers.end();) {
    if (!object.beStatus(it->first)) {
      it = timers.erase(it);
      continue;
    }
    it->second.m_remaining -= dt;
    if (it->second.m_remaining <= 0.f) {
      object.delStatus(it->first);
      it = timers.erase(it);
      continue;
    }
    live(it->second);
    ++it;
  }
}

}  // namespace

void CFSObject::updateStatus(float dt) {
  stepStatusTimers(m_timeStatus, dt, *this, [](_timeStatus&) {});
  // The hits are taken after the walk: a hit that kills may clear the timers.
  int losses[sizeof(int) * 8];  // one entry per status bit
  size_t count = 0;
  stepStatusTimers(m_hurtStatus, dt, *this, [&](_hurtStatus& hurt) {
    hurt.m_accumulator += dt;
    if (hurt.m_accumulator < hurt.m_interval || count == std::size(losses)) return;
    hurt.m_accumulator -= hurt.m_interval;
    losses[count++] = -toHitPoints(hurt.m_damage);
  });
  for (size_t i = 0; i < count; ++i) toHP(losses[i]);
}

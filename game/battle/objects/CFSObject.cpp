#include "game/battle/objects/CFSObject.h"

#include "engine/actions/ColorActions.h"
#include "game/battle/objects/CFSBattleField.h"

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
  return true;
}

void CFSObject::delAllStatus() {
  m_status = FS_NORMAL;
  m_timeStatus.clear();
}

void CFSObject::_timeStatusFor(emFSStatus bit, float t) {
  if (t <= 0.f || isDead()) return;
  addStatus(bit);
  m_timeStatus.emplace(bit, _timeStatus{t, t});
}

void CFSObject::updateStatus(float dt) {
  for (auto it = m_timeStatus.begin(); it != m_timeStatus.end();) {
    if (!beStatus(it->first)) {
      it = m_timeStatus.erase(it);
      continue;
    }
    it->second.m_remaining -= dt;
    if (it->second.m_remaining <= 0.f) {
      delStatus(it->first);
      it = m_timeStatus.erase(it);
      continue;
    }
    ++it;
  }
}

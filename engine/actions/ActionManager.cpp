#include "engine/actions/ActionManager.h"

#include <algorithm>

#include "engine/actions/Action.h"
#include "engine/base/CloseGaps.h"
#include "engine/base/Log.h"
#include "engine/base/Prefetch.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

namespace engine {

void ActionManager::ActionList::push_back(Action* action) {
  if (m_size == 0)
    m_first = action;
  else
    m_more.push_back(action);
  ++m_size;
}

void ActionManager::ActionList::removeNulls() {
  size_t kept = 0;
  for (size_t i = 0; i < m_size; ++i) {
    Action* a = (*this)[i];
    if (!a) continue;
    (kept == 0 ? m_first : m_more[kept - 1]) = a;
    ++kept;
  }
  if (kept == 0) m_first = nullptr;
  m_more.resize(kept > 0 ? kept - 1 : 0);
  m_size = static_cast<uint32_t>(kept);
}

ActionManager* ActionManager::create() {
  auto* m = new ActionManager();
  m->autorelease();
  return m;
}

ActionManager::~ActionManager() {
  for (size_t i = 0; i < m_elements.size(); ++i) {
    Element& e = m_elements[i];
    for (size_t j = 0; j < e.actions.size(); ++j)
      if (Action* a = e.actions[j]) a->release();
    for (const Pending& p : m_pending)
      if (p.element == i) p.action->release();
    if (e.target) e.target->release();
  }
  for (Action* a : m_garbage) a->release();
}

ActionManager::Element* ActionManager::find(const Node* target) {
  auto it = m_index.find(target);
  return it == m_index.end() ? nullptr : &m_elements[it->second];
}

const ActionManager::Element* ActionManager::find(const Node* target) const {
  auto it = m_index.find(target);
  return it == m_index.end() ? nullptr : &m_elements[it->second];
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
  if (!action || !target) {
    log("ENGINE", "addAction: null action or target refused");
    return;
  }
  Element* e = find(target);
  if (!e) {
    target->retain();
    m_index[target] = static_cast<uint32_t>(m_elements.size());
    m_elements.emplace_back();
    e = &m_elements.back();
    e->target = target;
  }
  // A target with no action left starts afresh with the state asked for.
  if (e->liveCount == 0) e->paused = paused;
  action->retain();
  ++e->liveCount;
  if (m_updating) {
    m_pending.push_back(Pending{indexOf(*e), action});
    m_needsSweep = true;
  } else {
    e->actions.push_back(action);
  }
  action->startWithTarget(target);
}

void ActionManager::removeAt(Element& e, size_t index) {
  Action* a = e.actions[index];
  if (!a) return;
  --e.liveCount;
  // Released after the walk, so a step in progress keeps its action.
  e.actions.clear(index);
  m_garbage.push_back(a);
  m_touched.push_back(indexOf(e));
  m_needsSweep = true;
}

// Takes an action added during this update off the pending list.
void ActionManager::removePending(Element& e, Action* action) {
  const uint32_t element = indexOf(e);
  auto it = std::find_if(m_pending.begin(), m_pending.end(),
                         [&](const Pending& p) { return p.element == element && p.action == action; });
  if (it == m_pending.end()) return;
  m_pending.erase(it);
  --e.liveCount;
  m_garbage.push_back(action);
  m_touched.push_back(element);
  m_needsSweep = true;
}

// Makes the element a hole; the caller releases the target.
void ActionManager::letGo(Element& e) {
  m_index.erase(e.target);
  e.target = nullptr;
  e.actions = ActionList();
  ++m_holes;
  m_needsSweep = true;
}

void ActionManager::dropIfEmpty(Element& e) {
  if (m_updating || e.liveCount > 0 || !e.target) return;
  // Let go of the target at once (it may hold this manager); its place in
  // the list closes at a later sweep.
  Node* target = e.target;
  letGo(e);
  releaseGarbage();
  target->release();
}

void ActionManager::removeAllActions() {
  // Letting go of a target may let go of this manager too.
  RefPtr<ActionManager> self(this);
  for (size_t i = 0; i < m_elements.size(); ++i)
    if (Node* target = m_elements[i].target) removeAllActionsFromTarget(target);
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
  Element* e = find(target);
  if (!e) return;
  for (size_t i = 0; i < e->actions.size(); ++i) removeAt(*e, i);
  const uint32_t element = indexOf(*e);
  size_t kept = 0;
  for (const Pending& p : m_pending) {
    if (p.element != element) {
      m_pending[kept++] = p;
      continue;
    }
    --e->liveCount;
    m_garbage.push_back(p.action);
    m_touched.push_back(element);
    m_needsSweep = true;
  }
  m_pending.resize(kept);
  dropIfEmpty(*e);
}

void ActionManager::removeAction(Action* action) {
  if (!action) return;
  Element* e = find(action->getOriginalTarget());
  if (!e) return;
  size_t i = 0;
  while (i < e->actions.size() && e->actions[i] != action) ++i;
  if (i < e->actions.size())
    removeAt(*e, i);
  else
    removePending(*e, action);
  dropIfEmpty(*e);
}

void ActionManager::removeActionByTag(int tag, Node* target) {
  if (Action* a = getActionByTag(tag, target)) removeAction(a);
}

void ActionManager::removeAllActionsByTag(int tag, Node* target) {
  if (tag == Action::INVALID_TAG) return;
  while (Action* a = getActionByTag(tag, target)) removeAction(a);
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
  if (tag == Action::INVALID_TAG) return nullptr;
  const Element* e = find(target);
  if (!e) return nullptr;
  for (size_t i = 0; i < e->actions.size(); ++i)
    if (Action* a = e->actions[i]; a && a->getTag() == tag) return a;
  const uint32_t element = indexOf(*e);
  for (const Pending& p : m_pending)
    if (p.element == element && p.action->getTag() == tag) return p.action;
  return nullptr;
}

size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
  const Element* e = find(target);
  return e ? e->liveCount : 0;
}

size_t ActionManager::getNumberOfRunningActions() const {
  size_t n = 0;
  for (const Element& e : m_elements) n += e.liveCount;
  return n;
}

void ActionManager::pauseTarget(Node* target) {
  if (Element* e = find(target)) e->paused = true;
}

void ActionManager::resumeTarget(Node* target) {
  if (Element* e = find(target)) e->paused = false;
}

bool ActionManager::isTargetPaused(const Node* target) const {
  const Element* e = find(target);
  return e && e->paused;
}

// The element's list keeps its length through the walk (removals leave
// nulls, additions wait), but a step may add targets, which moves the
// elements, and may pause the target, which ends its turn.
inline void ActionManager::stepActions(size_t element, float dt) {
  const size_t count = m_elements[element].actions.size();
  for (size_t j = 0; j < count; ++j) {
    const Element& e = m_elements[element];
    if (e.paused) return;
    Action* a = e.actions[j];
    if (!a) continue;
    a->step(dt);
    // The step may have removed the action (then it is null here).
    if (!a->runsForever() && m_elements[element].actions[j] == a && a->isDone()) {
      a->stop();
      removeAt(m_elements[element], j);
    }
  }
}

void ActionManager::update(float dt) {
  if (m_updating) return;
  sweep();
  m_updating = true;
  // By index. Targets added during the walk have only pending actions, and
  // none leaves the list before the sweep after it, so the walk covers the
  // elements there now; a hole has no actions. The targets a few places
  // ahead are fetched early: their steps write to them.
  constexpr size_t kAhead = 6;
  const size_t count = m_elements.size();
  const size_t fetching = count > kAhead ? count - kAhead : 0;
  size_t i = 0;
  for (; i < fetching; ++i) {
    prefetchFront(m_elements[i + kAhead].target);
    stepActions(i, dt);
  }
  for (; i < count; ++i) stepActions(i, dt);
  m_updating = false;
  sweep();
}

void ActionManager::sweep() {
  if (!m_needsSweep) return;
  m_needsSweep = false;
  for (uint32_t i : m_touched) m_elements[i].actions.removeNulls();
  for (const Pending& p : m_pending) m_elements[p.element].actions.push_back(p.action);
  m_pending.clear();
  std::vector<Node*> letGoTargets;
  for (uint32_t i : m_touched) {
    Element& e = m_elements[i];
    if (e.target && e.actions.size() == 0) {
      letGoTargets.push_back(e.target);
      letGo(e);
    }
  }
  m_touched.clear();
  m_needsSweep = false;  // the holes just made are seen to below
  // Holes are closed once they are a quarter of the list, so that a removal
  // costs no walk over every element.
  if (m_holes * 4 >= m_elements.size()) closeHoles();
  // Released last: destructors of actions and nodes may call back in here.
  releaseGarbage();
  for (Node* n : letGoTargets) n->release();
}

// Closes the holes, keeping the order of the elements.
void ActionManager::closeHoles() {
  closeGaps(
      m_elements, [](const Element& e) { return e.target != nullptr; },
      [this](const Element& e, size_t at) { m_index.find(e.target)->second = static_cast<uint32_t>(at); });
  m_holes = 0;
}

void ActionManager::releaseGarbage() {
  std::vector<Action*> garbage;
  garbage.swap(m_garbage);
  for (Action* a : garbage) a->release();
}

}  // namespace engine

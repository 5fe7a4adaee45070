#include "engine/actions/ActionManager.h"

#include <algorithm>

#include "engine/actions/Action.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

namespace engine {

ActionManager* ActionManager::create() {
  auto* m = new ActionManager();
  m->autorelease();
  return m;
}

ActionManager::~ActionManager() {
  for (Element* e : m_elements) {
    for (Action* a : e->actions)
      if (a) a->release();
    for (Action* a : e->pending) a->release();
    if (e->target) e->target->release();
    delete e;
  }
  for (Action* a : m_garbage) a->release();
}

ActionManager::Element* ActionManager::find(const Node* target) const {
  auto it = m_index.find(target);
  return it == m_index.end() ? nullptr : it->second;
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
  if (!action || !target) {
    log("ENGINE", "addAction: null action or target refused");
    return;
  }
  Element* e = find(target);
  if (!e) {
    e = new Element();
    e->target = target;
    target->retain();
    m_elements.push_back(e);
    m_index[target] = e;
  }
  // A target with no action left starts afresh with the state asked for.
  if (e->liveCount == 0) e->paused = paused;
  action->retain();
  ++e->liveCount;
  if (m_updating) {
    e->pending.push_back(action);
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
  e.actions[index] = nullptr;
  m_garbage.push_back(a);
  m_needsSweep = true;
}

void ActionManager::dropIfEmpty(Element& e) {
  if (m_updating || e.liveCount > 0 || !e.target) return;
  // Let go of the target at once (it may hold this manager); the element
  // itself leaves the list at the next sweep.
  m_index.erase(e.target);
  Node* target = e.target;
  e.target = nullptr;
  releaseGarbage();
  target->release();
}

void ActionManager::removeAllActions() {
  // Letting go of a target may let go of this manager too.
  RefPtr<ActionManager> self(this);
  for (size_t i = 0; i < m_elements.size(); ++i)
    if (m_elements[i]->target) removeAllActionsFromTarget(m_elements[i]->target);
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
  Element* e = find(target);
  if (!e) return;
  for (size_t i = 0; i < e->actions.size(); ++i) removeAt(*e, i);
  for (Action* a : e->pending) {
    --e->liveCount;
    m_garbage.push_back(a);
  }
  e->pending.clear();
  dropIfEmpty(*e);
}

void ActionManager::removeAction(Action* action) {
  if (!action) return;
  Element* e = find(action->getOriginalTarget());
  if (!e) return;
  auto it = std::find(e->actions.begin(), e->actions.end(), action);
  if (it != e->actions.end()) {
    removeAt(*e, static_cast<size_t>(it - e->actions.begin()));
  } else {
    auto p = std::find(e->pending.begin(), e->pending.end(), action);
    if (p == e->pending.end()) return;
    e->pending.erase(p);
    --e->liveCount;
    m_garbage.push_back(action);
    m_needsSweep = true;
  }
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
  Element* e = find(target);
  if (!e) return nullptr;
  for (Action* a : e->actions)
    if (a && a->getTag() == tag) return a;
  for (Action* a : e->pending)
    if (a->getTag() == tag) return a;
  return nullptr;
}

size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
  Element* e = find(target);
  return e ? e->liveCount : 0;
}

size_t ActionManager::getNumberOfRunningActions() const {
  size_t n = 0;
  for (const Element* e : m_elements) n += e->liveCount;
  return n;
}

void ActionManager::pauseTarget(Node* target) {
  if (Element* e = find(target)) e->paused = true;
}

void ActionManager::resumeTarget(Node* target) {
  if (Element* e = find(target)) e->paused = false;
}

bool ActionManager::isTargetPaused(const Node* target) const {
  Element* e = find(target);
  return e && e->paused;
}

void ActionManager::update(float dt) {
  if (m_updating) return;
  sweep();
  m_updating = true;
  // Elements are freed only in sweep(), after the walk.
  for (size_t i = 0; i < m_elements.size(); ++i) {
    Element* e = m_elements[i];
    if (e->paused || !e->target) continue;
    for (size_t j = 0; j < e->actions.size() && !e->paused; ++j) {
      Action* a = e->actions[j];
      if (!a) continue;
      a->step(dt);
      // The step may have removed the action (then it is null here).
      if (e->actions[j] == a && a->isDone()) {
        a->stop();
        removeAt(*e, j);
      }
    }
  }
  m_updating = false;
  sweep();
}

void ActionManager::sweep() {
  if (!m_needsSweep) return;
  m_needsSweep = false;
  size_t kept = 0;
  std::vector<Node*> letGo;
  for (Element* e : m_elements) {
    e->actions.erase(std::remove(e->actions.begin(), e->actions.end(), nullptr), e->actions.end());
    e->actions.insert(e->actions.end(), e->pending.begin(), e->pending.end());
    e->pending.clear();
    if (e->actions.empty()) {
      if (e->target) {
        m_index.erase(e->target);
        letGo.push_back(e->target);
      }
      delete e;
    } else {
      m_elements[kept++] = e;
    }
  }
  m_elements.resize(kept);
  // Released last: destructors of actions and nodes may call back in here.
  releaseGarbage();
  for (Node* n : letGo) n->release();
}

void ActionManager::releaseGarbage() {
  std::vector<Action*> garbage;
  garbage.swap(m_garbage);
  for (Action* a : garbage) a->release();
}

}  // namespace engine

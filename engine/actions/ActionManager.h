#pragma once
// Runs the actions of every target. The director's scheduler updates its
// action manager first in every frame, with the time-scaled delta.
//
// A paused target keeps its actions frozen; an action added to a target that
// still has actions takes that target's pause state, while a target with no
// action left starts afresh with the state given to addAction. Targets and
// actions are retained while registered (a target until the update after its
// last action went), so a node may remove itself inside its own action and
// stays alive until that step returns. Actions added during update() start on
// the next frame.

#include <cstddef>
#include <unordered_map>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {

class Action;
class Node;

class ActionManager : public Ref {
 public:
  static ActionManager* create();

  void addAction(Action* action, Node* target, bool paused);
  void removeAllActions();
  void removeAllActionsFromTarget(Node* target);
  void removeAction(Action* action);
  void removeActionByTag(int tag, Node* target);
  void removeAllActionsByTag(int tag, Node* target);
  Action* getActionByTag(int tag, const Node* target) const;
  size_t getNumberOfRunningActionsInTarget(const Node* target) const;
  size_t getNumberOfRunningActions() const;

  void pauseTarget(Node* target);
  void resumeTarget(Node* target);
  bool isTargetPaused(const Node* target) const;

  void update(float dt);

 private:
  struct Element {
    // What the walk reads, first.
    Node* target = nullptr;            // retained; null once let go, until the next sweep
    std::vector<Action*> actions;      // retained; null once removed, until the next sweep
    bool paused = false;
    size_t liveCount = 0;
    std::vector<Action*> pending;  // added during update
  };

  ActionManager() = default;
  ~ActionManager() override;

  Element* find(const Node* target) const;
  void removeAt(Element& element, size_t index);
  void dropIfEmpty(Element& element);
  void sweep();
  void releaseGarbage();

  std::vector<Element*> m_elements;
  std::unordered_map<const Node*, Element*> m_index;
  std::vector<Action*> m_garbage;  // removed, released after the walk
  bool m_updating = false;
  bool m_needsSweep = false;
};

}  // namespace engine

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
#include <cstdint>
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
  // A target's actions in the order they were added; a removed one stays as
  // null until the next sweep. The first lies inline: most targets run one.
  class ActionList {
   public:
    size_t size() const { return m_size; }
    Action* operator[](size_t i) const { return i == 0 ? m_first : m_more[i - 1]; }
    void clear(size_t i) { (i == 0 ? m_first : m_more[i - 1]) = nullptr; }
    void push_back(Action* action);
    void removeNulls();

   private:
    Action* m_first = nullptr;
    uint32_t m_size = 0;
    std::vector<Action*> m_more;  // the second on
  };
  // One per target, held in place in m_elements; a target let go leaves a
  // hole (null target) that a later sweep closes.
  struct Element {
    Node* target = nullptr;  // retained
    bool paused = false;
    uint32_t liveCount = 0;  // listed and pending, not removed
    ActionList actions;      // retained
  };
  // An action added during update(), listed in its element by the next sweep.
  struct Pending {
    uint32_t element;
    Action* action;  // retained
  };

  ActionManager() = default;
  ~ActionManager() override;

  Element* find(const Node* target);
  const Element* find(const Node* target) const;
  uint32_t indexOf(const Element& element) const { return static_cast<uint32_t>(&element - m_elements.data()); }
  void stepActions(size_t element, float dt);
  void removeAt(Element& element, size_t index);
  void removePending(Element& element, Action* action);
  void dropIfEmpty(Element& element);
  void letGo(Element& element);
  void sweep();
  void closeHoles();
  void releaseGarbage();

  std::vector<Element> m_elements;                   // in order of registration
  std::unordered_map<const Node*, uint32_t> m_index;  // into m_elements
  std::vector<Pending> m_pending;                      // in order of addition
  std::vector<uint32_t> m_touched;                     // elements the next sweep looks at
  size_t m_holes = 0;
  std::vector<Action*> m_garbage;  // removed, released after the walk
  bool m_updating = false;
  bool m_needsSweep = false;
};

}  // namespace engine

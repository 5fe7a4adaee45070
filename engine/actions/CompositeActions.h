#pragma once
// Actions made of actions, and the delay.

#include <cstddef>
#include <initializer_list>
#include <vector>

#include "engine/actions/Action.h"

namespace engine {

class DelayTime : public ActionInterval {
 public:
  static DelayTime* create(float duration);
  void update(float) override {}
  DelayTime* clone() const override;
  DelayTime* reverse() const override;
};

// One after another; an instant action runs when the time reaches it.
class Sequence : public ActionInterval {
 public:
  // Null entries are skipped; null when nothing is left.
  static Sequence* create(std::initializer_list<FiniteTimeAction*> actions);
  static Sequence* create(const std::vector<FiniteTimeAction*>& actions);
  void startWithTarget(Node* target) override;
  void stop() override;
  void update(float t) override;
  Sequence* clone() const override;
  Sequence* reverse() const override;  // each reversed, in reverse order
  ~Sequence() override;

 private:
  std::vector<FiniteTimeAction*> m_actions;  // retained
  std::vector<float> m_ends;                 // end time of each, in seconds
  size_t m_next = 0;                         // first action not finished
  bool m_currentStarted = false;
};

// All at once; lasts as long as the longest.
class Spawn : public ActionInterval {
 public:
  static Spawn* create(std::initializer_list<FiniteTimeAction*> actions);
  static Spawn* create(const std::vector<FiniteTimeAction*>& actions);
  void startWithTarget(Node* target) override;
  void stop() override;
  void update(float t) override;
  Spawn* clone() const override;
  Spawn* reverse() const override;
  ~Spawn() override;

 private:
  std::vector<FiniteTimeAction*> m_actions;  // retained
  std::vector<bool> m_finished;
};

// The inner action `times` times in a row.
class Repeat : public ActionInterval {
 public:
  static Repeat* create(FiniteTimeAction* action, unsigned times);
  void startWithTarget(Node* target) override;
  void stop() override;
  void update(float t) override;
  bool isDone() const override;
  Repeat* clone() const override;
  Repeat* reverse() const override;
  ~Repeat() override;

 private:
  FiniteTimeAction* m_inner = nullptr;  // retained
  unsigned m_times = 1;
  unsigned m_total = 0;  // runs finished
};

// The inner action again and again. A zero-length inner action runs exactly
// once per step; a longer one carries the left-over time into its next run.
class RepeatForever : public ActionInterval {
 public:
  static RepeatForever* create(ActionInterval* action);
  static RepeatForever* create(FiniteTimeAction* action);
  void startWithTarget(Node* target) override;
  void stop() override;
  void step(float dt) override;
  bool isDone() const override { return false; }
  RepeatForever* clone() const override;
  RepeatForever* reverse() const override;
  ~RepeatForever() override;
  FiniteTimeAction* getInnerAction() const { return m_inner; }

 private:
  // Out of line, so that a step inside a run needs no stack frame.
  [[gnu::noinline]] void endRun(ActionInterval* inner, float t, float duration);
  [[gnu::noinline]] void stepThroughTheTable(float dt, float duration);
  void startRunsOver(ActionInterval* inner, float duration);

  FiniteTimeAction* m_inner = nullptr;  // retained
};

// Steps the inner action with dt multiplied by the speed.
class Speed : public Action {
 public:
  static Speed* create(ActionInterval* action, float speed);
  void startWithTarget(Node* target) override;
  void stop() override;
  void step(float dt) override;
  bool isDone() const override;
  Speed* clone() const override;
  Speed* reverse() const override;
  float getSpeed() const { return m_speed; }
  void setSpeed(float speed) { m_speed = speed; }
  ~Speed() override;

 private:
  ActionInterval* m_inner = nullptr;  // retained
  float m_speed = 1.f;
};

}  // namespace engine

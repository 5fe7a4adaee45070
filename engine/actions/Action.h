#pragma once
// The action base classes. An action is started on a target node, stepped by
// the action manager with the (time-scaled) frame delta, and stopped when done.
//
// Interval actions count the delta of their first step, so an action of d
// seconds stepped by frames of dt finishes on frame ceil(d / dt). Instant
// actions do their work on their first step.

#include <algorithm>
#include <cstddef>

#include "engine/base/Ref.h"

namespace engine {

class Node;

// Time below which two instants are the same; absorbs float drift of summed frame deltas.
constexpr float kActionTimeEpsilon = 1e-5f;

class Action : public Ref {
 public:
  static constexpr int INVALID_TAG = -1;

  // Actions made on the main thread, as every action is, come from a pool of
  // their own, so that the actions a frame steps lie close together.
  static void* operator new(std::size_t size);
  static void operator delete(void* p, std::size_t size) noexcept;

  // A fresh copy, not started.
  virtual Action* clone() const = 0;
  // An action that undoes this one where that has a meaning (a copy otherwise).
  virtual Action* reverse() const = 0;

  virtual void startWithTarget(Node* target);
  virtual void stop();
  virtual bool isDone() const = 0;
  // dt in seconds.
  virtual void step(float dt) = 0;
  // t in [0, 1] (eases may overshoot).
  virtual void update(float t);

  // Whether isDone() is false whatever happens (a kind that never ends), so
  // that the action manager need not ask after every step.
  bool runsForever() const { return m_runsForever; }
  Node* getTarget() const { return m_target; }
  Node* getOriginalTarget() const { return m_originalTarget; }
  int getTag() const { return m_tag; }
  void setTag(int tag) { m_tag = tag; }

 protected:
  Action() = default;

  Node* m_target = nullptr;          // not retained: the action manager retains it
  Node* m_originalTarget = nullptr;
  int m_tag = INVALID_TAG;
  // Facts of the kind that spare the manager and composites virtual calls,
  // kept here where they fill the object's padding: see stepsAsInterval()
  // (read of intervals only; cleared by a kind with a step() or isDone() of
  // its own) and runsForever().
  bool m_stepsAsInterval = true;
  bool m_runsForever = false;
};

class FiniteTimeAction : public Action {
 public:
  float getDuration() const { return m_duration; }
  void setDuration(float d) { m_duration = d; }
  FiniteTimeAction* clone() const override = 0;
  FiniteTimeAction* reverse() const override = 0;

 protected:
  float m_duration = 0.f;
};

class ActionInterval : public FiniteTimeAction {
 public:
  ActionInterval* clone() const override = 0;
  ActionInterval* reverse() const override = 0;

  void startWithTarget(Node* target) override;
  bool isDone() const override { return intervalDone(); }
  void step(float dt) override { intervalStep(dt); }
  float getElapsed() const { return m_elapsed; }

  // Whether step() and isDone() are the two below, so that a composite
  // stepping this action every frame may call those directly.
  bool stepsAsInterval() const { return m_stepsAsInterval; }
  void intervalStep(float dt) { update(advance(dt)); }
  bool intervalDone() const { return m_elapsed + kActionTimeEpsilon >= m_duration; }
  // The clock part of intervalStep(): counts dt and gives the time to update to.
  float advance(float dt) {
    m_elapsed += dt;
    if (intervalDone() || !(m_duration > 0.f)) return 1.f;
    return std::max(0.f, std::min(1.f, m_elapsed / m_duration));
  }

 protected:
  void initWithDuration(float d);

  float m_elapsed = 0.f;
};

class ActionInstant : public FiniteTimeAction {
 public:
  ActionInstant* clone() const override = 0;
  ActionInstant* reverse() const override = 0;

  void startWithTarget(Node* target) override;
  bool isDone() const override { return m_done; }
  void step(float dt) override;

 private:
  bool m_done = false;
};

}  // namespace engine

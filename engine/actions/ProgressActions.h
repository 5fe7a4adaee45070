#pragma once
// Interval actions on a progress timer's percentage; on any other node they
// only take their time.

#include "engine/actions/Action.h"

namespace engine {

// From the percentage the timer shows when the action starts.
class ProgressTo : public ActionInterval {
 public:
  static ProgressTo* create(float duration, float percentage);
  void startWithTarget(Node* target) override;
  void update(float t) override;
  ProgressTo* clone() const override;
  ProgressTo* reverse() const override;  // back to the percentage it started from

 protected:
  float m_from = 0.f;
  float m_to = 0.f;
};

// From a given percentage, whatever the timer showed before.
class ProgressFromTo : public ProgressTo {
 public:
  static ProgressFromTo* create(float duration, float from, float to);
  void startWithTarget(Node* target) override;
  ProgressFromTo* clone() const override;
  ProgressFromTo* reverse() const override;

 private:
  float m_start = 0.f;
};

}  // namespace engine

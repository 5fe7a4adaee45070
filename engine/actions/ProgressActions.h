#pragma once
// An interval action on a progress timer's percentage.

#include "engine/actions/Action.h"

namespace engine {

// From one percentage to another; a target that is not a progress timer is
// left alone.
class ProgressFromTo : public ActionInterval {
 public:
  static ProgressFromTo* create(float duration, float from, float to);
  void update(float t) override;
  ProgressFromTo* clone() const override;
  ProgressFromTo* reverse() const override;  // from the end back to the start

 private:
  float m_from = 0.f;
  float m_to = 100.f;
};

}  // namespace engine

#pragma once
// Actions that act once, at their first step.

#include <functional>

#include "engine/actions/Action.h"
#include "engine/base/Geometry.h"

namespace engine {

class Show : public ActionInstant {
 public:
  static Show* create();
  void update(float t) override;
  Show* clone() const override;
  ActionInstant* reverse() const override;  // Hide
};

class Hide : public ActionInstant {
 public:
  static Hide* create();
  void update(float t) override;
  Hide* clone() const override;
  ActionInstant* reverse() const override;  // Show
};

class Place : public ActionInstant {
 public:
  static Place* create(const Vec2& position);
  void update(float t) override;
  Place* clone() const override;
  Place* reverse() const override;  // a copy

 private:
  Vec2 m_position;
};

// Removes its target from the parent (through the target's own removal, with cleanup by default).
class RemoveSelf : public ActionInstant {
 public:
  static RemoveSelf* create(bool cleanup = true);
  void update(float t) override;
  RemoveSelf* clone() const override;
  RemoveSelf* reverse() const override;  // a copy

 private:
  bool m_cleanup = true;
};

// Calls a function (a lambda or a bound member).
class CallFunc : public ActionInstant {
 public:
  static CallFunc* create(std::function<void()> fn);
  void update(float t) override;
  CallFunc* clone() const override;
  CallFunc* reverse() const override;  // a copy

 private:
  std::function<void()> m_fn;
};

}  // namespace engine

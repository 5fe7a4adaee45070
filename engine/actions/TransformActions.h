#pragma once
// Interval actions on position, scale and rotation. The "By" moves stack:
// other changes of the position made meanwhile are kept.

#include "engine/actions/Action.h"
#include "engine/base/Geometry.h"

namespace engine {

class MoveBy : public ActionInterval {
 public:
  static MoveBy* create(float duration, const Vec2& delta);
  void startWithTarget(Node* target) override;
  void update(float t) override;
  MoveBy* clone() const override;
  MoveBy* reverse() const override;

 protected:
  Vec2 m_delta, m_start, m_previous;
};

class MoveTo : public MoveBy {
 public:
  static MoveTo* create(float duration, const Vec2& position);
  // Aims a move that is not running somewhere else (with setDuration, to reuse it).
  void setEndPosition(const Vec2& position) { m_end = position; }
  void startWithTarget(Node* target) override;
  MoveTo* clone() const override;
  MoveBy* reverse() const override;  // a move by minus the last delta

 private:
  Vec2 m_end;
};

struct BezierConfig {
  Vec2 controlPoint_1;
  Vec2 controlPoint_2;
  Vec2 endPosition;
};

// Cubic Bezier from the start position; control and end points relative to it.
class BezierBy : public ActionInterval {
 public:
  static BezierBy* create(float duration, const BezierConfig& config);
  void startWithTarget(Node* target) override;
  void update(float t) override;
  BezierBy* clone() const override;
  BezierBy* reverse() const override;

 protected:
  BezierConfig m_config;
  Vec2 m_start, m_previous;
};

// Control and end points absolute.
class BezierTo : public BezierBy {
 public:
  static BezierTo* create(float duration, const BezierConfig& config);
  void startWithTarget(Node* target) override;
  BezierTo* clone() const override;
  BezierBy* reverse() const override;

 private:
  BezierConfig m_absolute;
};

class JumpBy : public ActionInterval {
 public:
  static JumpBy* create(float duration, const Vec2& delta, float height, int jumps);
  void startWithTarget(Node* target) override;
  void update(float t) override;
  JumpBy* clone() const override;
  JumpBy* reverse() const override;

 protected:
  Vec2 m_delta, m_start, m_previous;
  float m_height = 0.f;
  int m_jumps = 1;
};

class JumpTo : public JumpBy {
 public:
  static JumpTo* create(float duration, const Vec2& position, float height, int jumps);
  void startWithTarget(Node* target) override;
  JumpTo* clone() const override;
  JumpBy* reverse() const override;

 private:
  Vec2 m_end;
};

class ScaleTo : public ActionInterval {
 public:
  static ScaleTo* create(float duration, float scale);
  static ScaleTo* create(float duration, float scaleX, float scaleY);
  static ScaleTo* create(float duration, float scaleX, float scaleY, float scaleZ);
  void startWithTarget(Node* target) override;
  void update(float t) override;
  ScaleTo* clone() const override;
  ScaleTo* reverse() const override;  // back to the scale it started from

 protected:
  float m_endX = 1.f, m_endY = 1.f, m_endZ = 1.f;
  float m_startX = 1.f, m_startY = 1.f, m_startZ = 1.f;
  float m_deltaX = 0.f, m_deltaY = 0.f, m_deltaZ = 0.f;
};

// Multiplies the scale it starts from by the factors.
class ScaleBy : public ScaleTo {
 public:
  static ScaleBy* create(float duration, float scale);
  static ScaleBy* create(float duration, float scaleX, float scaleY);
  static ScaleBy* create(float duration, float scaleX, float scaleY, float scaleZ);
  void startWithTarget(Node* target) override;
  ScaleBy* clone() const override;
  ScaleBy* reverse() const override;
};

// Degrees clockwise; rotate-to takes the shorter way round.
class RotateTo : public ActionInterval {
 public:
  static RotateTo* create(float duration, float degrees);
  static RotateTo* create(float duration, float degreesX, float degreesY);
  // Aims a turn that is not running somewhere else (with setDuration, to reuse it).
  void setEndAngle(float degrees) { m_endX = m_endY = degrees; }
  void startWithTarget(Node* target) override;
  void update(float t) override;
  RotateTo* clone() const override;
  RotateTo* reverse() const override;  // a copy

 private:
  float m_endX = 0.f, m_endY = 0.f;
  float m_startX = 0.f, m_startY = 0.f, m_diffX = 0.f, m_diffY = 0.f;
};

class RotateBy : public ActionInterval {
 public:
  static RotateBy* create(float duration, float degrees);
  static RotateBy* create(float duration, float degreesX, float degreesY);
  void startWithTarget(Node* target) override;
  void update(float t) override;
  RotateBy* clone() const override;
  RotateBy* reverse() const override;

 private:
  // Out of line, so that a turn of both skews alike needs no stack frame.
  [[gnu::noinline]] void turnEachSkew(float t);

  float m_deltaX = 0.f, m_deltaY = 0.f;
  float m_startX = 0.f, m_startY = 0.f;
};

}  // namespace engine

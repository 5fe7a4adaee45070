/*
 * Changes a node's position, scale or rotation over an interval. startWithTarget reads the node's
 * present state and update sets that state plus a share of the change, so a start must come before
 * the first update. Position steps go through placeStacked, so several can run on one node
 * together, whereas scale and rotation steps overwrite what they find. MoveTo, BezierTo and JumpTo
 * turn their absolute end into a relative change at the start and then run the update of their
 * base class; their reverses use that change and so depend on an earlier start.
 */
#include "engine/actions/TransformActions.h"

#include <cmath>
#include <cstdint>
#include <cstring>

#include "engine/actions/ActionFactory.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

// Moves the target to start + offset, keeping whatever else moved it since the last step.
void placeStacked(Node* target, Vec2& start, Vec2& previous, const Vec2& offset) {
  Vec2 now = target->getPosition();
  // Any difference from the position set last time came from elsewhere and moves the base of the
  // whole motion. With start 0 and previous 5, a node found at 8 makes start 3, and an offset of
  // 10 then places it at 13.
  start += now - previous;
  Vec2 next = start + offset;
  target->setPosition(next);
  // Must hold exactly what was just set, or the next step would take this action's own movement
  // for an outside one.
  previous = next;
}

// One coordinate of a cubic Bezier curve. Callers pass 0 for a, because offsets are measured from
// the start position.
float bezierAt(float a, float b, float c, float d, float t) {
  float u = 1.f - t;
  return u * u * u * a + 3.f * t * u * u * b + 3.f * t * t * u * c + t * t * t * d;
}

}  // namespace

// --- MoveBy / MoveTo ---

MoveBy* MoveBy::create(float duration, const Vec2& delta) {
  auto* a = newAutoreleased<MoveBy>();
  a->initWithDuration(duration);
  a->m_delta = delta;
  return a;
}

void MoveBy::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  // Both are read afresh at each start; a stale m_previous would make the first step count all
  // movement since the last run as an outside shift.
  m_start = m_previous = target->getPosition();
}

void MoveBy::update(float t) {
  if (m_target) placeStacked(m_target, m_start, m_previous, m_delta * t);
}

MoveBy* MoveBy::clone() const { return create(m_duration, m_delta); }
MoveBy* MoveBy::reverse() const { return create(m_duration, -m_delta); }

MoveTo* MoveTo::create(float duration, const Vec2& position) {
  auto* a = newAutoreleased<MoveTo>();
  a->initWithDuration(duration);
  a->m_end = position;
  return a;
}

void MoveTo::startWithTarget(Node* target) {
  MoveBy::startWithTarget(target);
  // Worked out here and not in create, so the move starts from wherever the node is by then and a
  // changed end position takes effect at the next start. Shifts from elsewhere during the run also
  // shift the final position away from m_end.
  m_delta = m_end - target->getPosition();
}

MoveTo* MoveTo::clone() const { return create(m_duration, m_end); }
// Goes back by the distance found at the last start, as a relative move, not to a remembered
// position.
MoveBy* MoveTo::reverse() const { return MoveBy::create(m_duration, -m_delta); }

// --- BezierBy / BezierTo ---

BezierBy* BezierBy::create(float duration, const BezierConfig& config) {
  auto* a = newAutoreleased<BezierBy>();
  a->initWithDuration(duration);
  a->m_config = config;
  return a;
}

void BezierBy::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  m_start = m_previous = target->getPosition();
}

void BezierBy::update(float t) {
  if (!m_target) return;
  const BezierConfig& c = m_config;
  Vec2 offset(bezierAt(0.f, c.controlPoint_1.x, c.controlPoint_2.x, c.endPosition.x, t),
              bezierAt(0.f, c.controlPoint_1.y, c.controlPoint_2.y, c.endPosition.y, t));
  placeStacked(m_target, m_start, m_previous, offset);
}

BezierBy* BezierBy::clone() const { return create(m_duration, m_config); }

BezierBy* BezierBy::reverse() const {
  // The same curve walked from its end: relative to the end point.
  const BezierConfig& c = m_config;
  // The control points swap places because the curve is walked the other way. On one axis,
  // controls 10 and 20 with end 30 become -10 and -20 with end -30.
  BezierConfig r{c.controlPoint_2 - c.endPosition, c.controlPoint_1 - c.endPosition, -c.endPosition};
  return create(m_duration, r);
}

BezierTo* BezierTo::create(float duration, const BezierConfig& config) {
  auto* a = newAutoreleased<BezierTo>();
  a->initWithDuration(duration);
  a->m_absolute = config;
  return a;
}

void BezierTo::startWithTarget(Node* target) {
  BezierBy::startWithTarget(target);
  Vec2 p = target->getPosition();
  // m_absolute is left untouched, so the action can be cloned, or started again from another
  // place. The base start hasn't moved the node, so p equals m_start.
  m_config = {m_absolute.controlPoint_1 - p, m_absolute.controlPoint_2 - p, m_absolute.endPosition - p};
}

BezierTo* BezierTo::clone() const { return create(m_duration, m_absolute); }
BezierBy* BezierTo::reverse() const { return BezierBy::reverse(); }

// --- JumpBy / JumpTo ---

JumpBy* JumpBy::create(float duration, const Vec2& delta, float height, int jumps) {
  auto* a = newAutoreleased<JumpBy>();
  a->initWithDuration(duration);
  a->m_delta = delta;
  a->m_height = height;
  a->m_jumps = jumps;
  return a;
}

void JumpBy::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  m_start = m_previous = target->getPosition();
}

void JumpBy::update(float t) {
  if (!m_target) return;
  // How far the current jump has come, from 0 to 1. With 2 jumps, t = 0.25 is the top of the first
  // and t = 0.5 the landing between them. With 0 jumps it stays 0 and only the straight move is
  // left.
  float frac = std::fmod(t * static_cast<float>(m_jumps), 1.f);
  // An ease may pass times above 1; this keeps them from beginning another jump.
  if (t >= 1.f) frac = 0.f;
  // 4 * f * (1 - f) is a parabola that is 0 at both ends and 1 at f = 0.5, so m_height is the top
  // of the arc above the straight line to the end.
  float y = m_height * 4.f * frac * (1.f - frac) + m_delta.y * t;
  placeStacked(m_target, m_start, m_previous, Vec2(m_delta.x * t, y));
}

JumpBy* JumpBy::clone() const { return create(m_duration, m_delta, m_height, m_jumps); }
// Only the way is negated; the height keeps its sign, so the jumps still go up.
JumpBy* JumpBy::reverse() const { return create(m_duration, -m_delta, m_height, m_jumps); }

JumpTo* JumpTo::create(float duration, const Vec2& position, float height, int jumps) {
  auto* a = newAutoreleased<JumpTo>();
  a->initWithDuration(duration);
  a->m_end = position;
  a->m_height = height;
  a->m_jumps = jumps;
  return a;
}

void JumpTo::startWithTarget(Node* target) {
  JumpBy::startWithTarget(target);
  m_delta = m_end - target->getPosition();
}

JumpTo* JumpTo::clone() const { return create(m_duration, m_end, m_height, m_jumps); }
JumpBy* JumpTo::reverse() const { return JumpBy::create(m_duration, -m_delta, m_height, m_jumps); }

// --- ScaleTo / ScaleBy ---

ScaleTo* ScaleTo::create(float duration, float scale) { return create(duration, scale, scale, 1.f); }
// Without a z value the z scale is taken to 1, not left as it was.
ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) { return create(duration, scaleX, scaleY, 1.f); }
ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY, float scaleZ) {
  auto* a = newAutoreleased<ScaleTo>();
  a->initWithDuration(duration);
  a->m_endX = scaleX;
  a->m_endY = scaleY;
  a->m_endZ = scaleZ;
  return a;
}

void ScaleTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  m_startX = target->getScaleX();
  m_startY = target->getScaleY();
  m_startZ = target->getScaleZ();
  m_deltaX = m_endX - m_startX;
  m_deltaY = m_endY - m_startY;
  m_deltaZ = m_endZ - m_startZ;
}

void ScaleTo::update(float t) {
  if (!m_target) return;
  // Set from the values read at the start, so a scale set by others in the meantime is lost at the
  // next step.
  m_target->setScale(m_startX + m_deltaX * t, m_startY + m_deltaY * t);
  m_target->setScaleZ(m_startZ + m_deltaZ * t);
}

ScaleTo* ScaleTo::clone() const { return create(m_duration, m_endX, m_endY, m_endZ); }
// The start scale is read in startWithTarget; before that these fields hold 1, and the reverse
// would scale to 1.
ScaleTo* ScaleTo::reverse() const { return create(m_duration, m_startX, m_startY, m_startZ); }

ScaleBy* ScaleBy::create(float duration, float scale) { return create(duration, scale, scale, 1.f); }
// Here z is a factor, so 1 leaves the z scale as it is.
ScaleBy* ScaleBy::create(float duration, float scaleX, float scaleY) { return create(duration, scaleX, scaleY, 1.f); }
ScaleBy* ScaleBy::create(float duration, float scaleX, float scaleY, float scaleZ) {
  auto* a = newAutoreleased<ScaleBy>();
  a->initWithDuration(duration);
  a->m_endX = scaleX;
  a->m_endY = scaleY;
  a->m_endZ = scaleZ;
  return a;
}

void ScaleBy::startWithTarget(Node* target) {
  ScaleTo::startWithTarget(target);
  // m_endX holds a factor here, so the delta the base class derived from it as an end value is
  // replaced. From scale 2 with factor 3 the delta is 4 and the scale ends at 6. The base call
  // must come first, since it reads the start values.
  m_deltaX = m_startX * m_endX - m_startX;
  m_deltaY = m_startY * m_endY - m_startY;
  m_deltaZ = m_startZ * m_endZ - m_startZ;
}

ScaleBy* ScaleBy::clone() const { return create(m_duration, m_endX, m_endY, m_endZ); }
// Built from the factors alone, so it works before any start: factor 4 becomes 0.25.
ScaleBy* ScaleBy::reverse() const { return create(m_duration, 1.f / m_endX, 1.f / m_endY, 1.f / m_endZ); }

// --- RotateTo / RotateBy ---

RotateTo* RotateTo::create(float duration, float degrees) { return create(duration, degrees, degrees); }
RotateTo* RotateTo::create(float duration, float degreesX, float degreesY) {
  auto* a = newAutoreleased<RotateTo>();
  a->initWithDuration(duration);
  a->m_endX = degreesX;
  a->m_endY = degreesY;
  return a;
}

namespace {
// With == a zero and a negative zero would count as equal; comparing the stored bits tells them
// apart.
bool sameBits(float a, float b) {
  uint32_t x, y;
  std::memcpy(&x, &a, sizeof x);
  std::memcpy(&y, &b, sizeof y);
  return x == y;
}

// Start angle folded into (-360, 360) and the shorter way to the end.
void shortestTurn(float current, float end, float* start, float* diff) {
  *start = std::fmod(current, 360.f);
  // After the fmod the difference lies within one turn, so one correction is enough. From 350 to
  // 10 it is -340, which becomes 20, and the turn ends at 370, the same direction as 10. A
  // difference of exactly 180 either way is kept.
  float d = end - *start;
  d = std::fmod(d, 360.f);
  if (d > 180.f) d -= 360.f;
  if (d < -180.f) d += 360.f;
  *diff = d;
}
}  // namespace

void RotateTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  // The two skews are resolved separately, so they may turn in opposite directions.
  shortestTurn(target->getRotationSkewX(), m_endX, &m_startX, &m_diffX);
  shortestTurn(target->getRotationSkewY(), m_endY, &m_startY, &m_diffY);
}

void RotateTo::update(float t) {
  if (!m_target) return;
  m_target->setRotationSkewX(m_startX + m_diffX * t);
  m_target->setRotationSkewY(m_startY + m_diffY * t);
}

RotateTo* RotateTo::clone() const { return create(m_duration, m_endX, m_endY); }
RotateTo* RotateTo::reverse() const { return clone(); }

RotateBy* RotateBy::create(float duration, float degrees) { return create(duration, degrees, degrees); }
RotateBy* RotateBy::create(float duration, float degreesX, float degreesY) {
  auto* a = newAutoreleased<RotateBy>();
  a->initWithDuration(duration);
  a->m_deltaX = degreesX;
  a->m_deltaY = degreesY;
  return a;
}

void RotateBy::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  // Not folded into one turn, unlike in RotateTo: a delta of 720 makes two full turns.
  m_startX = target->getRotationSkewX();
  m_startY = target->getRotationSkewY();
}

// Most turns move both skews alike from alike: one call sets both. Alike to
// the bit, so that a start of -0 beside +0 keeps its own sign.
void RotateBy::update(float t) {
  if (!m_target) return;
  if (sameBits(m_startX, m_startY) && sameBits(m_deltaX, m_deltaY))
    return m_target->setRotation(m_startX + m_deltaX * t);
  turnEachSkew(t);
}

void RotateBy::turnEachSkew(float t) {
  // Relies on update having checked the target.
  m_target->setRotationSkewX(m_startX + m_deltaX * t);
  m_target->setRotationSkewY(m_startY + m_deltaY * t);
}

RotateBy* RotateBy::clone() const { return create(m_duration, m_deltaX, m_deltaY); }
RotateBy* RotateBy::reverse() const { return create(m_duration, -m_deltaX, -m_deltaY); }

}  // namespace engine

/*
 * Moves a node along a smooth curve through a list of points. update finds the segment for the
 * time, evaluates it with cardinalSplineAt, passes the point through placeOf and adds whatever
 * else has shifted the node since the start. The relative form changes only placeOf, its start and
 * its reverse. At time 0 the curve is at the first point, so a node that isn't there jumps to it.
 */
#include "engine/actions/SplineActions.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/ActionFactory.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"

namespace engine {

Vec2 cardinalSplineAt(const Vec2& p0, const Vec2& p1, const Vec2& p2, const Vec2& p3, float tension, float t) {
  float t2 = t * t, t3 = t2 * t;
  float s = (1.f - tension) / 2.f;
  // Hermite basis with tangents s * (p2 - p0) at p1 and s * (p3 - p1) at p2.
  float b1 = s * (-t3 + 2.f * t2 - t);
  // At t = 0 this weight is 1 and the others 0, at t = 1 the same holds for b3, so the curve
  // passes through p1 and p2. The four always sum to 1, which is why shifting the points merely
  // shifts the curve.
  float b2 = s * (-t3 + t2) + (2.f * t3 - 3.f * t2 + 1.f);
  float b3 = s * (t3 - 2.f * t2 + t) + (-2.f * t3 + 3.f * t2);
  float b4 = s * (t3 - t2);
  return p0 * b1 + p1 * b2 + p2 * b3 + p3 * b4;
}

CardinalSplineTo* CardinalSplineTo::create(float duration, const std::vector<Vec2>& points, float tension) {
  // update and reverse rely on at least one point: they call back() without a check.
  if (points.empty()) {
    log("ENGINE", "CardinalSplineTo: no control points");
    return nullptr;
  }
  auto* a = newAutoreleased<CardinalSplineTo>();
  a->initWithDuration(duration);
  a->m_points = points;
  a->m_tension = tension;
  return a;
}

void CardinalSplineTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  // Drops the shifts gathered in an earlier run, as the same action may be started again.
  m_accumulatedDiff = Vec2();
  m_previous = target->getPosition();
}

void CardinalSplineTo::update(float t) {
  if (!m_target) return;
  size_t n = m_points.size();
  Vec2 p;
  if (n == 1 || t >= 1.f) {
    p = m_points.back();
  } else {
    // Every segment gets the same share of the time.
    float segments = static_cast<float>(n - 1);
    // With 4 points, t = 0.5 gives 1.5: segment 1, local time 0.5. The max keeps a negative time
    // from an ease out of the unsigned cast, and the min holds the last segment if the product
    // rounds up to n - 1.
    size_t seg = std::min(n - 2, static_cast<size_t>(std::max(0.f, t) * segments));
    float local = t * segments - static_cast<float>(seg);
    // The end points stand in for the neighbours missing at either end. The index is signed
    // because s - 1 is -1 in the first segment.
    auto at = [&](long i) { return m_points[static_cast<size_t>(std::clamp<long>(i, 0, static_cast<long>(n) - 1))]; };
    long s = static_cast<long>(seg);
    p = cardinalSplineAt(at(s - 1), at(s), at(s + 1), at(s + 2), m_tension, local);
  }
  // Keeps what else moved the target since the last step.
  m_accumulatedDiff += m_target->getPosition() - m_previous;
  Vec2 next = placeOf(p) + m_accumulatedDiff;
  m_target->setPosition(next);
  m_previous = next;
}

CardinalSplineTo* CardinalSplineTo::clone() const { return create(m_duration, m_points, m_tension); }

CardinalSplineTo* CardinalSplineTo::reverse() const {
  std::vector<Vec2> r(m_points.rbegin(), m_points.rend());
  return create(m_duration, r, m_tension);
}

CardinalSplineBy* CardinalSplineBy::create(float duration, const std::vector<Vec2>& points, float tension) {
  if (points.empty()) {
    log("ENGINE", "CardinalSplineBy: no control points");
    return nullptr;
  }
  auto* a = newAutoreleased<CardinalSplineBy>();
  a->initWithDuration(duration);
  a->m_points = points;
  a->m_tension = tension;
  return a;
}

void CardinalSplineBy::startWithTarget(Node* target) {
  CardinalSplineTo::startWithTarget(target);
  // Stays fixed during the run; outside shifts go into m_accumulatedDiff alone, or they would
  // count twice.
  m_start = target->getPosition();
}

CardinalSplineBy* CardinalSplineBy::clone() const { return create(m_duration, m_points, m_tension); }

CardinalSplineBy* CardinalSplineBy::reverse() const {
  // Relative to the last point, walked backwards.
  std::vector<Vec2> r;
  r.reserve(m_points.size());
  const Vec2& last = m_points.back();
  // Points 0, 10, 30 become 0, -20, -30.
  for (auto it = m_points.rbegin(); it != m_points.rend(); ++it) r.push_back(*it - last);
  return create(m_duration, r, m_tension);
}

}  // namespace engine

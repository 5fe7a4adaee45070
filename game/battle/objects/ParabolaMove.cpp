/*
 * Flies a node along a ballistic arc between two fixed points: create solves for the speed and
 * duration that make the arc land on the end point, and update evaluates it.
 */
#include "game/battle/objects/ParabolaMove.h"

#include <cmath>

#include "engine/scene/Node.h"

ParabolaMove* ParabolaMove::create(const engine::Vec2& from, const engine::Vec2& to, float angleDegrees,
                                   float gravity, float& outDuration) {
  const float b = (to.x - from.x) / 100.f;
  const float c = (to.y - from.y) / 100.f;
  float alpha = angleDegrees * 3.14f / 180.f;
  // Mirrors the angle for a leftward shot, so b * tanAlpha stays positive and the arc still rises
  // for angles between 0 and 90.
  if (b < 0.f) alpha = -alpha;
  const float tanAlpha = std::tan(alpha);
  // Solves c = b * tan - g * T * T / 2 with T = b / vx. For 400 points level at 45 degrees and
  // gravity 8, b = 4 and c = 0 give vx of about 4 and a duration of about 1 s.
  const float vx = b * std::sqrt((gravity / 2.f) / (b * tanAlpha - c));
  const float duration = b / vx;
  // Catches the NaN, infinite or zero results of unreachable points and of zero gravity;
  // outDuration is then left unwritten.
  if (!std::isfinite(duration) || !(duration > 0.f)) return nullptr;

  auto* action = new ParabolaMove();
  action->autorelease();
  action->initWithDuration(duration);
  action->m_from = from;
  action->m_to = to;
  action->m_angle = angleDegrees;
  action->m_tan = tanAlpha;
  action->m_gravity = gravity;
  action->m_vx = vx;
  action->m_vy = vx * tanAlpha;
  action->m_time = duration;
  outDuration = duration;
  return action;
}

void ParabolaMove::update(float t) {
  if (!m_target) return;
  // Progress back to seconds. The path starts at m_from, wherever the target was.
  const float T = t * m_time;
  m_target->setPosition(m_from.x + 100.f * m_vx * T, m_from.y + 100.f * (m_vy * T - m_gravity * T * T / 2.f));
}

ParabolaMove* ParabolaMove::clone() const {
  float duration = 0.f;
  return create(m_from, m_to, m_angle, m_gravity, duration);
}

ParabolaMove* ParabolaMove::reverse() const { return clone(); }

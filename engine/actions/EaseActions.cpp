/*
 * Bends the progress of another action: ActionEase is driven like any interval, turns the time it
 * gets into a curve value and hands that to the inner action's update. The inner action is never
 * stepped from here, so start, stop and update must all be forwarded to it. easeValue picks the
 * formula, and most curves are written once in their "out" form, from which mirrored and inOut
 * derive the others. Back and elastic curves leave the range 0 to 1 on the way, so the inner
 * action has to cope with such values.
 */
#include "engine/actions/EaseActions.h"

#include <cmath>

#include "engine/actions/ActionFactory.h"
#include "engine/base/Angles.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

constexpr float kBackOvershoot = 1.70158f;

// Four parabolas that meet at height 1. As 7.5625 is 2.75 squared, the first reaches 1 at t =
// 1/2.75; the second starts there at 0.25 + 0.75 = 1, dips to 0.75 and climbs back to 1.
float bounceOut(float t) {
  if (t < 1.f / 2.75f) return 7.5625f * t * t;
  if (t < 2.f / 2.75f) {
    t -= 1.5f / 2.75f;
    return 7.5625f * t * t + 0.75f;
  }
  if (t < 2.5f / 2.75f) {
    t -= 2.25f / 2.75f;
    return 7.5625f * t * t + 0.9375f;
  }
  t -= 2.625f / 2.75f;
  return 7.5625f * t * t + 0.984375f;
}

float elasticOut(float t, float period) {
  // The formula misses the end slightly: with period 0.3 it gives about 1.0005 at t = 1. Returning
  // the ends outright also covers times outside the range.
  if (t <= 0.f || t >= 1.f) return t <= 0.f ? 0.f : 1.f;
  float s = period / 4.f;
  return std::pow(2.f, -10.f * t) * std::sin((t - s) * 2.f * kPi / period) + 1.f;
}

// The in-curve is the out-curve mirrored; in-out runs in over the first half and out over the second.
float mirrored(float (*out)(float, float), float t, float p) { return 1.f - out(1.f - t, p); }
float inOut(float (*out)(float, float), float t, float p) {
  return t < 0.5f ? 0.5f * mirrored(out, 2.f * t, p) : 0.5f + 0.5f * out(2.f * t - 1.f, p);
}

// Rate 0 is an infinite power: nothing moves until the end.
float powerOut(float t, float rate) { return rate == 0.f ? (t >= 1.f ? 1.f : 0.f) : std::pow(t, 1.f / rate); }
float sineOut(float t, float) { return std::sin(t * kPi / 2.f); }
// Without the test the curve would stop at 1 - 2^-10, about 0.999.
float expoOut(float t, float) { return t >= 1.f ? 1.f : 1.f - std::pow(2.f, -10.f * t); }
float backOut(float t, float) {
  t -= 1.f;
  // Starts at 0, since t is then -1 and the bracket is -1. It peaks near 1.1 at about t = 0.58 and
  // falls back to 1.
  return t * t * ((kBackOvershoot + 1.f) * t + kBackOvershoot) + 1.f;
}
// elasticOut divides by the period, so zero or a negative one is replaced by 0.3.
float elasticOutCurve(float t, float period) { return elasticOut(t, period > 0.f ? period : 0.3f); }
float bounceOutCurve(float t, float) { return bounceOut(t); }

}  // namespace

float easeValue(EaseCurve curve, float t, float p) {
  switch (curve) {
    case EaseCurve::In: return std::pow(t, p);
    // The inverse function of In, not its mirror: with rate 2, t = 0.25 gives 0.5, and In takes
    // 0.5 back to 0.25.
    case EaseCurve::Out: return powerOut(t, p);
    case EaseCurve::InOut: {
      float u = t * 2.f;
      // With rate 2, t = 0.25 gives 0.5 * 0.25 = 0.125 and t = 0.75 gives 1 - 0.125 = 0.875.
      return u < 1.f ? 0.5f * std::pow(u, p) : 1.f - 0.5f * std::pow(2.f - u, p);
    }
    case EaseCurve::SineIn: return mirrored(sineOut, t, p);
    case EaseCurve::SineOut: return sineOut(t, p);
    case EaseCurve::SineInOut: return -0.5f * (std::cos(kPi * t) - 1.f);
    case EaseCurve::ExponentialIn: return t <= 0.f ? 0.f : std::pow(2.f, 10.f * (t - 1.f));
    case EaseCurve::ExponentialOut: return expoOut(t, p);
    case EaseCurve::ExponentialInOut: return inOut(expoOut, t, p);
    case EaseCurve::BackIn: return mirrored(backOut, t, p);
    case EaseCurve::BackOut: return backOut(t, p);
    case EaseCurve::BackInOut: return inOut(backOut, t, p);
    case EaseCurve::ElasticIn: return mirrored(elasticOutCurve, t, p);
    case EaseCurve::ElasticOut: return elasticOutCurve(t, p);
    case EaseCurve::ElasticInOut: return inOut(elasticOutCurve, t, p);
    case EaseCurve::BounceIn: return mirrored(bounceOutCurve, t, p);
    case EaseCurve::BounceOut: return bounceOutCurve(t, p);
    case EaseCurve::BounceInOut: return inOut(bounceOutCurve, t, p);
  }
  // A value outside the enumerators falls through to here and is eased linearly.
  return t;
}

namespace {

EaseCurve mirrorOf(EaseCurve c) {
  switch (c) {
    case EaseCurve::In: return EaseCurve::Out;
    case EaseCurve::Out: return EaseCurve::In;
    case EaseCurve::SineIn: return EaseCurve::SineOut;
    case EaseCurve::SineOut: return EaseCurve::SineIn;
    case EaseCurve::ExponentialIn: return EaseCurve::ExponentialOut;
    case EaseCurve::ExponentialOut: return EaseCurve::ExponentialIn;
    case EaseCurve::BackIn: return EaseCurve::BackOut;
    case EaseCurve::BackOut: return EaseCurve::BackIn;
    case EaseCurve::ElasticIn: return EaseCurve::ElasticOut;
    case EaseCurve::ElasticOut: return EaseCurve::ElasticIn;
    case EaseCurve::BounceIn: return EaseCurve::BounceOut;
    case EaseCurve::BounceOut: return EaseCurve::BounceIn;
    default: return c;  // the in-out curves are their own mirror
  }
}

}  // namespace

ActionEase* ActionEase::create(ActionInterval* inner, EaseCurve curve, float param) {
  if (!inner) {
    log("ENGINE", "ease: null action");
    return nullptr;
  }
  auto* e = newAutoreleased<ActionEase>();
  // Pairs with the release in the destructor; the inner action has to outlive the caller's hold on
  // it.
  inner->retain();
  e->m_inner = inner;
  e->m_curve = curve;
  e->m_param = param;
  e->initWithDuration(inner->getDuration());
  return e;
}

ActionEase::~ActionEase() {
  if (m_inner) m_inner->release();
}

void ActionEase::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  m_inner->startWithTarget(target);
}

void ActionEase::stop() {
  m_inner->stop();
  ActionInterval::stop();
}

// From t = 1 on, the inner action gets exactly 1 whatever the curve or its parameter, so rounding
// can't leave it short of its end.
void ActionEase::update(float t) { m_inner->update(t >= 1.f ? 1.f : easeValue(m_curve, t, m_param)); }

ActionEase* ActionEase::clone() const { return create(m_inner->clone(), m_curve, m_param); }
// If the inner action yields null for its reverse, create logs it and returns null here too.
ActionEase* ActionEase::reverse() const { return create(m_inner->reverse(), mirrorOf(m_curve), m_param); }

}  // namespace engine

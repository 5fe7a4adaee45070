#pragma once
// Eases: the inner action is updated with a curve of the time instead of the time.
// One class holds every curve; the named creators pick the curve.

#include "engine/actions/Action.h"

namespace engine {

// clang-format off
enum class EaseCurve {
  In, Out, InOut,  // power of the time with a rate
  SineIn, SineOut, SineInOut,
  ExponentialIn, ExponentialOut, ExponentialInOut,
  BackIn, BackOut, BackInOut,
  ElasticIn, ElasticOut, ElasticInOut,  // parameter: period
  BounceIn, BounceOut, BounceInOut,
};
// clang-format on

// The curve's value at t in [0, 1]; `param` is the rate or the period.
float easeValue(EaseCurve curve, float t, float param);

class ActionEase : public ActionInterval {
 public:
  // Null when the inner action is null.
  static ActionEase* create(ActionInterval* inner, EaseCurve curve, float param = 0.f);
  void startWithTarget(Node* target) override;
  void stop() override;
  void update(float t) override;
  ActionEase* clone() const override;
  // The inner action reversed, under the mirrored curve (in and out swap).
  ActionEase* reverse() const override;
  EaseCurve getCurve() const { return m_curve; }
  ActionInterval* getInnerAction() const { return m_inner; }
  ~ActionEase() override;

 private:
  ActionInterval* m_inner = nullptr;  // retained
  EaseCurve m_curve = EaseCurve::In;
  float m_param = 0.f;
};

struct EaseIn { static ActionEase* create(ActionInterval* a, float rate) { return ActionEase::create(a, EaseCurve::In, rate); } };
struct EaseOut { static ActionEase* create(ActionInterval* a, float rate) { return ActionEase::create(a, EaseCurve::Out, rate); } };
struct EaseInOut { static ActionEase* create(ActionInterval* a, float rate) { return ActionEase::create(a, EaseCurve::InOut, rate); } };
struct EaseSineIn { static ActionEase* create(ActionInterval* a) { return ActionEase::create(a, EaseCurve::SineIn); } };
struct EaseSineOut { static ActionEase* create(ActionInterval* a) { return ActionEase::create(a, EaseCurve::SineOut); } };
struct EaseSineInOut { static ActionEase* create(ActionInterval* a) { return ActionEase::create(a, EaseCurve::SineInOut); } };
struct EaseExponentialIn { static ActionEase* create(ActionInterval* a) { return ActionEase::create(a, EaseCurve::ExponentialIn); } };
struct EaseExponentialOut { static ActionEase* create(ActionInterval* a) { return ActionEase::create(a, EaseCurve::ExponentialOut); } };
struct EaseExponentialInOut { static ActionEase* create(ActionInterval* a) { return ActionEase::create(a, EaseCurve::ExponentialInOut); } };
struct EaseBackIn { static ActionEase* create(ActionInterval* a) { return ActionEase::create(a, EaseCurve::BackIn); } };
struct EaseBackOut { static ActionEase* create(ActionInterval* a) { return ActionEase::create(a, EaseCurve::BackOut); } };
struct EaseBackInOut { static ActionEase* create(ActionInterval* a) { return ActionEase::create(a, EaseCurve::BackInOut); } };
struct EaseElasticIn { static ActionEase* create(ActionInterval* a, float period = 0.3f) { return ActionEase::create(a, EaseCurve::ElasticIn, period); } };
struct EaseElasticOut { static ActionEase* create(ActionInterval* a, float period = 0.3f) { return ActionEase::create(a, EaseCurve::ElasticOut, period); } };
struct EaseElasticInOut { static ActionEase* create(ActionInterval* a, float period = 0.3f) { return ActionEase::create(a, EaseCurve::ElasticInOut, period); } };
struct EaseBounceIn { static ActionEase* create(ActionInterval* a) { return ActionEase::create(a, EaseCurve::BounceIn); } };
struct EaseBounceOut { static ActionEase* create(ActionInterval* a) { return ActionEase::create(a, EaseCurve::BounceOut); } };
struct EaseBounceInOut { static ActionEase* create(ActionInterval* a) { return ActionEase::create(a, EaseCurve::BounceInOut); } };

}  // namespace engine

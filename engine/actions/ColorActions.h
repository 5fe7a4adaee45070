#pragma once
// Interval actions on opacity, colour and visibility.

#include <cstdint>

#include "engine/actions/Action.h"
#include "engine/base/Color.h"

namespace engine {

class FadeTo : public ActionInterval {
 public:
  static FadeTo* create(float duration, uint8_t opacity);
  void startWithTarget(Node* target) override;
  void update(float t) override;
  FadeTo* clone() const override;
  FadeTo* reverse() const override;  // back to the opacity it started from

 protected:
  uint8_t m_to = 255;
  uint8_t m_from = 255;
};

// Opacity 0 to 255.
class FadeIn : public FadeTo {
 public:
  static FadeIn* create(float duration);
  void startWithTarget(Node* target) override;
  FadeIn* clone() const override;
  FadeTo* reverse() const override;  // a fade-out
};

// Opacity to 0.
class FadeOut : public FadeTo {
 public:
  static FadeOut* create(float duration);
  FadeOut* clone() const override;
  FadeTo* reverse() const override;  // a fade-in
};

class TintTo : public ActionInterval {
 public:
  static TintTo* create(float duration, uint8_t red, uint8_t green, uint8_t blue);
  static TintTo* create(float duration, const Color3B& color);
  void startWithTarget(Node* target) override;
  void update(float t) override;
  TintTo* clone() const override;
  TintTo* reverse() const override;  // back to the colour it started from

 private:
  Color3B m_to, m_from;
};

// Adds signed amounts to each channel (clamped to 0..255).
class TintBy : public ActionInterval {
 public:
  static TintBy* create(float duration, int16_t deltaRed, int16_t deltaGreen, int16_t deltaBlue);
  void startWithTarget(Node* target) override;
  void update(float t) override;
  TintBy* clone() const override;
  TintBy* reverse() const override;

 private:
  int16_t m_deltaR = 0, m_deltaG = 0, m_deltaB = 0;
  int16_t m_fromR = 0, m_fromG = 0, m_fromB = 0;
};

// Toggles visibility `blinks` times over the duration; the visibility it
// started with comes back when it stops.
class Blink : public ActionInterval {
 public:
  static Blink* create(float duration, int blinks);
  void startWithTarget(Node* target) override;
  void update(float t) override;
  void stop() override;
  Blink* clone() const override;
  Blink* reverse() const override;  // a copy

 private:
  int m_times = 1;
  bool m_originalVisible = true;
};

}  // namespace engine

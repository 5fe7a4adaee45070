/*
 * Changes a node's opacity, colour or visibility as an action's progress runs from 0 to 1. Fades
 * and tints read their start value from the target in startWithTarget(), and update() works out
 * each value from that start instead of adding to the last one, so rounding does not build up.
 * Blink remembers the visibility and puts it back at the end or when stopped.
 */
#include "engine/actions/ColorActions.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/ActionFactory.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

// The end may lie outside a byte, as TintBy passes start plus delta. Clamping comes last, so from
// 200 to 300 the value is 250 at t = 0.5 and stays at 255 from about 0.55 on.
uint8_t lerpByte(int from, int to, float t) {
  float v = static_cast<float>(from) + static_cast<float>(to - from) * t;
  return static_cast<uint8_t>(std::max(0.f, std::min(255.f, std::round(v))));
}

}  // namespace

// --- fades ---

FadeTo* FadeTo::create(float duration, uint8_t opacity) {
  auto* a = newAutoreleased<FadeTo>();
  a->initWithDuration(duration);
  a->m_to = opacity;
  return a;
}

void FadeTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  m_from = target->getOpacity();
}

void FadeTo::update(float t) {
  if (m_target) m_target->setOpacity(lerpByte(m_from, m_to, t));
}

FadeTo* FadeTo::clone() const { return create(m_duration, m_to); }
// m_from is read when the action starts; before that it holds its default of 255.
FadeTo* FadeTo::reverse() const { return create(m_duration, m_from); }

FadeIn* FadeIn::create(float duration) {
  auto* a = newAutoreleased<FadeIn>();
  a->initWithDuration(duration);
  a->m_to = 255;
  return a;
}

void FadeIn::startWithTarget(Node* target) {
  // A fade-in always runs from transparent.
  target->setOpacity(0);
  // Comes after the opacity is set, since FadeTo takes its start value from the target.
  FadeTo::startWithTarget(target);
}

FadeIn* FadeIn::clone() const { return create(m_duration); }
FadeTo* FadeIn::reverse() const { return FadeOut::create(m_duration); }

FadeOut* FadeOut::create(float duration) {
  auto* a = newAutoreleased<FadeOut>();
  a->initWithDuration(duration);
  a->m_to = 0;
  return a;
}

FadeOut* FadeOut::clone() const { return create(m_duration); }
FadeTo* FadeOut::reverse() const { return FadeIn::create(m_duration); }

// --- tints ---

TintTo* TintTo::create(float duration, uint8_t red, uint8_t green, uint8_t blue) {
  return create(duration, Color3B(red, green, blue));
}

TintTo* TintTo::create(float duration, const Color3B& color) {
  auto* a = newAutoreleased<TintTo>();
  a->initWithDuration(duration);
  a->m_to = color;
  return a;
}

void TintTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  m_from = target->getColor();
}

void TintTo::update(float t) {
  if (!m_target) return;
  m_target->setColor(Color3B(lerpByte(m_from.r, m_to.r, t), lerpByte(m_from.g, m_to.g, t), lerpByte(m_from.b, m_to.b, t)));
}

TintTo* TintTo::clone() const { return create(m_duration, m_to); }
TintTo* TintTo::reverse() const { return create(m_duration, m_from); }

TintBy* TintBy::create(float duration, int16_t deltaRed, int16_t deltaGreen, int16_t deltaBlue) {
  auto* a = newAutoreleased<TintBy>();
  a->initWithDuration(duration);
  a->m_deltaR = deltaRed;
  a->m_deltaG = deltaGreen;
  a->m_deltaB = deltaBlue;
  return a;
}

void TintBy::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  const Color3B& c = target->getColor();
  m_fromR = c.r;
  m_fromG = c.g;
  m_fromB = c.b;
}

void TintBy::update(float t) {
  if (!m_target) return;
  m_target->setColor(Color3B(lerpByte(m_fromR, m_fromR + m_deltaR, t), lerpByte(m_fromG, m_fromG + m_deltaG, t),
                             lerpByte(m_fromB, m_fromB + m_deltaB, t)));
}

TintBy* TintBy::clone() const { return create(m_duration, m_deltaR, m_deltaG, m_deltaB); }
// Negates the deltas without regard to clamping: 200 plus 100 stops at 255, and the reverse then
// leads to 155.
TintBy* TintBy::reverse() const {
  return create(m_duration, static_cast<int16_t>(-m_deltaR), static_cast<int16_t>(-m_deltaG),
                static_cast<int16_t>(-m_deltaB));
}

// --- blink ---

Blink* Blink::create(float duration, int blinks) {
  auto* a = newAutoreleased<Blink>();
  a->initWithDuration(duration);
  // At least one, because update() divides by it.
  a->m_times = std::max(1, blinks);
  return a;
}

void Blink::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  m_originalVisible = target->isVisible();
}

void Blink::update(float t) {
  if (!m_target) return;
  // The starting visibility may be hidden, so the end cannot be left to the shown half of the last
  // blink.
  if (t >= 1.f) {
    m_target->setVisible(m_originalVisible);
    return;
  }
  // Each blink is hidden in its first half and shown in its second.
  float slice = 1.f / static_cast<float>(m_times);
  // Two blinks make slices of 0.5: at t = 0.6 the remainder is 0.1, hidden; at 0.8 it is 0.3,
  // above the half of 0.25, so shown.
  float m = std::fmod(t, slice);
  m_target->setVisible(m > slice / 2.f);
}

void Blink::stop() {
  // Covers a stop in the middle of a blink; done before the base stop, while m_target is still
  // set.
  if (m_target) m_target->setVisible(m_originalVisible);
  ActionInterval::stop();
}

Blink* Blink::clone() const { return create(m_duration, m_times); }
Blink* Blink::reverse() const { return clone(); }

}  // namespace engine

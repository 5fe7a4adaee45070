/*
 * Animates five copies of one picture, held in m_sprites, as a stamp on the screen. Both
 * constructors fill the slots through _build, all five or none, so a play tests only slot 0. A
 * play places the copies and gives each its own action sequence; copy 0 is the main one and the
 * others trail it. startFly and startFly4 share _stamp and differ only in the timing they pass,
 * while the other plays build their own sequences.
 */
#include "game/battle/scene/effect_tip.h"

#include <algorithm>

#include "engine/actions/ColorActions.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/TransformActions.h"
#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"
#include "game/battle/objects/BattleSprites.h"
#include "game/battle/objects/Shake.h"
#include "game/battle/scene/CFightScene.h"

using engine::DelayTime;
using engine::FadeIn;
using engine::FadeOut;
using engine::ScaleTo;
using engine::Sequence;
using engine::Spawn;
using engine::Vec2;

namespace {

constexpr int kStampZ = 100;
// Growth of afterimage k (1 to 4) at the end of the title stamps.
const float kAfterimageScale[5] = {1.f, 1.3f, 1.5f, 1.7f, 1.9f};

// A delay that a late start cannot make negative.
DelayTime* waitFor(float seconds) { return DelayTime::create(std::max(0.f, seconds)); }

engine::FiniteTimeAction* scaleAndFadeIn(float seconds, float scale) {
  return Spawn::create({ScaleTo::create(seconds, scale), FadeIn::create(seconds)});
}

engine::FiniteTimeAction* scaleAndFadeOut(float seconds, float scale) {
  return Spawn::create({ScaleTo::create(seconds, scale), FadeOut::create(seconds)});
}

}  // namespace

effect_tip::effect_tip(const std::string& picture) {
  CFightScene* battle = CFightScene::instance();
  engine::Node* ui = battle ? battle->getFightUI() : nullptr;
  if (!ui) {
    engine::log("APP", "stamp %s made without a battle: it shows nothing", picture.c_str());
    return;
  }
  _build(picture, ui, -200.f);
}

effect_tip::effect_tip(const std::string& picture, engine::Node* parent) {
  if (parent) _build(picture, parent, -250.f);
}

effect_tip::~effect_tip() {
  for (auto& sprite : m_sprites) {
    if (sprite) sprite->removeFromParentAndCleanup(true);
  }
}

void effect_tip::_build(const std::string& picture, engine::Node* parent, float parkX) {
  for (auto& sprite : m_sprites) {
    sprite = fileSprite(picture);
    parent->addChild(sprite.get(), kStampZ);
    sprite->setPositionX(parkX);
  }
}

void effect_tip::_moveAllTo(const Vec2& position) {
  for (auto& sprite : m_sprites) {
    if (sprite) sprite->setPosition(position);
  }
}

void effect_tip::_stamp(const Vec2& position, float d, float t, const _StampTiming& timing) {
  if (!m_sprites[0]) return;
  _moveAllTo(position);
  const float f = timing.timeFactor;
  for (int k = 0; k < kCopies; ++k) {
    engine::Sprite* sprite = m_sprites[k].get();
    // Copy 1 grows from nothing while the other four shrink from ten times their size, so the
    // trail closes in from both directions.
    if (k == 1) {
      sprite->setScale(0.f);
    } else {
      sprite->setOpacity(0);
      sprite->setScale(10.f);
    }
  }

  // The last wait shrinks as the delay t grows, so stamps started together with one duration but
  // different delays begin their fade together. With startFly's timing, d 0.15 and t 0.3 give 0.03
  // + 0.015 + 0.025 + 0.03 = 0.1 s, and t 0 gives 0.1 s too. Above 0.6 the wait is clamped to zero
  // and the stamp ends later.
  std::vector<engine::FiniteTimeAction*> main{waitFor(f * t), scaleAndFadeIn(f * d, 1.f),
                                               Shake::create(timing.shake, 2.f, 2.f), waitFor(f * (0.6f - t))};
  if (timing.mainFade > 0.f) main.push_back(FadeOut::create(timing.mainFade));
  m_sprites[0]->runAction(Sequence::create(main));

  for (int k = 1; k < kCopies; ++k) {
    m_sprites[k]->runAction(Sequence::create({waitFor(f * (t + 0.01f * float(k))), scaleAndFadeIn(f * d, 1.f),
                                              scaleAndFadeOut(timing.afterimageEnd, kAfterimageScale[k])}));
  }
}

void effect_tip::startFly(const Vec2& position, float duration, float delay) {
  _stamp(position, duration, delay, {0.1f, 0.025f, 0.04f, 0.04f});
}

void effect_tip::startFly4(const Vec2& position, float duration, float delay) {
  _stamp(position, duration, delay, {1.f, 0.25f, 0.f, 0.4f});
}

void effect_tip::startFly2(const Vec2& position, float d, float) {
  if (!m_sprites[0]) return;
  // Pairs of copies start 10 and 20 points beside the target and slide onto it; their scale is not
  // touched here.
  const float offsets[kCopies] = {0.f, -10.f, 10.f, -20.f, 20.f};
  const uint8_t opacities[kCopies] = {120, 60, 60, 0, 0};
  for (int k = 0; k < kCopies; ++k) {
    m_sprites[k]->setPosition(position.x + offsets[k], position.y);
    m_sprites[k]->setOpacity(opacities[k]);
  }
  m_sprites[0]->runAction(Sequence::create({FadeIn::create(d), FadeOut::create(0.6f)}));
  for (int k = 1; k < kCopies; ++k) {
    m_sprites[k]->runAction(Sequence::create(
        {Spawn::create({engine::MoveTo::create(d, position), FadeIn::create(d)}), FadeOut::create(0.6f)}));
  }
}

void effect_tip::startFly3(const Vec2& position, float, float) {
  if (!m_sprites[0]) return;
  _moveAllTo(position);
  // An earlier play may have left the copies faded out or enlarged.
  for (auto& sprite : m_sprites) {
    sprite->setOpacity(255);
    sprite->setScale(1.f);
  }
  m_sprites[0]->runAction(
      Sequence::create({ScaleTo::create(0.2f, 1.3f), DelayTime::create(0.3f), FadeOut::create(0.7f)}));
  // Counted from the end of the common 0.2 s swell: ring 4 reaches 2.4 at 0.85 s, while the main
  // copy fades until 1.2 s. Entry 0 only keeps the index equal to the copy's number.
  const float ringTime[kCopies] = {0.f, 0.2f, 0.35f, 0.5f, 0.65f};
  const float ringScale[kCopies] = {0.f, 1.5f, 1.8f, 2.1f, 2.4f};
  for (int k = 1; k < kCopies; ++k) {
    m_sprites[k]->runAction(Sequence::create(
        {ScaleTo::create(0.2f, 1.3f), DelayTime::create(0.f), scaleAndFadeOut(ringTime[k], ringScale[k])}));
  }
}

void effect_tip::startFly5(const Vec2& position, float, float t) {
  if (!m_sprites[0]) return;
  _moveAllTo(position);
  // Opacity and scale are not reset, so the echoes grow from what the previous play left. Copy 0
  // goes with them: with t 0 the last copy runs from 0.05 s to 0.45 s, and all five end faded out.
  const float echoScale[kCopies] = {1.08f, 1.16f, 1.24f, 1.32f, 1.4f};
  for (int k = 0; k < kCopies; ++k) {
    m_sprites[k]->runAction(
        Sequence::create({waitFor(t + 0.01f * float(k + 1)), scaleAndFadeOut(0.4f, echoScale[k])}));
  }
}

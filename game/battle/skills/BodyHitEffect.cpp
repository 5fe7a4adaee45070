/*
 * Shows one coin that hops aside and then flies to kCounterAt, all started from onEnter.
 */
#include "game/battle/skills/BodyHitEffect.h"

#include <cmath>

#include "engine/actions/Actions.h"
#include "engine/base/Create.h"
#include "engine/scene/Sprite.h"
#include "game/battle/objects/BattleRandom.h"

using engine::Vec2;

const Vec2 BodyHitEffect::kCounterAt(550.f, 460.f);

BodyHitEffect* BodyHitEffect::create() { return engine::create<BodyHitEffect>(); }

void BodyHitEffect::onEnter() {
  Node::onEnter();
  // onEnter runs again if the node is put back on stage; without the flag a second coin and flight
  // would be added.
  if (m_started) return;
  m_started = true;
  if (engine::Sprite* coin = engine::Sprite::create("gold.png")) addChild(coin);
  // A jump of 50 in a random whole-degree direction, then to the counter.
  const float a = std::floor(RandomFloat(0.f, 359.99f)) * float(M_PI) / 180.f;
  runAction(engine::Sequence::create({engine::MoveBy::create(0.3f, Vec2(std::cos(a), std::sin(a)) * 50.f),
                                      engine::MoveTo::create(0.3f, kCounterAt), engine::RemoveSelf::create()}));
}

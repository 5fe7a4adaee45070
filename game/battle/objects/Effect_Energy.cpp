/*
 * Shows a particle orb that flies to a point and removes itself; without the particles the node
 * still makes its flight.
 */
#include "game/battle/objects/Effect_Energy.h"

#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/TransformActions.h"
#include "engine/base/Create.h"
#include "engine/scene/ParticleSystem.h"

Effect_Energy* Effect_Energy::create() { return engine::create<Effect_Energy>(); }

void Effect_Energy::MovetoAndDisapper(const engine::Vec2& target) {
  // The target is in the parent's coordinates, as MoveTo changes the node's own position. The
  // removal comes last in the sequence, so it waits for the full flight.
  runAction(engine::Sequence::create({engine::MoveTo::create(kFlightTime, target), engine::RemoveSelf::create(true)}));
}

void Effect_Energy::onEnter() {
  engine::Node::onEnter();
  engine::ParticleSystem* particle = engine::ParticleSystem::create("GetEN.plist");
  if (!particle) return;
  particle->setAutoRemoveOnFinish(true);
  particle->setPosition(engine::Vec2(0.f, 0.f));
  particle->setBlendFunc(engine::BlendFunc{engine::blend::SRC_ALPHA, engine::blend::ONE});
  particle->setScale(0.75f);
  addChild(particle);
}

/*
 * Raises one tornado from below the screen and then sends two more out to its sides. start begins
 * the show and calls _raiseTornado, whose action calls Tornado once the first one has risen.
 * Movement and removal run on the tornado object while fades run on its layers, so the two
 * timelines have to add up to the same length.
 */
#include "game/battle/skills/Skill11.h"

#include "engine/actions/Actions.h"
#include "game/battle/objects/CFSObject.h"
#include "game/battle/scene/CFightScene.h"
#include "game/battle/skills/SkillKinds.h"

using engine::Vec2;

namespace {

// The figure of this skill, whatever rider the player has.
constexpr int kTornadoActor = 5;

SkillCast::Shape shape() {
  SkillCast::Shape s;
  s.glyphs = {"skillname/hai.png", "skillname/chao.png", "skillname/bao.png", "skillname/poo.png", "skillname/liu.png"};
  s.glyphX0 = 250.f;
  s.glyphDelay = 1.5f;
  s.splineStep = 0.05f;
  s.flightTotal = 9.f;
  s.figureAt = Vec2(400.f, 130.f);
  s.figureZ = 2;
  s.figureActor = kTornadoActor;
  return s;
}

// Each picture layer of the tornado runs its own copy of the action.
void eachLayer(CFSObject* tornado, engine::FiniteTimeAction* action) {
  // A running action keeps the progress of a single target, so the one passed in serves only as a
  // pattern.
  for (engine::Node* layer : tornado->getChildren()) layer->runAction(action->clone());
}

}  // namespace

Skill11::Skill11(CFSBaseHero* hero) : Skill11(hero, shape()) {}

Skill11::Skill11(CFSBaseHero* hero, Shape shape) : SkillCast(hero, std::move(shape)) { init(); }

SkillCast::Shape Skill11::tornadoShape() { return shape(); }

void Skill11::start() {
  m_running = true;
  Fly();
  _startShow();
  _raiseTornado(2.f);
}

void Skill11::_raiseTornado(float delay) {
  CFSObject* tornado = _spawn(skillkind::kTornado, 0, Vec2(400.f, -230.f), param(0));
  if (!tornado) return;
  // With a delay of 2 it rises from y -230 to 240 between 2 and 4 s and leaves at 9 s, which is
  // also the shape's flightTotal.
  tornado->runAction(engine::Sequence::create(
      {engine::DelayTime::create(delay), engine::MoveBy::create(2.f, Vec2(0.f, 470.f)),
       _callFn([this]() { Tornado(); }), engine::DelayTime::create(5.f), engine::RemoveSelf::create()}));
  // The fade ends at delay + 4.5 + 2.5, the moment the tornado is removed.
  eachLayer(tornado,
            engine::Sequence::create({engine::DelayTime::create(delay + 4.5f), engine::FadeOut::create(2.5f)}));
}

void Skill11::Tornado() {
  for (float dx : {-250.f, 250.f}) {
    CFSObject* side = _spawn(skillkind::kTornado, 0, Vec2(400.f, 240.f), param(0));
    if (!side) continue;
    if (!side->getChildren().empty()) side->getChildren().front()->setOpacity(0);
    // The side tornadoes start where the first one stands and stop at x 150 and 650. Their 2 + 4 s
    // match the layers' 2 + 2 + 2 s, so they are removed just as they have faded.
    side->runAction(engine::Sequence::create(
        {engine::MoveBy::create(2.f, Vec2(dx, 0.f)), engine::DelayTime::create(4.f), engine::RemoveSelf::create()}));
    eachLayer(side, engine::Sequence::create(
                        {engine::FadeIn::create(2.f), engine::DelayTime::create(2.f), engine::FadeOut::create(2.f)}));
  }
  if (CFightScene* battle = _battle()) battle->shakeScene(5.f, 4.f, 4.f);
}

/*
 * Reuses the tornado of Skill11 but ties its rise to the hero's flight: the action chain from
 * _flightOut() raises it, so start() only sets the cast running and begins flight and show.
 */
#include "game/battle/skills/Skill2.h"

#include "engine/actions/Actions.h"
#include "game/battle/objects/CFSBaseHero.h"
#include "game/battle/objects/CircleUp.h"

using engine::Vec2;

namespace {

SkillCast::Shape shape() {
  SkillCast::Shape s = Skill11::tornadoShape();
  s.glyphs = {"skillname/xuan_s2.png", "skillname/feng_s2.png", "skillname/lie_s2.png", "skillname/bao_s2.png",
              "skillname/tanhao_s2.png"};
  s.figureActor = 0;
  s.paramSkill = 6;
  return s;
}

}  // namespace

Skill2::Skill2(CFSBaseHero* hero) : Skill11(hero, shape()) {}

void Skill2::start() {
  m_running = true;
  Fly();
  _startShow();
}

// The tornado comes at 4.1 s, after 0.1 s of waiting, 1 s of swoop and 3 s of spiral; its own
// delay is therefore 0. FlyBack follows 6.5 s later, at 10.6 s.
engine::FiniteTimeAction* Skill2::_flightOut() {
  engine::BezierConfig swoop;
  swoop.controlPoint_1 = m_hero->getPosition() + Vec2(400.f, 400.f);
  swoop.controlPoint_2 = Vec2(200.f, -400.f);
  swoop.endPosition = Vec2(600.f, 0.f);
  // The tornado rises as the dragon leaves the screen.
  return engine::Sequence::create(
      {engine::DelayTime::create(0.1f), engine::BezierTo::create(1.f, swoop),
       CircleUp::create(3.f, Vec2(400.f, 0.f), 200.f, 600.f, 2160.f), _callFn([this]() { _raiseTornado(0.f); }),
       engine::DelayTime::create(6.5f), _call(&SkillCast::FlyBack)});
}

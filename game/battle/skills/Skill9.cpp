/*
 * Sheds sword trails from a figure that moves along a fixed spline. The figure's entrance starts
 * the spline, and _step calls the trail maker between 2.3 s and 12 s of the cast. The trail timer
 * is global and start() leaves it alone, so it carries over from one cast to the next until
 * resetShared().
 */
#include "game/battle/skills/Skill9.h"

#include <cmath>

#include "engine/actions/Actions.h"
#include "game/battle/objects/Actor_Skill.h"
#include "game/battle/objects/CFSObject.h"

using engine::Vec2;

namespace {

float g_trailTimer = 0.f;

SkillCast::Shape shape() {
  SkillCast::Shape s;
  s.glyphs = {"skillname/chi.png", "skillname/tian.png", "skillname/shen.png", "skillname/ling.png"};
  s.glyphDelay = 1.f;
  s.splineStep = 0.06f;
  s.flightTotal = 12.f;
  s.figureAt = Vec2(400.f, 240.f);
  s.figureZ = 1;
  s.hideRider = false;
  return s;
}

}  // namespace

Skill9::Skill9(CFSBaseHero* hero) : SkillCast(hero, shape()) { init(); }

void Skill9::resetShared() { g_trailTimer = 0.f; }

void Skill9::start() {
  _beginCast();
  Fly();
  _startShow();
}

void Skill9::_figureEntered(Actor_Skill* figure) {
  const std::vector<Vec2> path{Vec2(400.f, 240.f), Vec2(300.f, 320.f), Vec2(500.f, 320.f), Vec2(500.f, 160.f),
                               Vec2(300.f, 160.f), Vec2(400.f, 320.f), Vec2(500.f, 160.f), Vec2(500.f, 240.f),
                               Vec2(300.f, 240.f), Vec2(400.f, 160.f), Vec2(400.f, 320.f)};
  figure->runAction(
      engine::Sequence::create({engine::DelayTime::create(2.5f), engine::CardinalSplineTo::create(10.f, path, 0.f)}));
}

void Skill9::_step(float dt) {
  if (m_elapsed >= 2.3f && m_elapsed <= 12.f) _createSwordTrail(dt);
}

void Skill9::_createSwordTrail(float dt) {
  Actor_Skill* figure = getActor();
  // Tested before the timer, so no time builds up while the battle holds no figure.
  if (!figure || !figure->getParent()) return;
  if (!_due(g_trailTimer, dt, 0.02f)) return;
  const float a = uniform() * 360.f;
  // The pair mirrors left and right: a = 30 gives 30 and 150 degrees, so the trails start 86.6 to
  // either side of the figure, both with 50 added to y.
  for (float angle : {a, 180.f - a}) {
    const float r = angle * float(M_PI) / 180.f;
    _spawnTrail(figure->getPosition() + Vec2(std::cos(r), std::sin(r)) * 100.f, angle, param(1), 0);
  }
}

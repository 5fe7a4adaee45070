/*
 * Combines one wall of fire, driven wholly by actions from start(), with fireballs that _step()
 * releases every 0.25 s between 2.5 and 8 s. Each fireball calls _explode() at the end of its own
 * actions, so explosions go on for a while after the last ball. Wall, ball and explosion take
 * their damage from parameters 0, 1 and 2.
 */
#include "game/battle/skills/Skill6.h"

#include "engine/actions/Actions.h"
#include "game/battle/objects/BattleRandom.h"
#include "game/battle/objects/CFSObject.h"
#include "game/battle/skills/SkillKinds.h"

using engine::Vec2;

namespace {

SkillCast::Shape shape() {
  SkillCast::Shape s;
  s.glyphs = {"skillname/lie_s1.png", "skillname/yan_s1.png", "skillname/bao_s1.png", "skillname/dan_s1.png",
              "skillname/tanhao_s1.png"};
  s.glyphDelay = 1.f;
  s.splineStep = 0.06f;
  s.flightTotal = 9.f;
  s.figureAt = Vec2(120.f, 240.f);
  s.paramSkill = 1;
  s.bonusDragon = 1;
  return s;
}

// The explosion of a fireball lasts this long.
constexpr float kExplosionLife = 1.28f;

}  // namespace

Skill6::Skill6(CFSBaseHero* hero) : SkillCast(hero, shape()) { init(); }

SkillCast::Shape Skill6::fireShape() { return shape(); }

void Skill6::start() {
  _beginCast();
  m_ballTimer = 0.f;
  Fly();
  _startShow();
  // The wall waits below the screen, rises to burn along its foot and sinks again.
  if (CFSObject* wall = _spawn(skillkind::kFireWall, 0, Vec2(400.f, -100.f), param(0)))
    wall->runAction(engine::Sequence::create(
        {engine::DelayTime::create(2.f), engine::MoveTo::create(1.f, Vec2(400.f, -20.f)),
         engine::DelayTime::create(5.f), engine::MoveBy::create(0.5f, Vec2(0.f, -120.f)), engine::RemoveSelf::create()}));
}

void Skill6::_step(float dt) {
  if (m_elapsed < 2.5f || m_elapsed > 8.f) return;
  if (_due(m_ballTimer, dt, 0.25f)) _createFireball();
}

void Skill6::_createFireball() {
  const Vec2 at(RandomFloat(150.f, 750.f), RandomFloat(100.f, 420.f));
  CFSObject* ball = _spawn(skillkind::kFireBall, 0, at, param(1));
  if (!ball) return;
  ball->setScale(0.3f);
  // The ball bursts 0.7 s after it appears. The position is captured by value, because the local
  // variable is long gone by then.
  ball->runAction(engine::Sequence::create({engine::ScaleTo::create(0.3f, 1.f), engine::DelayTime::create(0.4f),
                                            _callFn([this, at]() { _explode(at); }), engine::RemoveSelf::create()}));
}

// The explosion is an object of its own, so it outlives the ball, which is removed right after
// this call.
void Skill6::_explode(const Vec2& at) {
  CFSObject* fire = _spawn(skillkind::kFireExplore, 0, at, param(2));
  if (!fire) return;
  fire->setScale(2.f);
  fire->runAction(engine::Sequence::create({engine::DelayTime::create(kExplosionLife), engine::RemoveSelf::create()}));
}

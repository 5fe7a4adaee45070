/*
 * Opens a hole at a fixed point and sends dragons out of it. The hole runs on one action chain set
 * up in start(), while _step() releases the dragons by timer; the two are matched only by their
 * times, so a change to one needs the same change to the other.
 */
#include "game/battle/skills/Skill5.h"

#include "engine/actions/Actions.h"
#include "game/battle/objects/BattleRandom.h"
#include "game/battle/objects/CFSObject.h"
#include "game/battle/skills/SkillKinds.h"

using engine::Vec2;

const Vec2 Skill5::kHoleAt(450.f, 240.f);

namespace {

SkillCast::Shape shape() {
  SkillCast::Shape s;
  s.glyphs = {"skillname/hei_s5.png", "skillname/long_s5.png", "skillname/ba_s5.png", "skillname/bo_s5.png",
              "skillname/tanhao_s5.png"};
  s.glyphDelay = 1.f;
  s.splineStep = 0.06f;
  s.flightTotal = 9.f;
  s.figureAt = Vec2(100.f, 220.f);
  s.paramSkill = 4;
  s.bonusDragon = 4;
  return s;
}

// A dragon's flight from the hole to beyond the right edge.
constexpr float kDragonFlight = 1.2f;

}  // namespace

Skill5::Skill5(CFSBaseHero* hero) : SkillCast(hero, shape()) { init(); }

void Skill5::start() {
  _beginCast();
  m_dragonTimer = 0.f;
  Fly();
  _startShow();
  // The hole opens after the figure, holds while the dragons fly and closes.
  if (CFSObject* hole = _spawn(skillkind::kBlackHole, 0, kHoleAt, param(0))) {
    // Starts at nothing so that the first scaling makes it grow. It is open from 2.5 to 8.5 s and
    // gone at 9 s, when the flight total is reached.
    hole->setScale(0.f);
    hole->runAction(engine::Sequence::create({engine::DelayTime::create(1.5f), engine::ScaleTo::create(1.f, 1.f),
                                              engine::DelayTime::create(6.f), engine::ScaleTo::create(0.5f, 0.f),
                                              engine::RemoveSelf::create()}));
  }
}

// The first dragon waits until the hole is fully open, and the last leaves before it begins to
// close.
void Skill5::_step(float dt) {
  if (m_elapsed < 2.5f || m_elapsed > 8.f) return;
  if (_due(m_dragonTimer, dt, 0.15f)) _createDragon();
}

void Skill5::_createDragon() {
  CFSObject* dragon = _spawn(skillkind::kBlackDragonTrack, 0, kHoleAt, param(1));
  if (!dragon) return;
  // Out of the hole, bending up or down, and off past the right edge.
  const float bend = RandomUniform() < 0.5f ? -1.f : 1.f;
  engine::BezierConfig curve;
  // The first control point lies 150 to 260 above or below the hole, which gives each dragon a
  // clear bend at the start; the second is free over the whole height.
  curve.controlPoint_1 = kHoleAt + Vec2(RandomFloat(50.f, 150.f), bend * RandomFloat(150.f, 260.f));
  curve.controlPoint_2 = Vec2(RandomFloat(650.f, 800.f), RandomFloat(0.f, 480.f));
  curve.endPosition = Vec2(960.f, RandomFloat(-40.f, 520.f));
  dragon->runAction(
      engine::Sequence::create({engine::BezierTo::create(kDragonFlight, curve), engine::RemoveSelf::create()}));
}

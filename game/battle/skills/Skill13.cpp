/*
 * Streams objects from a fixed point on the left along randomly chosen curves. start() only resets
 * the timer and pattern; _step() then calls _createBlackDragon() every 0.075 s between 2.2 and 8
 * s, and actions carry each dragon from there to its removal.
 */
#include "game/battle/skills/Skill13.h"

#include "engine/actions/Actions.h"
#include "game/battle/objects/CFSObject.h"
#include "game/battle/scene/CFightScene.h"
#include "game/battle/skills/SkillKinds.h"

using engine::Vec2;

namespace {

const Vec2 kStart(180.f, 240.f);
// Aimed at when there is no target; it lies beyond the right edge, so the dragons still cross the
// screen.
const Vec2 kNoTarget(1080.f, 240.f);
constexpr float kOffsets[8][2] = {{300.f, -300.f}, {-300.f, 300.f}, {600.f, -600.f}, {-600.f, 600.f},
                                  {75.f, 75.f},    {75.f, -75.f},   {300.f, 300.f},  {-300.f, -300.f}};

SkillCast::Shape shape() {
  SkillCast::Shape s;
  s.glyphs = {"skillname/bao_s.png", "skillname/tun.png", "skillname/jin.png", "skillname/lun.png"};
  s.glyphDelay = 1.5f;
  s.splineStep = 0.06f;
  s.flightTotal = 8.f;
  s.figureAt = Vec2(80.f, 210.f);
  s.overlay = false;
  return s;
}

}  // namespace

Skill13::Skill13(CFSBaseHero* hero) : SkillCast(hero, shape()) { init(); }

Vec2 Skill13::patternOffsets(int p) { return Vec2(kOffsets[p][0], kOffsets[p][1]); }

void Skill13::start() {
  m_lastPattern = 0;
  _beginCast();
  m_dragonTimer = 0.f;
  Fly();
  _startShow();
}

void Skill13::_step(float dt) {
  if (m_elapsed < 2.2f || m_elapsed > 8.f) return;
  if (!_due(m_dragonTimer, dt, 0.075f)) return;
  _createBlackDragon();
}

void Skill13::_createBlackDragon() {
  CFSObject* dragon = _spawn(skillkind::kSanDanBo, 0, kStart, param(1));
  if (!dragon) return;
  CFightScene* battle = _battle();
  CFSObject* target = battle ? battle->randEnemyAndBarrierInner() : nullptr;
  const Vec2 t = target ? target->getCenterPosition() : kNoTarget;
  int p = int(8.f * uniform());
  // One second draw makes repeats rare but not impossible: the same pattern comes again about once
  // in 64 times.
  if (p == m_lastPattern) p = int(8.f * uniform());
  m_lastPattern = p;
  const Vec2 offsets = patternOffsets(p);
  engine::BezierConfig curve;
  curve.controlPoint_1 = kStart + Vec2(0.f, offsets.x);
  curve.controlPoint_2 = t + Vec2(0.f, offsets.y);
  curve.endPosition = t;
  // The last leg goes on in the direction in which the curve ends. With pattern 0 the second
  // control point lies 300 below the target, so the dragon flies on 1800 straight up.
  dragon->runAction(engine::Sequence::create({engine::DelayTime::create(0.3f), engine::BezierTo::create(1.2f, curve),
                                              engine::MoveTo::create(1.2f, t + (t - curve.controlPoint_2) * 6.f),
                                              engine::RemoveSelf::create()}));
}

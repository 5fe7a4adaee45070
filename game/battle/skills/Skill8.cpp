/*
 * Casts a skill whose laser waits on an animation while its walls follow the cast's clock. start()
 * clears what the last cast left, queues the figure's entrance and sends the dragon off. The
 * entrance hooks the skeleton's end event, which spawns the laser, and the flight back squashes
 * that laser and drops its id.
 */
#include "game/battle/skills/Skill8.h"

#include "engine/actions/Actions.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "game/battle/objects/Actor_Skill.h"
#include "game/battle/objects/CFSObject.h"
#include "game/battle/scene/CFightScene.h"
#include "game/battle/skills/SkillKinds.h"

using engine::Vec2;

namespace {

// The bullet table row of the laser.
constexpr int kLaserRow = 103;

SkillCast::Shape shape() {
  SkillCast::Shape s;
  s.glyphs = {"skillname/lei.png", "skillname/yu.png", "skillname/po.png", "skillname/kong.png"};
  s.glyphDelay = 0.7f;
  s.splineStep = 0.06f;
  s.flightTotal = 8.f;
  s.figureAt = Vec2(50.f, 225.f);
  return s;
}

}  // namespace

Skill8::Skill8(CFSBaseHero* hero) : SkillCast(hero, shape()) { init(); }

void Skill8::start() {
  _beginCast();
  m_aoeTimer = 0.f;
  m_laser = 0;
  _startShow();
  Fly();
}

void Skill8::_figureEntered(Actor_Skill* figure) {
  engine::SkeletonAnimation* spine = figure->getSpine();
  if (!spine) return;
  // The skeleton may outlast the skill, so the listener tests the token before it touches this.
  std::weak_ptr<bool> alive = aliveToken();
  spine->setEndListener([this, alive](int track) {
    if (!alive.expired()) _spineListenerEnd(track);
  });
}

void Skill8::_spineListenerEnd(int) {
  if (CFSObject* laser = _spawn(skillkind::kLaser, kLaserRow, Vec2(280.f, 250.f), param(0)))
    m_laser = laser->getObjectId();
  if (CFightScene* battle = _battle()) battle->shakeScene(6.f, 6.f, 6.f);
}

void Skill8::_step(float dt) {
  if (m_elapsed >= 2.05f && m_elapsed <= 8.f) _createAoe(dt);
}

void Skill8::_createAoe(float dt) {
  // The timer is 0 when the window opens, so the first wall comes about 0.5 s later, near 2.55 s.
  // A wall waits 1.2 s and fades for 0.8 s, ending just as its 2 s life does.
  if (!_due(m_aoeTimer, dt, 0.5f)) return;
  if (CFSObject* wall = _spawn(skillkind::kQigong, 0, Vec2(820.f, 240.f), param(1)))
    fadeAndRemove(wall, 1.2f, 0.8f, 2.f);
}

void Skill8::_flyBackExtra() {
  if (CFSObject* laser = getLaser())
    laser->runAction(engine::Sequence::create({engine::ScaleTo::create(0.5f, 1.f, 0.f), engine::RemoveSelf::create()}));
  m_laser = 0;
}

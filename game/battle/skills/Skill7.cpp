/*
 * Whirls the hero round the middle of the screen, then launches a wheel that bounces off the edges
 * and sheds sword trails. start() and Fly() lay down the timed actions, while _step() handles the
 * orbit, the trails and the bounces in fixed time windows. Wheel moves are tagged actions built
 * from m_wheelVelocity, so a change of course means stopping the old move and starting a new one.
 * FlyBack() undoes the fade, the drag and the black layer.
 */
#include "game/battle/skills/Skill7.h"

#include <cmath>

#include "engine/actions/Actions.h"
#include "game/battle/objects/CFSBaseHero.h"
#include "game/battle/objects/DragonHero.h"
#include "game/battle/objects/FSStatus.h"
#include "game/battle/scene/CFightScene.h"
#include "game/battle/skills/SkillKinds.h"

using engine::Vec2;

namespace {

// Each angle is 30 degrees from the nearest axis. Even with the 2 degrees of jitter the wheel
// never starts level or upright, where it would only bounce between two edges.
constexpr float kLaunchAngles[8] = {150.f, 30.f, 300.f, 60.f, 210.f, 120.f, 240.f, 330.f};

// Shared by all casts, so each launch takes the next angle in the table, starting over after the
// eighth.
int g_launchIndex = 0;
float g_trailTimer = 0.f;

SkillCast::Shape shape() {
  SkillCast::Shape s;
  s.glyphs = {"skillname/qi_s7.png", "skillname/yuan_s7.png", "skillname/zhan_s7.png", "skillname/tanhao_s7.png"};
  s.paramSkill = 6;
  return s;
}

}  // namespace

Skill7::Skill7(CFSBaseHero* hero) : SkillCast(hero, shape()) { init(); }

int Skill7::launchIndex() { return g_launchIndex; }

void Skill7::resetShared() {
  g_launchIndex = 0;
  g_trailTimer = 0.f;
}

void Skill7::start() {
  _beginCast();
  Fly();
  m_orbitAngle = 0.f;
  m_orbitSpeed = 720.f;
  _timeSlow();
  CFightScene* battle = _battle();
  if (!battle) return;
  showBlack(battle);
  battle->runAction(engine::Sequence::create({engine::DelayTime::create(0.13f), _call(&SkillCast::_timeRecover)}));

  m_wheel = 0;
  if (CFSObject* wheel = _spawn(skillkind::kWheel, 0, Vec2(400.f, 240.f), param(0))) {
    m_wheel = wheel->getObjectId();
    // The launch comes at 3.5 s, as the whirl ends, and the wheel is removed at 15.5 s.
    wheel->runAction(engine::Sequence::create({engine::DelayTime::create(3.5f), _callFn([this]() { _startFly(); }),
                                               engine::DelayTime::create(12.f), engine::RemoveSelf::create()}));
  }
}

void Skill7::Fly() {
  if (!m_hero) return;
  CFSBaseHero* hero = m_hero;
  // The move ends at 0.5 s at (520, 240), exactly where the orbit in _step() begins with angle 0
  // and radius 120, so the hero doesn't jump. At 3.5 s he is put above the screen, and FlyBack()
  // brings him in at 12.5 s.
  m_hero->runAction(engine::Sequence::create(
      {engine::DelayTime::create(0.1f), engine::MoveTo::create(0.4f, Vec2(520.f, 240.f)),
       engine::DelayTime::create(3.f), _callFn([hero]() { hero->SetDragonPostion(Vec2(400.f, 600.f)); }),
       engine::DelayTime::create(9.f), _call(&SkillCast::FlyBack)}));
  m_hero->Fade_out(3.5f);
  if (DragonHero* body = m_hero->getDragon()) body->setDrag(0.f);
  m_hero->addStatus(FS_NIHILITY);
  m_hero->addStatus(FS_INVINCIBLE);
  m_hero->pauseBullet();
}

void Skill7::_step(float dt) {
  if (m_elapsed >= 0.5f && m_elapsed <= 3.5f && m_hero) {
    m_hero->setPosition(400.f + 120.f * std::cos(m_orbitAngle), 240.f + 120.f * std::sin(m_orbitAngle));
    m_orbitAngle -= m_orbitSpeed * float(M_PI) / 180.f * dt;
    m_orbitSpeed += 20.f;  // per frame: the whirl speeds up with every frame
  }
  if (m_elapsed >= 2.5f && m_elapsed <= 12.5f) {
    _createSwordTrail(dt);
    updateWheel(dt);
  }
}

void Skill7::_moveWheel(CFSObject* wheel) {
  // The move lasts 1 s, so the velocity is also the distance covered.
  engine::Action* move = engine::MoveBy::create(1.f, m_wheelVelocity);
  move->setTag(kWheelMoveTag);
  wheel->runAction(move);
}

void Skill7::_startFly() {
  CFSObject* wheel = getWheel();
  if (!wheel) return;
  const float jitter = uniform();
  const float sign = uniform() >= 0.5f ? 1.f : -1.f;
  const float angle = (kLaunchAngles[g_launchIndex] + sign * 2.f * jitter) * float(M_PI) / 180.f;
  m_wheelVelocity = Vec2(std::cos(angle), std::sin(angle)) * 1000.f;
  _moveWheel(wheel);
  g_launchIndex = (g_launchIndex + 1) % 8;
}

void Skill7::_createSwordTrail(float dt) {
  CFSObject* wheel = getWheel();
  if (!wheel) return;
  if (!_due(g_trailTimer, dt, 0.02f)) return;
  const float a = uniform() * 360.f;
  // The two angles mirror each other about the vertical: 30 goes with 150.
  for (float angle : {a, 180.f - a}) _spawnTrail(wheel->getPosition(), angle, param(1));
}

void Skill7::updateWheel(float) {
  CFSObject* wheel = getWheel();
  if (!wheel) return;
  const float w = wheel->getContentSize().width / 2.f, h = wheel->getContentSize().height / 2.f;
  CFightScene* battle = _battle();
  // Turns the velocity round on the axis of the edge and adds 10 on the other, so the path slowly
  // shifts. At the left edge (-866, 500) becomes (866, 510).
  auto bounce = [&](bool onX, float to) {
    Vec2 p = wheel->getPosition();
    if (onX) {
      m_wheelVelocity.x = -m_wheelVelocity.x;
      p.x = to;
      m_wheelVelocity.y += 10.f;
    } else {
      m_wheelVelocity.y = -m_wheelVelocity.y;
      p.y = to;
      m_wheelVelocity.x += 10.f;
    }
    // Set back onto the limit, the wheel doesn't count as outside again in the next frame.
    wheel->setPosition(p);
    // Without this the old move would go on beside the new one.
    wheel->stopActionByTag(kWheelMoveTag);
    _moveWheel(wheel);
    if (battle) battle->shakeScene(0.1f, onX ? 6.f : 3.f, onX ? 3.f : 6.f);
  };
  // The position is read afresh for each test, so a wheel in a corner bounces on both axes in the
  // same frame.
  if (wheel->getPositionX() < w) bounce(true, w);
  if (wheel->getPositionX() > 800.f - w) bounce(true, 800.f - w);
  if (wheel->getPositionY() < h) bounce(false, h);
  if (wheel->getPositionY() > 480.f - h) bounce(false, 480.f - h);
}

// Brings the hero in from the left edge to x = 200 in 1 s, and only then calls overCallback.
void Skill7::FlyBack() {
  if (m_hero) {
    m_hero->Fade_in(0.1f);
    m_hero->SetDragonPostion(Vec2(0.f, 240.f));
    if (DragonHero* body = m_hero->getDragon()) body->setDrag(20000.f);
    m_hero->runAction(
        engine::Sequence::create({engine::MoveBy::create(1.f, Vec2(200.f, 0.f)), _call(&SkillCast::overCallback)}));
    m_hero->_collideHpAnim(0, 3.5f, 10);
  }
  hideBlack(_battle());
  _reloadItem();
}

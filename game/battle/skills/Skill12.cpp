/*
 * Runs a timed show on three balls, the beams that join them and one bolt for each ball, all kept
 * as object ids and looked up again at each use. start() spawns the balls and hidden bolts and
 * leaves the flight in to actions; the last arrival lays the beams. From 3.1 s on, _step() moves
 * the balls along their circle, lets _ballAround() carry beams and bolts after them, and calls
 * fight() at intervals. Past 11.1 s it only calls _explore(), which works once until Fly() clears
 * m_exploded.
 */
#include "game/battle/skills/Skill12.h"

#include <cmath>

#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "game/battle/objects/BattleRandom.h"
#include "game/battle/objects/CFSBaseHero.h"
#include "game/battle/objects/CFSObject.h"
#include "game/battle/objects/FightRoles.h"
#include "game/battle/objects/SkillProjectiles.h"
#include "game/battle/scene/CFightScene.h"
#include "game/battle/skills/SkillKinds.h"
#include "game/data/HeroTable.h"

using engine::Vec2;

namespace {

// The thunder blast's lifetime, set by the area as it enters.
constexpr float kBlastLife = 0.96f;
// Marks the pending hide action on a bolt, so that fight() can cancel it without stopping other
// actions.
constexpr int kBoltHideTag = 0x5712;
// Belongs to no single cast: start() leaves it alone, so a new cast goes on from the ball after
// the last striker.
int g_strikingBall = 0;

SkillCast::Shape shape() {
  SkillCast::Shape s;
  s.glyphs = {"skillname/tian.png", "skillname/zhao.png", "skillname/fei.png", "skillname/feng.png"};
  s.glyphDelay = 0.7f;
  s.splineStep = 0.06f;
  s.flightTotal = 12.f;
  s.figureAt = Vec2(100.f, 240.f);
  s.backFrom = Vec2(0.f, 240.f);
  s.backDelay = 0.f;
  s.backBy = Vec2(200.f, 0.f);
  s.backTime = 1.f;
  return s;
}

Vec2 onCircle(const Vec2& centre, float radius, float degrees) {
  const float r = degrees * float(M_PI) / 180.f;
  return centre + Vec2(std::cos(r), std::sin(r)) * radius;
}

float degreesOf(const Vec2& d) { return std::atan2(d.y, d.x) * 180.f / float(M_PI); }

}  // namespace

Skill12::Skill12(CFSBaseHero* hero) : Skill12(hero, shape(), skillkind::kThunderExplore, kBlastLife) {}

// blastKind is kept as a bare pointer and read again in _explore(), so the string has to outlive
// the skill.
Skill12::Skill12(CFSBaseHero* hero, Shape shape, const char* blastKind, float blastLife)
    : SkillCast(hero, std::move(shape)), m_blastKind(blastKind), m_blastLife(blastLife) {
  init();
}

SkillCast::Shape Skill12::thunderShape() { return shape(); }

int Skill12::strikingBall() { return g_strikingBall; }
void Skill12::resetShared() { g_strikingBall = 0; }

void Skill12::Fly() {
  m_exploded = false;
  SkillCast::Fly();
}

void Skill12::start() {
  _beginCast();
  m_radius = 200.f;
  m_direction = -1.f;
  m_centre = Vec2(650.f, 240.f);
  Fly();

  // The angles lie 120 degrees apart, which makes an even triangle. Each flight takes 1 s after
  // its delay, so the balls arrive at 2.3, 2.7 and 3.1 s, and _step() holds still until that last
  // moment.
  const float angles[3] = {300.f, 180.f, 60.f};
  const Vec2 entries[3] = {Vec2(0.f, 420.f), Vec2(0.f, 240.f), Vec2(0.f, 60.f)};
  const float delays[3] = {1.3f, 1.7f, 2.1f};
  for (int i = 0; i < 3; ++i) {
    m_angles[i] = angles[i];
    const Vec2 target = onCircle(m_centre, m_radius, angles[i]);
    // Backs the start 100 away from the entry point along the line of flight. Ball 1 heads for
    // (450, 240) through (0, 240), so it starts at (-100, 240), off the screen.
    const Vec2 from = entries[i] - (target - entries[i]).getNormalized() * 100.f;
    m_balls[i] = 0;
    CFSObject* ball = _spawn(skillkind::kThunderBall, 0, from, param(0));
    if (!ball) continue;
    m_balls[i] = ball->getObjectId();
    std::vector<engine::FiniteTimeAction*> flight{engine::DelayTime::create(delays[i]),
                                                  engine::MoveTo::create(1.f, target)};
    if (i == 2) flight.push_back(_callFn([this]() { _createLaserInBall(); }));
    ball->runAction(engine::Sequence::create(flight));
  }
  // The three bolts are made once and hidden; fight() shows and aims these same objects at every
  // strike.
  for (int i = 0; i < 3; ++i) {
    m_beams[i] = 0;
    CFSObject* bolt = _spawn(skillkind::kThunder, 0, Vec2(), std::nullopt);
    m_bolts[i] = bolt ? bolt->getObjectId() : 0;
    if (bolt) bolt->setVisible(false);
    m_targets[i] = -1;
  }
  _startShow();
}

// The length 512 counts as scale 1. At radius 200 two balls stand about 346 apart, which gives a
// scale of about 0.68.
void Skill12::_layBeam(CFSObject* beam, const CFSObject* a, const CFSObject* b) const {
  const Vec2 d = b->getPosition() - a->getPosition();
  beam->setPosition(a->getPosition());
  beam->setRotation(-degreesOf(d));
  beam->setScale(d.length() / 512.f);
}

// Joins the balls 0-1, 1-2 and 2-0, so beam i starts at ball i; _ballAround() relies on the same
// pairing.
void Skill12::_createLaserInBall() {
  for (int i = 0; i < 3; ++i) {
    CFSObject* a = getBall(i);
    CFSObject* b = getBall((i + 1) % 3);
    if (!a || !b) continue;
    CFSObject* beam = _spawn(skillkind::kThunderFrame, 0, a->getPosition(), std::nullopt, 5);
    if (!beam) continue;
    m_beams[i] = beam->getObjectId();
    _layBeam(beam, a, b);
  }
}

void Skill12::_step(float dt) {
  if (m_elapsed > 11.1f) {
    _explore();
    return;
  }
  if (m_elapsed < 3.1f) return;
  // Four seconds at 190 a second cover 760: from 650 left to 150, then back to about 410.
  if (m_elapsed <= 7.1f) {
    m_centre.x += dt * 190.f * m_direction;
    if (m_centre.x <= 150.f) m_direction = -m_direction;
  } else {
    // Losing 50 a second takes the radius from 200 to 0 in the 4 s before the blast. The floor at
    // 0 keeps the balls from passing through the centre to the far side.
    m_radius = std::max(0.f, m_radius - 50.f * dt);
  }
  for (int i = 0; i < 3; ++i) {
    m_angles[i] += 360.f * dt;
    if (CFSObject* ball = getBall(i)) ball->setPosition(onCircle(m_centre, m_radius, m_angles[i]));
  }
  // Has to follow the move above, or beams and bolts would trail the balls by a frame.
  _ballAround();
  m_strikeTimer += dt;
  if (m_strikeTimer >= 0.2f) {
    fight();
    m_strikeTimer = 0.f;
  }
}

void Skill12::_ballAround() {
  for (int i = 0; i < 3; ++i) {
    CFSObject* beam = getBeam(i);
    CFSObject* a = getBall(i);
    CFSObject* b = getBall((i + 1) % 3);
    if (beam && a && b) _layBeam(beam, a, b);
  }
  for (int i = 0; i < 3; ++i) {
    CFSObject* ball = getBall(i);
    CFSObject* bolt = getBolt(i);
    if (!ball || !bolt || !bolt->isVisible()) continue;
    bolt->setPosition(ball->getPosition());
    // The bolt re-aims at its target point from where it now stands.
    bolt->update(0.f);
    // -1 means there is no enemy to follow. If the enemy is no longer found, the bolt keeps its
    // last aim.
    CFSObject* target = m_targets[i] == -1 ? nullptr : _find(unsigned(m_targets[i]));
    if (auto* thunder = dynamic_cast<CFSThunder*>(bolt); thunder && target)
      thunder->setTargetPoint(target->getCenterPosition());
  }
}

void Skill12::fight() {
  CFightScene* battle = _battle();
  if (!battle) return;
  const CFightScene::ObjectList candidates = _screenTargets();
  // With nobody to hit, the turn stays with the same ball.
  if (candidates.empty()) return;
  // Cutting off the fraction picks the index, which needs uniform() to stay below 1: 0.6 with 4
  // candidates gives 2.4, so index 2.
  CFSObject* enemy =
      candidates.size() == 1 ? candidates.front() : candidates[size_t(uniform() * float(candidates.size()))];

  float damage = param(1);
  bool critical = false;
  if (const CTHero* record = m_hero ? m_hero->getTHero() : nullptr) {
    critical = uniform() <= record->m_critRate;
    if (critical) damage *= RandomFloat(record->m_critMinPower, record->m_critMaxPower);
  }
  const int ball = g_strikingBall;
  // When _strike() returns true the target is dropped, and from then on the bolt only moves along
  // with its ball.
  m_targets[ball] = _strike(enemy, damage, critical) ? -1 : int(enemy->getObjectId());

  if (engine::Sprite* flash = engine::Sprite::create("flash.png")) {
    flash->setBlendFunc(engine::BlendFunc::additive());
    enemy->addChild(flash);
    flash->runAction(engine::Sequence::create(
        {engine::Spawn::create({engine::ScaleTo::create(0.1f, 0.6f), engine::TintTo::create(0.1f, 10, 10, 10)}),
         engine::Spawn::create({engine::ScaleTo::create(0.1f, 1.f), engine::TintTo::create(0.1f, 200, 200, 200)}),
         engine::RemoveSelf::create()}));
  }

  CFSObject* striker = getBall(ball);
  CFSObject* bolt = getBolt(ball);
  if (auto* thunderBall = dynamic_cast<CFSThunderBall*>(striker)) thunderBall->flash();
  if (striker && bolt) {
    bolt->setVisible(true);
    bolt->setPosition(striker->getPosition());
    if (auto* thunder = dynamic_cast<CFSThunder*>(bolt)) {
      const Vec2 d = enemy->getPosition() - striker->getPosition();
      thunder->setTargetPoint(enemy->getPosition());
      thunder->setAngle(degreesOf(d));
      thunder->setLenth(d.length());
    }
    // A hide left over from an earlier strike would otherwise cut this one short.
    bolt->stopActionByTag(kBoltHideTag);
    engine::Action* hide = engine::Sequence::create({engine::DelayTime::create(0.2f), engine::Hide::create()});
    hide->setTag(kBoltHideTag);
    bolt->runAction(hide);
  }
  // The turn passes on even when this ball or its bolt was not found.
  g_strikingBall = (g_strikingBall + 1) % 3;
}

void Skill12::_explore() {
  if (m_exploded) return;
  for (unsigned* ids : {m_balls, m_beams, m_bolts}) {
    for (int i = 0; i < 3; ++i) {
      if (CFSObject* object = _find(ids[i])) object->removeFromParentAndCleanup(true);
      ids[i] = 0;
    }
  }
  if (CFSObject* blast = _spawn(m_blastKind, 0, m_centre, param(2))) {
    blast->runAction(engine::Sequence::create({engine::DelayTime::create(m_blastLife), engine::RemoveSelf::create()}));
    if (CFightScene* battle = _battle()) battle->shakeScene(m_blastLife, 10.f, 10.f);
  }
  m_exploded = true;
}

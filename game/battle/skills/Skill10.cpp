/*
 * Casts a rain of energy balls after one large ball raised by the figure. start resets the lane
 * order and begins the show, _figureEntered sends up the large ball, and _step lets
 * _createFireball drop balls between 3 and 8 s. Each ball dropped queues a _createAoe blast at the
 * end of its lane.
 */
#include "game/battle/skills/Skill10.h"

#include "engine/actions/Actions.h"
#include "game/battle/objects/CFSObject.h"
#include "game/battle/scene/CFightScene.h"
#include "game/battle/skills/SkillKinds.h"

using engine::Vec2;

namespace {

// The lanes in the order the balls take them.
constexpr int kInfoID[9] = {0, 2, 1, 2, 0, 1, 0, 1, 2};

// start does not reset this, so the time left over from one cast counts toward the first ball of
// the next until resetShared is called.
float g_ballTimer = 0.f;

SkillCast::Shape shape() {
  SkillCast::Shape s;
  s.glyphs = {"skillname/chi.png", "skillname/yan.png", "skillname/pao.png", "skillname/guang.png"};
  s.glyphDelay = 2.2f;
  s.splineStep = 0.05f;
  s.flightTotal = 8.f;
  s.figureAt = Vec2(150.f, 140.f);
  s.figureZ = 10;
  s.figureScale = 0.85f;
  return s;
}

}  // namespace

Skill10::Skill10(CFSBaseHero* hero) : SkillCast(hero, shape()) {
  m_lanes = {{Vec2(50.f, 550.f), Vec2(650.f, -50.f), 0.5f},
             {Vec2(-160.f, 480.f), Vec2(400.f, -50.f), 0.4f},
             {Vec2(450.f, 600.f), Vec2(800.f, 240.f), 0.4f}};
  init();
}

void Skill10::resetShared() { g_ballTimer = 0.f; }

void Skill10::start() {
  _beginCast();
  m_laneStep = 0;
  Fly();
  _startShow();
}

void Skill10::_figureEntered(Actor_Skill*) {
  CFSObject* ball = _spawn(skillkind::kYuanQiDan, 0, Vec2(150.f, 380.f), param(0));
  if (!ball) return;
  // Swells for 1 s, holds for 0.2 s and climbs from y 380 to 680 in 0.7 s, so it is gone after 1.9
  // s.
  ball->runAction(
      engine::Sequence::create({engine::ScaleTo::create(1.f, 10.f), engine::DelayTime::create(0.2f),
                                engine::MoveBy::create(0.7f, Vec2(0.f, 300.f)), engine::RemoveSelf::create()}));
}

void Skill10::_step(float dt) {
  if (m_elapsed >= 3.f && m_elapsed <= 8.f) _createFireball(dt);
}

void Skill10::_createFireball(float dt) {
  if (!_due(g_ballTimer, dt, 0.4f)) return;
  // Step 3, for instance, takes kInfoID[3] = 2, the third lane. The copy lets the delayed blast
  // keep its own lane data.
  const YuanQiDanInfo lane = m_lanes[size_t(kInfoID[m_laneStep])];
  CFSObject* ball = _spawn(skillkind::kYuanQiDan, 0, lane.m_start, param(0));
  if (!ball) return;
  ball->setScale(10.f);
  // A 45 degree path of about 1400 points. A ball in lane 2 is near (846, 204) after its 0.4 s
  // delay, close to the blast at (800, 240).
  ball->runAction(
      engine::Sequence::create({engine::MoveBy::create(1.f, Vec2(989.95f, -989.95f)), engine::RemoveSelf::create()}));
  // Timed on the battle, so a ball removed early keeps its blast.
  if (CFightScene* battle = _battle()) {
    battle->runAction(engine::Sequence::create(
        {engine::DelayTime::create(lane.m_delay), _callFn([this, lane]() { _createAoe(lane.m_end); })}));
  }
  m_laneStep = (m_laneStep + 1) % 9;
}

void Skill10::_createAoe(const Vec2& point) {
  CFSObject* blast = _spawn(skillkind::kQigong, 0, point, param(1));
  if (!blast) return;
  fadeAndRemove(blast, 0.5f, 0.5f, 1.f);
  if (CFightScene* battle = _battle()) battle->shakeScene(0.3f, 8.f, 8.f);
}

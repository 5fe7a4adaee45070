/*
 * Runs the common course of a cast as two independent chains of actions. The battle carries the
 * show (figure, slow moment, normal speed), while the hero carries the flight, whose last action
 * calls FlyBack, which in turn queues overCallback. Beside them update() advances m_elapsed and
 * hands each frame to the class's _step. _beginCast must come first, since update() does nothing
 * until m_running is set, and overCallback clears it again.
 */
#include "game/battle/skills/SkillCast.h"

#include <cmath>

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/director/Director.h"
#include "engine/director/Scheduler.h"
#include "engine/scene/LayerColor.h"
#include "game/battle/objects/Actor_Skill.h"
#include "game/battle/objects/Actor_dragon.h"
#include "game/battle/objects/CFSBaseBullet.h"
#include "game/battle/objects/CFSBaseHero.h"
#include "game/battle/objects/DragonHero.h"
#include "game/battle/objects/FSStatus.h"
#include "game/battle/objects/FightRoles.h"
#include "game/battle/scene/CFightScene.h"
#include "game/battle/scene/effect_tip.h"
#include "game/battle/skills/SkillKinds.h"
#include "game/data/EnemyTable.h"
#include "game/data/ScreenInfo.h"
#include "game/profile/Hero.h"
#include "game/profile/Skill.h"
#include "game/profile/User.h"

using engine::Vec2;

const char* const SkillCast::kBlackName = "ShockWaveColorBlack";

SkillCast::SkillCast(CFSBaseHero* hero, Shape shape) : m_hero(hero), m_shape(std::move(shape)) {}

SkillCast::~SkillCast() = default;

// Run from the constructors of the concrete skills, once the shape is stored. The parameters are
// scaled here a single time: a list of 100 and 50 with a skill power of 1.2 becomes 120 and 60, so
// a later change of dragon does not reach an existing skill. An early return leaves the list
// empty, and param() then yields 0.
void SkillCast::init() {
  for (const std::string& glyph : m_shape.glyphs) m_tips.push_back(std::make_unique<effect_tip>(glyph));
  if (!m_shape.readParams) return;

  CUser* user = CUser::instance();
  const unsigned tid = m_shape.paramSkill ? m_shape.paramSkill : user->getequipedskillId();
  CSkill* skill = user->findSkillWithTID(tid);
  if (!skill) return;
  m_params = skill->getSkillParam();
  CHero* dragon = user->getequipedHero();
  float factor = dragon ? dragon->getskillpower() : 1.f;
  if (m_shape.bonusDragon && dragon && dragon->getTid() == m_shape.bonusDragon) factor *= skill->getAdditionToSkill();
  for (float& value : m_params) value *= factor;
}

float SkillCast::param(size_t i) const {
  if (i < m_params.size()) return m_params[i];
  // Spawners ask for parameters again and again, so the gap is logged once per skill object.
  if (!m_shortLogged) {
    engine::log("APP", "skill: parameter %zu missing (the list has %zu), counted as 0", i, m_params.size());
    m_shortLogged = true;
  }
  return 0.f;
}

void SkillCast::update(float dt) {
  if (!m_running) return;
  m_elapsed += dt;
  _step(dt);
}

// The overshoot is dropped, not carried over: with an interval of 0.5 and frames of 0.3 the timer
// goes 0.3, 0.6, fires and restarts at 0 instead of 0.1. Spawns can therefore come later than the
// interval, never sooner.
bool SkillCast::_due(float& timer, float dt, float interval) {
  timer += dt;
  if (timer < interval) return false;
  timer = 0.f;
  return true;
}

CFightScene* SkillCast::_battle() { return CFightScene::instance(); }

CFSObject* SkillCast::_find(unsigned id) {
  CFightScene* battle = _battle();
  return battle && id ? battle->findFSObject(id) : nullptr;
}

void SkillCast::setTimeScale(float scale) { engine::Director::instance()->getScheduler()->setTimeScale(scale); }

float SkillCast::uniform() { return float(engine::globalRandom().nextLong()) / 2147483648.f; }

engine::FiniteTimeAction* SkillCast::_wrap(std::function<void()> fn) { return engine::CallFunc::create(std::move(fn)); }

engine::FiniteTimeAction* SkillCast::_call(void (SkillCast::*fn)()) {
  return _callFn([this, fn]() { (this->*fn)(); });
}

CFSObject* SkillCast::_spawn(const std::string& kind, int id, const Vec2& at, std::optional<float> hurt, int z,
                             const std::function<void(CFSObject*)>& beforeAdd) {
  CFightScene* battle = _battle();
  CFSObject* object = battle ? battle->makeKind(kind, id) : nullptr;
  if (!object) return nullptr;
  object->setPosition(at);
  // Without a hero the creator id falls back to 1.
  if (auto* bullet = dynamic_cast<IFightBullet*>(object)) bullet->setCreatorID(m_hero ? m_hero->getObjectId() : 1u);
  if (beforeAdd) beforeAdd(object);
  // A negative z is no depth but a sign to use the battle's one-argument addChild.
  if (z < 0) {
    battle->addChild(object);
  } else {
    battle->addChild(object, z);
  }
  // The default damage is set as the object enters; the skill's value wins.
  if (hurt) object->setHurt(*hurt);
  return object;
}

CFSObject* SkillCast::_spawnTrail(const Vec2& at, float angle, float hurt, int z) {
  // Speed and angle go in through the hook that runs before addChild, so the trail already has
  // them when it enters.
  return _spawn(skillkind::kSwordTrail, 0, at, hurt, z, [angle](CFSObject* trail) {
    if (auto* bullet = dynamic_cast<CFSBaseBullet*>(trail)) bullet->initBase(1500.f, angle, 0.f);
  });
}

bool SkillCast::_strike(CFSObject* enemy, float damage, bool critical) {
  CFightScene* battle = _battle();
  const float t = CTEnemyManager::instance()->m_invincible_duration;
  auto* hit = dynamic_cast<IFightEnemy*>(enemy);
  // The hit points use the truncated damage and the number on screen the rounded one: 99.6 passes
  // -99 to toHP and shows 100.
  enemy->toHP(-int(damage));
  if (hit) hit->_delHpAnim(-int(damage), t);
  enemy->timeInvincible(t);
  const Vec2 centre = enemy->getCenterPosition();
  if (battle) battle->_jumpNumberEnemy(int(damage + 0.5f), centre, critical);
  if (enemy->getCurHP() >= 1) return false;
  if (const CTEnemy* record = hit ? hit->getTEnemy() : nullptr; record && battle) {
    battle->_addScore(record->m_Score);
    battle->_jumpNumber(record->m_Score, centre, true);
  }
  return true;
}

std::vector<CFSObject*> SkillCast::_screenTargets() {
  std::vector<CFSObject*> enemies, targets;
  if (CFightScene* battle = _battle()) battle->getAllScreenInnerEnemy(enemies);
  for (CFSObject* e : enemies)
    if (!e->isNihility() && !e->isDead() && !e->isInvincible()) targets.push_back(e);
  return targets;
}

// Both delays count from this call, so life should be at least fadeDelay + fadeTime or the area
// leaves in mid-fade. The fade runs on the direct children only.
void SkillCast::fadeAndRemove(CFSObject* area, float fadeDelay, float fadeTime, float life) {
  for (engine::Node* picture : area->getChildren())
    picture->runAction(
        engine::Sequence::create({engine::DelayTime::create(fadeDelay), engine::FadeOut::create(fadeTime)}));
  area->runAction(engine::Sequence::create({engine::DelayTime::create(life), engine::RemoveSelf::create()}));
}

// --- the darkening layer ---

void SkillCast::showBlack(CFightScene* battle) {
  if (!battle || battle->getChildByName(kBlackName)) return;
  engine::LayerColor* black = CFightScene::createBlack(0, engine::Size(820.f, 560.f));
  if (!black) return;
  battle->Node::addChild(black, -1, std::string(kBlackName));
  black->runAction(engine::FadeTo::create(0.05f, 128));
}

void SkillCast::hideBlack(CFightScene* battle) {
  engine::Node* black = battle ? battle->getChildByName(kBlackName) : nullptr;
  if (!black) return;
  // Renamed at once, so a cast starting during the fade makes a layer of its
  // own.
  black->setName("");
  black->runAction(engine::Sequence::create({engine::FadeTo::create(0.5f, 0), engine::RemoveSelf::create()}));
}

// --- the cast ---

void SkillCast::_beginCast() {
  m_running = true;
  m_elapsed = 0.f;
}

void SkillCast::_startShow() {
  CFightScene* battle = _battle();
  if (!battle) return;
  if (m_shape.overlay) showBlack(battle);
  // The times add up from the call: with a glyph delay of 0.7 the figure comes at 0.5 s, the slow
  // moment at 1.2 s and normal speed at 1.33 s of the sequence's time. The battle runs it, so the
  // show goes on even without a hero.
  battle->runAction(engine::Sequence::create(
      {engine::DelayTime::create(0.5f), _call(&SkillCast::_actorAppear), engine::DelayTime::create(m_shape.glyphDelay),
       _call(&SkillCast::_timeSlow), engine::DelayTime::create(0.13f), _call(&SkillCast::_timeRecover)}));
}

void SkillCast::_actorAppear() {
  CFightScene* battle = _battle();
  if (!battle) return;
  const int actor = m_shape.figureActor ? m_shape.figureActor : int(CUser::instance()->getequipedRoleId());
  Actor_Skill* figure = Actor_Skill::create(actor);
  // m_actor retains the figure until FlyBack lets go of it, even if the battle removes it earlier.
  // That is why getActor() alone does not prove that it is still on the scene.
  m_actor = figure;
  if (!figure) return;
  battle->addChild(figure, m_shape.figureZ);
  figure->setPosition(m_shape.figureAt);
  if (m_shape.figureScale != 1.f) figure->setScale(m_shape.figureScale);
  _figureEntered(figure);
}

void SkillCast::_stampGlyphs() {
  for (size_t i = 0; i < m_tips.size(); ++i) {
    const Vec2 at(XScreenAdjust(m_shape.glyphX0 + 100.f * float(i)), YScreenAdjust(350.f));
    m_tips[i]->startFly(at, 0.15f, 0.15f * float(i));
  }
}

void SkillCast::_timeSlow() {
  setTimeScale(0.1f);
  _stampGlyphs();
}

void SkillCast::_timeRecover() { setTimeScale(1.f); }

// The path has a straight run to (600, 240), three quarters of a circle of radius 200 round (400,
// 240) ending at (400, 440), and two points leading away. From (150, 240) the run is 450 long, so
// n is 7 and the list holds 1 + 7 + 11 + 2 = 21 points. At 0.06 s each that is 1.26 s, followed by
// a wait of 6.74 s when flightTotal is 8. A start closer than 60 gives n = 0, and the loop that
// divides by n is skipped.
engine::FiniteTimeAction* SkillCast::_flightOut() {
  std::vector<Vec2> points{m_hero->getPosition()};
  const Vec2 target(600.f, 240.f);
  const Vec2 c = target - points.front();
  const int n = int(c.length() / 60.f);
  for (int i = n - 1; i >= 0; --i) points.push_back(target - c * (float(i) / float(n)));
  for (int i = 0; i <= 10; ++i) {
    const float a = float(-27 * i) * float(M_PI) / 180.f;
    points.push_back(Vec2(400.f + 200.f * std::cos(a), 240.f + 200.f * std::sin(a)));
  }
  points.push_back(Vec2(450.f, 526.60254f));
  points.push_back(Vec2(500.f, 613.20508f));

  const float move = float(points.size()) * m_shape.splineStep;
  return engine::Sequence::create({engine::DelayTime::create(0.1f), engine::CardinalSplineTo::create(move, points, 0.f),
                                   engine::DelayTime::create(m_shape.flightTotal - move), _call(&SkillCast::FlyBack)});
}

void SkillCast::Fly() {
  if (!m_hero) return;
  m_hero->runAction(_flightOut());
  if (DragonHero* body = m_hero->getDragon()) {
    body->setDrag(0.f);
    if (m_shape.hideRider && body->getRider()) body->getRider()->disappear();
  }
  // These statuses and the bullet pause last until overCallback undoes them, so a flight path of
  // another shape must still end in FlyBack.
  m_hero->addStatus(FS_NIHILITY);
  m_hero->addStatus(FS_INVINCIBLE);
  m_hero->pauseBullet();
}

void SkillCast::FlyBack() {
  if (m_hero) {
    m_hero->SetDragonPostion(m_shape.backFrom);
    std::vector<engine::FiniteTimeAction*> back;
    if (m_shape.backDelay > 0.f) back.push_back(engine::DelayTime::create(m_shape.backDelay));
    // With the default shape the hero moves from (-30, 240) to (180, 240), and overCallback
    // follows 1 s after this call: 0.5 s of delay and 0.5 s of flight.
    back.push_back(engine::MoveBy::create(m_shape.backTime, m_shape.backBy));
    back.push_back(_call(&SkillCast::overCallback));
    m_hero->runAction(engine::Sequence::create(back));
    m_hero->_collideHpAnim(0, 3.5f, 10);
    if (DragonHero* body = m_hero->getDragon()) {
      body->setDrag(20000.f);
      if (body->getRider()) body->getRider()->appear();
    }
  }
  // From here on the work does not depend on the hero, so the layer, the figure and the class's
  // extras are cleared up even when there is none.
  if (m_shape.overlay) hideBlack(_battle());
  if (m_actor) m_actor->disappear();
  m_actor = nullptr;
  _flyBackExtra();
  _reloadItem();
}

void SkillCast::_reloadItem() {
  if (CFightScene* battle = _battle()) battle->autoItemAddEn();
}

void SkillCast::overCallback() {
  if (m_hero) {
    m_hero->delStatus(FS_NIHILITY);
    m_hero->delStatus(FS_INVINCIBLE);
    m_hero->timeInvincible(2.5f);
    m_hero->resumeBullet();
  }
  // _step keeps being called through the flight back until this point, so a class that spawns by
  // time needs its own upper limit on m_elapsed.
  m_running = false;
}

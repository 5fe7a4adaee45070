/*
 * Drops hail from a per-frame timer while one shockwave object carries the rest of the cast on its
 * action chain. That chain calls _freeze() at 8.5 s and _shatter() at 9.5 s. The two share
 * m_frozen, a list of object ids, so that just the enemies caught by the freeze are released and
 * struck.
 */
#include "game/battle/skills/Skill4.h"

#include <cstdio>

#include "engine/actions/Actions.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "game/battle/objects/BattleRandom.h"
#include "game/battle/objects/CFSBaseBullet.h"
#include "game/battle/objects/FSStatus.h"
#include "game/battle/objects/OlderSkillProjectiles.h"
#include "game/battle/skills/SkillKinds.h"

using engine::Vec2;

namespace {

SkillCast::Shape shape() {
  SkillCast::Shape s;
  s.glyphs = {"skillname/bing_s4.png", "skillname/feng_s4.png", "skillname/xue_s4.png", "skillname/bao_s4.png",
              "skillname/tanhao_s4.png"};
  s.glyphDelay = 1.f;
  s.splineStep = 0.06f;
  s.flightTotal = 10.f;
  s.figureAt = Vec2(120.f, 240.f);
  s.paramSkill = 1;
  s.bonusDragon = 3;
  return s;
}

// The block of ice on a frozen enemy.
constexpr char kIceName[] = "skillIce";
// How deep into a frozen enemy's children the pause reaches.
constexpr int kFreezeDepth = 5;

}  // namespace

Skill4::Skill4(CFSBaseHero* hero) : SkillCast(hero, shape()) { init(); }

void Skill4::start() {
  _beginCast();
  m_hailTimer = 0.f;
  // Ids left from an earlier cast must not be shattered in this one.
  m_frozen.clear();
  Fly();
  _startShow();
  // The shockwave waits above the screen with the ice dragon's head, falls
  // through it after 7 s, and the enemies freeze behind it.
  CFSObject* wave = _spawn(skillkind::kIceShockwave, 0, Vec2(50.f, 600.f), param(1));
  // Without the wave there is no freeze or shatter either, since both hang on its actions; the
  // hail still falls.
  if (!wave) return;
  if (engine::Sprite* head = engine::Sprite::create("head.png")) {
    head->setPosition(Vec2(350.f, 60.f));
    wave->addChild(head);
  }
  wave->runAction(engine::Sequence::create(
      {engine::DelayTime::create(7.f), engine::MoveTo::create(1.5f, Vec2(50.f, -120.f)), _callFn([this]() { _freeze(); }),
       engine::DelayTime::create(1.f), _callFn([this]() { _shatter(); }), engine::RemoveSelf::create()}));
}

// The hail stops at 7 s, just as the wave begins to fall.
void Skill4::_step(float dt) {
  if (m_elapsed < 2.f || m_elapsed > 7.f) return;
  if (_due(m_hailTimer, dt, 0.08f)) _createHailstone();
}

void Skill4::_createHailstone() {
  // The stones start above the screen, and the range reaches left to -300 because their slanting
  // fall carries them sideways on the way down.
  CFSObject* stone = _spawn(skillkind::kHailstone, 0, Vec2(RandomFloat(-300.f, 700.f), 520.f), param(0), -1,
                            [](CFSObject* s) {
                              if (auto* bullet = dynamic_cast<CFSBaseBullet*>(s)) bullet->initBase(700.f, -45.f, 0.f);
                            });
  if (auto* hail = dynamic_cast<CFSHailstone*>(stone)) hail->setTail();
}

void Skill4::_freeze() {
  for (CFSObject* enemy : _screenTargets()) {
    enemy->addStatus(FS_FREEZE);
    enemy->pauseTo(nullptr, kFreezeDepth);
    char picture[32];
    // The cut to a whole number gives pictures 2 to 15: 2.0 becomes 2 and 15.98 becomes 15.
    // Picture 1 is left out, as _shatter() uses it for the shards.
    std::snprintf(picture, sizeof picture, "ice/ice%d.png", int(RandomFloat(2.f, 15.99f)));
    if (engine::Sprite* ice = engine::Sprite::create(picture)) {
      ice->setName(kIceName);
      enemy->addChild(ice);
    }
    // An id is kept instead of a pointer because the enemy may be gone before the shatter a second
    // later.
    m_frozen.push_back(enemy->getObjectId());
  }
}

void Skill4::_shatter() {
  for (unsigned id : m_frozen) {
    CFSObject* enemy = _find(id);
    if (!enemy) continue;
    enemy->delStatus(FS_FREEZE);
    // Uses the same depth as the pause in _freeze(); a smaller one would leave deeper children
    // standing still.
    enemy->resumeTo(nullptr, kFreezeDepth);
    if (engine::Node* ice = enemy->getChildByName(kIceName)) ice->removeFromParent();
    if (engine::Sprite* shards = engine::Sprite::create("ice/ice1.png")) {
      enemy->addChild(shards);
      shards->runAction(engine::Sequence::create(
          {engine::Spawn::create({engine::ScaleTo::create(0.3f, 1.6f), engine::FadeOut::create(0.3f)}),
           engine::RemoveSelf::create()}));
    }
    if (engine::ParticleSystem* burst = engine::ParticleSystem::create("ice/binglong_bingbaozha.plist")) {
      burst->setAutoRemoveOnFinish(true);
      enemy->addChild(burst);
    }
    // Comes after the thaw, so the enemy is already free when the damage lands. One that died in
    // the meantime is still thawed but not struck again.
    if (!enemy->isDead()) _strike(enemy, param(2), false);
  }
  m_frozen.clear();
}

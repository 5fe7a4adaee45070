/*
 * Casts four phantoms that cross the screen from left to right and act on what they meet. start
 * spawns them and gives each its delayed flight; while the elapsed time lies in the flight window,
 * _step runs _touch and the two kinds of shots for the phantoms still there. Phantoms remove
 * themselves, so the skill keeps object ids and looks them up through getPhantom, which gives null
 * once one is gone.
 */
#include "game/battle/skills/Skill1.h"

#include <vector>

#include "engine/actions/Actions.h"
#include "game/battle/objects/HeroPhantom.h"
#include "game/battle/objects/SOBBResult.h"
#include "game/battle/scene/CFightScene.h"
#include "game/battle/skills/BodyHitEffect.h"
#include "game/battle/skills/Skill6.h"
#include "game/battle/skills/SkillKinds.h"

using engine::Vec2;

namespace {

SkillCast::Shape shape() {
  SkillCast::Shape s = Skill6::fireShape();
  s.paramSkill = 0;
  s.bonusDragon = 0;
  s.readParams = false;
  return s;
}

// The phantoms set off one after another once the glyphs have landed, and
// weave across the screen in 5 s.
constexpr float kSetOff = 1.7f;
constexpr float kSetOffStep = 0.25f;
constexpr float kWeave = 5.f;
// 1.7 + 0.25 x 3 + 5 = 7.45 s, when the last phantom reaches the end of its path.
constexpr float kPhantomsGone = kSetOff + kSetOffStep * (Skill1::kPhantoms - 1) + kWeave;

std::vector<Vec2> weavePath(int i) {
  // Rows at y 90, 190, 290 and 390, each swinging 60 up and down.
  const float y = 90.f + 100.f * float(i);
  return {Vec2(-80.f, y),        Vec2(150.f, y + 60.f), Vec2(350.f, y - 60.f),
          Vec2(550.f, y + 60.f), Vec2(750.f, y - 60.f), Vec2(980.f, y)};
}

}  // namespace

Skill1::Skill1(CFSBaseHero* hero) : SkillCast(hero, shape()) { init(); }

HeroPhantom* Skill1::getPhantom(int i) const { return dynamic_cast<HeroPhantom*>(_find(m_phantoms[i])); }

void Skill1::start() {
  _beginCast();
  m_commonTimer = m_trackTimer = 0.f;
  Fly();
  _startShow();
  for (int i = 0; i < kPhantoms; ++i) {
    const std::vector<Vec2> path = weavePath(i);
    CFSObject* phantom = _spawn(skillkind::kHeroPhantom, i, path.front(), std::nullopt);
    // An id of 0 marks a phantom that could not be spawned.
    m_phantoms[i] = phantom ? phantom->getObjectId() : 0;
    if (!phantom) continue;
    phantom->runAction(engine::Sequence::create({engine::DelayTime::create(kSetOff + kSetOffStep * float(i)),
                                                 engine::CardinalSplineTo::create(kWeave, path, 0.f),
                                                 engine::RemoveSelf::create()}));
  }
}

void Skill1::_step(float dt) {
  if (m_elapsed < kSetOff || m_elapsed > kPhantomsGone) return;
  // Both timers are asked once a frame, before the loop, so the phantoms fire on a common beat;
  // asking per phantom would advance the shared timers several times a frame.
  const bool common = _due(m_commonTimer, dt, 0.3f);
  const bool track = _due(m_trackTimer, dt, 0.1f);
  for (int i = 0; i < kPhantoms; ++i) {
    HeroPhantom* phantom = getPhantom(i);
    if (!phantom) continue;
    _touch(phantom);
    if (common) phantom->fire_common();
    if (track) phantom->fire_track();
  }
}

void Skill1::_touch(HeroPhantom* phantom) {
  CFightScene* battle = _battle();
  if (!battle) return;
  SOBBResult result;
  for (CFSObject* enemy : _screenTargets()) {
    if (!phantom->isCollide(enemy, result, false)) continue;
    const Vec2 at = enemy->getCenterPosition();
    for (const char* burst :
         {"particle/xiaobaozha.plist", "particle/baozhasuidian1.plist", "particle/xiaobaozha_suduxian.plist"})
      battle->_setParticle(battle, burst, at, 10);
    // Called on each frame the touch lasts, not once per enemy.
    _strike(enemy, kTouchHurt, false);
  }
  CFightScene::ObjectList golds;
  battle->getAllGold(golds);
  for (CFSObject* gold : golds) {
    if (gold->isInvincible() || !phantom->isCollide(gold, result, false)) continue;
    // Read before takeGold, after which the gold may no longer be in the battle.
    const Vec2 at = gold->getCenterPosition();
    battle->takeGold(gold);
    if (BodyHitEffect* coin = BodyHitEffect::create()) {
      coin->setPosition(at);
      battle->addUI(coin, 30);
    }
  }
}

// What follows a hit: the elemental statuses, the dark energy orb and the
// homing bullet's body-bomb that a dragon bullet leaves on an enemy that
// lives on; the ice shatter when a freeze ends; the area specials' damage;
// and the two particle services, a pool of reused systems per file and a
// cache of parsed definitions.

#include <cmath>

#include "engine/actions/Actions.h"
#include "engine/actions/Animate.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Plist.h"
#include "engine/scene/Sprite.h"
#include "game/battle/objects/BattleRandom.h"
#include "game/battle/objects/CFSBaseBullet.h"
#include "game/battle/objects/CFSBulletTracking.h"
#include "game/battle/objects/CFSEnemy.h"
#include "game/battle/objects/Effect_Energy.h"
#include "game/battle/objects/HitPoints.h"
#include "game/battle/objects/HitStatuses.h"
#include "game/battle/objects/IHeroContact.h"
#include "game/battle/scene/CFightScene.h"
#include "game/battle/skills/fs_special.h"
#include "game/data/EnemyTable.h"
#include "game/data/HeroTable.h"
#include "game/services/CThreadAudio.h"

using engine::Vec2;

namespace {

// A bullet's element codes.
constexpr int kIce = 1;
// The codes are compared as whole values and do not combine: an effect of 3 would match no case
// and do nothing.
constexpr int kDark = 2;
constexpr int kThunder = 4;
// The systems one file may have in the pool.
constexpr size_t kPoolPerFile = 6;
// Where the energy orb flies, and how fast.
const Vec2 kEnergyBar(50.f, 430.f);
// In units per second: an orb that starts 300 units from the bar arrives after 0.5 s.
constexpr float kOrbSpeed = 600.f;

// Goes by the type in the enemy's record. An object without an enemy role or a record counts as no
// boss.
bool isBossType(const CFSObject* enemy) {
  const auto* role = dynamic_cast<const IFightEnemy*>(enemy);
  const CTEnemy* record = role ? role->getTEnemy() : nullptr;
  return record && (record->m_Type == 4 || record->m_Type == 5);
}

}  // namespace

// Called by _hitEnemy when the enemy has survived the hit. A homing bullet leaves its bomb and
// sound and returns, so its element code is not looked at.
void CFightScene::_BulletEffect(CFSObject* object, CFSObject* enemy) {
  auto* bullet = dynamic_cast<CFSBaseBullet*>(object);
  auto* target = dynamic_cast<CFSEnemy*>(enemy);
  if (!bullet || !target) return;
  if (dynamic_cast<CFSBulletTracking*>(bullet)) {
    // The nine frames are loaded at the first homing hit and shared by all later bombs; at 0.04 s
    // each they play for 0.36 s.
    if (!m_bodyBombFrames) {
      m_bodyBombFrames = engine::Animation::create();
      for (int i = 0; i <= 8; ++i) m_bodyBombFrames->addSpriteFrameWithFile("bodybomb/" + std::to_string(i) + ".png");
      m_bodyBombFrames->setDelayPerUnit(0.04f);
    }
    if (engine::Sprite* bomb = engine::Sprite::create("bodybomb/0.png")) {
      Node::addChild(bomb);
      bomb->setPosition(bullet->getCenterPosition());
      bomb->runAction(engine::Sequence::create(
          {engine::Animate::create(m_bodyBombFrames.get()), engine::RemoveSelf::create(true)}));
    }
    CThreadAudio::playEffect("sound/mobs_dead.ogg");
    return;
  }
  auto* hero = dynamic_cast<IFightHero*>(m_hero);
  const CTHero* record = hero ? hero->getTHero() : nullptr;
  // Without a dragon record the rate is 0, which leaves ordinary enemies practically free of
  // elemental effects.
  const float effectRate = record ? record->m_effectRate : 0.f;
  const CTHeroManager* table = CTHeroManager::instance();
  switch (bullet->getEffect()) {
    case kIce: {
      // A frozen enemy keeps the freeze it has; another ice hit neither extends it nor adds a
      // second one.
      if (target->isFreeze()) return;
      // Bosses use one chance from the hero table, whichever dragon is playing. The draw must not
      // exceed it, so 0.3 freezes in about 30 of 100 hits.
      const float chance = isBossType(target) ? table->m_freezeBoss : effectRate;
      if (RandomUniform() > chance) return;
      if (IceAtt* ice = IceAtt::create(target)) {
        target->addChild(ice, AttackAtt::kZOrder, AttackAtt::kTag);
        // The callback runs from the ice and not from the enemy, so it holds a reference that
        // keeps the enemy valid for _IceThaw.
        engine::RefPtr<CFSEnemy> held(target);
        ice->runAction(engine::Sequence::create({engine::DelayTime::create(table->m_freezeTime),
                                                 engine::CallFunc::create([this, held] { _IceThaw(held.get()); }),
                                                 engine::RemoveSelf::create(true)}));
      }
      return;
    }
    case kThunder: {
      if (target->isThunder()) return;
      if (RandomUniform() > effectRate) return;
      if (ThunderAtt* thunder = ThunderAtt::create(target)) {
        target->addChild(thunder, AttackAtt::kZOrder, AttackAtt::kTag);
        thunder->runAction(
            engine::Sequence::create({engine::DelayTime::create(0.5f), engine::RemoveSelf::create(true)}));
      }
      return;
    }
    case kDark: {
      auto* contact = dynamic_cast<IHeroContact*>(m_hero);
      // With the energy already full the hit gives nothing and draws no random number.
      if (!contact || contact->getENPer() == 1.f) return;
      if (RandomUniform() > effectRate) return;
      // The energy is credited right away and the orb is decoration. Without a UI layer or an orb
      // the dragon still gets it.
      contact->toEN(int(table->m_darkGetEN));
      Effect_Energy* orb = m_uiLayer ? Effect_Energy::create() : nullptr;
      if (!orb) return;
      const Vec2 from = target->getCenterPosition();
      m_uiLayer->addChild(orb, 1);
      orb->setPosition(from);
      // The time is taken from the distance, so orbs from near and far fly at the same speed. The
      // button animation starts on arrival.
      orb->runAction(engine::Sequence::create({engine::MoveTo::create(from.distance(kEnergyBar) / kOrbSpeed, kEnergyBar),
                                               engine::CallFunc::create([this] { _skillButtonLoopScale(); }),
                                               engine::RemoveSelf::create(true)}));
      return;
    }
    default:
      return;
  }
}

// The shatter and the burst are added to the scene and not to the enemy, so they play on if the
// enemy goes. Each is made independently: a missing picture does not stop the particles. The 15
// frames last 0.9 s.
void CFightScene::_IceThaw(CFSObject* enemy) {
  if (!enemy) return;
  const Vec2 at = enemy->getCenterPosition();
  if (engine::Sprite* shatter = engine::Sprite::create("ice/ice1.png")) {
    engine::Animation* frames = engine::Animation::create();
    for (int i = 1; i <= 15; ++i) frames->addSpriteFrameWithFile("ice/ice" + std::to_string(i) + ".png");
    frames->setDelayPerUnit(0.06f);
    Node::addChild(shatter, 1);
    shatter->setPosition(at);
    shatter->setScale(1.5f);
    shatter->runAction(engine::Sequence::create({engine::Animate::create(frames), engine::RemoveSelf::create(true)}));
  }
  if (engine::ParticleSystem* burst = engine::ParticleSystem::create("ice/binglong_bingbaozha.plist")) {
    Node::addChild(burst, 1);
    burst->setAutoRemoveOnFinish(true);
    burst->setPosition(at);
  }
}

// Serves the scene itself as parent and gives null for another one. Null also comes back when the
// file cannot be loaded or all its pooled systems are busy, so callers have to accept a missing
// effect.
engine::ParticleSystem* CFightScene::_setParticle(engine::Node* parent, const std::string& file, const Vec2& point,
                                                  int zOrder) {
  if (parent != this) return nullptr;
  std::vector<engine::RefPtr<engine::ParticleSystem>>& pool = m_particleCache[file];
  // The pool first grows to its limit, even if an earlier system is idle already; reuse starts
  // once six exist.
  if (pool.size() < kPoolPerFile) {
    engine::ParticleSystem* made = engine::ParticleSystem::create(file);
    if (!made) return nullptr;
    Node::addChild(made, zOrder);
    made->setLocalZOrder(zOrder);
    made->setPosition(point);
    // A finished system has to stay in the scene, since a later call restarts it.
    made->setAutoRemoveOnFinish(false);
    pool.emplace_back(made);
    return made;
  }
  for (const engine::RefPtr<engine::ParticleSystem>& system : pool) {
    // A system that has stopped emitting may still show particles. Restarting it then would wipe
    // them, so it must be both inactive and empty.
    if (system->isActive() || system->getParticleCount() > 0) continue;
    system->setLocalZOrder(zOrder);
    system->setPosition(point);
    system->resetSystem();
    return system.get();
  }
  return nullptr;
}

// Each call makes a new system; what is kept is the parsed file, which spares reading it again. A
// failed load is not remembered, so the next call tries once more.
engine::ParticleSystem* CFightScene::createParticleFromBuff(const char* file) {
  if (!file || !*file) return nullptr;
  const std::string name(file);
  auto cached = m_particleBuffers.find(name);
  if (cached == m_particleBuffers.end()) {
    const std::optional<std::string> path = engine::FileUtils::instance().fullPathForFilename(name);
    std::optional<engine::ValueMap> definition = path ? engine::readPlistDictionary(*path) : std::nullopt;
    if (!definition) return nullptr;
    cached = m_particleBuffers.emplace(name, std::move(*definition)).first;
  }
  // The folder is passed with its slash, so "ice/burst.plist" gives "ice/" and a plain file name
  // gives an empty path.
  const size_t slash = name.rfind('/');
  return engine::ParticleSystem::createWithDictionary(cached->second,
                                                      slash == std::string::npos ? "" : name.substr(0, slash + 1));
}

// Damages the enemies that the running area specials touch. isInvincible() is not tested here; the
// separate area timer decides whether an enemy can be hit again.
void CFightScene::_updateSpecial(float dt) {
  m_frameSpecials.clear();
  if (getALLSpecial(m_frameSpecials) == 0) return;
  auto* hero = dynamic_cast<IFightHero*>(m_hero);
  const CTHero* record = hero ? hero->getTHero() : nullptr;
  // The enemies are listed once and held: a hit may end one while later specials still test the list.
  m_frameTargets.clear();
  getAllScreenInnerEnemy(m_frameTargets);
  // Each retain is matched by the release after the loops, so the list must not be changed or the
  // method left in between.
  for (CFSObject* o : m_frameTargets) o->retain();
  for (CFSObject* object : m_frameSpecials) {
    // The cast is unchecked and relies on getALLSpecial listing nothing but fs_special objects.
    auto* special = static_cast<fs_special*>(object);
    for (CFSObject* enemy : m_frameTargets) {
      if (enemy->isAoeInv() || enemy->isNihility() || enemy->isDead() || !_inBattle(enemy)) continue;
      SOBBResult result;
      if (!special->isCollide(enemy, result, true)) continue;
      for (const char* file :
           {"particle/xiaobaozha.plist", "particle/baozhasuidian1.plist", "particle/xiaobaozha_suduxian.plist"})
        _setParticle(this, file, result.m_point, 100);
      // The special's hurt is used without m_damageScale or a box factor; criticals follow the
      // same record as those of bullets.
      float damage = special->getHurt();
      const bool critical = record && RandomUniform() <= record->m_critRate;
      if (critical) damage *= RandomFloat(record->m_critMinPower, record->m_critMaxPower);
      const int loss = -toHitPoints(damage);
      enemy->toHP(loss);
      if (auto* role = dynamic_cast<IFightEnemy*>(enemy)) role->_delHpAnim(loss, 0.2f);
      // Outlasts the special, so one special hurts an enemy once: a life of 2 s blocks area hits
      // for 2.1 s. Other specials are kept off for that time too.
      enemy->timeAoeInv(special->getLife() + 0.1f);
      const Vec2 centre = enemy->getCenterPosition();
      _jumpNumberEnemy(toHitPoints(damage), centre, critical);
      if (float(enemy->getCurHP()) < 1.f && enemy->getScore() > 0) {
        // Kills by a special pay into the same pending score as kills by bullets.
        m_pendingScore += enemy->getScore();
        _jumpNumber(enemy->getScore(), centre, true);
      }
    }
    // Runs once per frame for each listed special, whether or not it touched an enemy.
    special->SpecialEffect(dt);
  }
  for (CFSObject* o : m_frameTargets) o->release();
}

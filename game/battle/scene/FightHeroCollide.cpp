// The dragon's contacts, once a frame: enemies, barriers and enemy bullets
// hurt it through its weak box and feed it energy through the others, and
// take awake hits from it; drops and gold are picked up; an armour item takes
// a body hit instead.

#include <cmath>

#include "engine/actions/ColorActions.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/TransformActions.h"
#include "engine/base/Random.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/Vibration.h"
#include "engine/scene/Sprite.h"
#include "game/battle/objects/BattleRandom.h"
#include "game/battle/objects/CFSBaseGold.h"
#include "game/battle/objects/CFSDrop.h"
#include "game/battle/objects/CFSHeroFiring.h"
#include "game/battle/objects/CFSObject.h"
#include "game/battle/objects/FightRoles.h"
#include "game/battle/objects/HitPoints.h"
#include "game/battle/objects/IHeroContact.h"
#include "game/battle/objects/SOBBResult.h"
#include "game/battle/scene/CFightScene.h"
#include "game/battle/scene/effect_tip.h"
#include "game/battle/scene/FightRoleOf.h"
#include "game/battle/scene/ResultManager.h"
#include "game/data/EnemyTable.h"
#include "game/data/GameitemTable.h"
#include "game/data/HeroTable.h"
#include "game/profile/Item.h"
#include "game/profile/User.h"
#include "game/battle/skills/AreaSpecials.h"
#include "game/services/CThreadAudio.h"
#include "game/ui/common/CVisibleRect.h"

using engine::Vec2;

namespace {

// Item number in the user's inventory; one is spent for each body hit that armour takes.
constexpr unsigned kArmourItem = 4;
// Row of the goods table, read only for the analytics record; the spending itself goes by
// kArmourItem.
constexpr unsigned kArmourGoods = 5;

}  // namespace

// One z step under the UI layer, so that the bursts don't cover it; without a UI layer they go in
// at 0.
void CFightScene::_contactParticles(const Vec2& p) {
  const int z = m_uiLayer ? m_uiLayer->getLocalZOrder() - 1 : 0;
  for (const char* file :
       {"particle/xiaobaozha.plist", "particle/baozhasuidian1.plist", "particle/xiaobaozha_suduxian.plist"}) {
    _setParticle(this, file, p, z);
  }
}

// The shield is placed once, where the weak box is now, and removes itself after getLife()
// seconds. A hero without IHeroContact gets neither shield nor shake.
void CFightScene::_putOnArmour() {
  auto* contact = dynamic_cast<IHeroContact*>(m_hero);
  aoe_Armour* shield = contact ? aoe_Armour::create() : nullptr;
  if (!shield) return;
  addChild(shield);
  shield->setPosition(contact->getWeakWorldPosition());
  shield->runAction(engine::Sequence::create({engine::DelayTime::create(shield->getLife()), engine::RemoveSelf::create(true)}));
  shakeScene(0.5f, 10.f, 10.f);
}

// A hit on the weak box. With armour in stock one piece is spent and the damage is dropped; with a
// stock of 0 the HP falls, unless onlyPositive is set and the damage is 0 or less. Either way the
// invincible time starts last, so callers test isInvincible() first; otherwise a lasting contact
// would spend armour or HP every frame.
void CFightScene::_heroBodyHit(float damage, bool onlyPositive) {
  const float invincible = CTHeroManager::instance()->m_invincible_duration;
  CItem* armour = CUser::instance()->getItem(kArmourItem);
  if (armour && armour->getCount() > 0) {
    CUser::instance()->useItem(kArmourItem, 1);
    itemReduce(armour);
    // Made at the first armour hit and kept for the later ones.
    if (!m_tipArmour) m_tipArmour = std::make_unique<effect_tip>("armour_r.png");
    m_tipArmour->startFly3(CVisibleRect::center(), 0.4f, 0.f);
    _putOnArmour();
    if (const CTGameitemInfo* goods = CTGameitemInfoManager::instance()->m_gameitemMap.find(kArmourGoods))
      engine::Analytics::instance().use(goods->m_SID, 1, double(goods->m_counts));
  } else if (armour && (!onlyPositive || damage > 0.f)) {
    // toHP takes a signed change: for 30 hit points h is -30, while the jumping number below is
    // given 30.
    const int h = -toHitPoints(damage);
    m_hero->toHP(h);
    if (auto* contact = dynamic_cast<IHeroContact*>(m_hero)) {
      contact->_collideHpAnim(h, invincible, 7);
      contact->playHurtParticalSystem();
      _jumpNumberHero(toHitPoints(damage), contact->getWeakWorldPosition());
    }
  }
  m_hero->timeInvincible(invincible);
  engine::Vibration::vibrate(300);
}

// Energy from a contact outside the weak box. The isEnUp() test and timeEnUp() form one window
// shared by all sources: after a gain, further contacts give nothing until it ends, however many
// boxes touch.
void CFightScene::_heroAbsorb(CFSObject* source, int box, bool counterShot) {
  if (m_hero->isEnUp()) return;
  const float e = source->getAbsorbEN();
  // Written as a negation so that NaN is turned away along with zero and negative energy.
  if (!(e > 0.f)) return;
  auto* contact = dynamic_cast<IHeroContact*>(m_hero);
  if (contact) contact->toEN(toHitPoints(e));
  m_hero->timeEnUp(CTHeroManager::instance()->m_absorb_duration_en);
  const Vec2 at = m_hero->getCollideCentrePosition(box);
  // Tested after the gain, so the contact that fills the bar to 1 shows no tip.
  if (contact && contact->getENPer() != 1.f) _ENtip(at);
  // Only bullets ask for the counter shot. It comes after the window test, so a burst of bullets
  // sets off one shot per window, not one each.
  if (!counterShot) return;
  if (auto* firing = dynamic_cast<CFSHeroFiring*>(m_hero)) firing->trackAttack(at);
}

// The awake hero strikes an enemy it touches. The caller has already ruled out dead, intangible
// and invincible enemies; the invincible time given here spaces out the hits of a lasting contact.
void CFightScene::_heroAwakeHit(CFSObject* enemy, const Vec2& p) {
  auto* hero = dynamic_cast<IFightHero*>(m_hero);
  const CTHero* record = hero ? hero->getTHero() : nullptr;
  if (!record) return;
  float a = record->m_awakeAttack;
  const bool critical = RandomUniform() <= record->m_critRate;
  // The multiplier is drawn anew for each critical hit: an attack of 100 with a draw of 1.5
  // strikes for 150.
  if (critical) a *= RandomFloat(record->m_critMinPower, record->m_critMaxPower);
  const int h = -toHitPoints(a);
  const float invincible = CTEnemyManager::instance()->m_invincible_duration;
  enemy->toHP(h);
  if (auto* role = dynamic_cast<IFightEnemy*>(enemy)) role->_delHpAnim(h, invincible);
  enemy->timeInvincible(invincible);
  _jumpNumberEnemy(toHitPoints(a + 0.5f), enemy->getCenterPosition(), critical);
  // Read after toHP, so the hit that takes the HP below 1 is the one that scores.
  if (float(enemy->getCurHP()) < 1.f && enemy->getScore() > 0) {
    m_pendingScore += enemy->getScore();
    _jumpNumber(enemy->getScore(), enemy->getCenterPosition(), true);
  }

  if (engine::Sprite* slash = engine::Sprite::create("awake/xd0221.png")) {
    Layer::addChild(slash);
    slash->setRotation(RandomUniform() * 360.f);
    slash->setScale(0.1f);
    slash->setPosition(p);
    slash->runAction(engine::Sequence::create(
        {engine::ScaleTo::create(0.12f, 2.f + 3.f * RandomUniform()), engine::RemoveSelf::create(true)}));
  }
  // The flash and the shake come only when the running count reaches a multiple of 6, such as 6 or
  // 12; other hits end with the slash.
  if (++m_hitCount % 6 != 0) return;
  if (engine::Sprite* flash = engine::Sprite::create("corselet.jpg")) {
    // Additive blending: a JPEG has no alpha channel, but its black areas add nothing and so don't
    // show.
    flash->setBlendFunc(engine::BlendFunc{engine::blend::SRC_ALPHA, engine::blend::ONE});
    Layer::addChild(flash);
    flash->setScale(0.3f);
    flash->setPosition(p);
    flash->runAction(engine::Sequence::create(
        {engine::Spawn::create({engine::ScaleTo::create(0.4f, 2.5f), engine::FadeOut::create(0.4f)}),
         engine::RemoveSelf::create(true)}));
  }
  shakeScene(0.5f, 10.f, 10.f);
}

void CFightScene::_heroCollide(float) {
  if (!m_hero) return;
  if (!m_hero->isNihility() && !m_hero->isDead()) _heroContacts();
  // Gold is collected even by a dead or intangible dragon.
  _heroGold();
}

void CFightScene::_heroGold() {
  SOBBResult result;
  m_frameTargets.clear();
  getAllGold(m_frameTargets);
  // takeGold removes coins from their parent, so the list keeps a reference to each until the pass
  // is over.
  for (CFSObject* o : m_frameTargets) o->retain();
  for (CFSObject* gold : m_frameTargets) {
    if (!gold->isInvincible() && m_hero->isCollide(gold, result, false)) takeGold(gold);
  }
  for (CFSObject* o : m_frameTargets) o->release();
}

// Value and position are read before the coin leaves the scene. An object that isn't a CFSBaseGold
// counts as 0 but is still removed.
void CFightScene::takeGold(CFSObject* gold) {
  if (gold->isInvincible()) return;
  gold->m_isHovering = false;
  gold->m_moveSpeed = 0.f;
  // Never taken twice.
  gold->addStatus(FS_INVINCIBLE);
  auto* coin = dynamic_cast<CFSBaseGold*>(gold);
  const int value = coin ? coin->getValue() : 0;
  _jumpNumber(value, gold->getCenterPosition(), false);
  CThreadAudio::playEffect("sound/jinbi.ogg");
  _goldBack(value);
  // A coin that has not entered still pays its value but is left out of the treasure count.
  if (coin && coin->isEntered()) ResultManager::instance()->addTreasureCollected();
  gold->removeFromParentAndCleanup(true);
}

void CFightScene::_heroDrops() {
  SOBBResult result;
  m_frameTargets.clear();
  getAllDrop(m_frameTargets);
  for (CFSObject* o : m_frameTargets) o->retain();
  for (CFSObject* object : m_frameTargets) {
    auto* drop = dynamic_cast<CFSDrop*>(object);
    if (!drop || drop->isInvincible() || !_inBattle(drop) || !m_hero->isCollide(drop, result, false)) continue;
    // The index of the hero's box that touched is passed on with the drop.
    _callDrop(drop, result.m_index1);
    CThreadAudio::playEffect("sound/sb.ogg");
  }
  for (CFSObject* o : m_frameTargets) o->release();
}

void CFightScene::_heroContacts() {
  auto* contact = dynamic_cast<IHeroContact*>(m_hero);
  // Read once, so all passes of this frame treat the hero alike even if a hit changes its state.
  const bool awake = contact && contact->isAwake();
  SOBBResult result;

  // Hits may remove what they touch: each list is held for its pass.
  m_frameTargets.clear();
  getAllEnemy(m_frameTargets);
  for (CFSObject* o : m_frameTargets) o->retain();
  for (CFSObject* enemy : m_frameTargets) {
    if (!m_hero->isCollide(enemy, result, false)) continue;
    // Box 0 is the weak box; other indices absorb energy, or strike while awake.
    if (result.m_index1 == 0) {
      // Invincibility is asked for at each contact, not once per frame, because _heroBodyHit
      // starts it in the middle of a pass.
      if (!awake && !m_hero->isInvincible()) _heroBodyHit(enemy->getHurt(), false);
      continue;
    }
    const Vec2 p = m_hero->getCollideCentrePosition(result.m_index1);
    if (!awake) {
      _heroAbsorb(enemy, result.m_index1, false);
      _contactParticles(p);
    } else if (!enemy->isNihility() && !enemy->isDead() && !enemy->isInvincible()) {
      _heroAwakeHit(enemy, p);
    }
  }

  for (CFSObject* o : m_frameTargets) o->release();

  m_frameTargets.clear();
  getAllBarrier(m_frameTargets);
  for (CFSObject* barrier : m_frameTargets) {
    if (!m_hero->isCollide(barrier, result, false)) continue;
    if (result.m_index1 == 0) {
      // The result scales a barrier's damage: a hurt of 20 with m_hurt 0.5 costs 10. A product of
      // 0 or less leaves the HP alone.
      if (!awake && !m_hero->isInvincible()) _heroBodyHit(barrier->getHurt() * result.m_hurt, true);
      continue;
    }
    if (!awake) _heroAbsorb(barrier, result.m_index1, false);
    _contactParticles(m_hero->getCollideCentrePosition(result.m_index1));
  }

  // Must stay between passes: it clears and refills m_frameTargets, which would break a loop still
  // walking that list.
  _heroDrops();

  m_frameBullets.clear();
  getAllEnemyBullet(m_frameBullets);
  for (CFSObject* o : m_frameBullets) o->retain();
  for (CFSObject* object : m_frameBullets) {
    auto* bullet = roleOf<IFightBullet>(object);
    if (!bullet) continue;
    if (!m_hero->isCollide(object, result, false)) {
      // Bullets are told of a miss as well, every frame they don't touch the hero.
      bullet->collideLose();
      continue;
    }
    // Told before the damage and the removal, while this pass has not yet taken the bullet out of
    // the scene.
    bullet->collideSuccess(m_hero, result);
    if (result.m_index1 == 0) {
      if (!awake && !m_hero->isInvincible()) _heroBodyHit(object->getHurt(), false);
    } else {
      if (!awake) _heroAbsorb(object, result.m_index1, true);
      _contactParticles(m_hero->getCollideCentrePosition(result.m_index1));
    }
    // A bullet that doesn't penetrate is used up even when the hero was awake or invincible and
    // took no damage. The parent test covers one already taken out during the contact.
    if (!bullet->isPenetrate() && object->getParent()) object->removeFromParentAndCleanup(true);
  }
  for (CFSObject* o : m_frameBullets) o->release();
}

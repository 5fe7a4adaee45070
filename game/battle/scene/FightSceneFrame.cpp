// The battle frame, in its fixed order: later steps see what earlier ones did
// within the same frame.

#include <cstdio>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/platform/Analytics.h"
#include "game/app/ScreenFlow.h"
#include "game/battle/objects/BattleRandom.h"
#include "game/battle/objects/CFSBaseGold.h"
#include "game/battle/objects/CFSNeedle.h"
#include "game/battle/objects/CFSObject.h"
#include "game/battle/objects/FightRoles.h"
#include "game/battle/objects/HitPoints.h"
#include "game/battle/scene/BatchLinked.h"
#include "game/battle/scene/CFSNode.h"
#include "game/battle/scene/CFightScene.h"
#include "game/battle/skills/Skill.h"
#include "game/battle/scene/FightRoleOf.h"
#include "game/battle/scene/ResultManager.h"
#include "game/data/BarrierTable.h"
#include "game/data/EnemyTable.h"
#include "game/data/HeroTable.h"
#include "game/profile/User.h"
#include "game/services/HttpManager.h"
#include "game/ui/common/CVisibleRect.h"

using engine::Node;
using engine::Vec2;

namespace {

// Fisher-Yates on the battle's generator, so that a seeded battle repeats.
void shuffle(CFightScene::ObjectList& list) {
  // Each round draws one of the first i entries for place i - 1; the entry already there can be
  // drawn too and then stays. A list of 0 or 1 entries takes no random number.
  for (size_t i = list.size(); i > 1; --i) {
    const size_t j = size_t(engine::globalRandom().nextLong()) % i;
    std::swap(list[i - 1], list[j]);
  }
}

// Keeps the objects of a step alive while a hit may remove them.
class Hold {
 public:
  // Keeps a reference to the list, not a copy. The list must stay unchanged while the Hold lives,
  // or the destructor would release other objects than the ones retained here.
  explicit Hold(const CFightScene::ObjectList& list) : m_list(list) {
    for (CFSObject* o : m_list) o->retain();
  }
  ~Hold() {
    for (CFSObject* o : m_list) o->release();
  }
  Hold(const Hold&) = delete;
  Hold& operator=(const Hold&) = delete;

 private:
  const CFightScene::ObjectList& m_list;
};

}  // namespace

void CFightScene::update(float dt) {
  _dropOutOfScreen();
  _driftObjects(dt);
  _bulletsFollow(dt);
  // A preview ends here: its objects drift and its bullets fly, but there are no collisions, no
  // score and no end of the battle.
  if (m_preview) return;
  updateBg(dt);
  _updateBatchLinked(dt, m_mainScript.get());
  _updateTimeLinked(dt);
  _updateSpeedChange(dt);
  // The camera follows the objects as they were after their drift.
  updateCamera(dt, m_contentSize.height, CVisibleRect::getVisibleRect().size.height, m_frameObjects);
  _heroCollide(dt);
  // Enemies come before barriers. A bullet that does not penetrate is removed when it meets an
  // enemy, so the barrier pass, which lists the bullets anew, no longer finds it.
  _heroBulletsTo(false);
  _heroBulletsTo(true);
  _updateSpecial(dt);
  // Gold after the drops.
  if (m_skill) m_skill->update(dt);
  _updateDrop(dt);
  _updateGold(dt);
  // Defeat is tested first. If the dragon dies in the frame in which the script finishes,
  // m_gameOver is set and _checkVictory returns.
  _checkDefeat();
  _checkVictory();
  _debugOverlay();
}

// An object sits in a holder node whose parent is the scene, hence the two steps up. The result is
// false for an object that was removed but is still held by a list.
bool CFightScene::_inBattle(const CFSObject* object) const {
  const Node* holder = object->getParent();
  return holder && holder->getParent() == this;
}

void CFightScene::_dropOutOfScreen() {
  m_frameObjects.clear();
  getAllObject(m_frameObjects);
  const float w = m_contentSize.width, h = m_contentSize.height;
  // The bound reaches from -1.2 to 2.2 times the size on each axis: a width of 800 gives -960 to
  // 1760.
  const engine::Rect bound(-1.2f * w, -1.2f * h, 3.4f * w, 3.4f * h);
  Hold hold(m_frameObjects);
  for (CFSObject* object : m_frameObjects) {
    if (!_inBattle(object) || !object->isOutScreenDead()) continue;
    // Objects that neither hover nor have a speed of their own are left alone, wherever they are.
    if (!object->m_isHovering && !(object->m_moveSpeed > 0.f)) continue;
    // Drift moves the holder and not the object, so the true place is the sum of both positions.
    const Vec2 at = object->getPosition() + object->getParent()->getPosition();
    if (bound.containsPoint(at)) continue;
    object->addStatus(FS_DEAD);
    object->removeFromParentAndCleanup(true);
  }
}

void CFightScene::_driftObjects(float dt) {
  // The list is built again because _dropOutOfScreen may just have removed some of its objects.
  m_frameObjects.clear();
  getAllObject(m_frameObjects);
  for (CFSObject* object : m_frameObjects) {
    object->updateStatus(dt);
    object->updateOBB(dt);
    object->updateABB(dt);
    if (!object->isMvoeSpeed()) continue;
    float speed = 0.f;
    // The extra speed of the battle reaches hovering objects alone. Others drift at their own
    // speed if it is above 0 and otherwise stay where they are.
    if (object->m_isHovering) {
      speed = object->m_moveSpeed + m_extraSpeed;
    } else if (object->m_moveSpeed > 0.f) {
      speed = object->m_moveSpeed;
    }
    const float d = speed * dt;
    Node* holder = object->getParent();
    const Vec2& p = holder->getPosition();
    // The distance is subtracted: a direction of (1, 0) at speed 100 moves the holder 2 to the
    // left in 0.02 s.
    holder->setPosition(Vec2(p.x - d * object->m_moveDirX, p.y - d * object->m_moveDirY));
    object->recordSceneMove(d);
  }
}

void CFightScene::_bulletsFollow(float dt) {
  m_frameBullets.clear();
  getAllBullet(m_frameBullets);
  const unsigned heroId = m_hero ? m_hero->getObjectId() : 0;
  for (CFSObject* object : m_frameBullets) {
    auto* bullet = roleOf<IFightBullet>(object);
    // The dragon is handed over just to the bullets it fired itself; the others get null.
    if (bullet) bullet->sceneToUpdate(dt, m_hero && bullet->getCreatorID() == heroId ? m_hero : nullptr);
  }
}

float CFightScene::_heroHitDamage(float hurt, bool& critical) const {
  float damage = hurt * m_damageScale;
  critical = false;
  auto* hero = dynamic_cast<IFightHero*>(m_hero);
  const CTHero* record = hero ? hero->getTHero() : nullptr;
  // Drawn before the record is looked at, so a call without a record uses up a random number too.
  const float r = RandomFloat(0.f, 1.f);
  if (record && r <= record->m_critRate) {
    critical = true;
    // With a hurt of 20 and a scale of 1.5 the damage is 30; a critical power of 2 drawn from the
    // record's range makes it 60.
    damage *= RandomFloat(record->m_critMinPower, record->m_critMaxPower);
  }
  return damage;
}

// One pass of the dragon's bullets, against the enemies on the screen or against the barriers. An
// empty list on either side ends it before any random number is drawn.
void CFightScene::_heroBulletsTo(bool barriers) {
  // Barriers are listed first, enemies after the bullets, as each pass needs.
  m_frameBullets.clear();
  m_frameTargets.clear();
  if (barriers) {
    if (getAllBarrier(m_frameTargets) == 0 || getAllHeroBullet(m_frameBullets) == 0) return;
  } else {
    if (getAllHeroBullet(m_frameBullets) == 0 || getAllScreenInnerEnemy(m_frameTargets) == 0) return;
  }
  // The first damaging hit makes a target invincible for a while, so the order of the bullets
  // decides whose damage counts.
  shuffle(m_frameBullets);
  Hold holdBullets(m_frameBullets), holdTargets(m_frameTargets);
  // Only the targets a bullet's boxes may reach are visited, in list order.
  m_targetGrid.build(m_frameTargets);
  uint64_t gridBoxes = CFSObject::getBoxGeneration();
  for (CFSObject* object : m_frameBullets) {
    auto* bullet = roleOf<IFightBullet>(object);
    if (!bullet || !_inBattle(object)) continue;
    // A hit may have changed collision boxes. The generation count tells, and the grid is then
    // rebuilt before the next bullet uses it.
    if (CFSObject::getBoxGeneration() != gridBoxes) {
      m_targetGrid.build(m_frameTargets);
      gridBoxes = CFSObject::getBoxGeneration();
    }
    bool hit = false, removed = false;
    // The candidates are indices into m_frameTargets, so that list must keep its order until the
    // pass ends.
    for (uint32_t index : m_targetGrid.candidates(object)) {
      CFSObject* target = m_frameTargets[index];
      // Nihility lets a bullet pass as if nothing were there. An invincible target is still met
      // below: it takes no damage but stops a bullet that does not penetrate.
      if (target->isNihility() || target->isDead() || !_inBattle(target)) continue;
      SOBBResult result;
      if (!object->isCollide(target, result, true)) continue;
      // A barrier box that lets the dragon's bullets through is no contact.
      if (barriers && result.m_obb2 && result.m_obb2->isPenetrate()) continue;
      bullet->collideSuccess(target, result);
      if (!target->isInvincible()) {
        if (barriers) {
          _hitBarrier(object, target);
        } else {
          _hitEnemy(object, target, result);
        }
      }
      if (!bullet->isPenetrate()) {
        object->removeFromParentAndCleanup(true);
        removed = true;
        break;
      }
      hit = true;
    }
    // Reports a miss for a bullet that touched nothing in this pass. It is asked separately for
    // enemies and barriers, so a penetrating bullet may hit in one pass and miss in the other.
    if (!removed && !hit) bullet->collideLose();
  }
}

// The hurt is scaled by the box that was struck. An enemy left with health gets the bullet's
// after-effects from _BulletEffect, and a killed one gives its score.
void CFightScene::_hitEnemy(CFSObject* bullet, CFSObject* enemy, SOBBResult& result) {
  const float invincible = CTEnemyManager::instance()->m_invincible_duration;
  auto* role = dynamic_cast<IFightEnemy*>(enemy);
  bool critical = false;
  const float damage = _heroHitDamage(bullet->getHurt() * result.m_hurt, critical);
  // A hit without damage is still reported to the enemy, but it brings no invincibility and no
  // number.
  if (damage <= 0.f) {
    if (role) role->collideSuccess(bullet, result, 0.f);
    return;
  }
  const int loss = -toHitPoints(damage);
  const bool changed = enemy->toHP(loss);
  if (role) role->_delHpAnim(loss, invincible);
  enemy->timeInvincible(invincible);
  const Vec2 centre = enemy->getCenterPosition();
  if (changed) {
    if (enemy->getCurHP() < 1 && enemy->getScore() > 0) {
      // The score waits in m_pendingScore, and _updateGold rolls it into the shown score over the
      // next frames.
      m_pendingScore += enemy->getScore();
      _jumpNumber(enemy->getScore(), centre, true);
    }
    _jumpNumberEnemy(toHitPoints(damage + 0.5f), centre, critical);
    if (enemy->getCurHP() >= 1) _BulletEffect(bullet, enemy);
  } else {
    _jumpNumberEnemy(0, centre, false);
  }
  if (role) role->collideSuccess(bullet, result, damage);
}

// Unlike _hitEnemy, this ignores the struck box's factor and leaves no after-effects. The
// invincible time is the one from the enemy table.
void CFightScene::_hitBarrier(CFSObject* bullet, CFSObject* barrier) {
  bool critical = false;
  const float damage = _heroHitDamage(bullet->getHurt(), critical);
  const bool changed = barrier->toHP(-toHitPoints(damage));
  barrier->timeInvincible(CTEnemyManager::instance()->m_invincible_duration);
  const Vec2 centre = barrier->getCenterPosition();
  if (!changed) {
    _jumpNumberEnemy(0, centre, false);
    return;
  }
  if (barrier->getCurHP() < 1 && barrier->getScore() > 0) {
    m_pendingScore += barrier->getScore();
    _jumpNumber(barrier->getScore(), centre, true);
    if (auto* needle = dynamic_cast<CFSNeedle*>(barrier)) {
      // One coin is spilled per round, so a drop of 3 makes three spills at the barrier's centre.
      // This needs the barrier to have a score above 0 as well.
      for (int i = 0; i < needle->getTable()->m_DropGold; ++i) CFSBaseGold::spill(this, 1, centre, false);
    }
  }
  _jumpNumberEnemy(toHitPoints(damage + 0.5f), centre, critical);
}

int CFightScene::_stageNumber() const {
  CUser* user = CUser::instance();
  return user->m_isBossMode ? 999 : user->getselectStageID() + 1;
}

// Setting m_gameOver keeps the following frames from starting the defeat again during the delay
// before _gameOver. _dragonRevive clears it, so a revived dragon can be defeated again.
void CFightScene::_checkDefeat() {
  // A dragon cannot die after its victory.
  if (m_gameOver || m_missionComplete || !m_hero || m_hero->getCurHP() > 0) return;
  m_gameOver = true;
  auto* hero = dynamic_cast<IFightHero*>(m_hero);
  const float delay = hero ? hero->Dead() : 0.f;
  const int n = _stageNumber();
  char text[48];
  std::snprintf(text, sizeof text, "stage_%d_%d", n, m_elapsedSeconds);
  engine::Analytics::instance().event("Dead", {{"deadPosition", text}}, 1);
  std::snprintf(text, sizeof text, "dead_%d_%d", n, m_elapsedSeconds);
  HttpManager::instance()->ServerLog(text);
  scheduleOnce([this](float) { _gameOver(); }, delay, "_gameOver");
}

void CFightScene::_checkVictory() {
  if (m_gameOver || m_missionComplete || !m_mainScript || !m_mainScript->m_finished) return;
  // Set before anything else, so the victory is handled once, although the script stays finished
  // in later frames.
  m_missionComplete = true;
  if (m_hero) {
    // Held, not added: the invincibility of a hit taken just before would
    // otherwise run out and let the field's fire hurt the dragon (and use up
    // its armour) behind the results.
    m_hero->holdStatus(FS_INVINCIBLE);
    if (auto* hero = dynamic_cast<IFightHero*>(m_hero)) hero->setTouchEnble(false);
  }
  // The gold enemies dropped that still lies on the field, the shown and the
  // pending score make the stage rating's score total.
  int score = m_shownScore + m_pendingScore;
  m_frameTargets.clear();
  getAllGold(m_frameTargets);
  for (CFSObject* gold : m_frameTargets) {
    auto* coin = dynamic_cast<CFSBaseGold*>(gold);
    // Coins that have entered are left out of the sum. With 1200 shown, 50 pending and two other
    // coins of 10, the total is 1270.
    if (coin && !coin->isEntered()) score += coin->getValue();
  }
  ResultManager* rating = ResultManager::instance();
  rating->setTime(float(m_elapsedSeconds));
  rating->setScore(float(score));
  // When this returns true, no results are scheduled; the finished guided battle is saved instead.
  if (screenFlow().newbieUI(true)) {
    CUser::instance()->m_guidedBattleDone = true;
    CUser::instance()->saveUserInfoToLocalFile();
  } else {
    scheduleOnce([this](float) { _missonComplete(); }, 2.5f, "_missonComplete");
  }
  // Comes after the score was handed over, so whatever the deaths of these enemies add is not part
  // of the rating.
  deadAllEnemy();
}


/*
 * Turns two bullet list texts into running fire on the dragon. _initBullet parses the chosen list
 * and makes each usable entry either a repeating action, which calls _bullet on a timer, or a
 * slot, which _updateOneBullets fills or clears. Both ways end in _bulletTo, which builds the
 * bullet, adds it to the battle field and writes its id into the slot. _updateOneBullets also
 * refreshes the attack permission that timed shots read, so it matters even for a list without
 * slots. Pausing tears down both kinds, and resuming installs the list that m_peBullets selects.
 */
#include "game/battle/objects/CFSHeroFiring.h"

#include <cstdio>
#include <cstdlib>

#include "engine/actions/ColorActions.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/TransformActions.h"
#include "engine/scene/Sprite.h"
#include "game/battle/objects/CFSBaseBullet.h"
#include "game/battle/objects/CFSBattleField.h"
#include "game/data/Expressions.h"

using engine::Vec2;

namespace {

const char* const kBackPEKey = "backPE";

// Launch kind of a list entry name, -1 for names that are not entries.
int launchKindOf(const std::string& name) {
  if (name == "head_bullet") return 0;
  if (name == "ball_bullet") return 1;
  if (name == "ball_bullet1") return 2;
  if (name == "ball_bullet2") return 3;
  return -1;
}

bool contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

// Goes up one level only: rotation, scale and further ancestors are left out. A missing node gives
// (0, 0), so its shot still fires, from the origin.
Vec2 launchPoint(const engine::Node* node) {
  if (!node) return Vec2(0.f, 0.f);
  const engine::Node* parent = node->getParent();
  return parent ? node->getPosition() + parent->getPosition() : node->getPosition();
}

}  // namespace

void CFSHeroFiring::setBulletLists(const std::string& normal, const std::string& powerUp) {
  m_normalList = normal;
  m_powerUpList = powerUp;
}

void CFSHeroFiring::_initBullet(const std::string& list, bool powerUp) {
  // Recorded before the pause check, so a list switched during a pause is the one resumeBullet
  // installs.
  m_peBullets = powerUp;
  if (m_bulletPaused) return;
  // The old actions and slots must go first, or both lists would fire together.
  _removeBullet();
  ExpItemMap entries;
  _expressions(list.c_str(), entries);
  CFSObject* hero = _firingHero();
  for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
    const int kind = launchKindOf(it->first);
    // An entry needs an interval and an expression; unknown names and shorter entries are skipped
    // silently.
    if (kind < 0 || it->second.size() < 2) continue;
    const float interval = float(std::atof(it->second[0].c_str()));
    const std::string& exps = it->second[1];
    const bool laser = contains(exps, "bullet_laser");
    // A strafe takes a slot only at interval 0. With interval 2 the same text becomes a shot
    // repeated every 2 seconds, unless it also names a laser or a lasting bullet.
    const bool strafe = interval == 0.f && contains(exps, "bullet_strafe");
    const bool lasting = contains(exps, "bullet_armature") || contains(exps, "bullet_torch");
    if (laser || strafe || lasting) {
      // A laser is told its launch point even when the text also names a strafe.
      m_oneBullets.push_back(_SOneBullet{kind, exps, powerUp, laser || !strafe, 0});
      continue;
    }
    // The lambda copies the text because entries dies when this method returns, while the action
    // runs on.
    engine::FiniteTimeAction* shot =
        engine::CallFunc::create([this, exps, powerUp, kind] { _bullet(exps, powerUp, kind, -1); });
    engine::Action* fire = engine::RepeatForever::create(
        interval > 0.f ? static_cast<engine::FiniteTimeAction*>(
                             engine::Sequence::create({shot, engine::DelayTime::create(interval)}))
                       : shot);
    // The action's own id becomes its tag, which lets _removeBullet stop it later without keeping
    // a pointer.
    fire->setTag(int(fire->getObjectId()));
    hero->runAction(fire);
    m_timeBullets.push_back(fire->getTag());
  }
}

void CFSHeroFiring::_removeBullet() {
  CFSObject* hero = _firingHero();
  for (_STimeBullet tag : m_timeBullets) hero->stopActionByTag(tag);
  m_timeBullets.clear();
  for (const _SOneBullet& slot : m_oneBullets) _removeObject(slot.m_objectId);
  m_oneBullets.clear();
}

// Looks the bullet up by id instead of holding a pointer, so one that already left the battle is
// simply not found. Id 0 marks an empty slot.
void CFSHeroFiring::_removeObject(unsigned id) {
  if (id == 0) return;
  CFSBattleField* field = CFSBattleField::of(_firingHero());
  if (CFSObject* object = field ? field->findFSObject(id) : nullptr) object->removeFromParentAndCleanup(true);
}

void CFSHeroFiring::pauseBullet() {
  m_bulletPaused = true;
  _removeBullet();
}

void CFSHeroFiring::resumeBullet() {
  m_bulletPaused = false;
  _initBullet(m_peBullets ? m_powerUpList : m_normalList, m_peBullets);
}

void CFSHeroFiring::toPE(float duration) {
  _initBullet(m_powerUpList, true);
  CFSObject* hero = _firingHero();
  // Dropping the old timer makes duration count from the latest call: a 5 second call made 3
  // seconds into an earlier one ends at second 8. The timer starts during a pause too, and _backPE
  // then just resets the flag.
  hero->unschedule(kBackPEKey);
  hero->scheduleOnce([this](float dt) { _backPE(dt); }, duration, kBackPEKey);
}

void CFSHeroFiring::_backPE(float) { _initBullet(m_normalList, false); }

void CFSHeroFiring::_updateOneBullets() {
  CFSBattleField* field = CFSBattleField::of(_firingHero());
  if (!field) return;
  m_canAttack = _firingPreview() || field->canHeroAtkTo();
  for (size_t i = 0; i < m_oneBullets.size(); ++i) {
    // A slot's bullet can leave the battle by any way (culled, killed, the
    // battle's clean-up): the slot is live only while its bullet is still there.
    unsigned& id = m_oneBullets[i].m_objectId;
    if (id != 0 && !field->findFSObject(id)) id = 0;
    const bool allowed = m_canAttack || m_oneBullets[i].m_always;
    if (allowed && m_oneBullets[i].m_objectId == 0) {
      // Copied: firing may add slots' bullets but never reshapes the list.
      const _SOneBullet slot = m_oneBullets[i];
      _bullet(slot.m_expression, slot.m_always, slot.m_kind, int(i));
    } else if (!allowed && m_oneBullets[i].m_objectId != 0) {
      _removeObject(m_oneBullets[i].m_objectId);
      m_oneBullets[i].m_objectId = 0;
    }
  }
}

void CFSHeroFiring::_bullet(const std::string& exps, bool always, int kind, int index) {
  // A forbidden shot is dropped, not delayed; its repeating action keeps its rhythm. The
  // permission is the one stored by the last _updateOneBullets.
  if (!always && !m_canAttack) return;
  switch (kind) {
    case 0:
      _bulletTo(exps, 0, getHeadLaunch(), 1, index);
      break;
    case 1:
      _bulletTo(exps, 1, getBallLaunch(0), 2, index);
      _bulletTo(exps, 1, getBallLaunch(1), 3, index);
      break;
    case 2:
      _bulletTo(exps, 2, getBallLaunch(0), 2, index);
      break;
    case 3:
      _bulletTo(exps, 3, getBallLaunch(1), 3, index);
      break;
    default:
      break;
  }
}

CFSObject* CFSHeroFiring::_bulletTo(const std::string& exps, int launchKind, const Vec2& position, int launchInfo,
                                    int index) {
  CFSBattleField* field = CFSBattleField::of(_firingHero());
  if (!field) return nullptr;
  auto* bullet = dynamic_cast<CFSBaseBullet*>(field->makeObject(_firingHero(), exps, true));
  if (!bullet) return nullptr;
  bullet->setPositionOut(position);
  field->getFieldNode()->addChild(bullet);
  bullet->setLaunchType(launchKind);
  // Shots with index -1 skip this block, so no slot tracks them.
  if (index >= 0 && size_t(index) < m_oneBullets.size()) {
    _SOneBullet& slot = m_oneBullets[size_t(index)];
    slot.m_objectId = bullet->getObjectId();
    if (slot.m_launchInfo) bullet->setHeroLaunchInfo(launchInfo);
  }
  return bullet;
}

Vec2 CFSHeroFiring::getHeadLaunch() const { return launchPoint(_launchHead()); }

Vec2 CFSHeroFiring::getBallLaunch(int i) const { return launchPoint(_launchBall(i)); }

void CFSHeroFiring::removeOneResetBullet(unsigned id, bool remove) {
  for (_SOneBullet& slot : m_oneBullets) {
    if (slot.m_objectId != id) continue;
    // The removal needs the id, so it comes before the slot is emptied. With remove false the
    // bullet flies on untracked while the slot refills.
    if (remove) _removeObject(id);
    slot.m_objectId = 0;
    return;
  }
}

void CFSHeroFiring::trackAttack(const Vec2& position) {
  const int attr = _firingAttr();
  if (attr < 0 || attr > 3) return;
  const bool wasClear = !m_trackFirst;
  m_trackFirst = !m_trackFirst;
  char exps[64];
  // The ids run in pairs per kind. For attr 2 the first call gives 101 + 4 + 0 = 105, the next
  // 106, then 105 again.
  std::snprintf(exps, sizeof exps, "bullet_tracking(%d,0.0f,0.0f)", 101 + 2 * attr + (wasClear ? 1 : 0));
  _bulletTo(exps, 0, position, 0, -1);

  CFSBattleField* field = CFSBattleField::of(_firingHero());
  engine::Sprite* flash = field ? engine::Sprite::create("flash.png") : nullptr;
  if (!flash) return;
  // Additive blending: the dark tint nearly hides the flash and the light one makes it glare. It
  // shrinks, then grows, 0.1 seconds each, and removes itself.
  flash->setBlendFunc(engine::BlendFunc{engine::blend::SRC_ALPHA, engine::blend::ONE});
  flash->setPosition(position);
  field->getFieldNode()->addChild(flash, 10);
  flash->runAction(engine::Sequence::create(
      {engine::Spawn::create({engine::ScaleTo::create(0.1f, 0.6f), engine::TintTo::create(0.1f, 10, 10, 10)}),
       engine::Spawn::create({engine::ScaleTo::create(0.1f, 1.f), engine::TintTo::create(0.1f, 200, 200, 200)}),
       engine::RemoveSelf::create(true)}));
}

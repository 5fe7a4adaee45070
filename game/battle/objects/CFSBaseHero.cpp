/*
 * Drives the dragon: its body, pearls, clock, hit points, energy, bullet time and awake state.
 * Body segments and pearls are children of this node's parent, not of this node, so they are
 * moved, paused, hidden and released here explicitly. A private scheduler, ticked by the
 * director's, runs the dragon's timers and actions, which lets bullet time slow the battle but not
 * the dragon. Entering builds clock and body, and leaving takes them down again, so both may
 * happen repeatedly.
 */
#include "game/battle/objects/CFSBaseHero.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/ActionManager.h"
#include "engine/actions/ColorActions.h"
#include "engine/actions/CompositeActions.h"
#include "engine/base/Angles.h"
#include "engine/base/Create.h"
#include "engine/director/Director.h"
#include "engine/director/Scheduler.h"
#include "engine/render/Program.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/Armature.h"
#include "game/battle/objects/CFSBattleField.h"
#include "game/battle/objects/CFSDropKinds.h"
#include "game/battle/objects/DragonHero.h"
#include "game/battle/objects/DragonNode.h"
#include "game/battle/objects/HitPoints.h"
#include "game/battle/objects/IFightHud.h"
#include "game/data/DropTable.h"
#include "game/data/HeroTable.h"
#include "game/profile/Hero.h"
#include "game/profile/User.h"

using engine::Vec2;

namespace {

constexpr uint16_t kSegments = 21;
// The hero level row of a table dragon shown in a preview battle.
constexpr int kPreviewLevel = 5;
const Vec2 kPearlFromAnchor(20.f, 0.f);
// Before the guided first battle is won, hits stop at this share of the maximum.
constexpr float kGuidedFloor = 0.3f;

}  // namespace

CFSBaseHero* CFSBaseHero::create(CHero* hero) {
  if (!hero) return nullptr;
  CFSBaseHero* dragon = engine::create<CFSBaseHero>();
  if (!dragon) return nullptr;
  dragon->m_profileHero = hero;
  dragon->m_tHero = hero->getTHero();
  // The level row follows the hero's hurt level. Without it the dragon has no drop expression and
  // gets no bullet lists on entering.
  if (dragon->m_tHero) dragon->m_tHeroInit = CTHeroManager::instance()->findHeroInit(hero->getTid(), hero->getHurtLv());
  dragon->m_baseEN = hero->getENMax();
  // Energy starts empty while hit points start full.
  dragon->m_curEN = 0;
  dragon->m_baseHP = dragon->m_curHP = hero->getHP();
  dragon->m_attr = hero->getAttr();
  if (dragon->m_tHeroInit) dragon->m_dropExps = dragon->m_tHeroInit->m_expsDrop;
  return dragon;
}

CFSBaseHero* CFSBaseHero::create(const CTHero* tHero) {
  if (!tHero) return nullptr;
  CFSBaseHero* dragon = engine::create<CFSBaseHero>();
  if (!dragon) return nullptr;
  // No profile hero is set here, and that is what later marks a preview dragon: it gets no rider.
  dragon->m_tHero = tHero;
  dragon->m_tHeroInit = CTHeroManager::instance()->findHeroInit(tHero->TID, kPreviewLevel);
  dragon->m_attr = tHero->m_Attr;
  if (dragon->m_tHeroInit) dragon->m_dropExps = dragon->m_tHeroInit->m_expsDrop;
  return dragon;
}

// Normally onExit has already deleted the body and cleared the pointer, which makes this a no-op.
CFSBaseHero::~CFSBaseHero() { delete m_dragon; }

// --- stage ---

void CFSBaseHero::onEnter() {
  // Has to come first, so that the timers and actions started below are registered with the
  // dragon's own clock.
  _startOwnClock();
  CFSObject::onEnter();
  setRootCamera(false);
  // A drag held when the dragon last left does not carry over.
  endSteering();
  setTouchEnble(true);
  createDragon();
  scheduleUpdate();
  // Boxes are kept when the dragon leaves, so a second entry must not add them again.
  if (m_tHero && m_obbLists["idle"].empty()) addCollide(m_tHero->m_CollidesExps, "idle", 0, false, Vec2(0.5f, 0.5f));
  if (m_tHeroInit) {
    setBulletLists(m_tHeroInit->m_expsBulletList, m_tHeroInit->m_expsBulletPEList);
    if (CFSBattleField::of(this)) _initBullet(m_tHeroInit->m_expsBulletList, false);
  }
  m_greyProgram = engine::Program::createWithFragmentFile("greyScale.fsh");
}

void CFSBaseHero::onExit() {
  CFSObject::onExit();
  // Done while the dragon's own scheduler is still in place, as _stopOwnClock exchanges it and
  // then destroys it.
  unscheduleUpdate();
  setTouchEnble(false);
  delete m_dragon;
  m_dragon = nullptr;
  m_weapons.clear();
  _stopOwnClock();
}

void CFSBaseHero::_startOwnClock() {
  engine::Scheduler* main = engine::Director::instance()->getScheduler();
  m_scheduler = engine::Scheduler::create();
  engine::Scheduler* own = m_scheduler.get();
  // The director's scheduler ticks this one, which in turn ticks the action manager, so a single
  // time scale governs both timers and actions. The callbacks hold raw pointers and must be
  // unscheduled before the owners are reset.
  main->scheduleUpdate(own, 0, false, [own](float dt) { own->update(dt); });
  m_actionManager = engine::ActionManager::create();
  engine::ActionManager* actions = m_actionManager.get();
  own->scheduleUpdate(actions, engine::Scheduler::PRIORITY_SYSTEM, false,
                      [actions](float dt) { actions->update(dt); });
  setScheduler(own);
  setActionManager(actions);
  own->setTimeScale(1.f);
}

// Back on the director's clock, so that no timer or action of the dragon's
// can fire once it has left.
void CFSBaseHero::_stopOwnClock() {
  // The order matters: first both callbacks with raw pointers are removed, then the node is given
  // the director's pair, and last the own pair is destroyed. A call without a clock does nothing.
  if (!m_scheduler || !m_actionManager) return;
  engine::Director* director = engine::Director::instance();
  m_scheduler->unscheduleUpdate(m_actionManager.get());
  director->getScheduler()->unscheduleUpdate(m_scheduler.get());
  m_actionManager->removeAllActions();
  setScheduler(director->getScheduler());
  setActionManager(director->getActionManager());
  m_actionManager.reset();
  m_scheduler.reset();
  // Only the dragon's own bullet time is undone: a preview dragon leaving a
  // screen leaves that screen's time scale as it was.
  if (m_bulletTime) director->getScheduler()->setTimeScale(1.f);
  m_bulletTime = false;
}

void CFSBaseHero::createDragon() {
  engine::Node* parent = getParent();
  // Without a parent there is nowhere to hang the segments, and an existing body is not built
  // twice.
  if (!parent || m_dragon) return;
  m_dragon = new DragonHero(DragonType(m_attr), kSegments, true);
  for (size_t i = 0; i < m_dragon->getNodeCount(); ++i) {
    // Draw order falls from head to tail: segment 0 gets 21, segment 1 gets 20.
    if (DragonNode* segment = m_dragon->GetDragonNode(i)) parent->addChild(segment, int(kSegments) - int(i));
  }
  const float angles[2] = {engine::kPi / 2.f, -engine::kPi / 2.f};
  // The pearls start half a turn apart, one at the depth of the tail end and the other level with
  // the head.
  const int zOrders[2] = {1, int(kSegments)};
  for (int i = 0; i < 2; ++i) {
    WeaponNode* pearl = WeaponNode::create(angles[i], m_attr);
    if (!pearl) continue;
    parent->addChild(pearl, zOrders[i]);
    m_weapons.emplace_back(pearl);
  }
  // The player's own dragon carries the equipped rider; a preview dragon flies alone.
  if (m_profileHero) m_dragon->addActor(int(CUser::instance()->getequipedRoleId()));
}

void CFSBaseHero::update(float dt) {
  if (!m_dragon) return;
  // The body moves first, so that the pearls centre on this frame's head position and not on the
  // last one.
  m_dragon->Update(dt);
  if (DragonNode* anchor = m_dragon->GetDragonNode(0)) {
    const Vec2 centre = anchor->getPosition() + kPearlFromAnchor;
    for (const auto& pearl : m_weapons) pearl->setCenter(centre.x, centre.y);
  }
  // In these states the body and pearls still move, but there is no steering or firing.
  if (isNihility() || isDead()) {
    trackPosition();
    return;
  }
  _updateSteering(dt);
  _updateOneBullets();
}

void CFSBaseHero::_setHeadAnchor(const Vec2& point) {
  if (m_dragon) m_dragon->SetHeadPostion(point);
}

const engine::Node* CFSBaseHero::_launchHead() const { return m_dragon ? m_dragon->GetDragonNode(0) : nullptr; }

void CFSBaseHero::SetDragonPostion(const Vec2& p) {
  if (!m_dragon) return;
  // Node, body and pearls are placed together; the pearls jump to the point instead of being given
  // a new centre as in update.
  setPosition(p);
  m_dragon->SetDragonPostion(p);
  for (const auto& pearl : m_weapons) pearl->SetPosImmediately(p);
}

void CFSBaseHero::pauseTo(engine::Node* node, int depth) {
  CFSObject::pauseTo(node, depth);
  // The pearls are siblings of this node, so they are paused separately.
  for (const auto& pearl : m_weapons) pearl->pause();
}

void CFSBaseHero::resumeTo(engine::Node* node, int depth) {
  CFSObject::resumeTo(node, depth);
  for (const auto& pearl : m_weapons) pearl->resume();
  // A drag held before the pause is dropped, so the dragon does not go on following it.
  endSteering();
}

// --- hit points and energy ---

bool CFSBaseHero::toHP(int delta) {
  // A shield refuses healing as well as damage, and the display is not told.
  if (isShield()) return false;
  if (delta < 0 && !CUser::instance()->m_guidedBattleDone) {
    if (getHPPer() <= kGuidedFloor) {
      delta = 0;
    } else {
      // With a maximum of 1000 and 350 left, the floor is 300 and the room 50, so a hit of -200
      // becomes -50. The cast drops fractions, which keeps the result from falling below the
      // floor.
      const int room = int(float(m_curHP) - kGuidedFloor * float(m_baseHP));
      delta = std::max(delta, -room);
    }
  }
  // Taken before the base call changes them, since the display is given both old and new values.
  // It is told even when nothing changed, with the flag saying so.
  const int oldMax = m_baseHP, oldCur = m_curHP;
  const bool changed = CFSObject::toHP(delta);
  if (auto* hud = dynamic_cast<IFightHud*>(CFSBattleField::of(this)))
    hud->_toHeroHP(this, oldMax, oldCur, m_baseHP, m_curHP, changed);
  return changed;
}

bool CFSBaseHero::toEN(int delta) {
  const int old = m_curEN;
  // The wider type keeps a large delta from overflowing before the clamp: 90 plus 30 with a
  // maximum of 100 gives 100. The inner max keeps the upper bound from going below 0, which
  // std::clamp does not allow.
  const long long next = static_cast<long long>(m_curEN) + delta;
  m_curEN = int(std::clamp<long long>(next, 0, std::max(0, m_baseEN)));
  const bool changed = m_curEN != old;
  if (auto* hud = dynamic_cast<IFightHud*>(CFSBattleField::of(this)))
    hud->_toHeroEN(this, m_baseEN, old, m_baseEN, m_curEN, changed);
  return changed;
}

// --- looks ---

void CFSBaseHero::_eachSegmentSprite(const std::function<void(engine::Sprite*)>& fn) const {
  if (!m_dragon) return;
  // Starts at 1, so the head anchor, segment 0, is left out.
  for (size_t i = 1; i < m_dragon->getNodeCount(); ++i) {
    const DragonNode* segment = m_dragon->GetDragonNode(i);
    if (segment && segment->getSprite()) fn(segment->getSprite());
  }
}

void CFSBaseHero::playHurtParticalSystem() {
  DragonNode* segment = m_dragon ? m_dragon->GetDragonNode(2) : nullptr;
  if (!segment) return;
  if (engine::ParticleSystem* hurt = engine::ParticleSystem::create("dragon_hurt.plist")) {
    hurt->setAutoRemoveOnFinish(true);
    hurt->setPosition(-20.f, 18.f);
    segment->addChild(hurt);
  }
}

void CFSBaseHero::_collideHpAnim(int, float duration, int times) {
  if (!m_dragon || times <= 0) return;
  // Each blink is a darkening and a return: 0.6 s with three blinks gives half = 0.1 s. The limbs
  // are tinted separately below, since the segment walk does not reach them.
  const float half = duration * 0.5f / float(times);
  auto tint = [half, times](engine::Sprite* sprite) {
    sprite->runAction(engine::Repeat::create(
        engine::Sequence::create({engine::TintTo::create(half, 100, 100, 100), engine::TintTo::create(half, 255, 255, 255)}),
        unsigned(times)));
  };
  _eachSegmentSprite(tint);
  for (engine::Sprite* limb : {m_dragon->getHandR(), m_dragon->getHandL(), m_dragon->getLegR(), m_dragon->getLegL()}) {
    if (limb) tint(limb);
  }
}

Vec2 CFSBaseHero::getWeakWorldPosition() const {
  const CCollideOBB* first = getCollide(0);
  return first ? first->getCenterPoint() : Vec2();
}

void CFSBaseHero::updateOBB(float) {
  noteBoxesChanged();
  Vec2 origin;
  // The body places the boxes of whichever list is current, so a switch between idle and awake
  // lists takes effect here.
  if (m_dragon && _boxOrigin(origin)) m_dragon->placeBoxes(*m_curOBB, origin);
}

// --- bullet time ---

void CFSBaseHero::enterBulletTime() {
  if (m_bulletTime || !m_scheduler) return;
  const CTDropManager* drops = CTDropManager::instance();
  // Written as a negation so that it also turns away NaN; zero must not reach the division below.
  if (!(drops->m_bullettimeScale > 0.f)) return;
  m_bulletTime = true;
  engine::Director::instance()->getScheduler()->setTimeScale(drops->m_bullettimeScale);
  // The dragon's clock receives time already slowed by the director's, so the inverse cancels it:
  // 0.5 for the battle and 2 for the dragon multiply to 1. The timer below runs on the dragon's
  // clock too, so its length is not stretched by the slowdown.
  m_scheduler->setTimeScale(1.f / drops->m_bullettimeScale);
  scheduleOnce([this](float) { endBulletTime(); }, drops->m_bullettime, "endBulletTime");
}

void CFSBaseHero::endBulletTime() {
  m_bulletTime = false;
  engine::Director::instance()->getScheduler()->setTimeScale(1.f);
  if (m_scheduler) m_scheduler->setTimeScale(1.f);
}

void CFSBaseHero::_toDrop(CFSDrop* drop) {
  if (auto* hp = dynamic_cast<CFSDropHP*>(drop)) {
    toHP(toHitPoints(hp->getAmount()));
  } else if (auto* en = dynamic_cast<CFSDropEN*>(drop)) {
    toEN(toHitPoints(en->getAmount()));
  } else if (dynamic_cast<CFSDropPE*>(drop)) {
    // A preview dragon has no profile to give a duration and passes 0.
    toPE(m_profileHero ? m_profileHero->getsidewalkTime() : 0.f);
  }
  // A pickup toggles bullet time whatever its kind: one taken while it runs ends it, otherwise it
  // starts.
  if (m_bulletTime) {
    cancleBulletTime();
  } else {
    enterBulletTime();
  }
}

void CFSBaseHero::cancleBulletTime() {
  if (!m_bulletTime) return;
  // A timer left behind would cut short a bullet time started later.
  unschedule("endBulletTime");
  endBulletTime();
}

// --- awake look and fades ---

void CFSBaseHero::startAwake() {
  m_awake = true;
  if (m_dragon) m_dragon->startAwake();
  for (const auto& pearl : m_weapons) pearl->setVisible(false);
  pauseBullet();
  // Without an awake list the current boxes stay in use; stopAwake returns to the idle list in
  // either case.
  if (isOBBList("awake")) setOBBList("awake", true);
}

void CFSBaseHero::stopAwake() {
  m_awake = false;
  if (m_dragon) m_dragon->stopAwake();
  for (const auto& pearl : m_weapons) pearl->setVisible(true);
  resumeBullet();
  setOBBList("idle", true);
}

void CFSBaseHero::Fade_out(float t) {
  if (m_dragon) m_dragon->fadeOut(t);
  // The pearls do not fade: they vanish at once while the body takes t seconds.
  for (const auto& pearl : m_weapons) pearl->setVisible(false);
}

void CFSBaseHero::Fade_in(float t) {
  if (m_dragon) m_dragon->fadeIn(t);
  for (const auto& pearl : m_weapons) pearl->setVisible(true);
}

void CFSBaseHero::_backMovementEvent(engine::Armature* armature, engine::MovementEventType type, const std::string&) {
  // The end of a loop counts too, so a repeating movement is removed after its first pass.
  // Armatures playing another movement are left alone.
  const bool ended = type == engine::MovementEventType::COMPLETE || type == engine::MovementEventType::LOOP_COMPLETE;
  if (!ended || !armature || armature->getAnimation()->getCurrentMovementID() != "long_xishou") return;
  armature->removeFromParentAndCleanup(true);
}

/*
 * Runs a coin from its release to its flight into the dragon. A spilled coin is added to the
 * field, drifts by an action sequence, and the last step of that sequence hands control to the
 * per-frame homing in update. The attracted flag separates the two phases: it is set once, and
 * update does nothing before it. Coins can also be attracted directly, without the drift.
 */
#include "game/battle/objects/CFSBaseGold.h"

#include <cmath>

#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/TransformActions.h"
#include "engine/base/Create.h"
#include "engine/base/Random.h"
#include "engine/scene/Sprite.h"
#include "game/battle/objects/CFSBaseHero.h"
#include "game/battle/objects/CFSBattleField.h"
#include "game/battle/objects/DragonHero.h"
#include "game/battle/objects/DragonNode.h"
#include "game/data/GoldTable.h"

using engine::Vec2;

namespace {

// Boxes of the dragon a coin may fly to.
constexpr unsigned kLastTarget = 18;

// Uniform in [0, 1) from the battle's generator.
float uniform() { return float(engine::globalRandom().nextDouble()); }

}  // namespace

CFSBaseGold* CFSBaseGold::create(unsigned id) {
  const CTGold* record = CTGoldManager::instance()->m_goldMap.find(id);
  return record ? engine::create<CFSBaseGold>(record) : nullptr;
}

bool CFSBaseGold::init(const CTGold* record) {
  if (!CFSObject::init()) return false;
  m_record = record;
  return true;
}

CFSObject* CFSBaseGold::spill(CFSBattleField* field, unsigned id, const Vec2& p, bool takeTurns) {
  CFSObject* made = field ? field->makeKind("gold", int(id)) : nullptr;
  if (!made) return nullptr;
  field->getFieldNode()->addChild(made);
  made->setPositionOut(p);
  auto* coin = dynamic_cast<CFSBaseGold*>(made);
  // An object of another class is still returned, already placed in the field but not scattered.
  if (!coin) return made;
  // Entering sets the flag, so it has to be cleared after addChild.
  coin->m_entered = false;
  if (takeTurns) {
    coin->DelayAttract_taketurns();
  } else {
    coin->DelayAttract();
  }
  return coin;
}

int CFSBaseGold::getValue() const { return m_record ? m_record->m_Value : 0; }

unsigned CFSBaseGold::getTID() const { return m_record ? m_record->TID : 0; }

void CFSBaseGold::onEnter() {
  CFSObject::onEnter();
  m_entered = true;
  // Dressed once: a coin moved between nodes enters again.
  if (!m_record || !getChildren().empty()) return;
  addCollide(m_record->m_CollidesExps, "idle", 0, false, Vec2(0.5f, 0.5f));
  if (engine::Sprite* sprite = engine::Sprite::create(m_record->m_TextureFilePath)) addChild(sprite);
}

void CFSBaseGold::_scatter(float direction, float distance, float wait) {
  // A direction of 0.25 is a quarter turn, straight up, and a distance of 0.5 makes the drift 100
  // points long.
  const float a = direction * 2.f * float(M_PI);
  const float d = 200.f * distance;
  auto* move = engine::MoveBy::create(kScatterTime, Vec2(d * std::cos(a), d * std::sin(a)));
  auto* attract = engine::CallFunc::create([this] { BeAttracted(0.f); });
  if (wait > 0.f) {
    runAction(engine::Sequence::create({engine::DelayTime::create(wait), move, attract}));
  } else {
    runAction(engine::Sequence::create({move, attract}));
  }
  // Covers the wait as well as the drift: a wait of 1 s gives 2.2 s, which ends as the flight
  // begins.
  timeInvincible(wait + kScatterTime);
}

void CFSBaseGold::DelayAttract() {
  const float r1 = uniform(), r2 = uniform();
  _scatter(r1, r2, 0.f);
}

void CFSBaseGold::DelayAttract_taketurns() {
  // Named draws fix the order in which the generator is used; as call arguments their order would
  // be unspecified.
  const float r1 = uniform(), r2 = uniform(), r3 = uniform();
  _scatter(r1, r2, 2.f * r3);
}

void CFSBaseGold::BeAttracted(float range) {
  if (m_attracted) return;
  CFSBattleField* field = CFSBattleField::of(this);
  CFSObject* hero = field ? field->getHero() : nullptr;
  if (!hero) return;
  // Truncation turns a draw of 0.5 into 3 and one of 0.99 into 5. The draw is made before the
  // range test, so a coin that was too far away may measure to another segment next time.
  const unsigned target = unsigned(1.f + 5.f * uniform());
  if (range != 0.f) {
    auto* dragon = dynamic_cast<CFSBaseHero*>(hero);
    const DragonNode* node = dragon && dragon->getDragon() ? dragon->getDragon()->GetDragonNode(target) : nullptr;
    if (!node) return;
    const Vec2 d = node->convertToWorldSpace(Vec2()) - convertToWorldSpace(Vec2());
    if (std::sqrt(d.x * d.x + d.y * d.y) > range) return;
  }
  // Set after the checks, so a refused attempt leaves the coin unchanged and free to try again.
  m_target = target;
  m_attracted = true;
  m_moveSpeed = 0.f;
  // Ends a drift or wait still under way, which would otherwise keep moving the coin during the
  // homing.
  stopAllActions();
  unscheduleUpdate();
  scheduleUpdate();
}

void CFSBaseGold::update(float dt) {
  if (!m_attracted || m_target < 1 || m_target > kLastTarget) return;
  CFSBattleField* field = CFSBattleField::of(this);
  CFSObject* hero = field ? field->getHero() : nullptr;
  const CCollideOBB* box = hero ? hero->getCollide(int(m_target)) : nullptr;
  if (!box) return;
  // The direction is taken anew each frame, so the coin follows a moving dragon. At 60 frames per
  // second a step is 1200 / 60 = 20 points.
  const Vec2 d = box->getCenterPoint() - getCenterPosition();
  const float theta = std::atan2(d.y, d.x);
  setPosition(getPosition() + Vec2(std::cos(theta) * kAttractSpeed * dt, std::sin(theta) * kAttractSpeed * dt));
}

// The death of a battle object: explosion, drops and leaving the battle.

#include <algorithm>
#include <cmath>

#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/base/Angles.h"
#include "engine/base/Random.h"
#include "engine/scene/ParticleSystem.h"
#include "game/battle/objects/BattleRandom.h"
#include "game/battle/objects/CFSBattleField.h"
#include "game/battle/objects/CFSDrop.h"
#include "game/battle/objects/CFSObject.h"
#include "game/battle/objects/ExplosionFrames.h"
#include "game/data/Expressions.h"
#include "game/data/XmlValues.h"
#include "game/services/CThreadAudio.h"

using engine::Vec2;

namespace {

// Tag of the hit-effect child that hits attach to an object.
constexpr int kHitEffectTag = 101;
// Z order of explosion pictures and of particles shown in the battle.
constexpr int kExplosionZOrder = 4;
constexpr int kParticleZOrder = 100;

float argf(const ExpArgs& args, size_t i) { return xmlToFloat(args[i].c_str()); }

}  // namespace

// The dead bit is set first, so everything started from here on finds isDead true.
void CFSObject::callExplode() {
  addStatus(FS_DEAD);
  pause();
  hideBlood();
  if (!m_explodeExps.empty()) {
    _callExplode(m_explodeExps);
  } else {
    runAction(engine::Sequence::create({engine::DelayTime::create(0.01f), engine::RemoveSelf::create(true)}));
  }
  removeChildByTag(kHitEffectTag, true);
}

void CFSObject::_callExplode(const std::string& exps) {
  using namespace engine;
  ExpItemList items;
  if (_expressions(exps.c_str(), items) == 0) return;
  // Taken once and copied into the callbacks, so delayed particles appear at the place of death
  // even if the object has moved since.
  Vec2 origin = getCenterPosition();

  float shakeDuration = 0.f, shakeStrength = 0.f, delayDrop = 0.f, delayDead = 0.f;
  // Delays, shake and offset are gathered in a pass of their own, so they apply to frames and
  // particles wherever they stand in the expression. Several "position" items add up; for the
  // others the last one counts.
  for (const ExpItem& item : items) {
    const ExpArgs& args = item.second;
    if (item.first == "shake" && args.size() >= 2) {
      shakeDuration = argf(args, 0);
      shakeStrength = argf(args, 1);
    } else if (item.first == "delay_drop" && !args.empty()) {
      delayDrop = argf(args, 0);
    } else if (item.first == "delay_dead" && !args.empty()) {
      delayDead = argf(args, 0);
    } else if (item.first == "position" && args.size() >= 2) {
      origin += Vec2(argf(args, 0), argf(args, 1));
    }
  }

  CFSBattleField* field = CFSBattleField::of(this);
  for (const ExpItem& item : items) {
    const ExpArgs& args = item.second;
    if (item.first == "frames" && args.size() >= 2) {
      if (field) {
        const float shake = shakeDuration > 0.f && shakeStrength > 0.f ? shakeDuration : 0.f;
        playExplosionFrames(field->getFieldNode(), kExplosionZOrder, origin, argf(args, 0), args[1], shake,
                            shakeStrength);
      }
    } else if (item.first == "particle" && args.size() >= 4) {
      const float delay = argf(args, 0);
      const std::string file = args[1];
      const Vec2 at = origin + Vec2(argf(args, 2), argf(args, 3));
      if (delay > 0.f) {
        // The wait is an action of this object and ends when the object is removed, so the delay
        // has to be shorter than the later of the two death delays.
        runAction(Sequence::create({DelayTime::create(delay),
                                    CallFunc::create([this, file, at] { _playParticle(file, at, true, true); })}));
      } else {
        _playParticle(file, at, true, true);
      }
    }
  }

  // The sign decides which hook runs first. Drop 0.5 and dead 1.2 give 0.7: drops at 0.5 s, the
  // dead hook 0.7 s later. Drop 1 and dead 0.4 give -0.6: the dead hook at 0.4 s, drops at 1 s.
  // The object leaves after the second hook.
  const float d = delayDead - delayDrop;
  auto drop = CallFunc::create([this, origin] { _back_drop(origin); });
  auto dead = CallFunc::create([this, origin] { _back_dead(origin); });
  if (d > 0.f) {
    runAction(Sequence::create({DelayTime::create(delayDrop), drop, DelayTime::create(d), dead,
                                RemoveSelf::create(true)}));
  } else {
    runAction(Sequence::create({DelayTime::create(delayDead), dead, DelayTime::create(std::fabs(d)), drop,
                                RemoveSelf::create(true)}));
  }

  // removeFromParentAndCleanup makes the same call, so objectDead can run twice for one object.
  if (field) field->objectDead(this);
  CThreadAudio::playEffect("sound/mobs_dead.ogg");
}

// Empty here; a derived class can override it to act at the delay_dead moment.
void CFSObject::_back_dead(const Vec2&) {}

void CFSObject::_back_drop(const Vec2&) {
  // The centre is read now and the argument ignored, so a "position" offset moves the explosion
  // but not the drops.
  const Vec2 point = getCenterPosition();
  if (m_dropExps.empty()) return;
  CFSBattleField* field = CFSBattleField::of(this);
  if (!field) return;

  ExpItemMap items;
  _expressions(m_dropExps.c_str(), items);
  std::vector<std::string> drops;
  auto range = items.equal_range("drop");
  for (auto it = range.first; it != range.second; ++it) {
    const ExpArgs& args = it->second;
    if (args.size() < 3) continue;
    const float r = RandomFloat(0.f, 1.f);
    // A probability of 1 always passes, and a negative count adds nothing. The item passes or
    // fails as a whole: a count of 3 gives three drops or none.
    if (argf(args, 0) >= r) drops.insert(drops.end(), std::max(0, xmlToInt(args[1].c_str())), args[2]);
  }
  const int n = int(drops.size());
  if (n == 0) return;
  // Side of the smallest square grid that holds n drops: 3 for n = 5.
  const int e = int(std::ceil(std::sqrt(float(n))));
  // Without the shuffle the kinds would lie in the grid in the order of their items.
  for (int i = n - 1; i > 0; --i) std::swap(drops[i], drops[engine::globalRandom().nextLong() % (i + 1)]);

  for (int i = 0; i < n; ++i) {
    CFSObject* made = field->makeObject(this, drops[i], false);
    CFSDrop* drop = made && made->isDrop() ? static_cast<CFSDrop*>(made) : nullptr;
    if (!drop) continue;
    const float j1 = RandomFloat(-2.5f, 2.5f), j2 = RandomFloat(-2.5f, 2.5f);
    // Cells are 10 apart and the grid is centred on the point. With e = 3, drop 4 is in column 1,
    // row 1, so its offset is 0, 0 before the jitter. A jitter of up to 2.5 each way keeps
    // neighbours in a row at least 5 apart.
    const Vec2 offset(float(i % e) * 10.f - float(e - 1) * 5.f + j1, float(i / e) * 10.f - float(e - 1) * 5.f + j2);
    field->getFieldNode()->addChild(drop);
    const float a = engine::degreesToRadians(RandomFloat(0.f, 360.f));
    // Each drop flies off in a random direction at 90 to 100 percent of its base speed.
    const float s = RandomFloat(0.9f * drop->baseSpeed(), drop->baseSpeed());
    drop->setVelocity(Vec2(s * std::cos(a), s * std::sin(a)));
    drop->setPositionOut(point + offset);
  }
}

void CFSObject::removeFromParentAndCleanup(bool cleanup) {
  CFSBattleField* field = CFSBattleField::of(this);
  if (field) field->objectDead(this);
  engine::Node* parent = getParent();
  // Normally the holder goes and takes the object with it. Drops are added straight to the field
  // node, and removing that parent would take out the whole field, so then only the object itself
  // is removed.
  if (field && parent != field->getFieldNode()) {
    parent->removeFromParentAndCleanup(cleanup);
  } else {
    Node::removeFromParentAndCleanup(cleanup);
  }
}

// In the scene the point is in battle-field coordinates and autoRemove is not used; outside a
// battle nothing is shown. Otherwise the particle is a child of the object and the point is
// relative to it.
void CFSObject::_playParticle(const std::string& file, const Vec2& point, bool autoRemove, bool inScene) {
  if (inScene) {
    if (CFSBattleField* field = CFSBattleField::of(this))
      field->_setParticle(field->getFieldNode(), file, point, kParticleZOrder);
    return;
  }
  engine::ParticleSystem* particle = engine::ParticleSystem::create(file);
  if (!particle) return;
  addChild(particle);
  particle->setAutoRemoveOnFinish(autoRemove);
  particle->setPosition(point);
}

/*
 * Holds what projectiles share: finding who fired them, choosing the clock they run on, computing
 * velocity and flight time, and attaching visuals. Subclasses call the base onEnter first, so that
 * the clock is settled before they start actions, and then the dressing helpers. Helpers that
 * animate work on the sprites present at that moment, so pictures and frames have to be added
 * before scaling, rotation or action lists.
 */
#include "game/battle/objects/CFSBaseBullet.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/Animate.h"
#include "engine/actions/Animation.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/TransformActions.h"
#include "engine/base/Angles.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "game/battle/objects/CFSBattleField.h"
#include "game/battle/objects/CFSHeroFiring.h"
#include "game/battle/objects/EffectExps.h"
#include "game/battle/objects/SegmentCross.h"
#include "game/data/Expressions.h"
#include "game/ui/common/CVisibleRect.h"

using engine::Vec2;

namespace {

// The sprites among the bullet's own children.
std::vector<engine::Node*> spriteChildren(engine::Node* node) {
  std::vector<engine::Node*> sprites;
  // Direct children alone are looked at. The copy lets callers start actions without walking the
  // live child list.
  for (engine::Node* child : node->getChildren()) {
    if (dynamic_cast<engine::Sprite*>(child)) sprites.push_back(child);
  }
  return sprites;
}

bool empty(const char* text) { return !text || !*text; }

}  // namespace

CFSObject* CFSBaseBullet::getCreator() const {
  if (m_creatorID == 0) return nullptr;
  CFSBattleField* field = CFSBattleField::of(this);
  if (!field) return nullptr;
  // The dragon is compared by id first; other launchers are looked up by id among the field's
  // objects, so no pointer to a launcher is kept.
  CFSObject* hero = field->getHero();
  if (hero && hero->getObjectId() == m_creatorID) return hero;
  return field->findFSObject(m_creatorID);
}

bool CFSBaseBullet::isHeroOut() const {
  CFSBattleField* field = CFSBattleField::of(this);
  CFSObject* hero = field ? field->getHero() : nullptr;
  return hero && hero->getObjectId() == m_creatorID;
}

void CFSBaseBullet::initBase(float speed, float angle, float distance) {
  m_speed = speed;
  // The base rotation is read here, so setBaseRotateAt has to come earlier. With speed 300, angle
  // 90, no base rotation and distance 20, the velocity is about (0, 300) and the start offset
  // grows by (0, 20). The offset accumulates, so a second call shifts it again.
  const float a = engine::degreesToRadians(angle + m_baseRotate);
  const Vec2 dir(std::cos(a), std::sin(a));
  m_velocity = Vec2(speed * dir.x, speed * dir.y);
  m_init = m_init + Vec2(distance * dir.x, distance * dir.y);
}

void CFSBaseBullet::onEnter() {
  if (m_timeFlag) {
    CFSBattleField* field = CFSBattleField::of(this);
    if (CFSObject* hero = field ? field->getHero() : nullptr) {
      m_heroActionManager = hero->getActionManager();
      m_heroScheduler = hero->getScheduler();
      // Both are adopted or neither, since actions and timers on different clocks would drift
      // apart when the battle is slowed.
      if (m_heroActionManager && m_heroScheduler) {
        setActionManager(m_heroActionManager);
        setScheduler(m_heroScheduler);
      }
    }
  }
  // Comes after the switch, so that whatever the base class starts on entering already uses the
  // chosen clock.
  CFSObject::onEnter();
}

void CFSBaseBullet::sceneToUpdate(float, CFSObject* launcher) {
  if (!launcher || !m_followLauncher) return;
  auto* dragon = dynamic_cast<CFSHeroFiring*>(launcher);
  if (!dragon) return;
  // 1 is the head and 2 and 3 are the two ball launch points; other values leave the bullet where
  // it is.
  switch (m_launchInfo) {
    case 1:
      setPositionOut(dragon->getHeadLaunch());
      break;
    case 2:
      setPositionOut(dragon->getBallLaunch(0));
      break;
    case 3:
      setPositionOut(dragon->getBallLaunch(1));
      break;
    default:
      break;
  }
}

float CFSBaseBullet::_speedToDuration() const {
  CFSBattleField* battle = CFSBattleField::of(this);
  const engine::Rect field = battle ? battle->getContentRect() : CVisibleRect::getVisibleRect();
  const engine::Rect r(field.origin.x - 800.f, field.origin.y - 800.f, field.size.width + 1600.f,
                       field.size.height + 1600.f);
  const float vx = m_velocity.x, vy = m_velocity.y;
  // k stretches the path to span the widened field on the slower axis, so a bullet starting inside
  // must reach an edge. On an 800 wide field at origin 0, a bullet at x 400 with velocity (400, 0)
  // gets k = 2400 / 400 = 6, meets the right edge at 1600 and returns 1200 / 400 = 3 seconds.
  float k = 1.f;
  if (vx != 0.f) k = std::max(1.f, std::fabs(r.size.width / vx));
  if (vy != 0.f && std::fabs(r.size.height / vy) >= k) k = std::fabs(r.size.height / vy);
  const Vec2 p0 = getCenterPosition();
  const Vec2 p1(p0.x + vx * k, p0.y + vy * k);

  const Vec2 topLeft(r.origin.x, r.origin.y + r.size.height);
  const Vec2 topRight(r.origin.x + r.size.width, r.origin.y + r.size.height);
  const Vec2 bottomLeft(r.origin.x, r.origin.y);
  const Vec2 bottomRight(r.origin.x + r.size.width, r.origin.y);
  const Vec2 edges[4][2] = {
      {topLeft, bottomLeft}, {topRight, bottomRight}, {topLeft, topRight}, {bottomLeft, bottomRight}};
  for (const auto& edge : edges) {
    Vec2 q;
    if (segmentsCross(p0, p1, edge[0], edge[1], q)) {
      const float speed = std::sqrt(vx * vx + vy * vy);
      const float dx = q.x - p0.x, dy = q.y - p0.y;
      return std::sqrt(dx * dx + dy * dy) / speed;
    }
  }
  // No edge was met, as for a bullet standing still inside the field.
  return 0.f;
}

Vec2 CFSBaseBullet::getScreenOuterPoint(const Vec2& a, const Vec2& b) {
  const engine::Rect visible = CVisibleRect::getVisibleRect();
  const float w = visible.size.width, h = visible.size.height;
  const float dx = b.x - a.x, dy = b.y - a.y;
  // A vertical line has no slope to extend, so it is handled apart; two equal points name no
  // direction and give (0, 0).
  if (dx == 0.f) {
    if (dy > 0.f) return Vec2(b.x, 2.f * h);
    if (dy < 0.f) return Vec2(b.x, -2.f * h);
    return Vec2(0.f, 0.f);
  }
  // For an 800 wide view, a = (100, 100) and b = (300, 200), x is 1600 and y is 100 + 0.5 * 1500 =
  // 850. Going left, x would be -800.
  const float x = dx > 0.f ? 2.f * w : -w;
  return Vec2(x, a.y + (dy / dx) * (x - a.x));
}

// --- dressing ---

void CFSBaseBullet::_initTexture(const char* path) {
  if (empty(path)) return;
  if (engine::Sprite* sprite = engine::Sprite::create(path)) addChild(sprite, 0, kTextureTag);
}

void CFSBaseBullet::_initFrames(const char* list, float delay) {
  if (empty(list)) return;
  std::vector<std::string> files;
  _splitString(list, ',', files);
  if (files.empty()) return;
  engine::Sprite* sprite = engine::Sprite::create(files.front());
  if (!sprite) return;
  addChild(sprite);
  // A single file stays a still picture. With more, the first serves as the initial picture and as
  // the first frame of the loop: four files at 0.1 s repeat every 0.4 s.
  if (files.size() < 2) return;
  engine::Animation* animation = engine::Animation::create();
  for (const std::string& file : files) animation->addSpriteFrameWithFile(file);
  animation->setDelayPerUnit(delay);
  sprite->runAction(engine::RepeatForever::create(engine::Animate::create(animation)));
}

void CFSBaseBullet::_initParticle(const char* path, int z, float scale) {
  if (empty(path)) return;
  // In a battle the definition is read once per file and built from memory.
  CFSBattleField* field = CFSBattleField::of(this);
  engine::ParticleSystem* particle =
      field ? field->createParticleFromBuff(path) : engine::ParticleSystem::create(path);
  if (!particle) return;
  // An effect that ends by itself leaves the bullet without further bookkeeping.
  particle->setAutoRemoveOnFinish(true);
  particle->setPosition(Vec2(0.f, 0.f));
  particle->setScale(scale);
  addChild(particle, z);
}

void CFSBaseBullet::_initActionTo(const char* exps) {
  if (empty(exps)) return;
  _effectActionExps(spriteChildren(this), exps, true, false);
}

void CFSBaseBullet::_initScaleTo(float scale) {
  // A scale of 1 would animate nothing, and zero or less counts as unset. Otherwise one pulse
  // lasts two seconds, one out and one back to 1.
  if (scale <= 0.f || scale == 1.f) return;
  for (engine::Node* sprite : spriteChildren(this)) {
    sprite->runAction(engine::RepeatForever::create(engine::Sequence::create(
        {engine::ScaleTo::create(1.f, scale), engine::ScaleTo::create(1.f, 1.f)})));
  }
}

void CFSBaseBullet::_initRotateTo(float seconds) {
  // The argument is the time of one full turn, so a smaller value spins faster and zero or less
  // means no spin.
  if (seconds <= 0.f) return;
  for (engine::Node* sprite : spriteChildren(this)) {
    sprite->runAction(engine::RepeatForever::create(engine::RotateBy::create(seconds, 360.f)));
  }
}

void CFSBaseBullet::_removeSoon() { runAction(engine::RemoveSelf::create(true)); }

void CFSBaseBullet::_initRecord(float hurt, float absorbEN, const std::string& collides, const std::string& list,
                                int tag, const Vec2& anchor) {
  m_hurt = hurt;
  m_absorbEN = absorbEN;
  if (!collides.empty()) addCollide(collides, list, tag, false, anchor);
}

// The drops lying on the battle field, once a frame.

#include <algorithm>
#include <cmath>

#include "game/battle/objects/CFSDrop.h"
#include "game/battle/scene/CFightScene.h"
#include "game/ui/common/CVisibleRect.h"

using engine::Vec2;

namespace {

// Along from -> to; a fixed direction when both are one point, so that drops
// dropped on one spot still part.
Vec2 directionBetween(const Vec2& to, const Vec2& from) {
  const Vec2 d = to - from;
  const float length = std::sqrt(d.x * d.x + d.y * d.y);
  return length > 0.f ? Vec2(d.x / length, d.y / length) : Vec2(1.f, 0.f);
}

}  // namespace

void CFightScene::_updateDrop(float dt) {
  m_frameDrops.clear();
  if (getAllDrop(m_frameDrops) == 0) return;
  const engine::Rect visible = CVisibleRect::getVisibleRect();
  const float w = visible.size.width, h = visible.size.height;
  const float g = (m_contentSize.height - h) * 0.5f;
  // A drop that leaves stays readable until the frame's end.
  for (CFSObject* o : m_frameDrops) o->retain();
  for (size_t i = 0; i < m_frameDrops.size(); ++i) {
    auto* drop = dynamic_cast<CFSDrop*>(m_frameDrops[i]);
    if (!drop || !drop->isDrifting() || !_inBattle(drop)) continue;
    const Vec2 holder = drop->getParent()->getPosition();
    Vec2 p = drop->getCenterPosition();
    const float r = drop->_radius();
    const float right = m_contentSize.width - r, low = r - g, high = m_contentSize.height - g - r;
    drop->setSurvivalTime(std::max(0.f, drop->getSurvivalTime() - dt));
    Vec2 v = drop->getVelocity();
    if (drop->getSurvivalTime() <= 0.f) {
      // Time is up: straight on until well outside the screen.
      if (!engine::Rect(-5.f * r, -5.f * r, w + 10.f * r, h + 10.f * r).containsPoint(p)) {
        drop->removeFromParentAndCleanup(true);
        continue;
      }
      drop->setPosition(p + Vec2(v.x * dt, v.y * dt) - holder);
      continue;
    }
    if (p.x <= r || p.x >= right) v.x = -v.x;
    if (p.y <= low || p.y >= high) v.y = -v.y;
    drop->setVelocity(v);
    p = p + Vec2(v.x * dt, v.y * dt);
    p.x = std::clamp(p.x, std::min(r, right), std::max(r, right));
    p.y = std::clamp(p.y, std::min(low, high), std::max(low, high));
    drop->setPosition(p - holder);
    if (!drop->isMutualCollide()) continue;
    for (size_t j = i + 1; j < m_frameDrops.size(); ++j) {
      auto* other = dynamic_cast<CFSDrop*>(m_frameDrops[j]);
      if (!other || !other->isMutualCollide() || other->getSurvivalTime() <= 0.f) continue;
      SOBBResult result;
      if (!drop->isCollide(other, result, false)) continue;
      const Vec2 d = directionBetween(p, other->getCenterPosition());
      const float s = drop->baseSpeed() * 1.2f;
      drop->setVelocity(Vec2(d.x * s, d.y * s));
      other->setVelocity(Vec2(-d.x * s, -d.y * s));
    }
  }
  for (CFSObject* o : m_frameDrops) o->release();
}

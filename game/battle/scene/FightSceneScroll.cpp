// The battle field scrolls: background layers slide left at their own
// parallax speeds, ramps from the level script speed everything up for a
// while with speed lines showing it, and the view follows the dragon up and
// down within the height of the background.

#include <algorithm>
#include <cmath>

#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"
#include "game/battle/objects/CFSHeroSteering.h"
#include "game/battle/objects/CFSObject.h"
#include "game/battle/objects/SegmentCross.h"
#include "game/battle/objects/Shake.h"
#include "game/battle/scene/BatchLinked.h"
#include "game/battle/scene/CFightScene.h"
#include "game/data/CopyTable.h"
#include "game/data/SpeedLineTable.h"
#include "game/ui/common/CVisibleRect.h"

using engine::Node;
using engine::Vec2;

namespace {

constexpr int kShakeTag = 1000;

// Clamped before the cast, because converting a float outside the byte's range is undefined: 300
// becomes 255 and -5 becomes 0.
uint8_t toByte(float v) { return uint8_t(std::min(255.f, std::max(0.f, v))); }

typedef std::vector<const CTCopyBG*> BGGroup;

bool _bg_sort(const BGGroup& a, const BGGroup& b) { return a.front()->m_child < b.front()->m_child; }

// Records grouped by equal speed, in the order groups first appear.
std::vector<BGGroup> groupBySpeed(const CTGameCopy* copy, const CTCopyBG*& lowest) {
  // lowest becomes the record with the smallest m_child, the first one on a tie, and stays null
  // without records; its picture sets the height of the field.
  std::vector<BGGroup> groups;
  lowest = nullptr;
  if (!copy) return groups;
  for (const auto& entry : copy->m_backgroundMap) {
    const CTCopyBG* record = entry.second.get();
    if (!lowest || record->m_child < lowest->m_child) lowest = record;
    auto group = std::find_if(groups.begin(), groups.end(),
                              [record](const BGGroup& g) { return g.front()->m_speed == record->m_speed; });
    if (group == groups.end()) {
      groups.push_back(BGGroup{record});
    } else {
      group->push_back(record);
    }
  }
  return groups;
}

}  // namespace

// --- building ---

void CFightScene::_initBackground() {
  // Needs the main script, which names the backgrounds, so _initBatchLinked has to run first.
  // m_contentSize, set at the end, is read by the speed lines, the spawning, the shake and the
  // geometry functions.
  const engine::Size visible = CVisibleRect::getVisibleRect().size;
  const CTCopyBG* lowest = nullptr;
  std::vector<BGGroup> groups = groupBySpeed(m_mainScript ? m_mainScript->m_copy : nullptr, lowest);
  std::stable_sort(groups.begin(), groups.end(), _bg_sort);

  float height = 0.f;
  if (lowest) {
    if (engine::Texture2D* picture = engine::TextureCache::instance().addImage(lowest->m_filePath))
      height = picture->getContentSize().height;
  }
  // Without a picture the field keeps the screen's height: a field of no
  // height would leave every object outside it.
  if (height <= 0.f) height = visible.height;

  m_backgrounds.clear();
  for (const BGGroup& group : groups) {
    _SBG layer;
    layer.m_tileA = Node::create();
    layer.m_tileB = Node::create();
    m_bgLayer->addChild(layer.m_tileA);
    m_bgLayer->addChild(layer.m_tileB);
    for (const CTCopyBG* record : group) {
      layer.m_speed = record->m_speed;
      // Centres the field on the screen: one 640 high on a 480 high screen starts 80 below the
      // lower edge.
      const Vec2 at(record->m_position.x, record->m_position.y - (height - visible.height) / 2.f);
      for (Node* tile : {layer.m_tileA, layer.m_tileB}) {
        engine::Sprite* sprite = engine::Sprite::create(record->m_filePath);
        if (!sprite) continue;
        sprite->setAnchorPoint(Vec2(0.f, 0.f));
        sprite->setPosition(at);
        tile->addChild(sprite, record->m_child);
        if (tile == layer.m_tileA) {
          const float w = sprite->getContentSize().width;
          layer.m_width = std::max(layer.m_width + w, at.x + w);
        }
      }
      // Half a unit comes off so that the second tile overlaps the first: a single picture 1000
      // wide at x = 0 gives 999.5, and tile B starts there.
      layer.m_width -= 0.5f;
      layer.m_countdown = layer.m_width;
    }
    layer.m_tileB->setPositionX(layer.m_width);
    m_backgrounds.push_back(layer);
  }
  m_contentSize = engine::Size(visible.width, height);
}

void CFightScene::_initSpeedLines() {
  const float visibleWidth = CVisibleRect::getVisibleRect().size.width;
  m_speedLinesA = Node::create();
  m_speedLinesB = Node::create();
  Layer::addChild(m_speedLinesA, -1);
  Layer::addChild(m_speedLinesB, -1);
  m_speedLinesB->setPosition(Vec2(visibleWidth, 0.f));
  float extent = 0.f;
  std::vector<CTSpeedLine*> lines;
  CTSpeedLineManager::instance()->m_lineMap.getAllAscendingSort(lines);
  for (const CTSpeedLine* line : lines) {
    for (Node* strip : {m_speedLinesA, m_speedLinesB}) {
      engine::Sprite* sprite = engine::Sprite::create(line->m_filePath);
      if (!sprite) continue;
      sprite->setAnchorPoint(Vec2(0.f, 0.f));
      sprite->setPosition(Vec2(line->m_point.x, line->m_point.y));
      sprite->setOpacity(0);
      strip->addChild(sprite);
      extent = std::max(extent, line->m_point.x + sprite->getContentSize().width);
    }
  }
  // A strip is never narrower than the screen, even with no lines to show. Its height comes from
  // m_contentSize, so _initBackground must have run.
  const engine::Size strip(std::max(extent, visibleWidth), m_contentSize.height);
  for (Node* node : {m_speedLinesA, m_speedLinesB}) {
    node->setContentSize(strip);
    if (engine::LayerColor* black = createBlack(0, strip)) node->addChild(black, -1);
    node->setVisible(false);
  }
}

// --- every frame ---

void CFightScene::updateBg(float dt) {
  for (_SBG& layer : m_backgrounds) {
    const float d = (layer.m_speed + m_extraSpeed) * dt;
    layer.m_tileA->setPositionX(layer.m_tileA->getPositionX() - d);
    layer.m_tileB->setPositionX(layer.m_tileB->getPositionX() - d);
    layer.m_countdown -= d;
    if (layer.m_countdown < 0.f) {
      // Added, not assigned, so this frame's overshoot carries into the next round: -3 with a
      // width of 1000 becomes 997. m_aLeads tells which of the two tiles is moved and flips each
      // time.
      layer.m_countdown += layer.m_width;
      if (layer.m_aLeads) {
        layer.m_tileA->setPositionX(layer.m_tileB->getPositionX() + layer.m_countdown);
      } else {
        layer.m_tileB->setPositionX(layer.m_tileA->getPositionX() + layer.m_countdown);
      }
      layer.m_aLeads = !layer.m_aLeads;
    }
  }
}

// Starts a ramp beside those already running; their boosts add up in m_extraSpeed. t is the time
// for one way: a delta of 300 over 2 s gives a rate of 150 per second with 300 remaining.
void CFightScene::_speedChange(float t, float delta, float hold) {
  m_speedRamps.push_back(_SSpeed{std::fabs(delta / t), delta, hold, delta});
  if (m_speedLinesA) m_speedLinesA->setVisible(true);
  if (m_speedLinesB) m_speedLinesB->setVisible(true);
}

// Turns a held ramp around: the remainder now has the opposite sign of the delta, which
// _updateSpeedChange reads as the way back.
void CFightScene::_speedChangeReverse(_SSpeed* ramp) { ramp->m_remaining = -ramp->m_delta; }

void CFightScene::_updateSpeedChange(float dt) {
  float sum = 0.f;
  for (auto it = m_speedRamps.begin(); it != m_speedRamps.end();) {
    _SSpeed& ramp = *it;
    // Held ramps count too, so sum is the full size of all ramps together, and f below is the
    // share of it reached.
    sum += std::fabs(ramp.m_delta);
    // Cut to what remains, so the last step lands on exactly 0 and the comparison with 0 below
    // holds.
    const float step = std::min(ramp.m_rate * dt, std::fabs(ramp.m_remaining));
    // Worked out before the remainder changes; at 0 the direction could no longer be told.
    const bool outward = (ramp.m_delta > 0.f) == (ramp.m_remaining > 0.f);
    if (ramp.m_delta == 0.f || ramp.m_remaining == 0.f) {
      ++it;
      continue;
    }
    // Outward the boost grows towards delta; on the way back it shrinks to 0.
    const float sign = ramp.m_remaining > 0.f ? 1.f : -1.f;
    ramp.m_remaining -= sign * step;
    m_extraSpeed += sign * step;
    if (ramp.m_remaining != 0.f) {
      ++it;
    } else if (outward) {
      // The action keeps this address through the hold, so m_speedRamps must be a container whose
      // elements stay in place when others are added or erased.
      _SSpeed* held = &ramp;
      runAction(engine::Sequence::create(
          {engine::DelayTime::create(ramp.m_hold), engine::CallFunc::create([this, held] { _speedChangeReverse(held); })}));
      ++it;
    } else {
      it = m_speedRamps.erase(it);
      if (m_speedRamps.empty()) {
        if (m_speedLinesA) m_speedLinesA->setVisible(false);
        if (m_speedLinesB) m_speedLinesB->setVisible(false);
      }
    }
  }
  if (m_extraSpeed <= 0.f || !m_speedLinesA || !m_speedLinesB) return;
  const float f = m_extraSpeed / sum;
  for (Node* strip : {m_speedLinesA, m_speedLinesB}) {
    for (Node* child : strip->getChildren()) {
      if (dynamic_cast<engine::LayerColor*>(child)) {
        child->setOpacity(toByte(f * 148.f));
      } else if (dynamic_cast<engine::Sprite*>(child)) {
        child->setOpacity(toByte(f * 255.f));
      }
    }
  }
  const float d = (m_extraSpeed + CTSpeedLineManager::instance()->m_InitSpeed) * dt;
  m_speedLinesA->setPositionX(m_speedLinesA->getPositionX() - d);
  m_speedLinesB->setPositionX(m_speedLinesB->getPositionX() - d);
  // The strips leapfrog. With both 900 wide and A at -905, B goes to -5, and the second test then
  // puts A at 895.
  if (m_speedLinesA->getPositionX() < 0.f)
    m_speedLinesB->setPositionX(m_speedLinesA->getPositionX() + m_speedLinesA->getContentSize().width);
  if (m_speedLinesB->getPositionX() < 0.f)
    m_speedLinesA->setPositionX(m_speedLinesB->getPositionX() + m_speedLinesB->getContentSize().width);
}

// Moves the whole scene by at most 80 units a second the way the dragon asks, using up the request
// through the reference q. A nonzero m_cameraOffset, left by setCameraSuddenToZero, takes
// precedence and sets the direction. The limit is half of what the field is higher than the
// screen: 80 for 640 on 480.
void CFightScene::updateCamera(float dt, float contentHeight, float visibleHeight, const ObjectList& objects) {
  auto* steering = dynamic_cast<CFSHeroSteering*>(m_hero);
  if (!steering) return;
  float& q = steering->cameraRequest();
  const float limit = (contentHeight - visibleHeight) / 2.f;
  float step = 80.f * dt;
  bool up;
  if (m_cameraOffset == 0.f) {
    if (q > 0.f) {
      step = std::min(step, q);
      q = std::max(q - step, 0.f);
      up = true;
    } else if (q < 0.f) {
      step = std::min(step, -q);
      q = std::min(q + step, 0.f);
      up = false;
    } else {
      return;
    }
  } else if (m_cameraOffset > 0.f) {
    step = std::min(step, m_cameraOffset);
    q = std::max(q - step, 0.f);
    m_cameraOffset -= step;
    up = true;
  } else {
    step = std::min(step, -m_cameraOffset);
    q = std::min(q + step, 0.f);
    m_cameraOffset += step;
    up = false;
  }
  const float y = up ? std::min(getPositionY() + step, limit) : std::max(getPositionY() - step, -limit);
  setPositionY(y);
  if (y == 0.f) return;
  // The UI layer, like the holders of objects off the root camera, moves with the scene; the
  // opposite offset keeps it still on the screen, -30 when the scene is at 30.
  if (m_uiLayer) m_uiLayer->setPositionY(-y);
  for (CFSObject* object : objects) {
    if (!object->isRootCamera() && object->getParent()) object->getParent()->setPositionY(-y);
  }
}

// Drops the open request and leaves its opposite for updateCamera to work off: a request of 25
// becomes an offset of -25, about 0.3 s of movement.
void CFightScene::setCameraSuddenToZero() {
  auto* steering = dynamic_cast<CFSHeroSteering*>(m_hero);
  if (!steering) return;
  m_cameraOffset = -steering->cameraRequest();
  steering->cameraRequest() = 0.f;
}

void CFightScene::shakeScene(float duration, float strengthX, float strengthY) {
  // The vertical shake is kept to the field still left beyond the view: a height of 640 with the
  // scene at 50 leaves 30, so a strength of 45 becomes 30. The horizontal strength is not limited.
  const float room = std::max(0.f, (m_contentSize.height - 480.f) / 2.f - std::fabs(getPositionY()));
  const float sy = std::min(strengthY, room);
  if (engine::Action* running = getActionByTag(kShakeTag)) {
    if (!running->isDone()) running->stop();
  }
  stopAllActionsByTag(kShakeTag);
  Shake* shake = Shake::create(duration, strengthX, sy);
  shake->setTag(kShakeTag);
  runAction(shake);
}

// --- geometry ---

float CFightScene::maxHeight() {
  // Can be called without a battle: the screen then stands in for the field, as in contentRect.
  CFightScene* scene = instance();
  return scene ? scene->m_contentSize.height : CVisibleRect::getVisibleRect().size.height;
}

engine::Size CFightScene::contentSize() { return contentRect().size; }

engine::Rect CFightScene::contentRect() {
  CFightScene* scene = instance();
  return scene ? scene->getContentRect() : CVisibleRect::getVisibleRect();
}

engine::LayerColor* CFightScene::createBlack(uint8_t, const engine::Size& size) {
  // A size of zero both ways means the whole field. The sheet is centred on the screen, so 900
  // wide on 800 starts at x = -50, and it is fully transparent until its opacity is raised.
  const engine::Size s = (size.width == 0.f && size.height == 0.f) ? contentSize() : size;
  const engine::Size visible = CVisibleRect::getVisibleRect().size;
  engine::LayerColor* black = engine::LayerColor::create(engine::Color4B(0, 0, 0, 0), s.width, s.height);
  if (black) black->setPosition(Vec2(-(s.width - visible.width) / 2.f, -(s.height - visible.height) / 2.f));
  return black;
}

// The screen's middle in the scene's own coordinates: with the scene moved up by 30 it lies at y =
// 210.
Vec2 CFightScene::getRealCenterPosition() const { return Vec2(400.f, 240.f - getPositionY()); }

Vec2 CFightScene::getContentIntersectPoint(const Vec2& from, const Vec2& dir, float) {
  const engine::Rect visible = CVisibleRect::getVisibleRect();
  const engine::Rect content = contentRect();
  const float dw = (content.size.width - visible.size.width) / 2.f;
  const float dh = (content.size.height - visible.size.height) / 2.f;
  const float left = visible.origin.x - dw, bottom = visible.origin.y - dh;
  const float width = visible.size.width + dw, height = visible.size.height + dh;
  // Stretches dir so that a short vector still reaches an edge: a width of 800 and dir (0.5, 0)
  // give 1600, which ends 800 away. It never shortens dir.
  float m = 1.f;
  if (dir.x != 0.f) m = std::max(1.f, std::fabs(width / dir.x));
  if (dir.y != 0.f) m = std::max(m, std::fabs(height / dir.y));
  const Vec2 to(from.x + dir.x * m, from.y + dir.y * m);
  const Vec2 tl(left, bottom + height), tr(left + width, bottom + height), bl(left, bottom),
      br(left + width, bottom);
  const Vec2 leftEdge[2] = {tl, bl}, rightEdge[2] = {tr, br}, topEdge[2] = {tl, tr}, bottomEdge[2] = {bl, br};
  // The first crossing found is returned, so the edges that dir points at are tried before the
  // others. A component of 0 is treated like a negative one.
  const Vec2* order[4];
  if (dir.x > 0.f && dir.y > 0.f) {
    order[0] = rightEdge, order[1] = topEdge, order[2] = leftEdge, order[3] = bottomEdge;
  } else if (dir.x > 0.f) {
    order[0] = rightEdge, order[1] = bottomEdge, order[2] = leftEdge, order[3] = topEdge;
  } else if (dir.y > 0.f) {
    order[0] = leftEdge, order[1] = topEdge, order[2] = rightEdge, order[3] = bottomEdge;
  } else {
    order[0] = leftEdge, order[1] = bottomEdge, order[2] = rightEdge, order[3] = topEdge;
  }
  for (const Vec2* edge : order) {
    Vec2 q;
    if (segmentsCross(from, to, edge[0], edge[1], q)) {
      return Vec2(std::min(std::max(q.x, left), width), std::min(std::max(q.y, bottom), height));
    }
  }
  return Vec2(0.f, 0.f);
}

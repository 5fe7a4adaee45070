/*
 * Builds endpoints and beams from the record's expression strings, then runs a cycle of one-shot
 * timers: effect, _warning, _startLaserNet, _endLaserNet and back to effect. The beams hang under
 * one node, m_net, whose visibility is the burning state that isBurning reports and updateOBB
 * reads. Boxes are matched to endpoints and beams by the order in which they were added, so the
 * lists and the boxes must be filled in step.
 */
#include "game/battle/objects/CFSLaserNet.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/ColorActions.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/EaseActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/base/Create.h"
#include "engine/scene/Sprite.h"
#include "game/battle/objects/CLightLine.h"
#include "game/battle/objects/EffectExps.h"
#include "game/battle/objects/RotationAt.h"
#include "game/data/BarrierTable.h"
#include "game/data/ExpressionArgs.h"

using engine::Vec2;

namespace {

// A node at the point holding the picture turned by rotation.
engine::Node* endpointNode(engine::Node* parent, const std::string& picture, const Vec2& at, float rotation) {
  engine::Node* node = engine::Node::create();
  node->setPosition(at);
  if (engine::Sprite* sprite = engine::Sprite::create(picture)) {
    // The turn is given to the sprite and not to the node, so the node's transform, which
    // updateOBB hands to the endpoint box, does not include it.
    sprite->setRotation(rotation);
    node->addChild(sprite);
  }
  parent->addChild(node);
  return node;
}

}  // namespace

CFSLaserNet* CFSLaserNet::create(unsigned tid) {
  const CTLaserNet* record = CTBarrierManager::instance()->m_laserNetMap.find(tid);
  if (!record) return nullptr;
  return engine::createWith<CFSLaserNet>([record](CFSLaserNet& net) {
    if (!net.init()) return false;
    net.m_record = record;
    net._initValues(float(record->m_Hurt), record->m_HP, record->m_expsBlood, record->m_expsExplode, record->m_Score,
                    record->m_DeadEN, record->m_AbsorbEN);
    return true;
  });
}

void CFSLaserNet::onEnter() {
  CFSBaseBarrier::onEnter();
  if (m_net) return;  // built on the first entry only
  const CTLaserNet& r = *m_record;
  ExpItemMap points;
  _expressions(r.m_expsEndpointList.c_str(), points);
  auto range = points.equal_range("pt");
  for (auto it = range.first; it != range.second; ++it) {
    const Vec2 at(argFloat(it->second, 0), argFloat(it->second, 1));
    const float rotation = argFloat(it->second, 2);
    _SEndpoint endpoint;
    endpoint.m_normal = endpointNode(this, r.m_NormalTexture, at, rotation);
    endpoint.m_warning = endpointNode(this, r.m_WarnTexture, at, rotation);
    endpoint.m_warning->setVisible(false);
    m_endpoints.push_back(endpoint);
  }
  m_net = engine::Node::create();
  m_net->setVisible(false);
  // Below the endpoints, which are added at the default order, so the beams pass behind their
  // pictures.
  addChild(m_net, -1);
  ExpItemMap lines;
  _expressions(r.m_expsLineList.c_str(), lines);
  float side = 0.f;
  for (const auto& line : lines) {
    if (line.first != "inner_line" && line.first != "outer_line") continue;
    Vec2 from, to;
    // A line with fewer than two points, or with a point that cannot be read, is left out and the
    // others are still built.
    if (line.second.size() < 2 || !_explainPt(line.second[0], from) || !_explainPt(line.second[1], to)) continue;
    _addLine(from, to, line.first == "inner_line" ? -1 : 0);
    side = std::max(side, m_lines.empty() ? 0.f : m_lines.back()->getLength());
  }
  // The net counts as a square whose side is its longest beam: beams of 120 and 200 give 200 by
  // 200.
  setContentSize(engine::Size(side, side));
  effect(0.f);
  setRotation(r.m_Atgle);
}

void CFSLaserNet::_addLine(const Vec2& from, const Vec2& to, int z) {
  const float length = std::hypot(to.x - from.x, to.y - from.y);
  CLightLine* beam = CLightLine::create(length, m_record->m_LightExpsList, 0.f, true);
  // Leaving before the list and the boxes are touched keeps the beams and their boxes in step.
  if (!beam) return;
  // The mathematical angle of the line, as the node's clockwise rotation.
  beam->setRotation(-_getRotationAt(from, to, false));
  // The beam is placed by its middle: from (0, 0) to (100, 100) it lies at (50, 50), about 141.4
  // long and turned by -45.
  beam->setPosition(Vec2((from.x + to.x) / 2.f, (from.y + to.y) / 2.f));
  m_net->addChild(beam, z);
  m_lines.push_back(beam);
  addCollide(m_record->m_HeadCollidesExps, "idle", 0, false, Vec2(0.5f, 0.5f));
  _addBeamBoxes(m_record->m_BodyCollidesExps, m_lineBoxHeights);
}

// Both onEnter and _endLaserNet pass 0, so the record's begin delay sets the pause before the
// first warning and between rounds.
void CFSLaserNet::effect(float t) {
  scheduleOnce([this](float) { _warning(); }, t > 0.f ? t : m_record->m_WarningBeginDelay, "_warning");
}

void CFSLaserNet::_warning() {
  const CTLaserNet& r = *m_record;
  const float b = float(r.m_WarningCount) * r.m_WarningFrequency;
  for (const _SEndpoint& endpoint : m_endpoints) {
    // Show follows the blink so that the picture is visible during the delay whatever state the
    // blink left it in.
    endpoint.m_warning->runAction(engine::Sequence::create(
        {engine::EaseOut::create(engine::Blink::create(b, r.m_WarningCount), r.m_EaseOutRate), engine::Show::create(),
         engine::DelayTime::create(r.m_EffectDuration), engine::Hide::create()}));
  }
  scheduleOnce([this](float) { _startLaserNet(); }, b + 0.1f, "_startLaserNet");
}

void CFSLaserNet::_startLaserNet() {
  m_net->setVisible(true);
  scheduleOnce([this](float) { _endLaserNet(); }, m_record->m_EffectDuration, "_endLaserNet");
}

void CFSLaserNet::_endLaserNet() {
  m_net->setVisible(false);
  effect(0.f);
}

// False before the first entry too, when there is no net node yet.
bool CFSLaserNet::isBurning() const { return m_net && m_net->isVisible(); }

void CFSLaserNet::updateOBB(float) {
  Vec2 origin;
  if (!_boxOrigin(origin)) return;
  size_t endpoint = 0, line = 0;
  // Read once, so that the beam boxes of one pass agree on the state.
  const bool burning = isBurning();
  for (CCollideOBB* box : *m_curOBB) {
    // Endpoint boxes follow the normal picture's node, whether or not the warning is showing.
    if (box->getTag() == 0 && endpoint < m_endpoints.size()) {
      box->update(origin, m_endpoints[endpoint++].m_normal->getNodeToWorldAffineTransform());
    } else if (box->getTag() == 1 && line < m_lines.size() && line < m_lineBoxHeights.size()) {
      // Off, the box has no size at all and so takes no part in collisions.
      const CLightLine* beam = m_lines[line];
      box->setWidth(burning ? beam->getCurLength() : 0.f);
      box->setHeight(burning ? m_lineBoxHeights[line] : 0.f);
      box->update(origin, beam->getNodeToWorldAffineTransform());
      ++line;
    }
  }
}

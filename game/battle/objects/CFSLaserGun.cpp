/*
 * Builds a gun from its table record and runs its ports by delayed callbacks rather than by a
 * frame update. On the first entry each port starts its own pass through the shared script;
 * _callLinked and _backLinked then pass control to each other through actions on the port's node.
 * A null beam pointer means that the port is not firing, and updateOBB reads it to size the beam
 * boxes, which it pairs with the ports in order.
 */
#include "game/battle/objects/CFSLaserGun.h"

#include <algorithm>

#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/base/Create.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "game/battle/objects/CFSBattleField.h"
#include "game/battle/objects/CLightLine.h"
#include "game/data/BarrierTable.h"
#include "game/data/ExpressionArgs.h"

using engine::Vec2;

// The gun keeps a pointer to the table record, not a copy, so the record has to outlive it. The
// last value given to _initValues is 0 here, where the net, the rod and the needle pass
// m_AbsorbEN.
CFSLaserGun* CFSLaserGun::create(unsigned tid) {
  const CTLaserGun* record = CTBarrierManager::instance()->m_laserGunMap.find(tid);
  if (!record) return nullptr;
  return engine::createWith<CFSLaserGun>([record](CFSLaserGun& gun) {
    if (!gun.init()) return false;
    gun.m_record = record;
    gun._initValues(record->m_Hurt, record->m_HP, record->m_expsBlood, record->m_expsExplode, record->m_Score,
                    record->m_DeadEN, 0.f);
    gun.addCollide(record->m_HeadCollidesExps, "idle", 0, false, Vec2(0.5f, 0.5f));
    return true;
  });
}

void CFSLaserGun::onEnter() {
  CFSBaseBarrier::onEnter();
  if (!m_ports.empty()) return;  // built on the first entry only
  // The head comes before the ports because a script that opens with a laser places its beam at
  // once, from the content size set here.
  if (engine::Sprite* head = engine::Sprite::create(m_record->m_HeadTexture)) {
    addChild(head);
    setContentSize(head->getContentSize());
  }
  auto range = m_record->m_expsPortList.equal_range("port");
  if (range.first == range.second) {
    // One port at the centre, without a beam box.
    _addPort(0.f, Vec2());
    return;
  }
  for (auto it = range.first; it != range.second; ++it) {
    _addPort(argFloat(it->second, 0), Vec2(argFloat(it->second, 1), argFloat(it->second, 2)));
    _addBeamBoxes(m_record->m_BodyCollidesExps, m_beamBoxHeights);
  }
}

void CFSLaserGun::_addPort(float rotation, const Vec2& at) {
  _SPort port;
  port.m_node = engine::Node::create();
  port.m_node->setRotation(rotation);
  port.m_node->setPosition(at);
  addChild(port.m_node);
  // The port must be in the list before its script starts, as _callLinked ignores an index past
  // the end.
  m_ports.push_back(port);
  _callLinked(m_ports.size() - 1, 0);
}

// Entries run at once until a wait. With delayTime 1, particle, laser, delayTime 2, endTime 0.5,
// the first call waits 1 s and resumes at step 1, which shows particle and beam together; after 2
// s and another 0.5 s _backLinked clears them and starts again at step 0.
void CFSLaserGun::_callLinked(size_t index, size_t step) {
  if (index >= m_ports.size()) return;
  _SPort& port = m_ports[index];
  const ExpItemList& script = m_record->m_expsLinked;
  for (size_t i = step; i < script.size(); ++i) {
    const std::string& name = script[i].first;
    const ExpArgs& args = script[i].second;
    if (name == "delayTime" || name == "endTime") {
      const bool end = name == "endTime";
      // The callback holds the index, not the port reference: m_ports still grows while onEnter
      // adds ports, and growth can move its elements.
      port.m_node->runAction(engine::Sequence::create(
          {engine::DelayTime::create(argFloat(args, 0)), engine::CallFunc::create([this, index, i, end] {
             if (end) {
               _backLinked(index);
             } else {
               _callLinked(index, i + 1);
             }
           })}));
      return;
    }
    if (name == "particle") {
      // The particle system from an earlier round is still attached but hidden, so it is shown and
      // restarted instead of created again.
      if (port.m_particle) {
        port.m_particle->setVisible(true);
        port.m_particle->resetSystem();
      } else if (!args.empty() && !args[0].empty()) {
        port.m_particle = engine::ParticleSystem::create(args[0]);
        if (port.m_particle) {
          port.m_node->addChild(port.m_particle, 1);
          port.m_particle->setPosition(Vec2(argFloat(args, 1), argFloat(args, 2)));
        }
      }
    } else if (name == "laser" && !port.m_beam) {
      CFSBattleField* field = CFSBattleField::of(this);
      const engine::Size area = field ? field->getBattleContentSize() : engine::Size();
      // The longer side of the field serves as length whichever way the port is turned; without a
      // field the length is 0.
      const float length = std::max(area.width, area.height);
      port.m_beam = CLightLine::create(length, m_record->m_LightExpsList, m_record->m_bodyLightSpeed, true);
      if (port.m_beam) {
        port.m_node->addChild(port.m_beam, 2);
        // The beam is placed by its middle, so half its length plus half the head's width makes it
        // begin at the head's edge: length 1000 and width 80 give x 540, a beam from 40 to 1040.
        port.m_beam->setPosition(
            Vec2((length + getContentSize().width) / 2.f + argFloat(args, 0), argFloat(args, 1)));
      }
    }
  }
}

void CFSLaserGun::_backLinked(size_t index) {
  if (index >= m_ports.size()) return;
  _SPort& port = m_ports[index];
  if (port.m_particle) {
    port.m_particle->setVisible(false);
    port.m_particle->stopSystem();
  }
  // Clearing the pointer takes the port's box out of collisions and lets the next laser entry make
  // a new beam.
  if (port.m_beam) {
    port.m_beam->removeFromParentAndCleanup(true);
    port.m_beam = nullptr;
  }
  _callLinked(index, 0);
}

void CFSLaserGun::updateOBB(float) {
  Vec2 origin;
  if (!_boxOrigin(origin)) return;
  const engine::AffineTransform own = getNodeToWorldAffineTransform();
  size_t port = 0;
  for (CCollideOBB* box : *m_curOBB) {
    if (box->getTag() == 0) {
      box->update(origin, own);
    } else if (box->getTag() == 1 && port < m_ports.size() && port < m_beamBoxHeights.size()) {
      // As tall as the visible beam; without a beam the box has no size at all.
      const CLightLine* beam = m_ports[port].m_beam;
      box->setWidth(beam ? beam->getCurLength() : 0.f);
      box->setHeight(beam ? m_beamBoxHeights[port] * beam->getLingtScaleY(0) : 0.f);
      box->update(origin, beam ? beam->getNodeToWorldAffineTransform() : engine::AffineTransform::identity());
      // The index advances for a port without a beam too, so that later boxes stay with their own
      // ports.
      ++port;
    }
  }
}

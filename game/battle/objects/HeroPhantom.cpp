/*
 * Runs a second dragon body behind a battle object. Entering the stage sets up the collision boxes
 * and adds the body's segments beside the phantom, in the same parent. Each update then pulls the
 * body after the phantom, updateOBB lays the boxes on the segments, and the shots are made through
 * the battlefield. Leaving the stage takes the body down again, and a later entry builds a new
 * one.
 */
#include "game/battle/objects/HeroPhantom.h"

#include <cmath>
#include <cstdio>

#include "engine/base/Create.h"
#include "game/battle/objects/CFSBattleField.h"
#include "game/battle/objects/DragonNode.h"

using engine::Vec2;

namespace {

// Segments of the body: the head anchor, the head and the rest down to the tail.
constexpr uint16_t kSegments = 21;
// Numbered from segment 2, these boxes cover segments 2 to 18; the last two, 19 and 20, carry
// none.
constexpr int kBodyBoxes = 17;

}  // namespace

HeroPhantom* HeroPhantom::create(DragonType type) {
  return engine::createWith<HeroPhantom>([type](HeroPhantom& phantom) {
    phantom.m_type = type;
    return phantom.init();
  });
}

HeroPhantom::~HeroPhantom() { delete m_body; }

void HeroPhantom::onEnter() {
  CFSObject::onEnter();
  setRootCamera(false);
  if (m_obbLists["idle"].empty()) {
    // The anchor, the head, then one box on each body segment.
    std::string boxes = "obb(0,0,12,12),obb(0,-4,20,24,\"index(1)\")";
    char box[48];
    for (int i = 0; i < kBodyBoxes; ++i) {
      std::snprintf(box, sizeof box, ",obb(0,-2,20,10,\"index(%d)\")", i + 2);
      boxes += box;
    }
    addCollide(boxes, "idle", 0, false, Vec2(0.5f, 0.5f));
  }
  engine::Node* parent = getParent();
  if (parent && !m_body) {
    m_body = new DragonHero(m_type, kSegments, true);
    // The z order falls from 21 at the anchor to 1 at the tail, so each segment is drawn over the
    // one behind it.
    for (size_t i = 0; i < m_body->getNodeCount(); ++i)
      if (DragonNode* segment = m_body->GetDragonNode(i)) parent->addChild(segment, int(kSegments) - int(i));
    m_body->SetDragonPostion(getPosition());
  }
  scheduleUpdate();
}

void HeroPhantom::onExit() {
  unscheduleUpdate();
  if (m_body) {
    // The segments are the parent's children, so deleting the body alone would not take them off
    // the stage.
    for (size_t i = 0; i < m_body->getNodeCount(); ++i)
      if (DragonNode* segment = m_body->GetDragonNode(i)) segment->removeFromParent();
    delete m_body;
    m_body = nullptr;
  }
  CFSObject::onExit();
}

void HeroPhantom::update(float dt) {
  m_trackAngle += 1440.f * dt;
  // 3600 degrees is ten full turns, reached after about 2.5 s, so the sine used by fire_track
  // carries on almost smoothly.
  if (m_trackAngle >= 3600.f) m_trackAngle = 0.f;
  if (!m_body) return;
  m_body->SetHeadPostion(getPosition());
  m_body->Update(dt);
}

void HeroPhantom::updateOBB(float) {
  noteBoxesChanged();
  Vec2 origin;
  if (m_body && _boxOrigin(origin)) m_body->placeBoxes(*m_curOBB, origin);
}

void HeroPhantom::_fire(const char* exps) {
  CFSBattleField* field = CFSBattleField::of(this);
  CFSObject* bullet = field ? field->makeObject(field->getHero(), exps, true) : nullptr;
  if (!bullet) return;
  bullet->setPositionOut(getCenterPosition());
  field->getFieldNode()->addChild(bullet);
}

void HeroPhantom::fire_common() {
  for (const char* exps : {"bullet_common(29,0.0f,0.0f)", "bullet_common(30,0.0f,0.0f)", "bullet_common(31,0.0f,0.0f)"})
    _fire(exps);
}

void HeroPhantom::fire_track() {
  char exps[64];
  // The last argument swings between -20 and 20 four times a second: 20 at 90 degrees, 0 at 180,
  // -20 at 270.
  std::snprintf(exps, sizeof exps, "bullet_common(32,0.0,%f)", 20.f * std::sin(m_trackAngle * float(M_PI) / 180.f));
  _fire(exps);
}

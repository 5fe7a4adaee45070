/*
 * Turns a bullet record into a self-steering projectile that ends itself. Creation looks the
 * record up and sets damage, energy and boxes, and entering the scene dresses the node and starts
 * one curve action followed by removal. The target point has to be set before the bullet enters,
 * because the curve is built there once and later changes to the target are not seen.
 */
#include "game/battle/objects/CFBulletBezier.h"

#include <cmath>

#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/base/Create.h"
#include "game/battle/objects/BezierToEx.h"
#include "game/battle/objects/CFSBattleField.h"
#include "game/data/BulletTable.h"
#include "game/data/ExpressionArgs.h"
#include "game/data/Expressions.h"

using engine::Vec2;

namespace {

// The point of item i when it is "pt(x,y)", (0, 0) otherwise.
Vec2 controlOffset(const ExpItemList& items, size_t i) {
  if (i >= items.size() || items[i].first != "pt") return Vec2();
  return Vec2(argFloat(items[i].second, 0), argFloat(items[i].second, 1));
}

}  // namespace

CFBulletBezier* CFBulletBezier::create(unsigned tid) {
  const CTBulletBezier* record = CTBulletManager::instance()->m_bezierMap.find(tid);
  return record ? engine::create<CFBulletBezier>(record) : nullptr;
}

bool CFBulletBezier::init(const CTBulletBezier* record) {
  if (!CFSObject::init()) return false;
  m_record = record;
  _initRecord(float(record->m_Hurt), record->m_AbsorbEN, record->m_CollidesExps, "idle", 0, Vec2(0.5f, 0.5f));
  return true;
}

float CFBulletBezier::getSpeed() const { return m_record->m_Speed; }

void CFBulletBezier::onEnter() {
  CFSBaseBullet::onEnter();
  const CTBulletBezier& r = *m_record;
  _initTexture(r.m_TextureFilePath.c_str());
  _initFrames(r.m_FramesFilePath.c_str(), r.m_FramesDelay);
  _initParticle(r.m_ParticleFilePath.c_str(), r.m_ParticleAddToChild, 1.5f);
  _initActionTo(r.m_expsActionList.c_str());

  ExpItemList items;
  _expressions(r.m_expsPathPointList.c_str(), items);
  // Missing or differently named items give (0, 0), which puts that control point on the start
  // point itself.
  const Vec2 c1 = controlOffset(items, 0), c2 = controlOffset(items, 1);
  const Vec2 p = getCenterPosition();
  const Vec2 d = m_targetPoint - p;
  if (d.x == 0.f) {
    // Straight above or below: there is no curve to fly.
    _removeSoon();
    return;
  }
  // The offsets are mirrored for a target on the left. From (100, 200) to (500, 300), offsets (50,
  // 80) and (150, -40) give control points (50, 280), behind the start, and (250, 160), ahead of
  // it.
  const float side = d.x > 0.f ? 1.f : -1.f;
  // Battle field points into the holder's space.
  const Vec2 holder = p - getPosition();
  engine::BezierConfig curve;
  curve.controlPoint_1 = Vec2(p.x - side * c1.x, p.y + c1.y) - holder;
  curve.controlPoint_2 = Vec2(p.x + side * c2.x, p.y + c2.y) - holder;
  curve.endPosition = m_targetPoint - holder;
  CFSBattleField* field = CFSBattleField::of(this);
  const float width = field ? field->getBattleContentSize().width : 800.f;
  // The first argument is the field width over the horizontal distance: 800 over 400 gives 2.
  BezierToEx* move = BezierToEx::create(width / std::fabs(d.x), r.m_Speed, curve);
  if (!move) {
    _removeSoon();
    return;
  }
  runAction(engine::Sequence::create({move, engine::RemoveSelf::create(true)}));
}

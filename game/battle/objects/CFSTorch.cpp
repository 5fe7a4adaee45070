/*
 * Runs a flame bullet whose visible picture and collision boxes share one growing length. Entering
 * the field builds a stencil as large as the field, puts the flame behind it and starts the
 * optional sweep. Each update lengthens the flame, and updateOBB gives that same length to the
 * body boxes, so what is seen and what hits stay together.
 */
#include "game/battle/objects/CFSTorch.h"

#include <algorithm>
#include <vector>

#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/TransformActions.h"
#include "engine/base/Create.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/Sprite.h"
#include "game/battle/objects/CFSBattleField.h"
#include "game/battle/objects/CFSHeroFiring.h"
#include "game/data/BulletTable.h"

using engine::Vec2;

namespace {
constexpr int kBodyTag = 1;
}

CFSTorch* CFSTorch::create(unsigned tid) {
  const CTBulletTorch* record = CTBulletManager::instance()->m_torchMap.find(tid);
  return record ? engine::create<CFSTorch>(record) : nullptr;
}

bool CFSTorch::init(const CTBulletTorch* record) {
  if (!CFSObject::init()) return false;
  m_record = record;
  m_hurt = float(record->m_Hurt);
  m_absorbEN = record->m_AbsorbEN;
  m_followLauncher = true;
  addCollide(record->m_CollidesExps, "idle", kBodyTag, false, Vec2(0.f, 0.5f));
  return true;
}

void CFSTorch::onEnter() {
  CFSBaseBullet::onEnter();
  CFSBattleField* field = CFSBattleField::of(this);
  if (!field || m_clip) return;
  const engine::Size size = field->getBattleContentSize();
  m_stencil = engine::DrawNode::create();
  const Vec2 corners[4] = {Vec2(0.f, 0.f), Vec2(size.width, 0.f), Vec2(size.width, size.height),
                           Vec2(0.f, size.height)};
  m_stencil->drawSolidPoly(corners, 4, engine::Color4F(0.f, 0.f, 0.f, 1.f));
  // The rectangle is drawn upwards from y 0, so it is lowered by half its height to centre it on
  // the flame's axis.
  m_stencil->setPosition(Vec2(0.f, -size.height / 2.f));
  m_clip = engine::ClippingNode::create(m_stencil);
  if (!m_clip) return;
  addChild(m_clip);
  scheduleUpdate();
  m_maxLength = size.width;
  m_curLength = 0.f;
  m_stencil->setScaleX(0.f);
  if (engine::Sprite* flame = engine::Sprite::create(m_record->m_TextureFilePath)) {
    flame->setBlendFunc(engine::BlendFunc::additive());
    flame->setAnchorPoint(Vec2(0.f, 0.5f));
    m_clip->addChild(flame);
  }
  const CTBulletTorch& r = *m_record;
  if (r.m_STDuration > 0.f) {
    setRotation(r.m_STBeginAt);
    // Both turns are relative, so every cycle ends at the starting angle. From -30 to 30 with a
    // duration of 1, the sweep is 60: it turns to 30, then back to -30, in 2 seconds.
    const float sweep = r.m_STEndAt - r.m_STBeginAt;
    std::vector<engine::FiniteTimeAction*> steps = {engine::RotateBy::create(r.m_STDuration, sweep),
                                                    engine::RotateBy::create(r.m_STDuration, -sweep)};
    // Without a positive count no callback is added, and the flame sweeps until something else
    // removes it.
    if (r.m_STCount > 0) steps.push_back(engine::CallFunc::create([this] { _strafeCount(); }));
    runAction(engine::RepeatForever::create(engine::Sequence::create(steps)));
  }
}

void CFSTorch::update(float dt) {
  // The maximum stays 0 until onEnter has found a field, so this also guards the division below.
  if (!(m_maxLength > 0.f)) return;
  m_curLength = std::min(m_maxLength, m_curLength + dt * m_record->m_Speed);
  if (m_stencil) m_stencil->setScaleX(m_curLength / m_maxLength);
}

void CFSTorch::updateOBB(float) {
  noteBoxesChanged();
  Vec2 origin;
  if (m_curOBB->empty() || !_boxOrigin(origin)) return;
  const engine::AffineTransform toWorld = getNodeToWorldAffineTransform();
  for (CCollideOBB* box : *m_curOBB) {
    if (box->getTag() == kBodyTag) box->setWidth(m_curLength);
    if (box->getTag() == 0 || box->getTag() == kBodyTag) box->update(origin, toWorld);
  }
}

void CFSTorch::_strafeCount() {
  m_sweepCount += 1;
  if (m_sweepCount < m_record->m_STCount) return;
  CFSBattleField* field = CFSBattleField::of(this);
  // The dragon is told before the removal, which comes last because it may release this object.
  if (auto* dragon = dynamic_cast<CFSHeroFiring*>(field && isHeroOut() ? field->getHero() : nullptr))
    dragon->removeOneResetBullet(getObjectId(), false);
  removeFromParentAndCleanup(true);
}

/*
 * Drives the whole beam from one length, m_curLength: update() grows it, a reported contact cuts
 * it, and the head picture, light, flare and collision boxes are placed from it. onEnter() builds
 * the children and boxes from the record that init() stored. collideSuccess() and collideLose()
 * set or clear the id of the touched object, and that id decides whether update() grows the beam
 * or holds it at the contact. The black layer is shared through its name on the battle node, so it
 * is looked up there before it is added or removed.
 */
#include "game/battle/objects/CFSBulletLaser.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/actions/Animate.h"
#include "engine/actions/Animation.h"
#include "engine/actions/ColorActions.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/TransformActions.h"
#include "engine/base/Create.h"
#include "engine/base/Transform.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"
#include "game/battle/objects/CFSBattleField.h"
#include "game/battle/objects/CLightLine.h"
#include "game/data/BulletTable.h"
#include "game/data/Expressions.h"

using engine::Vec2;

namespace {

// Box tags: the tail stays, the body stretches, head and flare ride the end.
constexpr int kTailTag = 0, kBodyTag = 1, kHeadTag = 2, kFlareTag = 3;

// Scales to (0.4, 1) and to (1, 0.6), each over step seconds, for ever.
engine::Action* pulse(float step) {
  // One cycle takes twice the step, so 0.1 gives a flicker of 0.2 seconds.
  return engine::RepeatForever::create(engine::Sequence::create(
      {engine::ScaleTo::create(step, 0.4f, 1.f), engine::ScaleTo::create(step, 1.f, 0.6f)}));
}

}  // namespace

CFSBulletLaser* CFSBulletLaser::create(unsigned tid) {
  const CTBulletLaser* record = CTBulletManager::instance()->m_laserMap.find(tid);
  return record ? engine::create<CFSBulletLaser>(record) : nullptr;
}

bool CFSBulletLaser::init(const CTBulletLaser* record) {
  if (!CFSObject::init()) return false;
  // The record is kept by pointer and read throughout the bullet's life, so the table entry must
  // outlive the bullet.
  m_record = record;
  m_absorbEN = record->m_AbsorbEN;
  m_hurt = float(record->m_Hurt);
  m_effect = record->m_Effect;
  initBase(record->m_Speed, record->m_Atgle, 0.f);
  m_followLauncher = true;
  return true;
}

bool CFSBulletLaser::isPenetrate() const { return m_record->m_Penetrate; }

float CFSBulletLaser::getSpeed() const { return m_record->m_Speed; }

// Asks the light, which update() sets last, so between a contact and the next update this can
// differ from getLength().
float CFSBulletLaser::getCurLenth() const { return m_light ? m_light->getCurLength() : 0.f; }

// One picture gives a still sprite, two or more an endless animation: four pictures at a delay of
// 0.1 repeat every 0.4 seconds. The managers are set before runAction(), so that the animation is
// started on the dragon's action manager.
engine::Sprite* CFSBulletLaser::_framesSprite(const std::string& list, float delay) {
  std::vector<std::string> files;
  _splitString(list.c_str(), ',', files);
  engine::Sprite* sprite = files.empty() ? nullptr : engine::Sprite::create(files.front());
  if (!sprite) return nullptr;
  if (m_timeFlag && m_heroActionManager && m_heroScheduler) {
    sprite->setActionManager(m_heroActionManager);
    sprite->setScheduler(m_heroScheduler);
  }
  if (files.size() >= 2) {
    engine::Animation* animation = engine::Animation::create();
    for (const std::string& file : files) animation->addSpriteFrameWithFile(file);
    animation->setDelayPerUnit(delay);
    sprite->runAction(engine::RepeatForever::create(engine::Animate::create(animation)));
  }
  return sprite;
}

void CFSBulletLaser::onEnter() {
  CFSBaseBullet::onEnter();
  scheduleUpdate();
  CFSBattleField* field = CFSBattleField::of(this);
  // An existing light means that an earlier entry has built the children and boxes; building again
  // would add a second set.
  if (!field || m_light) return;
  const CTBulletLaser& r = *m_record;
  // update() does nothing while this is zero, so the beam starts to grow only once a field has
  // been found.
  m_maxLength = field->getBattleContentSize().width;
  if ((m_light = CLightLine::create(m_maxLength, r.m_LightExpsList, 0.f, false))) {
    if (m_timeFlag && m_heroActionManager && m_heroScheduler) {
      m_light->setActionManager(m_heroActionManager);
      m_light->setScheduler(m_heroScheduler);
    }
    addChild(m_light, 0);
    m_light->setPosition(Vec2(m_maxLength * 0.5f, 0.f));
    addCollide(r.m_CollidesExps, "idle", kBodyTag, false, Vec2(0.5f, 0.5f));
  }
  if (!r.m_HeadFramesFilePath.empty()) {
    addCollide(r.m_HeadCollidesExps, "idle", kHeadTag, false, Vec2(0.5f, 0.5f));
    if ((m_head = _framesSprite(r.m_HeadFramesFilePath, r.m_HeadFramesDelay))) {
      addChild(m_head, 1);
      m_head->setPosition(Vec2(r.m_HeadPosition.x, r.m_HeadPosition.y));
    }
  }
  if (!r.m_TailFramesFilePath.empty()) {
    addCollide(r.m_TailCollidesExps, "idle", kTailTag, false, Vec2(0.5f, 0.5f));
    if (engine::Sprite* tail = _framesSprite(r.m_TailFramesFilePath, r.m_TailFramesDelay)) {
      addChild(tail, 1);
      tail->setPosition(Vec2(r.m_TailPosition.x, r.m_TailPosition.y));
    }
  }
  setRotation(r.m_Atgle);
  engine::Node* battle = field->getFieldNode();
  // The name check keeps a second beam from darkening the battle twice. The layer starts
  // transparent and reaches 128 of 255, about half black, in 0.1 seconds; order -1 draws it behind
  // the battle's children of order 0 and above.
  if (r.m_ScreenToBlack && !battle->getChildByName(kBlackName)) {
    const engine::Size size = field->getBattleContentSize();
    engine::LayerColor* black = engine::LayerColor::create(engine::Color4B{0, 0, 0, 0}, size.width, size.height);
    battle->addChild(black, -1, kBlackName);
    black->runAction(engine::FadeTo::create(0.1f, 128));
  }
}

void CFSBulletLaser::update(float dt) {
  if (!(m_maxLength > 0.f)) return;
  // While something is touched the length is worked out again on each update, because the bullet
  // may have moved since the contact. Otherwise it grows up to the field's width: a speed of 600
  // adds 30 points in 0.05 seconds.
  if (m_hitTarget != 0) {
    _lightEffectUpdate(dt);
  } else {
    m_curLength = std::min(m_maxLength, m_curLength + dt * m_record->m_Speed);
  }
  if (m_head) m_head->setPosition(Vec2(m_curLength, 0.f));
  if (m_light) m_light->setCurLength(m_curLength);
}

// Without flare pictures contacts are ignored altogether, so such a beam is not shortened either.
// The object is remembered by id rather than by pointer, so nothing dangles if it is destroyed; a
// null object gives id 0, which counts as no contact.
void CFSBulletLaser::collideSuccess(CFSObject* other, SOBBResult& result) {
  if (m_record->m_LightEffectPathList.empty()) return;
  m_hitTarget = other ? other->getObjectId() : 0;
  m_hitPoint = result.m_point;
  _lightEffectUpdate(0.f);
}

void CFSBulletLaser::collideLose() {
  if (m_record->m_LightEffectPathList.empty()) return;
  // Clearing the id first makes the call below take the flare and its box away. The length is
  // kept, and the next update() grows on from it.
  m_hitTarget = 0;
  _lightEffectUpdate(0.f);
}

// Needs a parent, because the flare is added beside the bullet and not under it, which keeps it
// out of the beam's own rotation. Each picture that loads gives nine sprites: four sparks 2 points
// out, four 1 point out and slightly more opaque, and one in the middle.
void CFSBulletLaser::_addFlare() {
  if (!getCollideWithTag(kFlareTag)) addCollide(m_record->m_LightEffectCollidesExps, "idle", kFlareTag, false,
                                                Vec2(0.5f, 0.5f));
  m_flare = engine::Node::create();
  getParent()->addChild(m_flare);
  std::vector<std::string> pictures;
  _splitString(m_record->m_LightEffectPathList.c_str(), ',', pictures);
  const Vec2 outer[4] = {Vec2(2.f, 0.f), Vec2(0.f, 2.f), Vec2(-2.f, 0.f), Vec2(0.f, -2.f)};
  for (const std::string& picture : pictures) {
    for (int ring = 0; ring < 2; ++ring) {
      for (const Vec2& offset : outer) {
        engine::Sprite* spark = engine::Sprite::create(picture);
        if (!spark) continue;
        spark->setBlendFunc(engine::BlendFunc::additive());
        spark->setPosition(ring == 0 ? offset : offset * 0.5f);
        spark->setOpacity(ring == 0 ? 225 : 235);
        spark->runAction(pulse(0.1f));
        m_flare->addChild(spark);
      }
    }
    if (engine::Sprite* core = engine::Sprite::create(picture)) {
      core->setBlendFunc(engine::BlendFunc::additive());
      core->runAction(pulse(0.08f));
      m_flare->addChild(core);
    }
  }
}

void CFSBulletLaser::_lightEffectUpdate(float) {
  if (m_hitTarget == 0) {
    if (!m_flare) return;
    removeCollideWithTag(kFlareTag);
    m_flare->removeFromParentAndCleanup(true);
    m_flare = nullptr;
    return;
  }
  // Only the x distance is taken: a centre at x 100 and a contact at x 340 give a length of 240.
  m_curLength = std::fabs(m_hitPoint.x - getCenterPosition().x);
  if (!m_flare && getParent()) _addFlare();
  if (!m_flare) return;
  // The holder's space: the contact lies along the beam from the bullet.
  const Vec2 centre = getCenterPosition();
  // The difference between centre and position is the holder's offset. With a centre of (300,
  // 200), a position of (50, 20) and a length of 100, the offset is (250, 180) and the flare goes
  // to (150, 20).
  const Vec2 holder = centre - getPosition();
  m_flare->setPosition(Vec2(centre.x + m_curLength, centre.y) - holder);
}

// The body box is placed by its middle, so it is shifted by half the length and made as wide as
// the length: at 200 it is shifted by 100. The head and flare boxes are shifted by the full 200,
// and the others, such as the tail, stay at the launch point.
void CFSBulletLaser::updateOBB(float) {
  noteBoxesChanged();
  Vec2 origin;
  if (m_curOBB->empty() || !_boxOrigin(origin)) return;
  const engine::AffineTransform toWorld = getNodeToWorldAffineTransform();
  const engine::AffineTransform alongHalf = toWorld.concat(engine::AffineTransform::translation(m_curLength * 0.5f, 0.f));
  const engine::AffineTransform atEnd = toWorld.concat(engine::AffineTransform::translation(m_curLength, 0.f));
  for (CCollideOBB* box : *m_curOBB) {
    switch (box->getTag()) {
      case kBodyTag:
        box->setWidth(m_curLength);
        box->update(origin, alongHalf);
        break;
      case kHeadTag:
      case kFlareTag:
        box->update(origin, atEnd);
        break;
      default:
        box->update(origin, toWorld);
        break;
    }
  }
}

// The black layer goes before the base call, since leaving the parent may release this bullet and
// its members with it.
void CFSBulletLaser::removeFromParentAndCleanup(bool cleanup) {
  CFSBattleField* field = CFSBattleField::of(this);
  if (m_record->m_ScreenToBlack && field) {
    if (engine::Node* black = field->getFieldNode()->getChildByName(kBlackName)) black->removeFromParentAndCleanup(true);
  }
  CFSBaseBullet::removeFromParentAndCleanup(cleanup);
}

/*
 * Turns the text of a drop record into one pick-up and gives it its looping looks. create parses
 * the record's "exps" and offers the items one by one to makeDrop, which builds the matching kind,
 * adds its collision boxes and sets its picture. An item that cannot be built yields null, and the
 * loop simply moves on to the next. The picture also sets the content size, from which _radius is
 * taken.
 */
#include "game/battle/objects/CFSDrop.h"

#include "engine/actions/ColorActions.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/TransformActions.h"
#include "engine/base/Create.h"
#include "engine/scene/Sprite.h"
#include "game/battle/objects/CFSDropKinds.h"
#include "game/data/DropTable.h"
#include "game/data/ExpressionArgs.h"
#include "game/data/GoldTable.h"
#include "game/data/ItemTable.h"

using engine::Vec2;

namespace {

const Vec2 kCentre(0.5f, 0.5f);

// The drop of one "exps" item, or null when the item makes none.
CFSDrop* makeDrop(const CTDrop* record, const std::string& name, const ExpArgs& args) {
  // A missing argument reads as an empty string, so a short item leaves out its picture or glow
  // instead of reading past the end.
  auto arg = [&args](size_t i) { return i < args.size() ? args[i] : std::string(); };
  CFSDrop* drop = nullptr;
  if (name == "hp" || name == "en" || name == "pe") {
    // The amount is argument 2 because 0 and 1 hold the picture and the glow.
    if (name == "hp") drop = engine::create<CFSDropHP>(record, argFloat(args, 2));
    else if (name == "en") drop = engine::create<CFSDropEN>(record, argFloat(args, 2));
    else drop = engine::create<CFSDropPE>(record);
    if (!drop) return nullptr;
    drop->addCollide(record->m_CollidesExps, "idle", 0, false, kCentre);
    drop->setTextureFrame2(arg(0), arg(1));
  } else if (name == "gold") {
    // Argument 0 is the id of a gold record. That record, not the drop record, supplies the value,
    // the collision boxes and the picture.
    const CTGold* gold = CTGoldManager::instance()->m_goldMap.find(unsigned(argInt(args, 0)));
    if (!gold || !(drop = engine::create<CFSDropGold>(record, gold->m_Value))) return nullptr;
    drop->addCollide(gold->m_CollidesExps, "idle", 0, false, kCentre);
    drop->setTextureFrame(gold->m_TextureFilePath);
  } else if (name == "item") {
    const CTItem* item = CTItemManager::instance()->m_itemMap.find(unsigned(argInt(args, 0)));
    if (!item || !(drop = engine::create<CFSDropItem>(record, item))) return nullptr;
    drop->addCollide(record->m_CollidesExps, "idle", 0, false, kCentre);
    drop->setTextureFrame(item->m_Image);
  }
  // Still null for a name that no branch knows.
  return drop;
}

}  // namespace

bool CFSDrop::init(const CTDrop* record) {
  if (!CFSObject::init()) return false;
  m_record = record;
  m_survivalTime = record ? record->m_survivalTime : 0.f;
  return true;
}

CFSDrop* CFSDrop::create(unsigned tid) {
  const CTDrop* record = CTDropManager::instance()->m_dropMap.find(tid);
  if (!record) return nullptr;
  ExpItemMap items;
  _expressions(record->m_exps.c_str(), items);
  for (const auto& item : items) {
    if (CFSDrop* drop = makeDrop(record, item.first, item.second)) return drop;
  }
  return nullptr;
}

float CFSDrop::baseSpeed() const { return m_record ? m_record->m_speed : 0.f; }

bool CFSDrop::isMutualCollide() const { return m_record && m_record->m_mutualCollide; }

void CFSDrop::setTextureFrame(const std::string& picture) {
  engine::Sprite* sprite = engine::Sprite::create(picture);
  if (!sprite) return;
  addChild(sprite);
  setContentSize(sprite->getContentSize());
  sprite->runAction(engine::RepeatForever::create(
      engine::Sequence::create({engine::ScaleTo::create(1.f, 0.9f), engine::ScaleTo::create(1.f, 1.f)})));
}

void CFSDrop::setTextureFrame2(const std::string& picture, const std::string& glow) {
  // Builds a new action on each call, since picture and light each need a loop of their own.
  auto pulse = [] {
    return engine::RepeatForever::create(
        engine::Sequence::create({engine::ScaleTo::create(0.5f, 1.05f), engine::ScaleTo::create(0.5f, 1.2f)}));
  };
  if (engine::Sprite* sprite = engine::Sprite::create(picture)) {
    addChild(sprite);
    const engine::Size size = sprite->getContentSize();
    // A picture of 100 by 60 gives a content size of 110 by 66, and so a _radius of 55.
    setContentSize(engine::Size(size.width * 1.1f, size.height * 1.1f));
    sprite->runAction(pulse());
  }
  engine::Sprite* light = glow.empty() ? nullptr : engine::Sprite::create(glow);
  if (!light) return;
  addChild(light);
  // The light runs three loops side by side; they don't disturb each other because one changes
  // opacity, one scale and one rotation. The flicker takes 1.1 seconds and the pulse 1, so the two
  // drift out of step.
  light->runAction(engine::RepeatForever::create(engine::Sequence::create(
      {engine::FadeTo::create(0.5f, 192), engine::FadeTo::create(0.5f, 255), engine::DelayTime::create(0.1f)})));
  light->runAction(pulse());
  light->runAction(engine::RepeatForever::create(engine::RotateBy::create(0.5f, 360.f)));
}

/*
 * Lays out the battle's item row once, when the node first enters, and afterwards only changes the
 * text and scale of its count labels. Pictures are found again by a tag and labels by a name, both
 * made from the item's uid, so the uids in one list must differ. The item pointers are kept
 * without ownership, so the items must outlive the panel or be replaced through a refresh.
 */
#include "game/battle/scene/ItemPanel.h"

#include <string>

#include "engine/actions/CompositeActions.h"
#include "engine/actions/TransformActions.h"
#include "engine/base/Create.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "engine/text/LabelAtlas.h"
#include "game/profile/Item.h"

using engine::Vec2;

namespace {

std::string countName(const CItem* item) { return std::to_string(item->uid) + "_count"; }

// The last step returns to 0.6, the scale createItemPanel gives the label; the two numbers must
// change together, or a label would keep another size after its first pulse.
void pulse(engine::Node* label) {
  label->runAction(engine::Sequence::create(
      {engine::ScaleTo::create(0.1f, 1.3f), engine::DelayTime::create(0.05f), engine::ScaleTo::create(0.1f, 0.6f)}));
}

}  // namespace

_CItemPanel* _CItemPanel::create(const std::vector<CItem*>& items) { return engine::create<_CItemPanel>(items); }

bool _CItemPanel::init(const std::vector<CItem*>& items) {
  if (!Node::init()) return false;
  m_items = items;
  return true;
}

void _CItemPanel::onEnter() {
  Node::onEnter();
  // A node can enter more than once; without this flag each entry would add a second set of
  // pictures and labels.
  if (m_built) return;
  m_built = true;
  createItemPanel();
}

void _CItemPanel::createItemPanel() {
  if (m_items.empty()) return;
  const float n = float(m_items.size());
  engine::Texture2D* band = engine::TextureCache::instance().addImage("ui/item_frame1.png");
  const float w = band ? float(band->getPixelsWide()) : 0.f;
  if (engine::Sprite* cap = engine::Sprite::create("ui/item_frame2.png")) {
    cap->setAnchorPoint(Vec2(0.f, 0.5f));
    cap->setPositionX((n - 0.5f) * w + 15.f);
    addChild(cap);
  }
  if (engine::Sprite* stretched = band ? engine::Sprite::create("ui/item_frame1.png") : nullptr) {
    stretched->setAnchorPoint(Vec2(0.f, 0.5f));
    stretched->setPositionX(-w * 0.5f);
    // The band starts half a width left of the first item and is stretched to n + 0.3 widths. With
    // 3 items and a 50-pixel band it runs from -25 to 140, just where the cap starts: 2.5 * 50 +
    // 15 = 140.
    stretched->setScaleX(n + 0.3f);
    addChild(stretched);
  }
  engine::Texture2D* digits = engine::TextureCache::instance().addImage("ui/jump_number.png");
  for (size_t i = 0; i < m_items.size(); ++i) {
    CItem* item = m_items[i];
    const float x = 55.f * float(i);
    if (engine::Sprite* picture = engine::Sprite::create(item->getImage())) {
      picture->setScale(0.5f);
      picture->setPosition(x - 10.f, 2.f);
      addChild(picture, 0, int(item->uid));
    }
    if (!digits) continue;
    // The strip holds 12 equal cells for the characters from '.' to '9', so '0' is the third cell.
    if (auto* count = engine::LabelAtlas::create(std::to_string(item->getCount()), "ui/jump_number.png",
                                                 digits->getPixelsWide() / 12, digits->getPixelsHigh(), '.')) {
      count->setScale(0.6f);
      count->setPosition(x - 5.f, -15.f);
      addChild(count, 1, countName(item));
    }
  }
}

Vec2 _CItemPanel::getItemSpriteWorldPosition(int id) const {
  const engine::Node* picture = getChildByTag(id);
  // An id without a picture yields the panel's own position, so a caller still gets a usable
  // point.
  return (picture ? picture->getPosition() : Vec2()) + getPosition();
}

void _CItemPanel::_refreshCount(CItem* item) {
  if (!item) return;
  auto* count = dynamic_cast<engine::LabelAtlas*>(getChildByName(countName(item)));
  if (!count) return;
  count->setString(std::to_string(item->getCount()));
  pulse(count);
}

void _CItemPanel::refreshItemPanel(const std::vector<CItem*>& items) {
  m_items = items;
  for (CItem* item : m_items) {
    auto* count = dynamic_cast<engine::LabelAtlas*>(getChildByName(countName(item)));
    if (!count) continue;
    const std::string text = std::to_string(item->getCount());
    // The old text must be compared before it is replaced, so that unchanged counts stay still. An
    // item without a label is passed over.
    if (count->getString() != text) pulse(count);
    count->setString(text);
  }
}

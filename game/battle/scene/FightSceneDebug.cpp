// The debug overlay of the battle frame and the check boxes that switch its
// pictures: collision boxes, centre points, AI path points with their effect
// radii and the level-script entry numbers.

#include <string>

#include "engine/render/TextureCache.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/Layer.h"
#include "engine/text/LabelAtlas.h"
#include "engine/ui/CheckBox.h"
#include "game/battle/objects/CCollideOBB.h"
#include "game/battle/objects/CFSObject.h"
#include "game/battle/scene/CFightScene.h"
#include "game/data/AiTable.h"
#include "game/data/TextTable.h"
#include "game/ui/common/CUILabel.h"
#include "game/ui/common/CVisibleRect.h"

using engine::Color4F;
using engine::Vec2;

namespace {

constexpr const char* kNumbers = "ui/number_white.png";

// A digit label of the white number sheet, or null when the sheet is missing.
engine::LabelAtlas* numberLabel(const std::string& text) {
  engine::Texture2D* sheet = engine::TextureCache::instance().addImage(kNumbers);
  if (!sheet) return nullptr;
  // The sheet is one row of 12 equal cells in character order from '.': '.', '/', then 0 to 9. A
  // sheet 240 pixels wide gives cells of 20.
  return engine::LabelAtlas::create(text, kNumbers, int(sheet->getPixelsWide() / 12), int(sheet->getPixelsHigh()), '.');
}

void drawBoxes(engine::DrawNode* draw, const CFSObject* object) {
  const Color4F red(1.f, 0.f, 0.f, 1.f);
  // Pairs of corner indices that close the outline; they rely on the corners being numbered around
  // the box.
  static const int kEdges[4][2] = {{0, 1}, {1, 2}, {2, 3}, {0, 3}};
  for (int i = 0; i < object->getCollideCount(); ++i) {
    const CCollideOBB* box = object->getCollide(i);
    for (const auto& edge : kEdges) draw->drawSegment(box->getCorner(edge[0]), box->getCorner(edge[1]), 0.5f, red);
  }
}

}  // namespace

// Builds one check box per table row, so a new switch needs a row and a bool member, plus its
// drawing in _debugOverlay.
void CFightScene::_addDebugSwitches() {
  struct Switch {
    const char* key;
    // Distance from the right edge: 150 on a view 1000 wide puts the box at x 850.
    float x;
    Vec2 labelOffset;
    bool CFightScene::*flag;
  };
  static const Switch kSwitches[] = {
      {"collisionbox", 150.f, Vec2(-24.f, 15.f), &CFightScene::m_showCollideBox},
      {"centerpoint", 240.f, Vec2(-24.f, 15.f), &CFightScene::m_showCenterPoint},
      {"aieffectpoint", 330.f, Vec2(-30.f, 15.f), &CFightScene::m_showAIEffectPoint},
      {"aipoint", 420.f, Vec2(-24.f, 15.f), &CFightScene::m_showAIPoint},
      {"batchIndex", 510.f, Vec2(-24.f, 15.f), &CFightScene::m_showBatchIndex},
  };
  const engine::Size visible = CVisibleRect::getVisibleRect().size;
  for (const Switch& s : kSwitches) {
    auto* box = engine::ui::CheckBox::create("tool/check_box_normal.png", "tool/check_box_normal_press.png",
                                             "tool/check_box_active.png", "tool/check_box_normal_disable.png",
                                             "tool/check_box_active_disable.png");
    // A box that can't be made is skipped; the others keep their places, as each has its own x.
    if (!box) continue;
    bool CFightScene::*flag = s.flag;
    // Flips the flag on every event without looking at its type. The member pointer is captured by
    // value, so one lambda serves all rows.
    box->addEventListener([this, flag](engine::Ref*, engine::ui::CheckBox::EventType) { this->*flag = !(this->*flag); });
    box->setPosition(visible.width - s.x, visible.height - 62.f);
    if (CUILabel* label = CUILabel::create(CTLanguage::instance()->getLanguage(s.key), 16.f)) {
      label->setColor(engine::Color3B(255, 255, 255));
      label->setPosition(s.labelOffset);
      box->addChild(label);
    }
    addUI(box);
  }
}

// Draws from scratch at each call. The old overlay goes before the switches are tested, so the
// pictures vanish once the last one is turned off; an empty layer then stays under the tag until
// the next call.
void CFightScene::_debugOverlay() {
  removeChildByTag(kDebugLayerTag);
  engine::Layer* overlay = engine::Layer::create();
  Layer::addChild(overlay, 100, kDebugLayerTag);
  if (!m_showCollideBox && !m_showCenterPoint && !m_showAIPoint && !m_showAIEffectPoint && !m_showBatchIndex) return;

  engine::DrawNode* draw = engine::DrawNode::create();
  // Dots, boxes and labels all hang under the overlay, so removing that one tag clears them
  // together.
  overlay->addChild(draw);
  m_frameObjects.clear();
  getAllObject(m_frameObjects);
  for (const CFSObject* object : m_frameObjects) {
    if (m_showCollideBox) drawBoxes(draw, object);
    if (m_showCenterPoint) draw->drawDot(object->getCenterPosition(), 5.f, Color4F(0.f, 1.f, 0.f, 128.f / 255.f));
    const CTAI* ai = object->getTAI();
    if (ai && ai->m_path) {
      // Points are drawn at their table positions, not relative to the object; objects sharing a
      // path draw it once each.
      for (const CTAIPoint* point : ai->m_path->m_points) {
        const Vec2 at(float(point->m_position.x), float(point->m_position.y));
        if (m_showAIPoint) draw->drawDot(at, 5.f, Color4F(0.f, 0.f, 0.f, 128.f / 255.f));
        // The circle's radius is the point's own effect radius, and points without effects get
        // none.
        if (m_showAIEffectPoint && !point->m_expsEffectList.empty())
          draw->drawDot(at, point->m_effect_radius, Color4F(1.f, 1.f, 1.f, 128.f / 255.f));
      }
    }
    // A negative index means there is no entry number to show; 0 is a valid one.
    if (m_showBatchIndex && object->m_copyIndex >= 0) {
      if (engine::LabelAtlas* label = numberLabel(std::to_string(object->m_copyIndex))) {
        label->setPosition(object->getCenterPosition());
        overlay->addChild(label, 100);
      }
    }
  }
}

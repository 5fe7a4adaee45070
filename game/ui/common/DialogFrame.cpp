/*
 * Loads, places and attaches the pieces of a dialog one at a time. They nest: the dim layer goes
 * on the dialog, the panel on the dim layer, and the band, inner frame and close mark on the
 * panel. Parents are used without a null check, so a caller must test each result before building
 * on it. createWordButton alone leaves attaching its result to the caller.
 */
#include "game/ui/common/DialogFrame.h"

#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Scale9Sprite.h"
#include "game/ui/common/CVisibleRect.h"

using engine::Size;
using engine::Vec2;

namespace {
constexpr int kButtonTag = 2;
}  // namespace

engine::LayerColor* addDialogDim(engine::Node* dialog, const Size& size, int z) {
  engine::LayerColor* dim = engine::LayerColor::create(engine::Color4B(49, 49, 49, 160), size.width, size.height);
  if (!dim) return nullptr;
  dim->setPosition(Vec2(0, 0));
  dialog->addChild(dim, z);
  return dim;
}

engine::Sprite* addCornerGuide(engine::Node* dialog, int z) {
  engine::Sprite* guide = engine::Sprite::create("tvlead.png");
  if (!guide) return nullptr;
  const Size visible = CVisibleRect::getVisibleRect().size;
  const Size size = guide->getContentSize();
  // Positions the centre: a 200 x 300 guide in a 960 x 640 view goes to (860, 150).
  guide->setPosition(Vec2(visible.width - size.width / 2, size.height / 2));
  dialog->addChild(guide, z);
  return guide;
}

engine::ui::Scale9Sprite* addDialogPanel(engine::Node* dim, const Size& size) {
  // The rectangle marks the patch that stretches; the borders around it keep their thickness.
  auto* panel = engine::ui::Scale9Sprite::create("giftpanel0.png", engine::Rect(20, 20, 20, 30));
  if (!panel) return nullptr;
  const Size visible = CVisibleRect::getVisibleRect().size;
  panel->setPreferredSize(size);
  panel->setPosition(Vec2(visible.width / 2, visible.height / 2));
  dim->addChild(panel);
  return panel;
}

engine::Sprite* addTopBand(engine::Node* panel, float scaleY) {
  engine::Sprite* top = engine::Sprite::create("freamtop.png");
  if (!top) return nullptr;
  const Size panelSize = panel->getContentSize();
  const Size size = top->getContentSize();
  // At scaleY 1 the band stands 5 above the panel: on a 500-high panel a 60-high band is centred
  // at 475 and ends at 505.
  top->setPosition(Vec2(panelSize.width / 2, panelSize.height - size.height / 2 + 5));
  // Guards the division; a 300-wide band on a 600-wide panel is scaled by 2. The panel must
  // already have its final size.
  if (size.width > 0.f) top->setScaleX(panelSize.width / size.width);
  top->setScaleY(scaleY);
  panel->addChild(top);
  return top;
}

engine::ui::Scale9Sprite* addInsidePanel(engine::Node* panel, const Size& size, const Vec2& at) {
  auto* inside = engine::ui::Scale9Sprite::create("insidepanel.png", engine::Rect(20, 20, 20, 20));
  if (!inside) return nullptr;
  inside->setPreferredSize(size);
  inside->setPosition(at);
  panel->addChild(inside);
  return inside;
}

engine::Sprite* addHiddenClose(engine::Node* panel, const Vec2& at) {
  engine::Sprite* close = engine::Sprite::create("cancelbutton.png");
  if (!close) return nullptr;
  close->setPosition(at);
  close->setVisible(false);
  // Order 1 puts it above the band and inner frame, which are added at the default order.
  panel->addChild(close, 1, kButtonTag);
  return close;
}

engine::Sprite* createWordButton(const char* picture, const char* word) {
  engine::Sprite* button = engine::Sprite::create(picture);
  if (!button) return nullptr;
  if (engine::Sprite* text = engine::Sprite::create(word)) {
    const Size size = button->getContentSize();
    text->setPosition(Vec2(size.width / 2, size.height / 2));
    button->addChild(text);
  }
  return button;
}

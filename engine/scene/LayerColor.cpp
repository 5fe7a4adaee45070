/*
 * Builds a layer whose colour and opacity live in the node's own properties, from which the fill
 * colour is put together on request.
 */
#include "engine/scene/LayerColor.h"

#include "engine/base/Create.h"
#include "engine/director/Director.h"

namespace engine {

LayerColor* LayerColor::create(const Color4B& color) {
  const Size& win = Director::instance()->getWinSize();
  return create(color, win.width, win.height);
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height) {
  return engine::createWith<LayerColor>([&](LayerColor& l) { return l.initWithColor(color, width, height); });
}

bool LayerColor::initWithColor(const Color4B& color, float width, float height) {
  if (!Layer::init()) return false;
  setColor(Color3B(color.r, color.g, color.b));
  setOpacity(color.a);
  // Must follow Layer::init, which sets the window's size and would overwrite this one.
  setContentSize(Size(width, height));
  return true;
}

Color4B LayerColor::getFillColor() const { return Color4B(getDisplayedColor(), getDisplayedOpacity()); }

}  // namespace engine

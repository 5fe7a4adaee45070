/*
 * Renders a node subtree into a texture that the object then shows as a sprite. create makes the
 * render target first and moves it into the node, whose m_target owns it from then on; renderNode
 * and readPixel both rely on it being set.
 */
#include "engine/scene/RenderTexture.h"

#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/render/Renderer.h"

namespace engine {

RenderTexture* RenderTexture::create(int width, int height) {
  Renderer* renderer = Director::instance()->getRenderer();
  if (!renderer) {
    log("RENDER", "render texture of %d x %d: the director has no renderer", width, height);
    return nullptr;
  }
  auto target = std::make_unique<RenderTarget>();
  if (!renderer->initRenderTarget(target.get(), width, height)) return nullptr;
  return engine::createWith<RenderTexture>([&](RenderTexture& rt) {
    const bool ok = rt.initWithTexture(target->texture.get(),
                                       Rect(0, 0, static_cast<float>(width), static_cast<float>(height)), false);
    rt.m_target = std::move(target);  // freed with the node even when it failed
    rt.setFlippedY(true);             // the GPU fills it bottom row first
    return ok;
  });
}

void RenderTexture::renderNode(Node* node, const Color4F& clearColor) {
  Renderer* renderer = Director::instance()->getRenderer();
  if (!node || !renderer) return;
  // The identity matrix stands in for the parent's transform, and the dirty flag tells the walk
  // not to reuse transforms from another place in the scene.
  renderer->renderInto(m_target.get(), true, clearColor,
                       [&] { node->visit(renderer, Mat4::identity(), FLAGS_TRANSFORM_DIRTY); });
}

Color4B RenderTexture::readPixel(int x, int y) const {
  Renderer* renderer = Director::instance()->getRenderer();
  // Coordinates outside the target read as transparent without reaching the renderer.
  if (!renderer || x < 0 || y < 0 || x >= m_target->width || y >= m_target->height) return Color4B(0, 0, 0, 0);
  return renderer->readPixel(m_target.get(), x, y);
}

}  // namespace engine

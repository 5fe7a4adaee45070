#pragma once
// A texture that a subtree is rendered into, through the director's renderer,
// at the moment renderNode is called. readPixel reads one pixel back (origin
// bottom-left). The node itself shows the texture like a sprite (anchor at the
// centre). Under the headless renderer nothing is drawn and pixels read as
// transparent.

#include <memory>

#include "engine/render/RenderTarget.h"
#include "engine/scene/Sprite.h"

namespace engine {

class RenderTexture : public Sprite {
 public:
  // Null when the director has no renderer or the target cannot be made.
  static RenderTexture* create(int width, int height);

  // Renders the node (with its own transform, in the texture's pixel space) after clearing to the colour.
  void renderNode(Node* node, const Color4F& clearColor = Color4F(0.f, 0.f, 0.f, 0.f));
  Color4B readPixel(int x, int y) const;
  Texture2D* getRenderedTexture() const { return m_target->texture.get(); }

 protected:
  friend class Creator;
  RenderTexture() = default;

 private:
  std::unique_ptr<RenderTarget> m_target;
};

}  // namespace engine

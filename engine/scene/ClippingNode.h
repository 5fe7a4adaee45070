#pragma once
// Draws its children only where its stencil node draws (or, inverted, only
// where it does not). The stencil is not a child: it is drawn into the stencil
// buffer with the clipping node's transform, entered and exited with it. With
// an alpha threshold below 1, stencil pixels whose alpha is at or below it do
// not count (a sprite stencil clips to its picture's shape).

#include "engine/base/RefPtr.h"
#include "engine/render/RenderCommand.h"
#include "engine/scene/Node.h"

namespace engine {

class ClippingNode : public Node {
 public:
  static ClippingNode* create();
  static ClippingNode* create(Node* stencil);

  void setStencil(Node* stencil);
  Node* getStencil() const { return m_stencil.get(); }
  void setAlphaThreshold(float threshold) { m_alphaThreshold = threshold; }
  float getAlphaThreshold() const { return m_alphaThreshold; }
  void setInverted(bool inverted) { m_inverted = inverted; }
  bool isInverted() const { return m_inverted; }

  void onEnter() override;
  void onExit() override;
  void visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags) override;

 protected:
  friend class Creator;
  ClippingNode() = default;
  ~ClippingNode() override;

 private:
  RefPtr<Node> m_stencil;
  float m_alphaThreshold = 1.f;
  bool m_inverted = false;
  StencilCommand m_beginMask, m_beginContent, m_end;
};

}  // namespace engine

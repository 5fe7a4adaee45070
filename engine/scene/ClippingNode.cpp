/*
 * Brackets the children's commands with three stencil commands inside one render group: begin
 * mask, stencil drawing, begin content, children, end. The stencil is held by reference and need
 * not be a child, so this class also forwards enter and exit to it, checking isRunning so that
 * neither happens twice.
 */
#include "engine/scene/ClippingNode.h"

#include "engine/base/Create.h"
#include "engine/render/Renderer.h"

namespace engine {

ClippingNode* ClippingNode::create() { return create(nullptr); }

ClippingNode* ClippingNode::create(Node* stencil) {
  return engine::createWith<ClippingNode>([&](ClippingNode& c) {
    if (!c.init()) return false;
    c.setStencil(stencil);
    return true;
  });
}

ClippingNode::~ClippingNode() {
  if (m_stencil && m_stencil->isRunning()) m_stencil->onExit();
}

void ClippingNode::setStencil(Node* stencil) {
  if (stencil == m_stencil.get()) return;
  // The old stencil exits before the assignment, which may release its last reference. The new one
  // is entered only if this node is running; otherwise onEnter does it later.
  if (m_stencil && m_stencil->isRunning()) m_stencil->onExit();
  m_stencil = stencil;
  if (m_stencil && isRunning() && !m_stencil->isRunning()) m_stencil->onEnter();
}

void ClippingNode::onEnter() {
  Node::onEnter();
  // A stencil that is also a child has been entered with the children already.
  if (m_stencil && !m_stencil->isRunning()) m_stencil->onEnter();
}

void ClippingNode::onExit() {
  // A stencil that is also a child is left to Node::onExit, which exits the children.
  if (m_stencil && m_stencil->isRunning() && m_stencil->getParent() != this) m_stencil->onExit();
  Node::onExit();
}

void ClippingNode::visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags) {
  // Without a stencil the children are drawn unclipped.
  if (!isVisible() || !m_stencil) {
    Node::visit(renderer, parentTransform, parentFlags);
    return;
  }
  uint32_t flags = processParentFlags(parentTransform, parentFlags);
  const Mat4& mv = getModelViewTransform();
  // The group keeps the sequence together at this node's global z order; the children must fall
  // between BeginContent and End to be clipped.
  renderer->pushGroup(getGlobalZOrder());
  m_beginMask.phase = StencilCommand::Phase::BeginMask;
  m_beginMask.inverted = m_inverted;
  m_beginMask.alphaThreshold = m_alphaThreshold;
  renderer->addCommand(&m_beginMask);
  // The stencil's own transform may have been drawn as a child this frame; force it.
  m_stencil->visit(renderer, mv, flags | FLAGS_TRANSFORM_DIRTY);
  m_beginContent.phase = StencilCommand::Phase::BeginContent;
  renderer->addCommand(&m_beginContent);
  visitInZOrder(renderer, flags);
  m_end.phase = StencilCommand::Phase::End;
  renderer->addCommand(&m_end);
  renderer->popGroup();
}

}  // namespace engine

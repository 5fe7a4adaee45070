#pragma once
// A layer filled with one colour. It holds the colour, opacity and size; the
// renderer draws it.

#include "engine/render/RenderCommand.h"
#include "engine/render/Vertex.h"
#include "engine/scene/Layer.h"

namespace engine {

class LayerColor : public Layer {
 public:
  // Window-sized.
  static LayerColor* create(const Color4B& color);
  static LayerColor* create(const Color4B& color, float width, float height);
  bool initWithColor(const Color4B& color, float width, float height);

  void changeWidth(float width) { setContentSize(Size(width, getContentSize().height)); }
  void changeHeight(float height) { setContentSize(Size(getContentSize().width, height)); }
  void changeWidthAndHeight(float width, float height) { setContentSize(Size(width, height)); }
  // Colour and opacity as the renderer should fill with them (displayed values).
  Color4B getFillColor() const;

  // Defined with the renderer (LayerColorDraw.cpp).
  void draw(Renderer* renderer, const Mat4& transform, uint32_t flags) override;

 protected:
  friend class Creator;
  LayerColor() = default;

 private:
  V3F_C4B_T2F_Quad m_quad;
  TrianglesCommand m_command;
};

}  // namespace engine

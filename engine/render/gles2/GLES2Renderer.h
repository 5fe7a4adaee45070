#pragma once
// The renderer that draws with OpenGL ES 2.0 in the context current when it is
// made (the host's SDL2 context). Triangles come batched from the base class;
// every batch is one glDrawElements over a streamed vertex buffer.

#include <cstdint>
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

class GLES2Renderer : public Renderer {
 public:
  GLES2Renderer();
  ~GLES2Renderer() override;

  // The size of the window's drawable in pixels (the letterbox is cleared around the viewport).
  void setSurfaceSize(int width, int height);

  bool initRenderTarget(RenderTarget* target, int width, int height) override;
  Color4B readPixel(const RenderTarget* target, int x, int y) override;
  bool readScreen(std::vector<uint8_t>* rgba, int* width, int* height) override;

 protected:
  void onBeginFrame() override;
  void drawBatch(const Batch& batch) override;
  void drawMesh(const MeshCommand& command) override;
  void applyStencil(const StencilCommand& command, int depth) override;
  void applyTarget(const TargetCommand& command, RenderTarget* previous) override;

 private:
  // The program to draw with: the given one once it links, else the standard one.
  Program* useProgram(Program* program);
  int uniformLocation(Program* program, const char* name);
  void bindTexture(Texture2D* texture, int unit);
  // Uploads the rows an atlas page changed since its last upload, or makes the
  // page anew with every row it keeps (whole).
  void uploadPageRows(Texture2D* page, bool whole);
  void setBlend(const BlendFunc& blendFunc);
  void enableAttributes(uint32_t mask);
  void applyViewport();

  bool m_sharedProgramChecked = false;
  uint32_t m_vertexBuffer = 0;
  uint32_t m_indexBuffer = 0;
  uint32_t m_finishBuffer = 0;  // the vertices' finishes of a batch of shared blends
  int m_surface[2] = {0, 0};
  uint32_t m_currentProgram = 0;
  uint32_t m_enabledAttributes = 0;
  bool m_blendKnown = false;
  BlendFunc m_blend;
  bool m_inMask = false;
  float m_alphaThreshold = 1.f;
  std::vector<Mat4> m_savedProjections;
  std::vector<uint8_t> m_scratch;  // power-of-two copies of repeated textures
};

}  // namespace engine

#pragma once
// The renderer that draws nothing: it keeps what each frame asked for, so tests
// and benchmarks can look at draw calls, their states and their vertices.

#include <cstdint>
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

class HeadlessRenderer : public Renderer {
 public:
  struct Draw {
    enum class Kind { Triangles, Mesh };
    Kind kind = Kind::Triangles;
    Texture2D* texture = nullptr;
    Program* program = nullptr;
    BlendFunc blendFunc;
    uint32_t vertexCount = 0;
    uint32_t indexCount = 0;
    int stencilDepth = 0;      // clipping groups around the draw
    bool stencilMask = false;  // drawn into the stencil buffer, not the picture
    RenderTarget* target = nullptr;
    uint32_t materialKey = 0;           // meshes only
    Color4F displayColor;               // meshes only
    // Triangles: in world space. Meshes: positions and texture coordinates in
    // the mesh's own space, coloured with the display colour.
    std::vector<V3F_C4B_T2F> vertices;
    std::vector<uint16_t> indices;  // triangles only
    // A draw of shared blends: each vertex's shared_blend::Finish (blendFunc is
    // the premultiplied one); empty when every vertex is drawn under blendFunc.
    std::vector<uint8_t> finishes;
  };

  HeadlessRenderer();

  // Off: only the statistics are kept (benchmarks).
  void setRecording(bool on) {
    m_recording = on;
    m_reportCommands = on;
  }
  // The draws and the executed commands of the last frame (or the current one while it runs).
  const std::vector<Draw>& getDraws() const { return m_draws; }
  const std::vector<const RenderCommand*>& getCommands() const { return m_commands; }

  bool initRenderTarget(RenderTarget* target, int width, int height) override;
  // Always transparent: nothing is drawn.
  Color4B readPixel(const RenderTarget* target, int x, int y) override;
  bool readScreen(std::vector<uint8_t>* rgba, int* width, int* height) override;

 protected:
  void onBeginFrame() override;
  void drawBatch(const Batch& batch) override;
  void drawMesh(const MeshCommand& command) override;
  void applyStencil(const StencilCommand& command, int depth) override;
  void applyTarget(const TargetCommand& command, RenderTarget* previous) override;
  void onCommand(const RenderCommand& command) override;

 private:
  static void _meshVertices(const Mesh& mesh, const Color4F& colour, std::vector<V3F_C4B_T2F>& out);

  bool m_recording = true;
  std::vector<Draw> m_draws;
  std::vector<const RenderCommand*> m_commands;
  int m_depth = 0;
  bool m_inMask = false;
  RenderTarget* m_target = nullptr;
};

}  // namespace engine

#pragma once
// A unit quad command for renderer tests: corners (0,0)-(1,1) in its own
// space, moved to (x, y) by its model-view, with its own vertex storage.

#include "engine/render/RenderCommand.h"
#include "engine/render/Vertex.h"

namespace testing_support {

struct UnitQuad {
  engine::V3F_C4B_T2F_Quad quad;
  engine::TrianglesCommand command;
  void init(engine::Texture2D* tex, const engine::BlendFunc& bf, float x, float y, float z = 0.f,
            engine::Program* prog = nullptr) {
    initMoved(tex, bf, engine::Mat4::translation(x, y, 0), z, prog);
  }
  void initMoved(engine::Texture2D* tex, const engine::BlendFunc& bf, const engine::Mat4& modelView, float z = 0.f,
                 engine::Program* prog = nullptr) {
    const engine::Color4B white(255, 255, 255, 255);
    quad.bl = {0, 0, 0, white, 0, 1};
    quad.br = {1, 0, 0, white, 1, 1};
    quad.tl = {0, 1, 0, white, 0, 0};
    quad.tr = {1, 1, 0, white, 1, 0};
    command.init(z, tex, prog, bf, &quad.bl, 4, engine::kQuadIndices, 6, modelView);
  }
};

}  // namespace testing_support

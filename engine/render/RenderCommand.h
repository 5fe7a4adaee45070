#pragma once
// What nodes hand to the renderer each frame. Nodes own their commands (a
// sprite keeps one triangles command as a member), so submitting a frame
// allocates nothing; the renderer only keeps pointers until the frame ends.

#include <cstdint>

#include "engine/base/Color.h"
#include "engine/base/Transform.h"
#include "engine/render/BlendFunc.h"
#include "engine/render/Vertex.h"

namespace engine {

class Texture2D;
class Program;
class ProgramState;
class Mesh;
struct RenderTarget;

struct RenderCommand {
  enum class Type { Triangles, Quad, Mesh, Group, Stencil, Target };

  explicit RenderCommand(Type t) : type(t) {}
  Type type;
  float globalZ = 0.f;
};

// Textured triangles in the node's space with the standard vertex layout.
// Consecutive commands with the same texture, program and blend function are
// drawn with one draw call: the renderer moves their vertices into world space.
struct TrianglesCommand : RenderCommand {
  TrianglesCommand() : RenderCommand(Type::Triangles) {}
  void init(float z, Texture2D* tex, Program* prog, const BlendFunc& bf, const V3F_C4B_T2F* verts,
            uint32_t nVerts, const uint16_t* idx, uint32_t nIdx, const Mat4& mv) {
    globalZ = z;
    texture = tex;
    program = prog;
    blendFunc = bf;
    vertices = verts;
    vertexCount = nVerts;
    indices = idx;
    indexCount = nIdx;
    modelView = mv;
  }

  Texture2D* texture = nullptr;  // null draws untextured (white) triangles
  Program* program = nullptr;    // null: the standard position-texture-colour program
  BlendFunc blendFunc;
  const V3F_C4B_T2F* vertices = nullptr;
  uint32_t vertexCount = 0;
  const uint16_t* indices = nullptr;
  uint32_t indexCount = 0;
  Mat4 modelView;
};

// One rectangle already in world space, batched like triangles: made by
// Renderer::addQuad (its corners copied into the frame's quad store) or kept
// by a node between frames (a slot of QuadSlots); a run of quads that lie one
// after another is handed to the backend as it lies. The renderer queues
// quads of one state and z that follow each other, in the queue and in
// memory, as one command of its own that counts them.
struct QuadCommand : RenderCommand {
  QuadCommand() : RenderCommand(Type::Quad) {}

  Texture2D* texture = nullptr;
  Program* program = nullptr;
  BlendFunc blendFunc;
  bool kept = false;         // a slot of QuadSlots, its corners there, not in the frame's quad store
  uint32_t firstVertex = 0;  // of the four, in the quad store or QuadSlots' vertices
  uint32_t count = 1;        // quads lying one after another from firstVertex (more only in the renderer's runs)
  uint32_t queuedIn = 0;     // of a kept quad: the renderer frame that last queued it (Renderer::getFrameSerial)
};

// A mesh with its own program state (uniforms and attribute layout); never batched.
struct MeshCommand : RenderCommand {
  MeshCommand() : RenderCommand(Type::Mesh) {}
  void init(float z, ProgramState* state, const Mesh* m, const BlendFunc& bf, const Mat4& mv) {
    globalZ = z;
    programState = state;
    mesh = m;
    blendFunc = bf;
    modelView = mv;
  }

  ProgramState* programState = nullptr;
  const Mesh* mesh = nullptr;
  BlendFunc blendFunc;
  Mat4 modelView;
  Color4F displayColor;  // the program's "u_color"
  uint32_t materialKey = 0;  // tells the draws of one node and texture apart
  bool depthTest = false;
  bool cullFace = false;
};

// The three steps of a clipping group: draw the mask into the stencil buffer,
// draw the content where the mask allows, restore the enclosing state.
struct StencilCommand : RenderCommand {
  enum class Phase { BeginMask, BeginContent, End };
  StencilCommand() : RenderCommand(Type::Stencil) {}

  Phase phase = Phase::BeginMask;
  bool inverted = false;
  float alphaThreshold = 1.f;  // below 1: mask pixels with alpha at or below it are dropped
};

// Redirects drawing into a render target (begin) and back (end).
struct TargetCommand : RenderCommand {
  TargetCommand() : RenderCommand(Type::Target) {}

  bool begin = true;
  RenderTarget* target = nullptr;
  bool clear = true;
  Color4F clearColor{0.f, 0.f, 0.f, 0.f};
};

// A nested queue of the renderer: sorted on its own, drawn as one unit.
struct GroupCommand : RenderCommand {
  GroupCommand() : RenderCommand(Type::Group) {}
  size_t queue = 0;
};

}  // namespace engine

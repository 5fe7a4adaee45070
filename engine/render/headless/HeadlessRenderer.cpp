/*
 * Turns the calls a renderer receives during a frame into a list of Draw records instead of
 * pixels. The stencil and target callbacks only update the current depth, mask flag and target,
 * and each draw recorded afterwards is stamped with that state, so the order of the callbacks
 * matters. Starting a frame drops the previous frame's records and resets the state.
 */
#include "engine/render/headless/HeadlessRenderer.h"

#include "engine/render/Mesh.h"
#include "engine/render/ProgramState.h"

namespace engine {

HeadlessRenderer::HeadlessRenderer() {
  setViewport(0, 0, 800, 480);
  // Kept equal to m_recording, which starts out true; setRecording changes both together.
  m_reportCommands = true;
}

bool HeadlessRenderer::initRenderTarget(RenderTarget* target, int width, int height) {
  // A refused target is left untouched, since the check comes before the first write.
  if (!target || width <= 0 || height <= 0) return false;
  target->width = width;
  target->height = height;
  target->texture = Texture2D::createForTarget(width, height);
  return true;
}

Color4B HeadlessRenderer::readPixel(const RenderTarget*, int, int) { return Color4B(0, 0, 0, 0); }

bool HeadlessRenderer::readScreen(std::vector<uint8_t>*, int*, int*) { return false; }

void HeadlessRenderer::onBeginFrame() {
  m_draws.clear();
  m_commands.clear();
  m_depth = 0;
  m_inMask = false;
  m_target = nullptr;
}

// Only the pointer is kept, so an entry is readable just as long as its command's owner lives.
void HeadlessRenderer::onCommand(const RenderCommand& command) { m_commands.push_back(&command); }

void HeadlessRenderer::drawBatch(const Batch& batch) {
  if (!m_recording) return;
  Draw d;
  d.texture = batch.texture;
  d.program = batch.program;
  d.blendFunc = batch.blendFunc;
  d.vertexCount = batch.vertexCount;
  d.indexCount = batch.indexCount;
  d.stencilDepth = m_depth;
  d.stencilMask = m_inMask;
  d.target = m_target;
  // Vertices and indices are copied, so the record does not depend on the batch's arrays
  // afterwards.
  d.vertices.assign(batch.vertices, batch.vertices + batch.vertexCount);
  d.indices.assign(batch.indices, batch.indices + batch.indexCount);
  if (batch.finishes) d.finishes.assign(batch.finishes, batch.finishes + batch.vertexCount);
  m_draws.push_back(std::move(d));
}

// Offsets add up in attribute order. With a 3-float position followed by a 2-float texture
// coordinate, position is 0, texCoord is 3 and the stride is 20 / 4 = 5 floats, so vertex 2 starts
// at float 10. Fields whose attribute is absent are not written. Colour channels are cut down, not
// rounded: 0.5 becomes 127.
void HeadlessRenderer::_meshVertices(const Mesh& mesh, const Color4F& colour, std::vector<V3F_C4B_T2F>& out) {
  // Where each attribute lies in a vertex, in floats; -1 when absent.
  int position = -1, texCoord = -1, at = 0;
  for (const Mesh::VertexAttribute& a : mesh.getVertexAttributes()) {
    if (a.name == kAttributePosition) position = at;
    if (a.name == kAttributeTexCoord) texCoord = at;
    at += a.components;
  }
  const int stride = mesh.getVertexSizeInBytes() / 4;
  const std::vector<float>& data = mesh.getVertexData();
  const Color4B c{uint8_t(colour.r * 255.f), uint8_t(colour.g * 255.f), uint8_t(colour.b * 255.f),
                 uint8_t(colour.a * 255.f)};
  out.resize(mesh.getVertexCount());
  for (uint32_t v = 0; v < mesh.getVertexCount(); ++v) {
    const float* f = data.data() + size_t(v) * size_t(stride);
    V3F_C4B_T2F& o = out[v];
    if (position >= 0) {
      o.x = f[position];
      o.y = f[position + 1];
      o.z = f[position + 2];
    }
    if (texCoord >= 0) {
      o.u = f[texCoord];
      o.v = f[texCoord + 1];
    }
    o.color = c;
  }
}

void HeadlessRenderer::drawMesh(const MeshCommand& command) {
  if (!m_recording) return;
  Draw d;
  d.kind = Draw::Kind::Mesh;
  d.program = command.programState->getProgram();
  d.blendFunc = command.blendFunc;
  d.vertexCount = command.mesh->getVertexCount();
  // Only the number of indices is recorded for a mesh; d.indices stays empty.
  d.indexCount = static_cast<uint32_t>(command.mesh->getIndices().size());
  if (const auto* u = command.programState->findUniform("u_texture")) d.texture = u->texture.get();
  d.materialKey = command.materialKey;
  d.displayColor = command.displayColor;
  _meshVertices(*command.mesh, command.displayColor, d.vertices);
  d.stencilDepth = m_depth;
  d.stencilMask = m_inMask;
  d.target = m_target;
  m_draws.push_back(std::move(d));
}

void HeadlessRenderer::applyStencil(const StencilCommand& command, int depth) {
  switch (command.phase) {
    case StencilCommand::Phase::BeginMask:
      // With depth 0, the mask's draws are recorded at depth 1 with stencilMask set, the content's
      // at depth 1 without it, and End goes back to 0.
      m_depth = depth + 1;
      m_inMask = true;
      break;
    case StencilCommand::Phase::BeginContent:
      m_inMask = false;
      break;
    case StencilCommand::Phase::End:
      m_depth = depth;
      m_inMask = false;
      break;
  }
}

void HeadlessRenderer::applyTarget(const TargetCommand& command, RenderTarget* previous) {
  // Ending a target returns to the one that was active around it; null, the value at frame start,
  // means no target.
  m_target = command.begin ? command.target : previous;
}

}  // namespace engine

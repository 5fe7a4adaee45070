#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace engine {

Renderer::Renderer() {
  m_batchVertices.resize(kMaxBatchVertices);
  m_batchIndices.resize(kMaxBatchVertices * 3);
  m_queues.resize(4);
  for (auto& q : m_queues) q.reserve(1024);
  m_groupStack.reserve(16);
  m_targetStack.reserve(4);
}

Renderer::~Renderer() = default;

void Renderer::setViewport(int x, int y, int width, int height) {
  m_viewport[0] = x;
  m_viewport[1] = y;
  m_viewport[2] = width;
  m_viewport[3] = height;
}

size_t Renderer::newQueue() {
  if (m_queuesUsed == m_queues.size()) m_queues.emplace_back().reserve(256);
  m_queues[m_queuesUsed].clear();
  return m_queuesUsed++;
}

void Renderer::beginFrame() {
  m_queuesUsed = 0;
  m_groupsUsed = 0;
  m_groupStack.clear();
  m_groupStack.push_back(newQueue());
  m_stats = RenderStats{};
  m_haveLastDraw = false;
  onBeginFrame();
}

void Renderer::addCommand(RenderCommand* command) {
  if (m_groupStack.empty()) beginFrame();
  currentQueue().push_back(command);
}

void Renderer::pushGroup(float globalZ) {
  if (m_groupStack.empty()) beginFrame();
  if (m_groupsUsed == m_groups.size()) m_groups.emplace_back();
  GroupCommand& group = m_groups[m_groupsUsed++];
  group.queue = newQueue();
  group.globalZ = globalZ;
  currentQueue().push_back(&group);
  m_groupStack.push_back(group.queue);
}

void Renderer::popGroup() {
  if (m_groupStack.size() > 1) m_groupStack.pop_back();
}

void Renderer::endFrame() {
  if (m_groupStack.empty()) beginFrame();
  executeQueue(m_groupStack.front());
  flush();
  onEndFrame();
  m_frameStats = m_stats;
  m_groupStack.clear();
}

void Renderer::renderInto(RenderTarget* target, bool clear, const Color4F& clearColor,
                          const std::function<void()>& visit) {
  if (!target) return;
  if (m_groupStack.empty()) beginFrame();
  std::vector<size_t> saved;
  saved.swap(m_groupStack);
  size_t queue = newQueue();
  m_groupStack.push_back(queue);
  visit();
  m_groupStack.clear();

  flush();
  TargetCommand begin;
  begin.begin = true;
  begin.target = target;
  begin.clear = clear;
  begin.clearColor = clearColor;
  RenderTarget* previous = m_targetStack.empty() ? nullptr : m_targetStack.back();
  m_targetStack.push_back(target);
  ++m_stats.targets;
  applyTarget(begin, previous);
  executeQueue(queue);
  flush();
  TargetCommand end;
  end.begin = false;
  end.target = target;
  m_targetStack.pop_back();
  applyTarget(end, previous);
  m_haveLastDraw = false;
  m_groupStack.swap(saved);
}

void Renderer::executeQueue(size_t index) {
  std::vector<RenderCommand*>& queue = m_queues[index];
  auto byZ = [](const RenderCommand* a, const RenderCommand* b) { return a->globalZ < b->globalZ; };
  if (!std::is_sorted(queue.begin(), queue.end(), byZ)) std::stable_sort(queue.begin(), queue.end(), byZ);
  // Index-based: drawing a group may add queues, which can move m_queues.
  for (size_t i = 0; i < m_queues[index].size(); ++i) {
    RenderCommand* command = m_queues[index][i];
    switch (command->type) {
      case RenderCommand::Type::Triangles:
        ++m_stats.commands;
        onCommand(*command);
        executeTriangles(*static_cast<TrianglesCommand*>(command));
        break;
      case RenderCommand::Type::Mesh: {
        ++m_stats.commands;
        onCommand(*command);
        flush();
        const auto& mesh = *static_cast<MeshCommand*>(command);
        if (!mesh.mesh || !mesh.programState) break;
        countDraw(nullptr, nullptr, mesh.blendFunc);
        drawMesh(mesh);
        break;
      }
      case RenderCommand::Type::Group:
        executeQueue(static_cast<GroupCommand*>(command)->queue);
        break;
      case RenderCommand::Type::Stencil: {
        ++m_stats.commands;
        onCommand(*command);
        flush();
        const auto& stencil = *static_cast<StencilCommand*>(command);
        if (stencil.phase == StencilCommand::Phase::BeginMask) {
          ++m_stats.stencilGroups;
          applyStencil(stencil, m_stencilDepth++);
        } else if (stencil.phase == StencilCommand::Phase::BeginContent) {
          applyStencil(stencil, m_stencilDepth - 1);
        } else if (m_stencilDepth > 0) {
          applyStencil(stencil, --m_stencilDepth);
        }
        break;
      }
      case RenderCommand::Type::Target:
        break;  // render-target passes run through renderInto, never from a queue
    }
  }
}

void Renderer::executeTriangles(const TrianglesCommand& cmd) {
  if (cmd.vertexCount == 0 || cmd.indexCount == 0 || !cmd.vertices || !cmd.indices) return;
  if (cmd.vertexCount > kMaxBatchVertices) {
    log("RENDER", "a command of %u vertices is over the %u a draw call holds; skipped", cmd.vertexCount,
        kMaxBatchVertices);
    return;
  }
  bool same = m_batchOpen && m_batch.texture == cmd.texture && m_batch.program == cmd.program &&
              m_batch.blendFunc == cmd.blendFunc;
  if (!same || m_batch.vertexCount + cmd.vertexCount > kMaxBatchVertices ||
      m_batch.indexCount + cmd.indexCount > m_batchIndices.size()) {
    flush();
    m_batchOpen = true;
    m_batch.texture = cmd.texture;
    m_batch.program = cmd.program;
    m_batch.blendFunc = cmd.blendFunc;
  }
  const float* m = cmd.modelView.m;
  V3F_C4B_T2F* out = m_batchVertices.data() + m_batch.vertexCount;
  for (uint32_t i = 0; i < cmd.vertexCount; ++i) {
    const V3F_C4B_T2F& v = cmd.vertices[i];
    out[i].x = m[0] * v.x + m[4] * v.y + m[8] * v.z + m[12];
    out[i].y = m[1] * v.x + m[5] * v.y + m[9] * v.z + m[13];
    out[i].z = m[2] * v.x + m[6] * v.y + m[10] * v.z + m[14];
    out[i].color = v.color;
    out[i].u = v.u;
    out[i].v = v.v;
  }
  uint16_t base = static_cast<uint16_t>(m_batch.vertexCount);
  uint16_t* idx = m_batchIndices.data() + m_batch.indexCount;
  for (uint32_t i = 0; i < cmd.indexCount; ++i) idx[i] = static_cast<uint16_t>(cmd.indices[i] + base);
  m_batch.vertexCount += cmd.vertexCount;
  m_batch.indexCount += cmd.indexCount;
}

void Renderer::flush() {
  if (!m_batchOpen) return;
  m_batchOpen = false;
  if (m_batch.indexCount == 0) return;
  m_batch.vertices = m_batchVertices.data();
  m_batch.indices = m_batchIndices.data();
  countDraw(m_batch.texture, m_batch.program, m_batch.blendFunc);
  m_stats.vertices += m_batch.vertexCount;
  drawBatch(m_batch);
  m_batch.vertexCount = 0;
  m_batch.indexCount = 0;
}

void Renderer::countDraw(Texture2D* texture, Program* program, const BlendFunc& blendFunc) {
  ++m_stats.drawCalls;
  if (!m_haveLastDraw || texture != m_lastTexture) ++m_stats.textureChanges;
  if (!m_haveLastDraw || program != m_lastProgram) ++m_stats.programChanges;
  if (!m_haveLastDraw || blendFunc != m_lastBlend) ++m_stats.blendChanges;
  m_haveLastDraw = true;
  m_lastTexture = texture;
  m_lastProgram = program;
  m_lastBlend = blendFunc;
}

}  // namespace engine

/*
 * Collects a frame's commands in queues, then draws them in as few draw calls as it can. Queues
 * nest through the group stack; endFrame, or renderInto for an off-screen pass, has a queue sorted
 * by z and walked. Triangles and quads go through drawRun into one open batch, which either points
 * at quads where they lie or holds copies in m_batchVertices. Meshes, stencil steps and target
 * changes flush that batch first to keep the drawing order. Storage is reused between frames, so
 * beginFrame must reset the counters before anything is queued; the adding methods call it when no
 * frame is open.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/render/BatchOrder.h"
#include "engine/render/QuadSlots.h"
#include "engine/render/RectClip.h"
#include "engine/render/TextureAtlas.h"

namespace engine {
namespace {

// Shared by the renderers of the process, so their frames draw on one sequence. The first frame
// gets 1, which differs from the 0 a quad's queuedIn starts with.
uint32_t g_lastFrameSerial = 0;

}  // namespace

Renderer::Renderer()
    : m_slots(QuadSlots::instance()), m_order(std::make_unique<BatchOrder>()), m_rectClip(std::make_unique<RectClip>()) {
  m_batchVertices.resize(kMaxBatchVertices);
  m_batchFinishes.resize(kMaxBatchVertices);
  m_batchIndices.resize(kMaxBatchVertices * 3);
  const uint32_t quads = kMaxBatchVertices / 4;
  // Indices within a run count from its first vertex, so this one table serves a batch drawn in
  // place wherever its quads lie.
  m_quadIndices.resize(quads * 6);
  for (uint32_t q = 0; q < quads; ++q)
    for (int i = 0; i < 6; ++i) m_quadIndices[q * 6 + i] = static_cast<uint16_t>(q * 4 + kQuadIndices[i]);
  m_quadStore.resize(4096);
  m_queues.resize(4);
  for (auto& q : m_queues) q.commands.reserve(1024);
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

// Returns an index, not a reference, because m_queues can move when it grows.
size_t Renderer::newQueue() {
  if (m_queuesUsed == m_queues.size()) {
    m_queues.emplace_back().commands.reserve(256);
    syncCurrentQueue();  // the queues may have moved
  }
  Queue& queue = m_queues[m_queuesUsed];
  queue.commands.clear();
  // An empty queue is in order, and sortQueue returns at once while the flag holds.
  queue.sorted = true;
  return m_queuesUsed++;
}

void Renderer::beginFrame() {
  // The counters go back to zero while the objects behind them stay allocated, so new commands
  // overwrite those of the last frame.
  m_queuesUsed = 0;
  m_groupsUsed = 0;
  m_quadsUsed = 0;
  m_runsUsed = 0;
  m_quadStoreUsed = 0;
  m_frameSerial = ++g_lastFrameSerial;
  m_rectClip->beginFrame();
  QuadSlots::instance().recycle();
  m_groupStack.clear();
  m_groupStack.push_back(newQueue());
  syncCurrentQueue();
  m_stats = RenderStats{};
  m_haveLastDraw = false;
  // Holds while the surface is known to be opaque: it starts from the clear colour, and a draw
  // whose blend fails keepsOpaque ends it.
  m_opaque = m_clearColor.a >= 1.f;
  onBeginFrame();
}

void Renderer::syncCurrentQueue() {
  // The cached pointer must be renewed whenever the group stack changes or m_queues grows. It is
  // null between frames.
  m_currentQueue = m_groupStack.empty() ? nullptr : &m_queues[m_groupStack.back()];
}

void Renderer::addCommand(RenderCommand* command) {
  if (m_groupStack.empty()) beginFrame();
  currentQueue().push(command);
}

void Renderer::addQuad(float globalZ, Texture2D* texture, Program* program, const BlendFunc& blendFunc,
                       const V3F_C4B_T2F* corners) {
  if (m_groupStack.empty()) beginFrame();
  const size_t block = m_quadsUsed / kQuadBlock;
  // Commands live in blocks of fixed size, so pointers to them stay good as more are added.
  if (block == m_quadBlocks.size()) m_quadBlocks.push_back(std::make_unique<QuadCommand[]>(kQuadBlock));
  QuadCommand& command = m_quadBlocks[block][m_quadsUsed++ % kQuadBlock];
  command.globalZ = globalZ;
  command.texture = atlasBatchTexture(texture);
  command.program = program;
  command.blendFunc = blendFunc;
  command.kept = false;
  // A vertex number, not a pointer, as m_quadStore may move when it grows. Both counters advance
  // together, so quad n has its corners at 4 * n, which quadAt depends on.
  command.firstVertex = static_cast<uint32_t>(m_quadStoreUsed);
  command.count = 1;
  if (m_quadStoreUsed + 4 > m_quadStore.size()) m_quadStore.resize(m_quadStore.size() * 2 + 4);
  V3F_C4B_T2F* stored = m_quadStore.data() + m_quadStoreUsed;
  std::copy_n(corners, 4, stored);
  // The stored copy is remapped to the page; the caller's corners stay as they were.
  if (command.texture != texture) mapToAtlasPage(*texture, stored, 4);
  m_quadStoreUsed += 4;
  pushQuad(&command);
}

QuadCommand* Renderer::newRun(const QuadCommand& head) {
  if (m_runsUsed == m_runs.size()) m_runs.emplace_back();
  QuadCommand& run = m_runs[m_runsUsed++];
  // Works on a copy, so raising the run's count leaves the head's own command alone.
  run = head;
  return &run;
}

const QuadCommand& Renderer::quadAt(const QuadCommand& run, uint32_t j) const {
  // A single quad is its own command. For a run starting at vertex 40, j = 2 leads to index 40 / 4
  // + 2 = 12.
  if (run.count == 1) return run;
  // A slot's or a frame quad's place follows from where its corners lie.
  const size_t index = run.firstVertex / 4 + j;
  return run.kept ? m_slots.slotAt(index) : m_quadBlocks[index / kQuadBlock][index % kQuadBlock];
}

void Renderer::pushGroup(float globalZ) {
  if (m_groupStack.empty()) beginFrame();
  if (m_groupsUsed == m_groups.size()) m_groups.emplace_back();
  GroupCommand& group = m_groups[m_groupsUsed++];
  // Comes before currentQueue() is used, since it can move m_queues. The group is pushed into the
  // enclosing queue before its own becomes current, or it would contain itself.
  group.queue = newQueue();
  group.globalZ = globalZ;
  currentQueue().push(&group);
  m_groupStack.push_back(group.queue);
  syncCurrentQueue();
}

void Renderer::popGroup() {
  // The bottom queue stays even if popGroup is called once too often.
  if (m_groupStack.size() > 1) m_groupStack.pop_back();
  syncCurrentQueue();
}

void Renderer::endFrame() {
  if (m_groupStack.empty()) beginFrame();
  executeQueue(m_groupStack.front());
  flush();
  onEndFrame();
  // Copied after flush, so the last batch is counted.
  m_frameStats = m_stats;
  // An empty stack marks the frame as closed; the next command begins a new one.
  m_groupStack.clear();
  syncCurrentQueue();
}

// Draws at once, while the outer queues wait for their own turn. With a null target, visit is not
// called.
void Renderer::renderInto(RenderTarget* target, bool clear, const Color4F& clearColor,
                          const std::function<void()>& visit) {
  if (!target) return;
  if (m_groupStack.empty()) beginFrame();
  std::vector<size_t> saved;
  // Kept in a local variable, so visit may itself call renderInto.
  saved.swap(m_groupStack);
  size_t queue = newQueue();
  m_groupStack.push_back(queue);
  syncCurrentQueue();
  // Runs before the target is applied, so a renderInto made inside it is finished before this pass
  // begins.
  visit();
  m_groupStack.clear();

  // An open batch belongs to the surface drawn so far and must go out before the switch.
  flush();
  const bool outerOpaque = m_opaque;
  // What an uncleared target holds is not known, so it does not count as opaque.
  m_opaque = clear && clearColor.a >= 1.f;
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
  m_opaque = outerOpaque;
  m_haveLastDraw = false;
  m_groupStack.swap(saved);
  syncCurrentQueue();
}

void Renderer::sortQueue(Queue& queue) {
  if (queue.sorted) return;
  auto byZ = [](const RenderCommand* a, const RenderCommand* b) { return a->globalZ < b->globalZ; };
  // Stable, so commands of equal z are drawn in the order they were added.
  std::stable_sort(queue.commands.begin(), queue.commands.end(), byZ);
  queue.sorted = true;
}

void Renderer::reportAll(const RenderCommand& command) {
  if (command.type != RenderCommand::Type::Quad) {
    report(command);
    return;
  }
  // A run of quads is reported quad by quad, as they were added.
  const auto& quad = static_cast<const QuadCommand&>(command);
  // The quads are counted below whether or not they are reported.
  if (m_reportCommands)
    for (uint32_t j = 0; j < quad.count; ++j) onCommand(quadAt(quad, j));
  m_stats.commands += quad.count;
}

void Renderer::executeQueue(size_t index) {
  sortQueue(m_queues[index]);
  // Index-based: drawing a group may add queues, which can move m_queues.
  for (size_t i = 0; i < m_queues[index].commands.size();) {
    // drawRun returns i itself when the command there cannot start a run; the switch below then
    // handles it. Otherwise the walk goes on after the run, which may have taken in whole clipping
    // groups.
    const size_t next = drawRun(index, i);
    if (next != i) {
      i = next;
      continue;
    }
    RenderCommand* command = m_queues[index].commands[i++];
    switch (command->type) {
      case RenderCommand::Type::Mesh: {
        report(*command);
        flush();
        const auto& mesh = *static_cast<MeshCommand*>(command);
        if (!mesh.mesh || !mesh.programState) break;
        countDraw(nullptr, nullptr, mesh.blendFunc);
        drawMesh(mesh);
        if (!shared_blend::keepsOpaque(mesh.blendFunc)) m_opaque = false;
        break;
      }
      case RenderCommand::Type::Group:
        // There is no flush here, so the batch stays open across the group's borders and its draws
        // can join what came before.
        executeQueue(static_cast<GroupCommand*>(command)->queue);
        break;
      case RenderCommand::Type::Stencil: {
        report(*command);
        flush();
        const auto& stencil = *static_cast<StencilCommand*>(command);
        // The depth passed is the number of enclosing groups: an outer mask gets 0, one nested in
        // it 1. BeginContent and End work out the same number for their group, and an End at depth
        // 0 is ignored.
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
      case RenderCommand::Type::Triangles:
      case RenderCommand::Type::Quad:
      case RenderCommand::Type::Target:
        break;  // triangles and quads are drawn in runs; target passes run through renderInto
    }
  }
}

// Collects first and draws afterwards, because arrange needs the whole run to reorder it. Returns
// the index after the last command taken, or from when there was none.
size_t Renderer::drawRun(size_t index, size_t from) {
  // Collecting adds no queue, so this one stays where it is.
  const std::vector<RenderCommand*>& queue = m_queues[index].commands;
  m_run.clear();
  bool changes = false;
  constexpr size_t kAhead = 8;
  size_t i = from;
  for (; i < queue.size(); ++i) {
    // Commands lie scattered (nodes keep theirs): fetch a few ahead.
    if (i + kAhead < queue.size()) __builtin_prefetch(queue[i + kAhead]);
    RenderCommand* command = queue[i];
    if (command->type == RenderCommand::Type::Triangles || command->type == RenderCommand::Type::Quad) {
      reportAll(*command);
      // While neighbours share their state, reordering gains nothing and arrange is skipped.
      changes = changes || (!m_run.empty() && !BatchOrder::sameState(*m_run.back(), *command));
      m_run.push_back(command);
      continue;
    }
    // On true the group's content is already in m_run; on false m_run is as it was, and the group
    // ends the run.
    if (command->type != RenderCommand::Type::Group || !clipsByRect(static_cast<GroupCommand*>(command)->queue))
      break;
    // The group's content was not compared with its neighbours, so a change of state is assumed.
    changes = true;
  }
  if (changes) m_order->arrange(m_run, m_slots.vertices(), m_quadStore.data(), m_projection, sharesBlends());
  for (RenderCommand* command : m_run) {
    if (command->type == RenderCommand::Type::Triangles)
      executeTriangles(*static_cast<TrianglesCommand*>(command));
    else
      executeQuads(*static_cast<const QuadCommand*>(command));
  }
  return i;
}

bool Renderer::clipsByRect(size_t queue) {
  // The mask and the stencil steps are found by position, so the group must be in drawing order
  // first.
  sortQueue(m_queues[queue]);
  const std::vector<RenderCommand*>& group = m_queues[queue].commands;
  RectClip::Rect rect;
  if (RectClip::maskOf(group, m_projection, &rect)) {
    // One command that cannot be cut undoes the whole group: if m_run held 5 commands and two were
    // added, it goes back to 5 and their cuts are free again.
    const size_t runSize = m_run.size(), made = m_rectClip->made();
    for (size_t k = 3; k + 1 < group.size(); ++k) {
      if (!m_rectClip->clip(group[k], rect, m_slots.vertices(), m_quadStore.data(), m_run)) {
        m_run.resize(runSize);
        m_rectClip->takeBack(made);
        return false;
      }
    }
  } else if (m_targetStack.empty() && m_rectClip->showsOnlyInside(group, m_projection, m_viewport[2], m_viewport[3],
                                                                  m_slots.vertices(), m_quadStore.data())) {
    // Reached with no render target in use, since the test measured in pixels of m_viewport. The
    // mask and the stencil steps are left out.
    m_run.insert(m_run.end(), group.begin() + 3, group.end() - 1);
  } else {
    return false;
  }
  // The stream of commands stays as it was; only the draws change.
  for (RenderCommand* command : group) reportAll(*command);
  return true;
}

// Reserves room and returns where the vertices go. The counts are raised already, so the caller
// must fill in all it asked for, with base added to its indices.
V3F_C4B_T2F* Renderer::appendToBatch(Texture2D* texture, Program* program, const BlendFunc& blendFunc,
                                    uint32_t vertexCount, uint32_t indexCount, uint16_t** indices, uint16_t* base) {
  bool same = m_batchOpen && m_batch.texture == texture && m_batch.program == program && joinsBlend(blendFunc, program);
  // A batch in place points into the quad arrays, where other vertices cannot be added, so it is
  // copied out first. If the draw does not join, no copy is made.
  if (same && m_batchInPlace) copyRunToBatch();
  if (!same || m_batch.vertexCount + vertexCount > kMaxBatchVertices ||
      m_batch.indexCount + indexCount > m_batchIndices.size()) {
    flush();
    m_batchOpen = true;
    m_batch.texture = texture;
    m_batch.program = program;
    m_batch.blendFunc = blendFunc;
  }
  // Must come before the count is raised, since noteFinishes writes from m_batch.vertexCount on.
  if (m_batchShared || !(blendFunc == m_batch.blendFunc)) noteFinishes(blendFunc, vertexCount);
  *base = static_cast<uint16_t>(m_batch.vertexCount);
  *indices = m_batchIndices.data() + m_batch.indexCount;
  V3F_C4B_T2F* out = m_batchVertices.data() + m_batch.vertexCount;
  m_batch.vertexCount += vertexCount;
  m_batch.indexCount += indexCount;
  return out;
}

// Must run before appendToBatch, because it may change the open batch's texture and so whether the
// draw joins. When white is set, the caller has to move its coordinates to the page's white block.
Texture2D* Renderer::batchTextureFor(Texture2D* texture, Program* program, const BlendFunc& blendFunc, bool* white) {
  Texture2D* batched = atlasBatchTexture(texture);
  *white = false;
  if (!m_batchOpen || m_batch.program != program || !joinsBlend(blendFunc, program)) return batched;
  if (!batched && m_batch.texture && m_batch.texture->isAtlasPage()) {
    *white = true;
    return m_batch.texture;
  }
  // An open untextured batch carries on from the page's white block (it never
  // lies among kept quads, which always have a picture).
  if (batched && batched->isAtlasPage() && !m_batch.texture && !(m_batchInPlace && m_runKept)) {
    // The vertices collected so far are rewritten where they lie, so the untextured draws and the
    // page's pictures go out together.
    V3F_C4B_T2F* vertices = m_batchInPlace ? m_quadStore.data() + m_runFirst : m_batchVertices.data();
    mapToAtlasWhite(*batched, vertices, m_batch.vertexCount);
    m_batch.texture = batched;
  }
  return batched;
}

void Renderer::executeTriangles(const TrianglesCommand& cmd) {
  if (cmd.vertexCount == 0 || cmd.indexCount == 0 || !cmd.vertices || !cmd.indices) return;
  if (cmd.vertexCount > kMaxBatchVertices) {
    log("RENDER", "a command of %u vertices is over the %u a draw call holds; skipped", cmd.vertexCount,
        kMaxBatchVertices);
    return;
  }
  uint16_t* idx = nullptr;
  uint16_t base = 0;
  bool white = false;
  Texture2D* texture = batchTextureFor(cmd.texture, cmd.program, cmd.blendFunc, &white);
  V3F_C4B_T2F* out = appendToBatch(texture, cmd.program, cmd.blendFunc, cmd.vertexCount, cmd.indexCount, &idx, &base);
  const float* m = cmd.modelView.m;
  // With the node's matrix applied here, commands of different nodes can share a batch.
  for (uint32_t i = 0; i < cmd.vertexCount; ++i) out[i] = transformVertex(m, cmd.vertices[i]);
  if (white)
    mapToAtlasWhite(*texture, out, cmd.vertexCount);
  else if (texture != cmd.texture)
    mapToAtlasPage(*cmd.texture, out, cmd.vertexCount);
  // With 8 vertices in the batch before, indices 0, 1, 2 become 8, 9, 10.
  for (uint32_t i = 0; i < cmd.indexCount; ++i) idx[i] = static_cast<uint16_t>(cmd.indices[i] + base);
}

void Renderer::executeQuads(const QuadCommand& cmd) {
  uint32_t done = 0;
  while (done < cmd.count) {
    // On 0 a single quad goes through executeQuad, which may open a run that the next turn
    // extends. Either way done moves on by at least one.
    const uint32_t grown = growRun(cmd, done);
    done += grown;
    if (grown == 0) executeQuad(cmd, cmd.firstVertex + 4 * done++);
  }
}

void Renderer::executeQuad(const QuadCommand& cmd, uint32_t firstVertex) {
  // Quads come with their page and coordinates in it already; an untextured
  // one of the frame's store may join a page's batch, and a page's quad may
  // take over an open untextured batch.
  bool white = false;
  Texture2D* texture = cmd.texture;
  if (!texture || texture->isAtlasPage()) texture = batchTextureFor(cmd.texture, cmd.program, cmd.blendFunc, &white);
  if (white) mapToAtlasWhite(*texture, m_quadStore.data() + firstVertex, 4);
  bool same =
      m_batchOpen && m_batch.texture == texture && m_batch.program == cmd.program && joinsBlend(cmd.blendFunc, cmd.program);
  if (!same || m_batch.vertexCount + 4 > kMaxBatchVertices) {
    // The new batch starts in place: no vertex is copied, and m_runNext notes which vertex would
    // continue it.
    flush();
    m_batchOpen = true;
    m_batchInPlace = true;
    m_runKept = cmd.kept;
    m_runFirst = firstVertex;
    m_runNext = firstVertex + 4;
    m_batch.texture = texture;
    m_batch.program = cmd.program;
    m_batch.blendFunc = cmd.blendFunc;
    m_batch.vertexCount = 4;
    m_batch.indexCount = 6;
    return;
  }
  // The quad joins a batch it could not extend in place, so it is copied.
  uint16_t* idx = nullptr;
  uint16_t base = 0;
  V3F_C4B_T2F* out = appendToBatch(texture, cmd.program, cmd.blendFunc, 4, 6, &idx, &base);
  std::copy_n((cmd.kept ? m_slots.vertices() : m_quadStore.data()) + firstVertex, 4, out);
  for (int i = 0; i < 6; ++i) idx[i] = static_cast<uint16_t>(kQuadIndices[i] + base);
}

void Renderer::noteFinishes(const BlendFunc& blendFunc, uint32_t vertexCount) {
  uint8_t* finishes = m_batchFinishes.data();
  // At the first differing blend, earlier vertices get the finish of the batch's own blend, which
  // must be read before it is replaced. With 8 vertices present and 4 coming, 0 to 7 are filled
  // here and 8 to 11 below.
  if (!m_batchShared) {
    std::fill_n(finishes, m_batch.vertexCount, shared_blend::finishOf(m_batch.blendFunc));
    m_batch.blendFunc = BlendFunc::alphaPremultiplied();
    m_batchShared = true;
  }
  std::fill_n(finishes + m_batch.vertexCount, vertexCount, shared_blend::finishOf(blendFunc));
}

void Renderer::copyRunToBatch() {
  m_batchInPlace = false;
  // The batch no longer lies in the quad arrays, so no later quad may extend the run there.
  m_runNext = kNoRun;
  std::copy_n(runVertices(), m_batch.vertexCount, m_batchVertices.data());
  std::copy_n(m_quadIndices.data(), m_batch.indexCount, m_batchIndices.data());
}

void Renderer::drawOpenBatch() {
  // Read before the flags are cleared; the batch is closed even when it turns out empty.
  const bool inPlace = m_batchInPlace, shared = m_batchShared;
  m_batchOpen = false;
  m_batchInPlace = false;
  m_batchShared = false;
  m_runNext = kNoRun;
  if (m_batch.indexCount == 0) return;
  // Set only now, because the batch may have gone from its quads' own place to m_batchVertices
  // while it was open.
  m_batch.vertices = inPlace ? runVertices() : m_batchVertices.data();
  m_batch.indices = inPlace ? m_quadIndices.data() : m_batchIndices.data();
  m_batch.finishes = shared ? m_batchFinishes.data() : nullptr;
  countDraw(m_batch.texture, m_batch.program, m_batch.blendFunc);
  m_stats.vertices += m_batch.vertexCount;
  drawBatch(m_batch);
  if (!shared_blend::keepsOpaque(m_batch.blendFunc)) m_opaque = false;
  // appendToBatch adds to these counts, so the next batch must find them at zero.
  m_batch.vertexCount = 0;
  m_batch.indexCount = 0;
}

const V3F_C4B_T2F* Renderer::runVertices() const {
  // Looked up afresh at each call, as both arrays can move when they grow; m_runFirst is a vertex
  // number and stays right.
  return (m_runKept ? m_slots.vertices() : m_quadStore.data()) + m_runFirst;
}



}  // namespace engine

#pragma once
// The renderer nodes draw through. A frame goes:
//   beginFrame(); scene->visit(renderer, identity, 0); endFrame();
// Nodes add commands while they are visited; endFrame() sorts each queue by
// global z (stable, so local z and insertion order stand among equals),
// batches consecutive triangles with the same texture, program and blend
// function (or blend functions that share a draw, SharedBlend.h), and hands the draws to the backend (gles2 or headless). Quads
// whose corners lie one after another (nodes' kept quads, see QuadSlots, or
// the frame's copied ones) are handed over where they lie; those of one state
// and z added one after another are queued as one run. Each queue knows
// whether it was added in z order, so only one added out of order is sorted.
// Pictures packed into a shared atlas page batch under the page, with their
// texture coordinates moved into it (TextureAtlas.h).
// Statistics are counted here, so both backends report the same numbers.

#include <algorithm>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Transform.h"
#include "engine/render/RenderCommand.h"
#include "engine/render/RenderStats.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/SharedBlend.h"

namespace engine {

class BatchOrder;
class QuadSlots;
class RectClip;

class Renderer {
 public:
  Renderer();
  virtual ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // Projection from design units to clip space; the director sets it with the design size.
  void setProjection(const Mat4& projection) { m_projection = projection; }
  const Mat4& getProjection() const { return m_projection; }
  // The part of the window that shows the design area, in pixels.
  virtual void setViewport(int x, int y, int width, int height);
  void setClearColor(const Color4F& c) { m_clearColor = c; }

  void beginFrame();
  // The command must stay alive until the frame ends.
  void addCommand(RenderCommand* command);
  // A rectangle already in world space (four corners: bottom-left,
  // bottom-right, top-left, top-right), copied into a command the renderer
  // keeps for this frame; ordered and batched as if added with addCommand.
  void addQuad(float globalZ, Texture2D* texture, Program* program, const BlendFunc& blendFunc,
               const V3F_C4B_T2F* corners);
  // A quad a node keeps between frames (a slot of QuadSlots), queued as it is;
  // it must stay unchanged until the frame ends. A packed picture's quad names
  // its atlas page, with coordinates in it (mapToAtlasPage).
  void addKeptQuad(QuadCommand* slot) {
    if (!m_currentQueue) beginFrame();
    slot->queuedIn = m_frameSerial;
    pushQuad(slot);
  }
  // Different for every frame any renderer begins, so a node can tell whether
  // it has already queued its kept quad in this one (QuadCommand::queuedIn).
  uint32_t getFrameSerial() const { return m_frameSerial; }
  // Commands added between these form one unit in the current queue: sorted among
  // themselves and drawn together (clipping nodes and render textures use it).
  void pushGroup(float globalZ = 0.f);
  void popGroup();
  void endFrame();

  // Draws what `visit` submits into the target at once, in the middle of a
  // frame if need be; the frame's own queues are left as they were.
  void renderInto(RenderTarget* target, bool clear, const Color4F& clearColor,
                  const std::function<void()>& visit);
  // Makes the target's framebuffer (and texture) for the backend; false when it cannot.
  virtual bool initRenderTarget(RenderTarget* target, int width, int height) = 0;
  // One pixel (origin bottom-left) of a target, or of the window when target is null.
  virtual Color4B readPixel(const RenderTarget* target, int x, int y) = 0;
  // The whole window as RGBA rows from the top; false when there is nothing to read.
  virtual bool readScreen(std::vector<uint8_t>* rgba, int* width, int* height) = 0;

  // Statistics of the last finished frame (render-texture passes included).
  const RenderStats& getFrameStats() const { return m_frameStats; }
  int getViewportWidth() const { return m_viewport[2]; }
  int getViewportHeight() const { return m_viewport[3]; }

  // Vertices one draw call may hold (16-bit indices).
  static constexpr uint32_t kMaxBatchVertices = 65535;

 protected:
  // What the batcher hands to the backend for one draw call.
  struct Batch {
    Texture2D* texture = nullptr;
    Program* program = nullptr;
    BlendFunc blendFunc;
    const V3F_C4B_T2F* vertices = nullptr;  // in world space
    uint32_t vertexCount = 0;
    const uint16_t* indices = nullptr;
    uint32_t indexCount = 0;
    // Null when every vertex is drawn under blendFunc as it is. Else the batch
    // shares the draws of several blends (SharedBlend.h): blendFunc is the
    // premultiplied one and each vertex has its shared_blend::Finish here.
    const uint8_t* finishes = nullptr;
  };

  virtual void onBeginFrame() = 0;
  virtual void drawBatch(const Batch& batch) = 0;
  virtual void drawMesh(const MeshCommand& command) = 0;
  // depth: how many clipping groups enclose this one (0 for the outermost).
  virtual void applyStencil(const StencilCommand& command, int depth) = 0;
  // previous: the target drawing returns to when a pass ends (null: the window).
  virtual void applyTarget(const TargetCommand& command, RenderTarget* previous) = 0;
  virtual void onEndFrame() {}
  // Every executed command in order, while m_reportCommands (the headless backend keeps them).
  virtual void onCommand(const RenderCommand& command) { (void)command; }
  bool m_reportCommands = false;
  // A backend that cannot draw a shared batch (its program does not build)
  // draws each blend on its own from then on.
  void setCanShareBlends(bool can) { m_canShareBlends = can; }

  Mat4 m_projection;
  Color4F m_clearColor{0.f, 0.f, 0.f, 1.f};
  int m_viewport[4] = {0, 0, 0, 0};

 private:
  // Commands of one group (or of the frame), in the order they were added
  // until it is drawn; sorted: no command was added with a lower z than the one before it.
  struct Queue {
    std::vector<RenderCommand*> commands;
    float lastZ = 0.f;
    bool sorted = true;
    void push(RenderCommand* command) {
      if (!commands.empty() && command->globalZ < lastZ) sorted = false;
      lastZ = command->globalZ;
      commands.push_back(command);
    }
  };
  Queue& currentQueue() { return *m_currentQueue; }
  // Adds the quad to the run the queue ends with when it lies right after it
  // with the same state and z, else queues it.
  void pushQuad(QuadCommand* quad) {
    Queue& queue = *m_currentQueue;
    if (!queue.commands.empty() && queue.commands.back()->type == RenderCommand::Type::Quad) {
      auto* tail = static_cast<QuadCommand*>(queue.commands.back());
      if (continuesRun(*tail, *quad)) {
        if (tail->count == 1) queue.commands.back() = tail = newRun(*tail);
        ++tail->count;
        return;
      }
    }
    queue.push(quad);
  }
  // Whether draws of different blends may share a draw now (SharedBlend.h).
  bool sharesBlends() const { return m_opaque && m_canShareBlends; }
  // Whether a draw of this blend and program joins the open batch's blend (SharedBlend.h).
  bool joinsBlend(const BlendFunc& blendFunc, Program* program) const {
    return shared_blend::joins(m_batch.blendFunc, blendFunc, program, sharesBlends());
  }
  // Notes the finish of `vertexCount` vertices of this blend joining the open
  // batch, making it a shared one if its blend differs.
  void noteFinishes(const BlendFunc& blendFunc, uint32_t vertexCount);
  static bool continuesRun(const QuadCommand& tail, const QuadCommand& next) {
    return next.firstVertex == tail.firstVertex + 4 * tail.count && next.kept == tail.kept &&
           next.texture == tail.texture && next.program == tail.program && next.blendFunc == tail.blendFunc &&
           next.globalZ == tail.globalZ;
  }
  // A run command of the frame starting with the quad.
  QuadCommand* newRun(const QuadCommand& head);
  // Quad j of a command (itself when it is a single quad).
  const QuadCommand& quadAt(const QuadCommand& run, uint32_t j) const;
  // After every change of the group stack (or of m_queues under it).
  void syncCurrentQueue();
  size_t newQueue();
  static void sortQueue(Queue& queue);
  void executeQueue(size_t index);
  // Draws the run of triangles and quads (and groups clipped by a rectangle,
  // see RectClip) starting at `from`, rearranged for fewer draw calls (see
  // BatchOrder); returns where the run ends (from itself when there is none).
  size_t drawRun(size_t index, size_t from);
  // Whether the group is clipped by a rectangle, or by a turned mask that the
  // content shows on the screen only inside of: then its content, cut to the
  // rectangle or whole, is added to the run.
  bool clipsByRect(size_t queue);
  void report(const RenderCommand& command) {
    ++m_stats.commands;
    if (m_reportCommands) onCommand(command);
  }
  // Reports a command, a run of quads quad by quad.
  void reportAll(const RenderCommand& command);
  void executeTriangles(const TrianglesCommand& command);
  // How many of the command's quads from quad `from` on grow the open run
  // they lie right after, where they lie (as many as the batch has room for).
  uint32_t growRun(const QuadCommand& cmd, uint32_t from) {
    const uint32_t first = cmd.firstVertex + 4 * from;
    if (first != m_runNext || cmd.kept != m_runKept || cmd.texture != m_batch.texture ||
        cmd.program != m_batch.program || !(cmd.blendFunc == m_batch.blendFunc))
      return 0;
    const uint32_t grown = std::min(cmd.count - from, (kMaxBatchVertices - m_batch.vertexCount) / 4);
    m_batch.vertexCount += 4 * grown;
    m_batch.indexCount += 6 * grown;
    m_runNext = m_batch.vertexCount + 4 <= kMaxBatchVertices ? first + 4 * grown : kNoRun;
    return grown;
  }
  void executeQuads(const QuadCommand& command);
  // One quad of the command's state whose corners start at firstVertex.
  void executeQuad(const QuadCommand& command, uint32_t firstVertex);
  // Room for the vertices and indices of one command in the open batch (a new
  // batch when the state differs or it is full); returns the first vertex.
  // The texture a command batches under: its atlas page when it is drawn
  // from one. Untextured draws join an open batch of a page through the
  // page's white block (*white: their coordinates must point there), and an
  // open untextured batch moves onto the page of a picture that follows it.
  Texture2D* batchTextureFor(Texture2D* texture, Program* program, const BlendFunc& blendFunc, bool* white);
  // A batch that was a run of quads in place is copied out first.
  V3F_C4B_T2F* appendToBatch(Texture2D* texture, Program* program, const BlendFunc& blendFunc,
                             uint32_t vertexCount, uint32_t indexCount, uint16_t** indices, uint16_t* base);
  void copyRunToBatch();
  const V3F_C4B_T2F* runVertices() const;
  // Hands the open batch, if any, to the backend.
  void flush() {
    if (m_batchOpen) drawOpenBatch();
  }
  void drawOpenBatch();
  void countDraw(Texture2D* texture, Program* program, const BlendFunc& blendFunc) {
    ++m_stats.drawCalls;
    if (!m_haveLastDraw || texture != m_lastTexture) ++m_stats.textureChanges;
    if (!m_haveLastDraw || program != m_lastProgram) ++m_stats.programChanges;
    if (!m_haveLastDraw || blendFunc != m_lastBlend) ++m_stats.blendChanges;
    m_haveLastDraw = true;
    m_lastTexture = texture;
    m_lastProgram = program;
    m_lastBlend = blendFunc;
  }

  QuadSlots& m_slots;
  std::unique_ptr<BatchOrder> m_order;
  std::unique_ptr<RectClip> m_rectClip;
  std::vector<RenderCommand*> m_run;  // the run drawRun draws
  std::vector<Queue> m_queues;
  Queue* m_currentQueue = nullptr;  // the queue of the innermost group, null between frames
  size_t m_queuesUsed = 0;
  std::vector<size_t> m_groupStack;
  std::deque<GroupCommand> m_groups;
  size_t m_groupsUsed = 0;
  // Quad commands in blocks, so those handed out keep their place as more are added.
  static constexpr size_t kQuadBlock = 1024;
  std::vector<std::unique_ptr<QuadCommand[]>> m_quadBlocks;
  size_t m_quadsUsed = 0;
  std::deque<QuadCommand> m_runs;  // the frame's runs of quads, the first m_runsUsed
  size_t m_runsUsed = 0;
  std::vector<V3F_C4B_T2F> m_quadStore;  // world-space corners of this frame's copied quads (the first m_quadStoreUsed)
  size_t m_quadStoreUsed = 0;
  std::vector<uint16_t> m_quadIndices;  // kQuadIndices repeated for a batch that is a run of quads

  std::vector<V3F_C4B_T2F> m_batchVertices;
  std::vector<uint16_t> m_batchIndices;
  std::vector<uint8_t> m_batchFinishes;  // of a shared batch's vertices
  Batch m_batch;
  bool m_batchOpen = false;
  bool m_batchShared = false;  // the open batch holds draws of several blends
  // What the pass draws into (the window or a render target) is opaque:
  // cleared opaque, and every draw into it since kept it so (SharedBlend.h).
  bool m_opaque = true;
  // The backend can draw a shared batch (its program works).
  bool m_canShareBlends = true;
  // The open batch is a run of quads lying from vertex m_runFirst on, of
  // QuadSlots when m_runKept, else of the quad store.
  bool m_batchInPlace = false;
  bool m_runKept = false;
  uint32_t m_runFirst = 0;
  // The first vertex of a quad that would grow the run; kNoRun when none can
  // (no run open, or the batch has no room for four more vertices).
  static constexpr uint32_t kNoRun = UINT32_MAX;
  uint32_t m_runNext = kNoRun;
  uint32_t m_frameSerial = 0;
  bool m_haveLastDraw = false;
  Texture2D* m_lastTexture = nullptr;
  Program* m_lastProgram = nullptr;
  BlendFunc m_lastBlend;
  int m_stencilDepth = 0;
  std::vector<RenderTarget*> m_targetStack;
  RenderStats m_stats;
  RenderStats m_frameStats;
};

}  // namespace engine

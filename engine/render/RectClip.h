#pragma once
// Clipping groups whose mask is one untextured rectangle lying square to the
// screen (a draw node's filled rectangle; not inverted, no alpha threshold)
// are drawn without the stencil: their content is cut to the rectangle, so
// it batches with what is drawn around it. A pixel is drawn where its centre
// lies inside both the content's triangles and the mask, and the cut keeps
// those same centres: its new edges lie exactly on the mask's lines, and it
// is made only where every edge it shortens lies square to the screen too
// (a shortened slanted edge would move by a fraction of a pixel where the
// GPU rounds its corners) or is the diagonal two triangles of a quad share,
// which both cut at the very same point. Other content, and any other mask,
// keeps the stencil. A mask scaled to nothing, turned or not, shows nothing
// of its content. Content of a turned mask (any convex four-corner fan) is
// drawn whole, without the stencil, when all of it that reaches the screen
// lies a pixel or more inside the mask: the stencil would change no pixel.

#include <cstdint>
#include <deque>
#include <vector>

#include "engine/render/RenderCommand.h"

namespace engine {

class RectClip {
 public:
  struct Rect {
    float minX, minY, maxX, maxY;
  };

  // The mask's rectangle in world space (of no area for a mask scaled to
  // nothing) when the group (sorted, as it will be drawn) is a mask of that
  // kind followed by triangles and quads only.
  static bool maskOf(const std::vector<RenderCommand*>& group, const Mat4& projection, Rect* rect);
  // Adds to out what of the content command is drawn inside the rectangle:
  // the command itself when it lies inside, nothing when none of it is left,
  // else commands of this frame holding its triangles cut to the rectangle,
  // in world space. False, adding nothing, when it cannot be cut exactly.
  // Quad corners lie in keptVertices (QuadSlots) or storeVertices.
  bool clip(RenderCommand* command, const Rect& rect, const V3F_C4B_T2F* keptVertices,
            const V3F_C4B_T2F* storeVertices, std::vector<RenderCommand*>& out);
  // Whether the group's mask is a convex four-corner fan of that kind (turned
  // or not) and each content command shows on the screen only a pixel or more
  // inside it. The screen is the viewport of the given pixels (square
  // projections only).
  bool showsOnlyInside(const std::vector<RenderCommand*>& group, const Mat4& projection, int viewportWidth,
                       int viewportHeight, const V3F_C4B_T2F* keptVertices, const V3F_C4B_T2F* storeVertices);
  // Commands made for the last frame may be reused.
  void beginFrame() { m_used = 0; }
  // Commands made since `mark` (a value of made()) are taken back.
  size_t made() const { return m_used; }
  void takeBack(size_t mark) { m_used = mark; }

 private:
  struct Cut {
    TrianglesCommand command;
    std::vector<V3F_C4B_T2F> vertices;
    std::vector<uint16_t> indices;
  };
  static constexpr size_t kMaxCutVertices = 65535;
  // The world corners of a group's mask when it is one untextured four-corner fan (see maskOf).
  static bool fanOf(const std::vector<RenderCommand*>& group, const Mat4& projection, V3F_C4B_T2F corners[4]);
  // The command's vertices in world space and the indices of its triangles;
  // false when it has none.
  bool worldOf(RenderCommand* command, const V3F_C4B_T2F* keptVertices, const V3F_C4B_T2F* storeVertices,
               const V3F_C4B_T2F** world, uint32_t* vertexCount, const uint16_t** indices, uint32_t* indexCount);
  // The part of the polygon (count corners, at most 8) inside the rectangle, into out; its corners.
  static int clipPolygon(const V3F_C4B_T2F* polygon, int count, const Rect& rect, V3F_C4B_T2F* out);
  static Rect boundsOf(const V3F_C4B_T2F* vertices, uint32_t count);
  static bool cutsExactly(const V3F_C4B_T2F* world, uint32_t vertexCount, const uint16_t* indices,
                          uint32_t indexCount, const Rect& rect);
  Cut& newCut(const RenderCommand& like);
  void finish(Cut& cut, std::vector<RenderCommand*>& out);
  // Adds the triangle's part inside the rectangle as a fan.
  void cutTriangle(const V3F_C4B_T2F* corners, const Rect& rect, Cut& cut);

  std::deque<Cut> m_cuts;
  size_t m_used = 0;
  std::vector<V3F_C4B_T2F> m_world;  // the content's vertices in world space
  std::vector<uint16_t> m_quadIndices;  // kQuadIndices for as many quads as a run has held
};

}  // namespace engine

/*
 * Decides whether a clipping group can do without the stencil and prepares its content for that.
 * The work on a mask starts in fanOf, which accepts the group's shape and yields the mask's world
 * corners; maskOf turns them into an upright rectangle, while showsOnlyInside measures the content
 * against their edges in pixels. With a rectangle from maskOf, the caller passes the content
 * commands to clip one by one, which drops a command, passes it on or cuts its triangles into
 * pooled Cut objects. The pool and the scratch arrays are reused, so a cut command lasts until
 * beginFrame or takeBack.
 */
#include "engine/render/RectClip.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

using Stencil = StencilCommand::Phase;

// The type is tested first because phase exists only in a StencilCommand.
bool isPhase(const RenderCommand* command, Stencil phase) {
  return command->type == RenderCommand::Type::Stencil && static_cast<const StencilCommand*>(command)->phase == phase;
}

// Admits just the two kinds worldOf can turn into world vertices, so a nested group or mesh among
// the content rules the whole group out.
bool batchable(const RenderCommand* command) {
  return command->type == RenderCommand::Type::Triangles || command->type == RenderCommand::Type::Quad;
}

// A projection that keeps world rectangles square to the screen and ignores depth for x and y.
bool squareProjection(const float* p) {
  // What remains is x' = p[0] * x + p[12] and y' = p[5] * y + p[13], with w staying 1, so no
  // perspective division follows.
  return p[1] == 0.f && p[4] == 0.f && p[3] == 0.f && p[7] == 0.f && p[11] == 0.f && p[8] == 0.f && p[9] == 0.f &&
         p[15] == 1.f;
}

// One of the four sides of the rectangle: x >= c, x <= c, y >= c or y <= c.
struct Side {
  bool alongX;
  bool atLeast;
  float c;
  bool keeps(const V3F_C4B_T2F& v) const {
    const float at = alongX ? v.x : v.y;
    // The line itself counts as inside, so content that ends exactly on the mask's border is not
    // cut there.
    return atLeast ? at >= c : at <= c;
  }
};

uint8_t lerpByte(uint8_t a, uint8_t b, float t) {
  // Rounds instead of truncating: from 0 to 255 at t = 0.5 gives 127.5, stored as 128.
  return static_cast<uint8_t>(std::lrint(static_cast<float>(a) + t * (static_cast<float>(b) - static_cast<float>(a))));
}

// Where the edge between a and b (on either side of the line) crosses it. The
// corners are taken in one fixed order, so two triangles sharing the edge get
// the very same point; the coordinate across the line is the line's own.
V3F_C4B_T2F crossing(const V3F_C4B_T2F& a, const V3F_C4B_T2F& b, const Side& side) {
  const bool swap = b.x < a.x || (b.x == a.x && b.y < a.y);
  const V3F_C4B_T2F& p = swap ? b : a;
  const V3F_C4B_T2F& q = swap ? a : b;
  // The ends lie on opposite sides of the line, so the divisor is not zero. With p.x = 2, q.x = 10
  // and c = 4, t is 0.25.
  const float t = side.alongX ? (side.c - p.x) / (q.x - p.x) : (side.c - p.y) / (q.y - p.y);
  V3F_C4B_T2F out;
  out.x = side.alongX ? side.c : p.x + t * (q.x - p.x);
  out.y = side.alongX ? p.y + t * (q.y - p.y) : side.c;
  out.z = p.z + t * (q.z - p.z);
  out.u = p.u + t * (q.u - p.u);
  out.v = p.v + t * (q.v - p.v);
  out.color = Color4B(lerpByte(p.color.r, q.color.r, t), lerpByte(p.color.g, q.color.g, t),
                      lerpByte(p.color.b, q.color.b, t), lerpByte(p.color.a, q.color.a, t));
  return out;
}

bool samePlace(const V3F_C4B_T2F& a, const V3F_C4B_T2F& b) { return a.x == b.x && a.y == b.y; }

}  // namespace

// Expects the order BeginMask, mask, BeginContent, content, End. Content starts at index 3, so a
// group of exactly four commands has none and still passes. On false, w may be partly filled.
bool RectClip::fanOf(const std::vector<RenderCommand*>& group, const Mat4& projection, V3F_C4B_T2F w[4]) {
  if (!squareProjection(projection.m) || group.size() < 4 || !isPhase(group[0], Stencil::BeginMask) ||
      !isPhase(group[2], Stencil::BeginContent) || !isPhase(group.back(), Stencil::End))
    return false;
  const auto* begin = static_cast<const StencilCommand*>(group[0]);
  // An inverted mask shows what lies outside it, and a threshold below 1 makes the mask depend on
  // alpha; four corners describe neither.
  if (begin->inverted || begin->alphaThreshold < 1.f || group[1]->type != RenderCommand::Type::Triangles) return false;
  for (size_t i = 3; i + 1 < group.size(); ++i)
    if (!batchable(group[i])) return false;
  // A filled rectangle of a draw node: four corners in order, drawn as a fan.
  const auto* mask = static_cast<const TrianglesCommand*>(group[1]);
  static constexpr uint16_t kFan[6] = {0, 1, 2, 0, 2, 3};
  if (mask->texture || mask->program || mask->vertexCount != 4 || mask->indexCount != 6 || !mask->vertices ||
      !mask->indices || !std::equal(kFan, kFan + 6, mask->indices))
    return false;
  for (int i = 0; i < 4; ++i) {
    w[i] = transformVertex(mask->modelView.m, mask->vertices[i]);
    // Depth outside the view would clip the mask away on the screen.
    const float* p = projection.m;
    const float depth = p[2] * w[i].x + p[6] * w[i].y + p[10] * w[i].z + p[14];
    // Negated so that a depth that is not a number is refused too.
    if (!(std::fabs(depth) < 1.f)) return false;
  }
  return true;
}

bool RectClip::maskOf(const std::vector<RenderCommand*>& group, const Mat4& projection, Rect* rect) {
  V3F_C4B_T2F w[4];
  if (!fanOf(group, projection, w)) return false;
  // Scaled to no width or height, each triangle of the fan has two corners in
  // one place: it covers no pixel, and neither does the content.
  if ((samePlace(w[0], w[1]) || samePlace(w[1], w[2]) || samePlace(w[0], w[2])) &&
      (samePlace(w[0], w[2]) || samePlace(w[2], w[3]) || samePlace(w[0], w[3]))) {
    *rect = Rect{w[0].x, w[0].y, w[0].x, w[0].y};
    // The empty rectangle makes clip drop the content, while the group still counts as handled.
    return true;
  }
  // Neighbouring corners must share a coordinate exactly. (0,0), (4,0), (4,2), (0,2) passes this
  // first test and gives the rectangle 0, 0, 4, 2 from the opposite corners w[0] and w[2]; a
  // slightly turned mask fails both tests.
  const bool firstAlongX = w[0].y == w[1].y && w[1].x == w[2].x && w[2].y == w[3].y && w[3].x == w[0].x;
  const bool firstAlongY = w[0].x == w[1].x && w[1].y == w[2].y && w[2].x == w[3].x && w[3].y == w[0].y;
  if (!firstAlongX && !firstAlongY) return false;
  *rect = Rect{std::min(w[0].x, w[2].x), std::min(w[0].y, w[2].y), std::max(w[0].x, w[2].x), std::max(w[0].y, w[2].y)};
  return true;
}

bool RectClip::showsOnlyInside(const std::vector<RenderCommand*>& group, const Mat4& projection, int viewportWidth,
                               int viewportHeight, const V3F_C4B_T2F* keptVertices,
                               const V3F_C4B_T2F* storeVertices) {
  V3F_C4B_T2F w[4];
  if (viewportWidth <= 0 || viewportHeight <= 0 || !fanOf(group, projection, w)) return false;
  // Pixels per world unit along x and y; distances are measured in pixels.
  const float* p = projection.m;
  // Clip space is 2 wide, hence the halving: with p[0] = 2/960 and a viewport of 1920 pixels, sx
  // is 2 pixels a unit.
  const float sx = std::fabs(p[0]) * float(viewportWidth) / 2.f, sy = std::fabs(p[5]) * float(viewportHeight) / 2.f;
  if (!(sx > 0.f && sy > 0.f)) return false;
  // The world the viewport shows, a pixel wider all round: nothing outside it is drawn.
  const float x0 = (-1.f - p[12]) / p[0], x1 = (1.f - p[12]) / p[0];
  const float y0 = (-1.f - p[13]) / p[5], y1 = (1.f - p[13]) / p[5];
  const Rect view{std::min(x0, x1) - 1.f / sx, std::min(y0, y1) - 1.f / sy, std::max(x0, x1) + 1.f / sx,
                  std::max(y0, y1) + 1.f / sy};
  // The mask's edges in pixels: a point lies a pixel inside one when its
  // distance on the inner side is 1 or more.
  struct Edge {
    float nx, ny, c;  // inner distance = nx * x + ny * y + c
  } edges[4];
  float area = 0.f;
  for (int i = 0; i < 4; ++i) {
    const V3F_C4B_T2F& a = w[i];
    const V3F_C4B_T2F& b = w[(i + 1) % 4];
    // Sums to twice the signed area, above zero when the corners run counter-clockwise; its sign
    // turns the normals inwards below.
    area += (a.x * sx) * (b.y * sy) - (b.x * sx) * (a.y * sy);
  }
  for (int i = 0; i < 4; ++i) {
    const float ax = w[i].x * sx, ay = w[i].y * sy;
    const float bx = w[(i + 1) % 4].x * sx, by = w[(i + 1) % 4].y * sy;
    const float length = std::hypot(bx - ax, by - ay);
    // Keeps the division below away from zero; a rectangle narrower than 2 pixels has no point a
    // pixel inside both sides anyway.
    if (!(length > 2.f)) return false;
    // Inward normal of a counter-clockwise outline turns left.
    const float turn = area > 0.f ? 1.f : -1.f;
    edges[i].nx = -(by - ay) / length * turn;
    edges[i].ny = (bx - ax) / length * turn;
    edges[i].c = -(edges[i].nx * ax + edges[i].ny * ay);
  }
  // Convex: every corner lies well inside the edges it is not on.
  for (int i = 0; i < 4; ++i)
    for (int j = 2; j < 4; ++j) {
      // Edge i joins corners i and i + 1, so j = 2 and 3 name the other two: for edge 3, corners 1
      // and 2.
      const V3F_C4B_T2F& q = w[(i + j) % 4];
      if (!(edges[i].nx * q.x * sx + edges[i].ny * q.y * sy + edges[i].c >= 1.f)) return false;
    }
  for (size_t k = 3; k + 1 < group.size(); ++k) {
    // Quad indices are 16 bits: 65535 / 4 allows 16383 quads, whose last vertex is number 65531.
    // Those of a longer run would wrap in worldOf.
    if (group[k]->type == RenderCommand::Type::Quad &&
        static_cast<const QuadCommand*>(group[k])->count > kMaxCutVertices / 4)
      return false;
    const V3F_C4B_T2F* world = nullptr;
    const uint16_t* indices = nullptr;
    uint32_t vertexCount = 0, indexCount = 0;
    if (!worldOf(group[k], keptVertices, storeVertices, &world, &vertexCount, &indices, &indexCount)) continue;
    for (uint32_t i = 0; i + 2 < indexCount; i += 3) {
      if (indices[i] >= vertexCount || indices[i + 1] >= vertexCount || indices[i + 2] >= vertexCount) continue;
      const V3F_C4B_T2F corners[3] = {world[indices[i]], world[indices[i + 1]], world[indices[i + 2]]};
      // Three corners plus at most one more for each of the four sides make seven, which fits.
      V3F_C4B_T2F shown[8];
      const int count = clipPolygon(corners, 3, view, shown);
      // Distance to an edge changes evenly across a triangle, so testing the corners of the
      // visible piece settles the rest of it. A triangle wholly out of view has count 0 and
      // passes.
      for (int c = 0; c < count; ++c)
        for (const Edge& e : edges)
          if (!(e.nx * shown[c].x * sx + e.ny * shown[c].y * sy + e.c >= 1.f)) return false;
    }
  }
  return true;
}

// The pointers handed back are borrowed: quads are read where they lie, other vertices go through
// m_world, which a later call overwrites. Callers must be done with one command before asking for
// the next.
bool RectClip::worldOf(RenderCommand* command, const V3F_C4B_T2F* keptVertices, const V3F_C4B_T2F* storeVertices,
                       const V3F_C4B_T2F** world, uint32_t* vertexCount, const uint16_t** indices,
                       uint32_t* indexCount) {
  if (command->type == RenderCommand::Type::Quad) {
    const auto* quad = static_cast<const QuadCommand*>(command);
    *world = (quad->kept ? keptVertices : storeVertices) + quad->firstVertex;
    *vertexCount = 4 * quad->count;
    *indexCount = 6 * quad->count;
    // Adds indices just for quads not covered yet, so the table grows to the longest run met; quad
    // 2 starts at vertex 8. The pointer is taken afterwards because growing may move the table.
    for (uint32_t q = static_cast<uint32_t>(m_quadIndices.size() / 6); q < quad->count; ++q)
      for (uint16_t k : kQuadIndices) m_quadIndices.push_back(static_cast<uint16_t>(4 * q + k));
    *indices = m_quadIndices.data();
    return true;
  }
  const auto* triangles = static_cast<const TrianglesCommand*>(command);
  if (!triangles->vertices || !triangles->indices) return false;
  *vertexCount = triangles->vertexCount;
  *indexCount = triangles->indexCount;
  m_world.resize(triangles->vertexCount);
  for (uint32_t i = 0; i < triangles->vertexCount; ++i)
    m_world[i] = transformVertex(triangles->modelView.m, triangles->vertices[i]);
  *world = m_world.data();
  *indices = triangles->indices;
  return true;
}

// The command must come from a group maskOf accepted, since worldOf takes whatever is not a quad
// for triangles. Both paths that return false leave before anything is pushed or taken from the
// pool.
bool RectClip::clip(RenderCommand* command, const Rect& rect, const V3F_C4B_T2F* keptVertices,
                    const V3F_C4B_T2F* storeVertices, std::vector<RenderCommand*>& out) {
  // A mask of no area lets nothing through.
  if (!(rect.maxX > rect.minX && rect.maxY > rect.minY)) return true;
  // A run of quads lies one after another; one too long for 16-bit indices keeps the stencil.
  if (command->type == RenderCommand::Type::Quad && static_cast<const QuadCommand*>(command)->count > kMaxCutVertices / 4)
    return false;
  const V3F_C4B_T2F* world = nullptr;
  const uint16_t* indices = nullptr;
  uint32_t vertexCount = 0, indexCount = 0;
  if (!worldOf(command, keptVertices, storeVertices, &world, &vertexCount, &indices, &indexCount)) return true;
  const Rect bounds = boundsOf(world, vertexCount);
  if (bounds.minX >= rect.minX && bounds.maxX <= rect.maxX && bounds.minY >= rect.minY && bounds.maxY <= rect.maxY) {
    out.push_back(command);
    return true;
  }
  if (bounds.maxX < rect.minX || bounds.minX > rect.maxX || bounds.maxY < rect.minY || bounds.minY > rect.maxY)
    return true;
  if (!cutsExactly(world, vertexCount, indices, indexCount, rect)) return false;
  // The queue will point at this object's command, so it must not move: m_cuts is a deque, whose
  // elements stay in place when more are added at the end.
  Cut* cut = &newCut(*command);
  for (uint32_t i = 0; i + 2 < indexCount; i += 3) {
    if (indices[i] >= vertexCount || indices[i + 1] >= vertexCount || indices[i + 2] >= vertexCount) continue;
    const V3F_C4B_T2F corners[3] = {world[indices[i]], world[indices[i + 1]], world[indices[i + 2]]};
    // A cut adds at most seven corners; a draw's indices are 16 bits.
    if (cut->vertices.size() + 7 > kMaxCutVertices) {
      // With 65529 vertices present, seven more would make 65536, so the rest goes into another
      // command of the same state.
      finish(*cut, out);
      cut = &newCut(*command);
    }
    cutTriangle(corners, rect, *cut);
  }
  finish(*cut, out);
  return true;
}

RectClip::Rect RectClip::boundsOf(const V3F_C4B_T2F* vertices, uint32_t count) {
  // Starts inside out so that the first vertex sets all four sides. With no vertices it stays so,
  // which clip reads as lying inside, and the empty command is passed on.
  Rect b{INFINITY, INFINITY, -INFINITY, -INFINITY};
  for (uint32_t i = 0; i < count; ++i) {
    b.minX = std::min(b.minX, vertices[i].x), b.maxX = std::max(b.maxX, vertices[i].x);
    b.minY = std::min(b.minY, vertices[i].y), b.maxY = std::max(b.maxY, vertices[i].y);
  }
  return b;
}

// Errs towards the stencil: a slanted edge whose bounding box merely overlaps the rectangle is
// refused, even if the edge itself passes outside a corner.
bool RectClip::cutsExactly(const V3F_C4B_T2F* world, uint32_t vertexCount, const uint16_t* indices,
                           uint32_t indexCount, const Rect& rect) {
  for (uint32_t i = 0; i + 2 < indexCount; i += 3) {
    // Two triangles of a quad (indices q, q+1, q+2 and q+2, q+1, q+3) share its diagonal.
    const uint32_t first = i - i % 6;
    const uint16_t q = indices[first];
    const bool quad = first + 5 < indexCount && indices[first + 1] == q + 1 && indices[first + 2] == q + 2 &&
                      indices[first + 3] == q + 2 && indices[first + 4] == q + 1 && indices[first + 5] == q + 3;
    for (int e = 0; e < 3; ++e) {
      const uint16_t ia = indices[i + e], ib = indices[i + (e + 1) % 3];
      if (ia >= vertexCount || ib >= vertexCount) continue;
      const V3F_C4B_T2F& a = world[ia];
      const V3F_C4B_T2F& b = world[ib];
      const bool inside = std::min(a.x, b.x) >= rect.minX && std::max(a.x, b.x) <= rect.maxX &&
                          std::min(a.y, b.y) >= rect.minY && std::max(a.y, b.y) <= rect.maxY;
      const bool apart = std::max(a.x, b.x) < rect.minX || std::min(a.x, b.x) > rect.maxX ||
                         std::max(a.y, b.y) < rect.minY || std::min(a.y, b.y) > rect.maxY;
      const bool square = a.x == b.x || a.y == b.y;
      // The first triangle meets the diagonal from q + 1 to q + 2, the second the other way round;
      // min and max accept both.
      const bool diagonal = quad && std::min(ia, ib) == q + 1 && std::max(ia, ib) == q + 2;
      if (!inside && !apart && !square && !diagonal) return false;
    }
  }
  return true;
}

RectClip::Cut& RectClip::newCut(const RenderCommand& like) {
  // m_used, not the deque's size, tells which cuts are taken. Cuts beyond it are reused along with
  // the capacity of their vectors.
  if (m_used == m_cuts.size()) m_cuts.emplace_back();
  Cut& cut = m_cuts[m_used++];
  cut.vertices.clear();
  cut.indices.clear();
  cut.command.globalZ = like.globalZ;
  if (like.type == RenderCommand::Type::Quad) {
    const auto& quad = static_cast<const QuadCommand&>(like);
    cut.command.texture = quad.texture;
    cut.command.program = quad.program;
    cut.command.blendFunc = quad.blendFunc;
  } else {
    const auto& triangles = static_cast<const TrianglesCommand&>(like);
    cut.command.texture = triangles.texture;
    cut.command.program = triangles.program;
    cut.command.blendFunc = triangles.blendFunc;
  }
  return cut;
}

void RectClip::finish(Cut& cut, std::vector<RenderCommand*>& out) {
  // The triangles may all have fallen outside although the bounds overlapped; an empty command is
  // not queued.
  if (cut.indices.empty()) return;
  // Done last, because the vectors may move their storage while they grow. The vertices are in
  // world space already, hence the identity matrix.
  cut.command.init(cut.command.globalZ, cut.command.texture, cut.command.program, cut.command.blendFunc,
                   cut.vertices.data(), static_cast<uint32_t>(cut.vertices.size()), cut.indices.data(),
                   static_cast<uint32_t>(cut.indices.size()), Mat4::identity());
  out.push_back(&cut.command);
}

// Sutherland-Hodgman clipping: each side trims what the one before left. Cutting (0,0), (4,0),
// (0,4) at x <= 2 gives (0,0), (2,0), (2,2), (0,4).
int RectClip::clipPolygon(const V3F_C4B_T2F* polygon, int count, const Rect& rect, V3F_C4B_T2F* out) {
  V3F_C4B_T2F next[8];
  std::copy_n(polygon, count, out);
  const Side sides[4] = {{true, true, rect.minX}, {true, false, rect.maxX}, {false, true, rect.minY},
                         {false, false, rect.maxY}};
  for (const Side& side : sides) {
    int kept = 0;
    for (int i = 0; i < count; ++i) {
      // For i = 0 this is the last corner, which closes the outline.
      const V3F_C4B_T2F& from = out[(i + count - 1) % count];
      const V3F_C4B_T2F& to = out[i];
      if (side.keeps(to)) {
        if (!side.keeps(from)) next[kept++] = crossing(from, to, side);
        next[kept++] = to;
      } else if (side.keeps(from)) {
        next[kept++] = crossing(from, to, side);
      }
    }
    count = kept;
    // Fewer than three corners enclose nothing.
    if (count < 3) return 0;
    std::copy_n(next, count, out);
  }
  return count;
}

void RectClip::cutTriangle(const V3F_C4B_T2F* corners, const Rect& rect, Cut& cut) {
  V3F_C4B_T2F polygon[8];
  const int count = clipPolygon(corners, 3, rect, polygon);
  if (count < 3) return;
  // Taken before the corners are added; it fits 16 bits because clip opens a new cut in time.
  const auto first = static_cast<uint16_t>(cut.vertices.size());
  cut.vertices.insert(cut.vertices.end(), polygon, polygon + count);
  // Five corners give the triangles 0 1 2, 0 2 3 and 0 3 4, counted from first.
  for (int i = 1; i + 1 < count; ++i) {
    cut.indices.push_back(first);
    cut.indices.push_back(static_cast<uint16_t>(first + i));
    cut.indices.push_back(static_cast<uint16_t>(first + i + 1));
  }
}

}  // namespace engine

#include "engine/render/BatchOrder.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/render/SharedBlend.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureAtlas.h"

namespace engine {
namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();

void stateOf(RenderCommand* command, Texture2D** texture, Program** program, const BlendFunc** blendFunc) {
  if (command->type == RenderCommand::Type::Quad) {
    auto* quad = static_cast<QuadCommand*>(command);
    *texture = quad->texture;  // already its page
    *program = quad->program;
    *blendFunc = &quad->blendFunc;
  } else {
    auto* triangles = static_cast<TrianglesCommand*>(command);
    *texture = atlasBatchTexture(triangles->texture);
    *program = triangles->program;
    *blendFunc = &triangles->blendFunc;
  }
}

}  // namespace

bool BatchOrder::sameState(const RenderCommand& a, const RenderCommand& b) {
  if (a.type != b.type) return false;
  if (a.type == RenderCommand::Type::Quad) {
    const auto& p = static_cast<const QuadCommand&>(a);
    const auto& q = static_cast<const QuadCommand&>(b);
    return p.texture == q.texture && p.program == q.program && p.blendFunc == q.blendFunc;
  }
  const auto& p = static_cast<const TrianglesCommand&>(a);
  const auto& q = static_cast<const TrianglesCommand&>(b);
  return p.texture == q.texture && p.program == q.program && p.blendFunc == q.blendFunc;
}

bool BatchOrder::arrange(std::vector<RenderCommand*>& run, const V3F_C4B_T2F* keptVertices,
                         const V3F_C4B_T2F* storeVertices, const Mat4& projection, bool blendsShare) {
  // World rectangles must stay rectangles square to the screen whatever the
  // depth: then the GPU, rounding corners to its grid, keeps apart what lies apart.
  const float* p = projection.m;
  if (run.size() < 3 || p[1] != 0.f || p[4] != 0.f || p[3] != 0.f || p[7] != 0.f || p[11] != 0.f || p[8] != 0.f ||
      p[9] != 0.f || p[15] != 1.f)
    return false;
  m_kept = keptVertices;
  m_store = storeVertices;
  m_blendsShare = blendsShare;
  m_members.clear();
  m_batches.clear();
  // The batches of the run as it stands, to tell what rearranging it saves.
  int asItStands = 0;
  Batch current{};
  // Batches opened in a row with no command moving back; past kFruitless the
  // run is taken to be one of overlapping draws and the search stops.
  int fruitless = 0;
  bool moved = false;
  for (RenderCommand* command : run) {
    Texture2D* texture = nullptr;
    Program* program = nullptr;
    const BlendFunc* blendFunc = nullptr;
    stateOf(command, &texture, &program, &blendFunc);
    if (asItStands == 0 || !joins(current, texture, program, *blendFunc)) {
      current = Batch{texture, program, *blendFunc, 0, 0, 0, -1, Box{}};
      ++asItStands;
    } else if (!current.texture) {
      current.texture = texture;
    }
    const int member = static_cast<int>(m_members.size());
    m_members.push_back(Member{command, -1, false, Box{}});
    const int batches = static_cast<int>(m_batches.size());
    // Joining the last batch keeps the order; a command joining a young one
    // still looks further back, so that the draws of several objects alike
    // (glow, body, glow) gather in one batch a part instead of alternating.
    const bool joinsLast = batches > 0 && joins(m_batches.back(), texture, program, *blendFunc);
    if (joinsLast && (m_batches.back().members >= kYoung || fruitless > kFruitless)) {
      append(batches - 1, member, texture);
      continue;
    }
    // The earliest batch of the same state with nothing touching the command after it.
    int target = joinsLast ? batches - 1 : -1;
    if (fruitless <= kFruitless) {
      int budget = kComparisons;
      const Box box = boxOf(m_members[member]);
      for (int b = batches - 1; b >= std::max(0, batches - kBatchesBack); --b) {
        if (joins(m_batches[b], texture, program, *blendFunc)) target = b;
        if (touches(m_batches[b], box, &budget)) break;
      }
    } else if (!moved) {
      return false;
    }
    if (target >= 0) {
      append(target, member, texture);
      if (target != batches - 1) {
        moved = true;
        fruitless = 0;
      }
      continue;
    }
    ++fruitless;
    m_batches.push_back(Batch{texture, program, *blendFunc, member, member, 1, -1, Box{kInf, kInf, -kInf, -kInf}});
  }
  if (asItStands - static_cast<int>(m_batches.size()) < kMinSaved) return false;
  size_t out = 0;
  for (const Batch& batch : m_batches)
    for (int m = batch.first; m >= 0; m = m_members[m].next) run[out++] = m_members[m].command;
  return true;
}

bool BatchOrder::joins(const Batch& batch, Texture2D* texture, Program* program, const BlendFunc& blendFunc) const {
  if (batch.program != program || !shared_blend::joins(batch.blendFunc, blendFunc, program, m_blendsShare)) return false;
  if (batch.texture == texture) return true;
  // Untextured draws join a page's batch through its white block, either way round.
  if (!texture) return batch.texture->isAtlasPage();
  return !batch.texture && texture->isAtlasPage();
}

void BatchOrder::append(int batch, int member, Texture2D* texture) {
  Batch& b = m_batches[batch];
  if (!b.texture) b.texture = texture;
  m_members[b.last].next = member;
  b.last = member;
  ++b.members;
}

const BatchOrder::Box& BatchOrder::boxOf(Member& member) {
  if (member.boxed) return member.box;
  Box box{kInf, kInf, -kInf, -kInf};
  auto add = [&box](float x, float y) {
    box.minX = std::min(box.minX, x);
    box.maxX = std::max(box.maxX, x);
    box.minY = std::min(box.minY, y);
    box.maxY = std::max(box.maxY, y);
  };
  if (member.command->type == RenderCommand::Type::Quad) {
    const auto* quad = static_cast<const QuadCommand*>(member.command);
    const V3F_C4B_T2F* corners = (quad->kept ? m_kept : m_store) + quad->firstVertex;
    for (uint32_t i = 0; i < 4 * quad->count; ++i) add(corners[i].x, corners[i].y);
  } else {
    const auto* triangles = static_cast<const TrianglesCommand*>(member.command);
    const float* m = triangles->modelView.m;
    if (m[1] == 0.f && m[4] == 0.f && m[8] == 0.f && m[9] == 0.f) {
      // Moved and scaled only: the corners of the box in the node's space
      // land on those of the box the moved vertices have, to the last bit.
      Box local{kInf, kInf, -kInf, -kInf};
      for (uint32_t i = 0; i < triangles->vertexCount && triangles->vertices; ++i) {
        const V3F_C4B_T2F& v = triangles->vertices[i];
        local.minX = std::min(local.minX, v.x), local.maxX = std::max(local.maxX, v.x);
        local.minY = std::min(local.minY, v.y), local.maxY = std::max(local.maxY, v.y);
      }
      if (local.minX <= local.maxX) {
        add(m[0] * local.minX + m[12], m[5] * local.minY + m[13]);
        add(m[0] * local.maxX + m[12], m[5] * local.maxY + m[13]);
      }
    } else {
      // Where the batcher will put the vertices, computed the same way.
      for (uint32_t i = 0; i < triangles->vertexCount && triangles->vertices; ++i) {
        const V3F_C4B_T2F p = transformVertex(m, triangles->vertices[i]);
        add(p.x, p.y);
      }
    }
  }
  // A position that is not a number could be anywhere.
  if (std::isnan(box.minX + box.maxX + box.minY + box.maxY)) box = Box{-kInf, -kInf, kInf, kInf};
  member.box = box;
  member.boxed = true;
  return member.box;
}

bool BatchOrder::touches(Batch& batch, const Box& box, int* budget) {
  // The batch's bounds take in the members added since they were last looked at.
  for (int m = batch.boxedUpTo < 0 ? batch.first : m_members[batch.boxedUpTo].next; m >= 0; m = m_members[m].next) {
    const Box& b = boxOf(m_members[m]);
    batch.bounds = Box{std::min(batch.bounds.minX, b.minX), std::min(batch.bounds.minY, b.minY),
                       std::max(batch.bounds.maxX, b.maxX), std::max(batch.bounds.maxY, b.maxY)};
    batch.boxedUpTo = m;
  }
  if (!batch.bounds.touches(box)) return false;
  for (int m = batch.first; m >= 0; m = m_members[m].next) {
    if (--*budget < 0 || m_members[m].box.touches(box)) return true;
  }
  return false;
}

}  // namespace engine

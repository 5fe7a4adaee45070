#pragma once
// An off-screen surface: its colour texture and the backend's framebuffer objects.

#include <cstdint>

#include "engine/base/RefPtr.h"
#include "engine/render/Texture2D.h"

namespace engine {

struct RenderTarget {
  RefPtr<Texture2D> texture;
  int width = 0;
  int height = 0;
  uint32_t framebuffer = 0;   // 0 until a backend made it
  uint32_t depthStencil = 0;
  ~RenderTarget();
};

}  // namespace engine

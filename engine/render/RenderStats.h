#pragma once
// What one frame cost the renderer.

#include <cstdint>

namespace engine {

struct RenderStats {
  uint32_t commands = 0;        // commands executed (groups excluded)
  uint32_t drawCalls = 0;
  uint32_t vertices = 0;
  uint32_t textureChanges = 0;  // draw calls whose texture differs from the previous one
  uint32_t programChanges = 0;
  uint32_t blendChanges = 0;
  uint32_t stencilGroups = 0;
  uint32_t targets = 0;         // render-target passes
};

}  // namespace engine

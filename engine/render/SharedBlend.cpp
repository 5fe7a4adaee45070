/*
 * Two blends can share a draw only if both have a finish and any given program is the standard
 * one.
 */
#include "engine/render/SharedBlend.h"

#include "engine/render/Program.h"

namespace engine::shared_blend {

bool share(const BlendFunc& a, const BlendFunc& b, Program* program) {
  if (finishOf(a) == kCannot || finishOf(b) == kCannot) return false;
  return !program || program == Program::getStandard(Program::Standard::PositionTextureColorNoMvp);
}

}  // namespace engine::shared_blend

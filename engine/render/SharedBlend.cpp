#include "engine/render/SharedBlend.h"

#include "engine/render/Program.h"

namespace engine::shared_blend {
namespace {

// Factors that are 1 for the alpha channel over an opaque destination.
bool isOneOverOpaque(uint32_t factor) {
  return factor == blend::ONE || factor == blend::DST_ALPHA || factor == blend::DST_COLOR;
}

// Factors that are 1 - the source's alpha for the alpha channel.
bool isOneMinusSource(uint32_t factor) {
  return factor == blend::ONE_MINUS_SRC_ALPHA || factor == blend::ONE_MINUS_SRC_COLOR;
}

}  // namespace

bool share(const BlendFunc& a, const BlendFunc& b, Program* program) {
  if (finishOf(a) == kCannot || finishOf(b) == kCannot) return false;
  return !program || program == Program::getStandard(Program::Standard::PositionTextureColorNoMvp);
}

bool keepsOpaque(const BlendFunc& blendFunc) {
  // a * s + 1 * d stays at least 1 for every a in [0, 1] when d is 1, or when d is 1 - a and s is 1.
  return isOneOverOpaque(blendFunc.dst) || (isOneMinusSource(blendFunc.dst) && isOneOverOpaque(blendFunc.src));
}

}  // namespace engine::shared_blend

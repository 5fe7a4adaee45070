#pragma once
// Draws of different blend functions that can share one draw call.
//
// Textures hold premultiplied colours. Under the premultiplied blend (ONE,
// ONE_MINUS_SRC_ALPHA) a fragment (c.rgb * c.a, 0) adds to the colour exactly
// what the additive blend (SRC_ALPHA, ONE) adds for c, and (c.rgb, 0) what
// (ONE, ONE) adds. So draws of these three blends with the standard program
// can go in one batch, drawn under the premultiplied blend, each vertex
// telling the shader how its fragments finish (`Finish`).
//
// The colours come out the same; the destination's alpha does not in general
// (the additive blends add to it, the shared draw keeps it), except where it
// is already 1: there every blend that keeps an opaque destination opaque
// leaves it at 1. So the renderer shares draws only while the window or render
// target it draws into is opaque: cleared opaque, with nothing drawn into it
// since by a blend that could lower its alpha.

#include <cstdint>

#include "engine/render/BlendFunc.h"

namespace engine {

class Program;

namespace shared_blend {

// How a fragment of a shared draw finishes, one byte a vertex.
enum Finish : uint8_t {
  kAsIs = 0,      // premultiplied
  kAdditive = 1,  // (SRC_ALPHA, ONE): colour times alpha, alpha 0
  kAddColour = 2, // (ONE, ONE): colour kept, alpha 0
  kCannot = 0xFF, // this blend never shares a draw
};

// The finish of a draw of this blend in a shared draw.
constexpr Finish finishOf(const BlendFunc& blendFunc) {
  if (blendFunc == BlendFunc::alphaPremultiplied()) return kAsIs;
  if (blendFunc == BlendFunc::additive()) return kAdditive;
  if (blendFunc == BlendFunc{blend::ONE, blend::ONE}) return kAddColour;
  return kCannot;
}

// The blend a shared draw's vertex of this finish was queued with.
constexpr BlendFunc blendOf(Finish finish) {
  return finish == kAdditive    ? BlendFunc::additive()
         : finish == kAddColour ? BlendFunc{blend::ONE, blend::ONE}
                                : BlendFunc::alphaPremultiplied();
}

// Whether two different blends share a draw with this program: both can,
// and the program is the standard one (null or the standard one for batched
// triangles; only its shader knows the finishes).
bool share(const BlendFunc& a, const BlendFunc& b, Program* program);

// Whether the draws of a batch of `batch` and one of `next`, both with
// `program`, can be one draw call: the same blend, or two that share while
// the destination is opaque.
inline bool joins(const BlendFunc& batch, const BlendFunc& next, Program* program, bool destinationOpaque) {
  return batch == next || (destinationOpaque && share(batch, next, program));
}

// Whether a draw of this blend leaves an opaque destination opaque whatever
// its fragments' alpha (the alpha written is a * source factor + 1 *
// destination factor): when the destination factor is 1 there, or it is
// 1 - a and the source factor is 1.
constexpr bool keepsOpaque(const BlendFunc& blendFunc) {
  auto isOneOverOpaque = [](uint32_t f) { return f == blend::ONE || f == blend::DST_ALPHA || f == blend::DST_COLOR; };
  auto isOneMinusSource = [](uint32_t f) { return f == blend::ONE_MINUS_SRC_ALPHA || f == blend::ONE_MINUS_SRC_COLOR; };
  return isOneOverOpaque(blendFunc.dst) || (isOneMinusSource(blendFunc.dst) && isOneOverOpaque(blendFunc.src));
}

}  // namespace shared_blend
}  // namespace engine

// Which blends share a draw, checked against the blend equation itself:
// GL's factors worked out for an opaque destination (alpha 1), in floats.

#include "engine/render/SharedBlend.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/Program.h"

using namespace engine;

namespace {

struct Rgba {
  float r, g, b, a;
};

// The value of a factor for one channel: the source's channel (or its alpha)
// and the destination's; nothing for a factor outside the list.
bool factor(uint32_t f, float source, float sourceAlpha, float destination, float destinationAlpha, float* out) {
  switch (f) {
    case blend::ZERO: *out = 0.f; return true;
    case blend::ONE: *out = 1.f; return true;
    case blend::SRC_COLOR: *out = source; return true;
    case blend::ONE_MINUS_SRC_COLOR: *out = 1.f - source; return true;
    case blend::SRC_ALPHA: *out = sourceAlpha; return true;
    case blend::ONE_MINUS_SRC_ALPHA: *out = 1.f - sourceAlpha; return true;
    case blend::DST_ALPHA: *out = destinationAlpha; return true;
    case blend::ONE_MINUS_DST_ALPHA: *out = 1.f - destinationAlpha; return true;
    case blend::DST_COLOR: *out = destination; return true;
    case blend::ONE_MINUS_DST_COLOR: *out = 1.f - destination; return true;
    default: return false;
  }
}

// One channel blended, clamped as a fixed-point framebuffer clamps it.
float blended(const BlendFunc& f, float source, float sourceAlpha, float destination, float destinationAlpha) {
  float s = 0.f, d = 0.f;
  EXPECT_TRUE(factor(f.src, source, sourceAlpha, destination, destinationAlpha, &s));
  EXPECT_TRUE(factor(f.dst, source, sourceAlpha, destination, destinationAlpha, &d));
  return std::clamp(source * s + destination * d, 0.f, 1.f);
}

Rgba blended(const BlendFunc& f, const Rgba& source, const Rgba& destination) {
  return {blended(f, source.r, source.a, destination.r, destination.a),
          blended(f, source.g, source.a, destination.g, destination.a),
          blended(f, source.b, source.a, destination.b, destination.a),
          blended(f, source.a, source.a, destination.a, destination.a)};
}

// What the shared program's fragment shader makes of a fragment (without the 8-bit rounding).
Rgba finished(shared_blend::Finish finish, const Rgba& c) {
  if (finish == shared_blend::kAdditive) return {c.r * c.a, c.g * c.a, c.b * c.a, 0.f};
  if (finish == shared_blend::kAddColour) return {c.r, c.g, c.b, 0.f};
  return c;
}

const uint32_t kFactors[] = {blend::ZERO,      blend::ONE,       blend::SRC_COLOR,           blend::ONE_MINUS_SRC_COLOR,
                             blend::SRC_ALPHA, blend::ONE_MINUS_SRC_ALPHA, blend::DST_ALPHA, blend::ONE_MINUS_DST_ALPHA,
                             blend::DST_COLOR, blend::ONE_MINUS_DST_COLOR};

}  // namespace

// keepsOpaque holds exactly for the pairs after which an opaque destination
// stays opaque whatever the source; a factor it does not know never keeps it.
TEST(SharedBlend, KeepsOpaqueExactlyWhenTheBlendedAlphaStaysOne) {
  for (uint32_t src : kFactors)
    for (uint32_t dst : kFactors) {
      const BlendFunc f{src, dst};
      bool stays = true;
      for (int step = 0; step <= 20; ++step) {
        const float a = step / 20.f;
        const Rgba source{a * 0.3f, a * 0.9f, 0.f, a};
        stays = stays && blended(f, source, Rgba{0.2f, 0.5f, 0.7f, 1.f}).a >= 1.f - 1e-6f;
      }
      EXPECT_EQ(shared_blend::keepsOpaque(f), stays) << std::hex << src << " " << dst;
    }
  EXPECT_FALSE(shared_blend::keepsOpaque(BlendFunc{blend::ONE, 0x8001}));  // a constant colour factor
}

// Drawn under the premultiplied blend with its finish, a fragment of each
// sharing blend leaves the colour and the opaque alpha its own blend leaves.
TEST(SharedBlend, EachSharingBlendsFinishDrawsWhatItsOwnBlendDraws) {
  const BlendFunc sharing[] = {BlendFunc::alphaPremultiplied(), BlendFunc::additive(), {blend::ONE, blend::ONE}};
  for (const BlendFunc& f : sharing) {
    const shared_blend::Finish finish = shared_blend::finishOf(f);
    ASSERT_NE(finish, shared_blend::kCannot);
    EXPECT_EQ(shared_blend::blendOf(finish), f);
    for (float a : {0.f, 0.25f, 0.6f, 1.f})
      for (float dest : {0.f, 0.4f, 1.f}) {
        const Rgba source{a * 0.8f, a * 0.3f, a, a};  // premultiplied
        const Rgba destination{dest, 1.f - dest, 0.5f, 1.f};
        const Rgba own = blended(f, source, destination);
        const Rgba shared = blended(BlendFunc::alphaPremultiplied(), finished(finish, source), destination);
        EXPECT_NEAR(shared.r, own.r, 1e-6f);
        EXPECT_NEAR(shared.g, own.g, 1e-6f);
        EXPECT_NEAR(shared.b, own.b, 1e-6f);
        EXPECT_FLOAT_EQ(shared.a, 1.f);
        EXPECT_FLOAT_EQ(own.a, 1.f);
      }
  }
  for (const BlendFunc& f : {BlendFunc::alphaNonPremultiplied(), BlendFunc::disable(),
                             BlendFunc{blend::DST_COLOR, blend::ONE_MINUS_SRC_ALPHA}})
    EXPECT_EQ(shared_blend::finishOf(f), shared_blend::kCannot);
}

TEST(SharedBlend, BlendsJoinWithTheStandardProgramOverAnOpaqueDestination) {
  Program* standard = Program::getStandard(Program::Standard::PositionTextureColorNoMvp);
  Program* own = Program::getStandard(Program::Standard::AlphaTest);
  const BlendFunc alpha = BlendFunc::alphaPremultiplied(), additive = BlendFunc::additive();
  struct Case {
    BlendFunc batch, next;
    Program* program;
    bool opaque, joins;
  } cases[] = {
      {additive, additive, own, false, true},  // the same blend always
      {alpha, additive, nullptr, true, true},
      {additive, {blend::ONE, blend::ONE}, standard, true, true},
      {alpha, additive, nullptr, false, false},
      {alpha, additive, own, true, false},
      {alpha, BlendFunc::alphaNonPremultiplied(), nullptr, true, false},
      {BlendFunc::disable(), alpha, nullptr, true, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(shared_blend::joins(c.batch, c.next, c.program, c.opaque), c.joins)
        << std::hex << c.batch.src << "/" << c.batch.dst << " then " << c.next.src << "/" << c.next.dst;
}

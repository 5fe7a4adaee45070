/*
 * Gives a destroyed target's framebuffer and depth-stencil renderbuffer to gpu::release.
 */
#include "engine/render/RenderTarget.h"

#include "engine/render/GpuRelease.h"

namespace engine {

RenderTarget::~RenderTarget() {
  gpu::release(gpu::Kind::Framebuffer, framebuffer);
  gpu::release(gpu::Kind::Renderbuffer, depthStencil);
}

}  // namespace engine

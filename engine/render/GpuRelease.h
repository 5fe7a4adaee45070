#pragma once
// How textures, programs and render targets give their GPU objects back. The GL
// backend installs the function while its context lives; without one (headless,
// or after the context is gone) the names are simply forgotten.

#include <cstdint>

namespace engine::gpu {

enum class Kind { Texture, Program, Framebuffer, Renderbuffer };
using ReleaseFn = void (*)(Kind kind, uint32_t name);

void setReleaseFunction(ReleaseFn fn);
void release(Kind kind, uint32_t name);

}  // namespace engine::gpu

/*
 * Passes names on to the installed function; name 0 stands for no object and is skipped.
 */
#include "engine/render/GpuRelease.h"

namespace engine::gpu {

namespace {
ReleaseFn g_release = nullptr;
}

void setReleaseFunction(ReleaseFn fn) { g_release = fn; }

void release(Kind kind, uint32_t name) {
  if (name != 0 && g_release) g_release(kind, name);
}

}  // namespace engine::gpu

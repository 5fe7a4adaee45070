/*
 * Keeps one mute flag for the whole process, atomic so that threads may set and read it without a
 * lock.
 */
#include "engine/platform/Vibration.h"

#include <atomic>

#include "engine/base/Log.h"

namespace engine {
namespace {

std::atomic<bool> g_muted{false};

}  // namespace

void Vibration::setMuted(bool muted) { g_muted = muted; }

bool Vibration::isMuted() { return g_muted; }

void Vibration::vibrate(int milliseconds) {
  if (!g_muted) log("ENGINE", "vibrate %d ms", milliseconds);
}

}  // namespace engine

#pragma once
// The picture part of an explosion: a sprite playing a frame animation once,
// drawn additively, optionally shaking, then removing itself.

#include <string>

#include "engine/base/Geometry.h"

namespace engine {
class Node;
}

// files: picture names separated by commas; each frame lasts duration / their
// count. A shake of shakeDuration > 0 runs for min(duration, shakeDuration).
// Nothing (false) when no file is named or the first picture does not load.
bool playExplosionFrames(engine::Node* parent, int zOrder, const engine::Vec2& position, float duration,
                         const std::string& files, float shakeDuration, float shakeStrength);

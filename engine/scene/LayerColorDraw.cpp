// Drawing of a colour layer: a filled rectangle of its content size in its
// fill colour. The renderer fills in this body when it lands; until then the
// layer draws nothing.

#include "engine/scene/LayerColor.h"

namespace engine {

void LayerColor::draw(Renderer*, const Mat4&, uint32_t) {}

}  // namespace engine

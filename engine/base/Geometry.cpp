/*
 * Takes the outermost edges of both rectangles: x spans 0..2 and 5..6 give 0..6, gap included.
 */
#include "engine/base/Geometry.h"

#include <algorithm>

namespace engine {

Rect Rect::unionWithRect(const Rect& r) const {
  float minX = std::min(getMinX(), r.getMinX());
  float minY = std::min(getMinY(), r.getMinY());
  float maxX = std::max(getMaxX(), r.getMaxX());
  float maxY = std::max(getMaxY(), r.getMaxY());
  return Rect(minX, minY, maxX - minX, maxY - minY);
}

}  // namespace engine

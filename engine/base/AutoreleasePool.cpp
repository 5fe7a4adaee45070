/*
 * Holds plain pointers without retaining them; an object added twice is released twice.
 */
#include "engine/base/AutoreleasePool.h"

#include <algorithm>

#include "engine/base/Ref.h"

namespace engine {

AutoreleasePool& AutoreleasePool::instance() {
  static AutoreleasePool pool;
  return pool;
}

void AutoreleasePool::addObject(Ref* object) {
  if (object) m_objects.push_back(object);
}

bool AutoreleasePool::contains(const Ref* object) const {
  return std::find(m_objects.begin(), m_objects.end(), object) != m_objects.end();
}

void AutoreleasePool::clear() {
  std::vector<Ref*> batch;
  while (!m_objects.empty()) {
    // Swapping the list out first lets a destructor add objects during the walk without disturbing
    // it; they form the next batch.
    batch.swap(m_objects);
    for (Ref* object : batch) object->release();
    batch.clear();
  }
}

}  // namespace engine

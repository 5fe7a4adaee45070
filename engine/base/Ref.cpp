/*
 * Counts references on the object itself; the count is a plain integer, while ids come from an
 * atomic counter.
 */
#include "engine/base/Ref.h"

#include <atomic>
#include <cassert>

#include "engine/base/AutoreleasePool.h"

namespace engine {
namespace {
std::atomic<uint32_t> g_nextObjectId{2};
}

Ref::Ref() : m_objectId(g_nextObjectId.fetch_add(1, std::memory_order_relaxed)) {}

Ref::~Ref() = default;

void Ref::retain() {
  assert(m_refCount > 0);
  ++m_refCount;
}

void Ref::release() {
  assert(m_refCount > 0);
  // The object may be gone after this, so callers must not touch it without another reference.
  if (--m_refCount == 0) delete this;
}

Ref* Ref::autorelease() {
  AutoreleasePool::instance().addObject(this);
  return this;
}

}  // namespace engine

/*
 * Hands out small places by cutting slabs from front to back and by keeping one linked list of
 * freed places for each rounded size. Both methods work out the list from the size alone, so
 * freeing with a size that rounds differently would put the place on the wrong list. Sizes of zero
 * or above kLargest bypass the slabs in both directions.
 */
#include "engine/base/SlabPool.h"

#include <new>

#include "engine/base/Sanitizer.h"

#ifdef ENGINE_ADDRESS_SANITIZER
#include <sanitizer/asan_interface.h>
#define ENGINE_POISON(p, n) ASAN_POISON_MEMORY_REGION(p, n)
#define ENGINE_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION(p, n)
#else
#define ENGINE_POISON(p, n) ((void)(p), (void)(n))
#define ENGINE_UNPOISON(p, n) ((void)(p), (void)(n))
#endif

namespace engine {
namespace {

constexpr std::size_t kSlabBytes = 64 * 1024;
constexpr std::align_val_t kSlabAlignment{64};  // a cache line

}  // namespace

SlabPool::~SlabPool() {
  for (void* slab : m_slabs) {
    ENGINE_UNPOISON(slab, kSlabBytes);
    ::operator delete(slab, kSlabAlignment);
  }
}

void* SlabPool::allocate(std::size_t size) {
  if (size == 0 || size > kLargest) return ::operator new(size);
  // 24 bytes become (24 + 15) / 16 * 16 = 32, which is list 32 / 16 - 1 = 1.
  const std::size_t place = (size + kGrain - 1) / kGrain * kGrain;
  FreePlace*& freed = m_freed[place / kGrain - 1];
  void* p;
  if (freed) {
    ENGINE_UNPOISON(freed, sizeof(FreePlace));
    p = freed;
    freed = freed->next;
  } else {
    if (static_cast<std::size_t>(m_end - m_next) < place) {
      // Room in the vector is made first, so push_back cannot throw and leak the new slab.
      if (m_slabs.size() == m_slabs.capacity()) m_slabs.reserve(m_slabs.size() * 2 + 8);
      m_next = static_cast<char*>(::operator new(kSlabBytes, kSlabAlignment));
      m_end = m_next + kSlabBytes;
      m_slabs.push_back(m_next);
      ENGINE_POISON(m_next, kSlabBytes);
    }
    p = m_next;
    m_next += place;
  }
  ENGINE_UNPOISON(p, size);
  return p;
}

void SlabPool::free(void* p, std::size_t size) noexcept {
  if (!p) return;
  if (size == 0 || size > kLargest) {
    ::operator delete(p);
    return;
  }
  FreePlace*& freed = m_freed[(size + kGrain - 1) / kGrain - 1];
  ENGINE_UNPOISON(p, sizeof(FreePlace));
  // The link is stored in the freed place itself, so the list needs no memory of its own.
  static_cast<FreePlace*>(p)->next = freed;
  freed = static_cast<FreePlace*>(p);
  ENGINE_POISON(p, size);
}

}  // namespace engine

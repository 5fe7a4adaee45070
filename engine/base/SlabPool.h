#pragma once
// Memory for many small objects of a few sizes, made and freed often: each
// place is cut from large slabs, sizes rounded up to 16 bytes, so objects made
// one after another lie side by side (apart from whatever else the program
// allocates meanwhile), and a freed place is the next one given out for its
// size. Slabs are given back only when the pool goes. Not thread-safe.
//
// Under AddressSanitizer free places are poisoned, so a use after free or a
// write past the end of an object is reported until the place is reused.

#include <cstddef>
#include <vector>

namespace engine {

class SlabPool {
 public:
  // Larger objects come from the heap one by one.
  static constexpr std::size_t kLargest = 256;

  SlabPool() = default;
  SlabPool(const SlabPool&) = delete;
  SlabPool& operator=(const SlabPool&) = delete;
  ~SlabPool();

  void* allocate(std::size_t size);
  // size: what allocate() was given for p.
  void free(void* p, std::size_t size) noexcept;

 private:
  static constexpr std::size_t kGrain = 16;
  struct FreePlace {
    FreePlace* next;
  };

  FreePlace* m_freed[kLargest / kGrain] = {};  // by size, the last freed first
  char* m_next = nullptr;                      // the rest of the newest slab
  char* m_end = nullptr;
  std::vector<void*> m_slabs;
};

}  // namespace engine

#include "engine/base/SlabPool.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

using engine::SlabPool;

namespace {

struct Block {
  unsigned char* p;
  size_t size;
  unsigned char fill;
};

Block make(SlabPool& pool, size_t size, unsigned char fill) {
  auto* p = static_cast<unsigned char*>(pool.allocate(size));
  std::memset(p, fill, size);
  return {p, size, fill};
}

bool intact(const Block& b) {
  for (size_t i = 0; i < b.size; ++i)
    if (b.p[i] != b.fill) return false;
  return true;
}

}  // namespace

// Sizes across every rounding class and past the largest, freed and made
// again in turns: no place may overlap another that is still in use.
TEST(SlabPool, EveryObjectKeepsItsContentsWhileOthersComeAndGo) {
  SlabPool pool;
  std::vector<Block> live;
  unsigned char fill = 1;
  for (int round = 0; round < 4; ++round) {
    for (size_t size = 1; size <= SlabPool::kLargest + 40; size += 7) live.push_back(make(pool, size, fill++));
    std::vector<Block> kept;
    for (size_t i = 0; i < live.size(); ++i) {
      if (i % 3 == static_cast<size_t>(round % 3)) {
        ASSERT_TRUE(intact(live[i])) << "size " << live[i].size;
        pool.free(live[i].p, live[i].size);
      } else {
        kept.push_back(live[i]);
      }
    }
    live = kept;
  }
  for (const Block& b : live) {
    EXPECT_TRUE(intact(b)) << "size " << b.size;
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(b.p) % alignof(std::max_align_t), 0u);
    pool.free(b.p, b.size);
  }
}

TEST(SlabPool, ObjectsMadeOneAfterAnotherLieSideBySide) {
  SlabPool pool;
  auto* first = static_cast<char*>(pool.allocate(64));
  auto* second = static_cast<char*>(pool.allocate(56));  // rounded up to 64
  auto* third = static_cast<char*>(pool.allocate(72));   // rounded up to 80
  auto* fourth = static_cast<char*>(pool.allocate(8));
  EXPECT_EQ(second, first + 64);
  EXPECT_EQ(third, second + 64);
  EXPECT_EQ(fourth, third + 80);
  pool.free(first, 64);
  pool.free(second, 56);
  pool.free(third, 72);
  pool.free(fourth, 8);
}

// A freed place goes to the next object of its rounded size, the last freed
// first, and to no other size.
TEST(SlabPool, AFreedPlaceIsGivenToTheNextObjectOfItsSize) {
  SlabPool pool;
  void* a = pool.allocate(40);
  void* b = pool.allocate(40);
  pool.free(a, 40);
  pool.free(b, 40);
  void* larger = pool.allocate(64);
  EXPECT_NE(larger, a);
  EXPECT_NE(larger, b);
  void* again = pool.allocate(48);  // 40 and 48 share a rounded size
  EXPECT_EQ(again, b);
  void* next = pool.allocate(33);
  EXPECT_EQ(next, a);
  pool.free(larger, 64);
  pool.free(again, 48);
  pool.free(next, 33);
}

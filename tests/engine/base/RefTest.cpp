/*
 * Checks reference counting, the autorelease pool, object ids and the RefPtr holder. The helper
 * classes count destructions in an integer owned by the test, which is how a deletion is seen
 * without touching the dead object.
 */
#include "engine/base/Ref.h"

#include <gtest/gtest.h>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"

namespace {

class Probe : public engine::Ref {
 public:
  explicit Probe(int* deaths) : m_deaths(deaths) {}
  ~Probe() override { ++*m_deaths; }

 private:
  int* m_deaths;
};

// Autoreleases another object from its destructor, as scene nodes may.
class Chain : public engine::Ref {
 public:
  Chain(int* deaths, Probe* next) : m_deaths(deaths), m_next(next) {}
  ~Chain() override {
    ++*m_deaths;
    // Runs while the pool is being cleared, so it adds to the pool in the middle of its own clear.
    if (m_next) m_next->autorelease();
  }

 private:
  int* m_deaths;
  Probe* m_next;
};

}  // namespace

TEST(Ref, ReleaseAtZeroDeletes) {
  int deaths = 0;
  auto* p = new Probe(&deaths);
  p->retain();
  EXPECT_EQ(p->getReferenceCount(), 2u);
  p->release();
  EXPECT_EQ(deaths, 0);
  p->release();
  EXPECT_EQ(deaths, 1);
}

TEST(Ref, PoolReleasesOnClearIncludingObjectsAutoreleasedDuringClear) {
  int deaths = 0;
  auto& pool = engine::AutoreleasePool::instance();
  // The pool is shared by the process; leftovers from earlier tests would upset the size check.
  pool.clear();
  auto* tail = new Probe(&deaths);
  auto* head = new Chain(&deaths, tail);
  head->autorelease();
  EXPECT_TRUE(pool.contains(head));
  pool.clear();
  // The tail enters the pool from the head's destructor, so two deaths show that one clear() also
  // handles late arrivals.
  EXPECT_EQ(deaths, 2);
  EXPECT_EQ(pool.size(), 0u);
}

TEST(Ref, ObjectIdsAreUniqueMonotonicAndAboveOne) {
  int deaths = 0;
  auto* a = new Probe(&deaths);
  auto* b = new Probe(&deaths);
  EXPECT_GT(a->getObjectId(), 1u);
  EXPECT_GT(b->getObjectId(), a->getObjectId());
  // Copied out now, because a is deleted by the next line.
  uint32_t idA = a->getObjectId();
  a->release();
  // The allocator may reuse the freed address, but the id must still be new.
  auto* c = new Probe(&deaths);
  EXPECT_NE(c->getObjectId(), idA);
  b->release();
  c->release();
}

TEST(RefPtr, RetainsWhileHeldAndReleasesOnReset) {
  int deaths = 0;
  auto* p = new Probe(&deaths);
  {
    engine::RefPtr<Probe> holder(p);
    p->release();  // the creator's reference; the holder keeps it alive
    EXPECT_EQ(deaths, 0);
    engine::RefPtr<Probe> copy = holder;
    EXPECT_EQ(p->getReferenceCount(), 2u);
    // A move hands over the reference, so the count stays at 2 and the source is left empty.
    engine::RefPtr<Probe> moved = std::move(copy);
    EXPECT_FALSE(copy);
    EXPECT_EQ(p->getReferenceCount(), 2u);
    moved = holder;  // self-same object: count unchanged
    EXPECT_EQ(p->getReferenceCount(), 2u);
  }
  EXPECT_EQ(deaths, 1);
}

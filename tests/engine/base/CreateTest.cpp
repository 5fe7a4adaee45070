#include "engine/base/Create.h"

#include <gtest/gtest.h>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

namespace {

int g_deaths = 0;

// Its constructor is hidden, as every node's is: only the helper makes it.
class Made : public engine::Ref {
 public:
  ~Made() override { ++g_deaths; }

  // Fails when asked to; may hand itself to a holder first, as a node that
  // registers somewhere before a later step of its set-up fails.
  bool init(bool ok, engine::RefPtr<Made>* holder = nullptr) {
    if (holder) *holder = this;
    m_initialised = true;
    return ok;
  }
  bool m_initialised = false;
  int m_extra = 0;

 private:
  friend class engine::Creator;
  Made() = default;
};

class Creation : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::AutoreleasePool::instance().clear();
    g_deaths = 0;
  }
  void TearDown() override { engine::AutoreleasePool::instance().clear(); }
};

}  // namespace

TEST_F(Creation, ASuccessfulInitHandsTheObjectToThePool) {
  Made* made = engine::create<Made>(true);
  ASSERT_NE(made, nullptr);
  EXPECT_TRUE(made->m_initialised);
  EXPECT_EQ(made->getReferenceCount(), 1u);
  EXPECT_TRUE(engine::AutoreleasePool::instance().contains(made));
  engine::AutoreleasePool::instance().clear();
  EXPECT_EQ(g_deaths, 1);
}

TEST_F(Creation, AFailedInitFreesTheObjectAndYieldsNull) {
  EXPECT_EQ(engine::create<Made>(false), nullptr);
  EXPECT_EQ(g_deaths, 1);
  EXPECT_EQ(engine::AutoreleasePool::instance().size(), 0u);
}

// A failed object that someone else still holds is released, not deleted:
// it lives on until the holder lets go.
TEST_F(Creation, AFailedInitKeepsAnObjectOthersHold) {
  engine::RefPtr<Made> holder;
  EXPECT_EQ(engine::create<Made>(false, &holder), nullptr);
  ASSERT_TRUE(holder);
  EXPECT_EQ(g_deaths, 0);
  EXPECT_EQ(holder->getReferenceCount(), 1u);
  holder = nullptr;
  EXPECT_EQ(g_deaths, 1);
}

TEST_F(Creation, SetUpRunsBeforeTheObjectIsHandedOut) {
  Made* made = engine::createWith<Made>([](Made& m) {
    if (!m.init(true)) return false;
    m.m_extra = 7;
    return true;
  });
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->m_extra, 7);
  EXPECT_EQ(engine::createWith<Made>([](Made& m) { return m.init(true) && m.m_extra == 1; }), nullptr);
  EXPECT_EQ(g_deaths, 1);
}

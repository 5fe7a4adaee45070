#include "host/desktop/FramePacer.h"

#include <gtest/gtest.h>

#include <vector>

using host::FramePacer;

namespace {
constexpr uint64_t kMs = 1000000;

struct FakeClock {
  uint64_t now = 1000 * kMs;
  std::vector<uint64_t> sleeps;
  FramePacer pacer{[this] { return now; }, [this](uint64_t ns) {
                     sleeps.push_back(ns);
                     now += ns;
                   }};
};
}  // namespace

TEST(FramePacer, FramesKeepTheIntervalWhateverTheWorkTook) {
  FakeClock c;
  c.pacer.setInterval(0.025);
  c.pacer.restart();
  uint64_t start = c.now;
  uint64_t work[] = {5 * kMs, 20 * kMs, 1 * kMs, 30 * kMs, 10 * kMs};  // one frame overran by 5 ms
  for (uint64_t w : work) {
    c.now += w;
    c.pacer.waitForNextFrame();
  }
  // The overrun is taken back from the next frame: five frames end at 125 ms.
  EXPECT_EQ(c.now - start, 125 * kMs);
  EXPECT_EQ(c.sleeps.size(), 4u);
}

TEST(FramePacer, AHostFarBehindStartsAgainInsteadOfRushing) {
  FakeClock c;
  c.pacer.setInterval(0.025);
  c.pacer.restart();
  c.now += 500 * kMs;  // a long stall
  c.pacer.waitForNextFrame();
  EXPECT_TRUE(c.sleeps.empty());
  c.pacer.waitForNextFrame();  // the next frame waits a whole interval again
  ASSERT_EQ(c.sleeps.size(), 1u);
  EXPECT_EQ(c.sleeps[0], 25 * kMs);
}

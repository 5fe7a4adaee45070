/*
 * Checks that the queue hands out values in push order, gives a default value when empty, and
 * loses nothing when several threads push at once.
 */
#include "game/services/CCyncQueue.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

TEST(CCyncQueue, FrontTakesInOrderAndIsSafeOnAnEmptyQueue) {
  CCyncQueue<std::string> names;
  EXPECT_EQ(names.front(), "");
  names.push("a");
  names.push("b");
  EXPECT_EQ(names.size(), 2u);
  EXPECT_EQ(names.front(), "a");
  EXPECT_EQ(names.front(), "b");
  EXPECT_EQ(names.front(), "");
  EXPECT_EQ(names.size(), 0u);

  CCyncQueue<int> switches;
  CCyncQueue<bool> flags;
  EXPECT_EQ(switches.front(), 0);
  EXPECT_FALSE(flags.front());
}

TEST(CCyncQueue, PushesFromManyThreadsAllArriveInEachThreadsOrder) {
  constexpr int kThreads = 4, kEach = 500;
  CCyncQueue<int> queue;
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back([&, t] {
      for (int i = 0; i < kEach; ++i) queue.push(t * kEach + i);
    });
  for (auto& th : threads) th.join();
  ASSERT_EQ(queue.size(), static_cast<size_t>(kThreads * kEach));
  std::vector<int> last(kThreads, -1);
  while (queue.size() > 0) {
    int v = queue.front();
    // Dividing by kEach recovers the pushing thread: 1203 / 500 = 2. Values must rise within a
    // thread, while the order between threads is left open. Starting last at -1 lets thread 0
    // begin with 0.
    int t = v / kEach;
    EXPECT_GT(v, last[t]);
    last[t] = v;
  }
}

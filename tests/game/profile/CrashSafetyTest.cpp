// A process killed while it rewrites the profile leaves either the state
// before the write or the state after it, never a damaged profile.
#include <signal.h>
#include <sys/wait.h>

#include <random>

#include "tests/game/profile/ProfileFixture.h"

using namespace profile_test;

class CrashSafetyTest : public ProfileFixture {};

namespace {

// Rewrites the user file with ever larger crystal counts, reporting each one
// written on the pipe, until it is killed.
[[noreturn]] void rewriteForever(unsigned from, int reportFd) {
  for (unsigned n = from;; ++n) {
    CUser::instance()->setCrystal(n);
    if (write(reportFd, &n, sizeof n) != static_cast<ssize_t>(sizeof n)) _exit(1);
  }
}

}  // namespace

TEST_F(CrashSafetyTest, KilledWriterLeavesTheOldOrTheNewState) {
  std::mt19937 random(20261231);
  std::uniform_int_distribution<int> delayMicros(0, 30000);
  unsigned lastKnown = user()->getCrystal();
  for (int round = 0; round < 25; ++round) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(fds[0]);
      rewriteForever(lastKnown + 1, fds[1]);
    }
    close(fds[1]);
    usleep(static_cast<useconds_t>(delayMicros(random)));
    kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer ended by itself";
    unsigned reported = lastKnown, n = 0;
    while (read(fds[0], &n, sizeof n) == static_cast<ssize_t>(sizeof n)) reported = n;
    close(fds[0]);

    restart();
    const unsigned got = user()->getCrystal();
    // The last write reported is there, or the one after it that was under way.
    EXPECT_TRUE(got == reported || got == reported + 1) << "round " << round << ": " << got << " after " << reported;
    lastKnown = got;
  }
  EXPECT_FALSE(logs.contains("damaged"));
}

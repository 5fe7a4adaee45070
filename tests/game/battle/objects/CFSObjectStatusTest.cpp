// Status bits and their timers, advanced frame by frame as the battle does.

#include <gtest/gtest.h>

#include <vector>

#include "tests/support/battle/BattleFixture.h"

using objects_test::TestObject;

namespace {

// The tests set, hold, time and clear status bits on a single object and step its `updateStatus`
// by hand, with no field around it. Each step is one frame of this length, so a timer of 0.5 s
// should clear its bit on the 20th step. Timers and damage entries depend on their bit: once it is
// cleared they are dropped, and setting the bit again does not revive them.
constexpr float kFrame = 0.025f;

class Status : public testing::Test {
 protected:
  void SetUp() override {
    object = TestObject::create();
    m_held = object;
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) object->updateStatus(kFrame);
  }
  testing_support::HeadlessWorld world;
  TestObject* object = nullptr;
  // Owns the object, which has no parent to keep it alive. Declared after `world`, it is destroyed
  // first, so the object is released while the world still stands.
  engine::RefPtr<TestObject> m_held;
};

}  // namespace

TEST_F(Status, StartsPlainAndTestsEveryBit) {
  EXPECT_EQ(object->getStatus(), FS_NORMAL);
  EXPECT_TRUE(object->beStatus(FS_NORMAL));
  object->addStatus(FS_FREEZE | FS_THUNDER);
  EXPECT_TRUE(object->isFreeze());
  EXPECT_TRUE(object->isThunder());
  EXPECT_FALSE(object->isDead());
  EXPECT_TRUE(object->beStatus(FS_FREEZE | FS_THUNDER));
  // One missing bit is enough to fail: the freeze bit is set but the dead bit is not.
  EXPECT_FALSE(object->beStatus(FS_FREEZE | FS_DEAD));
}

TEST_F(Status, ClearingNeedsEveryBitOfTheSet) {
  object->addStatus(FS_INVINCIBLE);
  // A partly matching set is refused as a whole, and the bit that was present stays.
  EXPECT_FALSE(object->delStatus(FS_INVINCIBLE | FS_NIHILITY));
  EXPECT_EQ(object->getStatus(), FS_NORMAL | FS_INVINCIBLE);
  EXPECT_TRUE(object->delStatus(FS_INVINCIBLE));
  EXPECT_FALSE(object->delStatus(FS_INVINCIBLE));
  EXPECT_EQ(object->getStatus(), FS_NORMAL);
}

TEST_F(Status, ClearingAllKeepsThePlainBitAndDropsTheTimers) {
  object->addStatus(FS_DEAD | FS_SHIELD);
  object->delAllStatus();
  EXPECT_EQ(object->getStatus(), FS_NORMAL);
  object->timeInvincible(0.1f);
  object->delAllStatus();
  // A bit set again without a timer is not cleared by the dropped one.
  object->addStatus(FS_INVINCIBLE);
  // Ten frames are 0.25 s, well past the 0.1 s of the dropped timer.
  frames(10);
  EXPECT_TRUE(object->isInvincible());
}

TEST_F(Status, AHeldBitOutlastsEveryTimerUntilItIsCleared) {
  object->timeInvincible(0.1f);
  // Holding takes over from the timer already running, which would have cleared the bit after 4
  // frames.
  object->holdStatus(FS_INVINCIBLE);
  frames(10);
  EXPECT_TRUE(object->isInvincible()) << "the running timer stopped";
  object->timeInvincible(0.1f);
  frames(10);
  EXPECT_TRUE(object->isInvincible()) << "no new timer for a held bit";
  // Clearing also lifts the hold, which is why the next timer works again.
  EXPECT_TRUE(object->delStatus(FS_INVINCIBLE));
  object->timeInvincible(0.1f);
  frames(10);
  EXPECT_FALSE(object->isInvincible()) << "cleared, the bit is timed again";
}

struct TimerCase {
  const char* name;
  // A plain function pointer, so the lambdas in the table must not capture anything.
  void (*start)(CFSObject*, float);
  emFSStatus bit;
};

class StatusTimers : public Status, public testing::WithParamInterface<TimerCase> {};

TEST_P(StatusTimers, BitLastsItsSecondsOfFrames) {
  const TimerCase& c = GetParam();
  c.start(object, 0.5f);
  EXPECT_TRUE(object->beStatus(c.bit));
  frames(19);
  EXPECT_TRUE(object->beStatus(c.bit)) << c.name;
  frames(1);
  EXPECT_FALSE(object->beStatus(c.bit)) << c.name;
  EXPECT_EQ(object->getStatus(), FS_NORMAL);
}

// The names become part of the test names, so they must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Table, StatusTimers,
                         testing::Values(TimerCase{"invincible", [](CFSObject* o, float t) { o->timeInvincible(t); }, FS_INVINCIBLE},
                                         TimerCase{"nihility", [](CFSObject* o, float t) { o->timeNihility(t); }, FS_NIHILITY},
                                         TimerCase{"freeze", [](CFSObject* o, float t) { o->timeFreeze(t); }, FS_FREEZE},
                                         TimerCase{"enUp", [](CFSObject* o, float t) { o->timeEnUp(t); }, FS_ENUP},
                                         TimerCase{"aoeInv", [](CFSObject* o, float t) { o->timeAoeInv(t); }, FS_AOEINV}),
                         [](const testing::TestParamInfo<TimerCase>& info) { return std::string(info.param.name); });

TEST_F(Status, ASecondTimerDoesNotExtendTheFirst) {
  object->timeInvincible(0.5f);
  frames(10);
  // Ignored while the bit is being timed: the end stays at frame 20 instead of moving to 10 + 200.
  object->timeInvincible(5.f);
  frames(9);
  EXPECT_TRUE(object->isInvincible());
  frames(1);
  EXPECT_FALSE(object->isInvincible());
  frames(200);
  EXPECT_FALSE(object->isInvincible());
}

TEST_F(Status, TimersRunIndependently) {
  object->timeNihility(0.25f);
  object->timeFreeze(0.5f);
  frames(10);
  EXPECT_FALSE(object->isNihility());
  EXPECT_TRUE(object->isFreeze());
  frames(10);
  EXPECT_FALSE(object->isFreeze());
}

TEST_F(Status, ATimerWhoseBitWasClearedIsDropped) {
  object->timeFreeze(0.5f);
  frames(4);
  object->delStatus(FS_FREEZE);
  // This step lets the update notice the cleared bit and drop the timer. Had it survived, it would
  // have had 15 frames left and cleared the new bit before the 19 checked below.
  frames(1);
  // A new timer starts afresh instead of finishing the old one.
  object->timeFreeze(0.5f);
  frames(19);
  EXPECT_TRUE(object->isFreeze());
  frames(1);
  EXPECT_FALSE(object->isFreeze());
}

TEST_F(Status, NoTimerForNoTimeOrTheDead) {
  object->timeInvincible(0.f);
  object->timeNihility(-1.f);
  EXPECT_EQ(object->getStatus(), FS_NORMAL);
  object->addStatus(FS_DEAD);
  // A dead object takes no timed bit, even with a valid duration.
  object->timeFreeze(1.f);
  EXPECT_FALSE(object->isFreeze());
}

TEST_F(Status, DamageOverTimeHitsEveryIntervalWhileItsBitAndTimeLast) {
  object->setBaseHP(100);
  // 2.7 a hit (2 once truncated) every 0.05 s for 0.26 s: five hits, then the bit goes.
  object->addHurtStatus(FS_FREEZE, 0.26f, 0.05f, 2.7f);
  std::vector<int> hp;
  for (int i = 0; i < 12; ++i) {
    frames(1);
    hp.push_back(object->getCurHP());
  }
  EXPECT_EQ(hp, (std::vector<int>{100, 98, 98, 96, 96, 94, 94, 92, 92, 90, 90, 90}));
  EXPECT_FALSE(object->isFreeze());
  // An entry whose bit was cleared is dropped without a hit; clearing all drops the rest.
  object->addHurtStatus(FS_THUNDER, 1.f, 0.025f, 5.f);
  object->delStatus(FS_THUNDER);
  // At one hit a frame, a live entry would take 10 points here.
  frames(2);
  EXPECT_EQ(object->getCurHP(), 90);
  object->addHurtStatus(FS_THUNDER, 1.f, 0.025f, 5.f);
  object->delAllStatus();
  // Setting the bit by hand brings back neither the damage nor the time limit of the entry that
  // was dropped.
  object->addStatus(FS_THUNDER);
  frames(2);
  EXPECT_EQ(object->getCurHP(), 90);
  EXPECT_TRUE(object->isThunder()) << "no timer is left to clear it";
}

TEST_F(Status, CallbackFormsSetAndClearTheirBits) {
  // The argument is no duration: 0 sets the bit here, whereas `timeInvincible(0)` sets nothing.
  object->_addInvincible(0.f);
  EXPECT_TRUE(object->isInvincible());
  object->_baskInvincible(0.f);
  EXPECT_FALSE(object->isInvincible());
  object->_addNihility(0.f);
  object->_baskNihility(0.f);
  EXPECT_FALSE(object->isNihility());
  EXPECT_EQ(object->getStatus(), FS_NORMAL);
}

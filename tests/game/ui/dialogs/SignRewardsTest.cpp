// Reward expressions of the sign-in calendar: summed by kind in key order,
// shown and granted only as far as the profile takes them.

#include "game/ui/dialogs/SignRewards.h"

#include <fstream>
#include <sstream>

#include "tests/game/app/FrontEndFixture.h"

namespace {

// Adds nothing to FrontEnd; it only gives these tests a suite name of their own, while user() and
// world come from the base.
class SignRewardsTest : public front_end_test::FrontEnd {};

TEST_F(SignRewardsTest, EqualKindsAreSummedInKeyOrderAndOddCallsLeftOut) {
  // In const_item the count comes first and the item id second, so const_item(2,1) is two of item
  // 1. Item 4 gets 1 + 1 = 2, and crystals 15 + 20 = 35. The unknown call, the negative amount,
  // item id 0 and the missing argument add nothing, yet crystal(20) still counts although bogus(3)
  // stands before it in the same string.
  const std::vector<SSignReward> rewards =
      sumSignRewards({"crystal(15)", "const_item(1,4)const_item(2,1)", "const_item(1,4)", "bogus(3)crystal(20)",
                      "crystal(-5)", "const_item(2,0)", "const_item(7)"});
  ASSERT_EQ(rewards.size(), 3u);
  EXPECT_EQ(rewards[0].key, "const_item_1");
  EXPECT_EQ(rewards[0].count, 2);
  EXPECT_EQ(rewards[1].key, "const_item_4");
  EXPECT_EQ(rewards[1].itemId, 4u);
  EXPECT_EQ(rewards[1].count, 2);
  EXPECT_EQ(rewards[2].key, "crystal");
  EXPECT_TRUE(rewards[2].crystal);
  EXPECT_EQ(rewards[2].count, 35);
}

TEST_F(SignRewardsTest, WhatIsShownIsWhatTheProfileTakes) {
  // Leaves room for exactly 10 crystals, so the 50 asked for below must shrink to 10.
  user()->setCrystal(CUser::kCrystalMax - 10);
  const std::vector<SSignReward> shown =
      grantableRewards(sumSignRewards({"crystal(50)const_item(3,5)const_item(2,99)const_item(4,1)"}));
  ASSERT_EQ(shown.size(), 2u) << "item 5 is refused by the profile, item 99 is in no table";
  EXPECT_EQ(shown[0].key, "const_item_1");
  EXPECT_EQ(shown[0].count, 4);
  EXPECT_EQ(shown[1].key, "crystal");
  EXPECT_EQ(shown[1].count, 10) << "held at the cap";

  for (const SSignReward& reward : shown) EXPECT_EQ(grantSignReward(reward), reward.count);
  EXPECT_EQ(user()->getCrystal(), CUser::kCrystalMax);
  EXPECT_EQ(user()->getItem(1)->getCount(), 4);
  EXPECT_EQ(user()->getItem(5), nullptr);
  // The same reward again: the balance now stands at the cap, so the grant reports 0 instead of
  // 10.
  EXPECT_EQ(grantSignReward(shown[1]), 0) << "nothing more fits";
}

TEST_F(SignRewardsTest, EachGrantLeavesItsBonusRecord) {
  for (const SSignReward& reward : sumSignRewards({"crystal(30)const_item(2,1)const_item(1,2)"}))
    grantSignReward(reward);
  // Read only after the grants, since the loop above is what writes the records.
  std::ifstream in(world.writableDir() + "/analytics.jsonl");
  std::stringstream text;
  text << in.rdbuf();
  const std::string records = text.str();
  EXPECT_NE(records.find(R"("coins":30.0)"), std::string::npos) << records;
  EXPECT_NE(records.find(R"("item":"superwater")"), std::string::npos) << records;
  EXPECT_NE(records.find(R"("amount":2)"), std::string::npos) << records;
  EXPECT_EQ(records.find(R"("item":"")"), std::string::npos) << "item 2 has no goods record: no item record";
}

}  // namespace

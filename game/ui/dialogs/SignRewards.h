#pragma once
// The rewards of the sign-in calendar: reward expressions ("const_item(count,
// id)", "crystal(n)") summed by kind, what the profile would take of each, and
// granting them with their analytics records.

#include <string>
#include <vector>

struct SSignReward {
  std::string key;  // "const_item_<id>" or "crystal"; rewards are ordered by it
  bool crystal = false;
  unsigned itemId = 0;  // for items
  int count = 0;
};

// Every reward of the expressions, equal keys summed, keys ascending. Calls of
// another name, or with a count of 0 or below, are left out with a log line.
std::vector<SSignReward> sumSignRewards(const std::vector<std::string>& expressions);

// How much of the reward the profile would take now (crystals up to the cap,
// items by the profile's item rules).
int grantableCount(const SSignReward& reward);

// The rewards the profile would take, each at that amount: what a reward
// pop-up shows is what the confirmation grants.
std::vector<SSignReward> grantableRewards(const std::vector<SSignReward>& rewards);

// Grants the reward with its analytics bonus record and returns the amount
// granted (0 when the profile takes none).
int grantSignReward(const SSignReward& reward);

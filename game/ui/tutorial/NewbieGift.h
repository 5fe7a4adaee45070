#pragma once
// The tutorial's gift, taken at its end or on skipping it: a super water, three
// armours, an awake water and 1000 crystals. The tutorial is marked finished
// (and saved) before anything is granted, so that no way back into it can
// grant the gift twice.

// Grants the gift. equipRewards: the gift taken at the end also equips skill 1
// and rides dragon 2; skipping leaves them as they are.
void grantNewbieGift(bool equipRewards);

// What the gift holds: the item table ids with their counts, and the crystals.
struct SNewbieGiftItem {
  unsigned id;
  int count;
};
constexpr SNewbieGiftItem kNewbieGiftItems[] = {{5, 1}, {4, 3}, {3, 1}};
constexpr unsigned kNewbieGiftCrystals = 1000;

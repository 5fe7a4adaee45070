// The battle items a launch chooses: each of the four the battle uses held
// in the chosen number (the awake item 5 too, which pick-ups never add),
// within a stack's maximum, kept over a restart; no choice changes nothing.

#include <gtest/gtest.h>

#include "game/app/ItemChoice.h"
#include "game/data/Singleton.h"
#include "game/profile/Item.h"
#include "game/profile/User.h"
#include "tests/game/data/ContentPack.h"
#include "tests/support/world/HeadlessWorld.h"

namespace {

int held(unsigned id) {
  const CItem* item = CUser::instance()->getItem(id);
  return item ? item->getCount() : -1;
}

TEST(ItemChoice, TheProfileHoldsTheChosenCountOfEachBattleItem) {
  testing_support::HeadlessWorld world(builtContentDir());
  loadContentPack();
  ASSERT_EQ(held(5), -1) << "a new profile holds no awake item";
  const int before = held(1);

  applyItemChoice(-1);
  EXPECT_EQ(held(1), before);
  EXPECT_EQ(held(5), -1);

  for (int n : {3, 0, 999}) {
    SCOPED_TRACE(n);
    applyItemChoice(n);
    for (unsigned id : {1u, 3u, 4u, 5u}) EXPECT_EQ(held(id), n) << "item " << id;
  }
  // Written to the profile's files: a restart reads them back.
  applyItemChoice(7);
  resetSingletons();
  loadContentPack();
  for (unsigned id : {1u, 3u, 4u, 5u}) EXPECT_EQ(held(id), 7) << "item " << id;

  // A count past a stack's maximum stops there.
  applyItemChoice(1 << 20);
  EXPECT_EQ(held(1), int(CItem::kCountMax));
  resetSingletons();
}

TEST(ItemChoice, AnIdTheItemTableLacksIsRefused) {
  testing_support::HeadlessWorld world(builtContentDir());
  loadContentPack();
  EXPECT_FALSE(CUser::instance()->setItemCount(4242, 3));
  EXPECT_EQ(held(4242), -1);
  resetSingletons();
}

}  // namespace

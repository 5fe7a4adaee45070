// The energy orb flies to its target in 0.6 s of game time and then leaves;
// without its particle file it is an empty node that still does so.

#include <gtest/gtest.h>

#include "engine/base/RefPtr.h"
#include "game/battle/objects/Effect_Energy.h"
#include "tests/support/battle/BattleFixture.h"

namespace {

class EnergyOrb : public FieldBattleFixture {};

TEST_F(EnergyOrb, ArrivesAfterSixTenthsOfASecondAndIsGone) {
  engine::RefPtr<Effect_Energy> orb(Effect_Energy::create());
  ASSERT_NE(orb.get(), nullptr);
  orb->setPosition(engine::Vec2(600.f, 200.f));
  field->addChild(orb.get());
  EXPECT_TRUE(orb->getChildren().empty());  // no "GetEN.plist" in this world
  orb->MovetoAndDisapper(engine::Vec2(50.f, 430.f));
  frames(23);
  EXPECT_NE(orb->getParent(), nullptr);
  EXPECT_NE(orb->getPosition(), engine::Vec2(50.f, 430.f));
  frames(1);
  EXPECT_EQ(orb->getPosition(), engine::Vec2(50.f, 430.f));
  frames(1);
  EXPECT_EQ(orb->getParent(), nullptr);
}

}  // namespace

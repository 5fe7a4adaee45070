// A bullet finds who fired it and how far it flies through the battle that
// holds it, and through no other.

#include "game/battle/objects/CFSBattleField.h"

#include <gtest/gtest.h>

#include "engine/base/Create.h"
#include "game/battle/objects/CFSBaseBullet.h"
#include "tests/support/battle/BattleFixture.h"

namespace objects_test {
namespace {

class PlainBullet : public CFSBaseBullet {
 public:
  static PlainBullet* create() { return engine::create<PlainBullet>(); }
  void setVelocity(const engine::Vec2& v) { m_velocity = v; }

 private:
  friend class engine::Creator;
  PlainBullet() = default;
};

class BattleFieldTest : public FieldBattleFixture {};

TEST_F(BattleFieldTest, ABulletFindsItsCreatorOnlyWhileBothAreInTheField) {
  TestObject* enemy = TestObject::create();
  TestObject* dragon = TestObject::create();
  field->addObject(enemy);
  field->addObject(dragon);
  field->hero = dragon;
  PlainBullet* fromEnemy = PlainBullet::create();
  PlainBullet* fromDragon = PlainBullet::create();
  fromEnemy->setCreatorID(enemy->getObjectId());
  fromDragon->setCreatorID(dragon->getObjectId());

  // Not in a battle yet: nobody to find.
  EXPECT_EQ(fromEnemy->getCreator(), nullptr);
  EXPECT_FALSE(fromDragon->isHeroOut());

  field->addObject(fromEnemy);
  field->addObject(fromDragon);
  EXPECT_EQ(CFSBattleField::of(fromEnemy), field);
  EXPECT_EQ(fromEnemy->getCreator(), enemy);
  EXPECT_EQ(fromDragon->getCreator(), dragon);
  EXPECT_TRUE(fromDragon->isHeroOut());
  EXPECT_FALSE(fromEnemy->isHeroOut());

  // The creator leaves: its id no longer resolves.
  enemy->getParent()->removeFromParentAndCleanup(true);
  EXPECT_EQ(fromEnemy->getCreator(), nullptr);
}

TEST_F(BattleFieldTest, ABulletsFlightTimeFollowsItsFieldsHeight) {
  PlainBullet* bullet = PlainBullet::create();
  bullet->setVelocity(engine::Vec2(0.f, 100.f));
  field->addObject(bullet);
  const float low = bullet->_speedToDuration();
  // A field twice as tall takes longer to leave upwards.
  TestField* tall = TestField::create();
  tall->contentSize = engine::Size(800, 960);
  field->getParent()->addChild(tall);
  PlainBullet* other = PlainBullet::create();
  other->setVelocity(engine::Vec2(0.f, 100.f));
  tall->addObject(other);
  EXPECT_GT(other->_speedToDuration(), low);
}

}  // namespace
}  // namespace objects_test

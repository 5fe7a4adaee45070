// The player's dragon in a real battle on the packaged content: made by the
// battle as it enters, flying with its body and pearls, and dying.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "game/battle/objects/Actor_dragon.h"
#include "game/battle/objects/CFSBaseHero.h"
#include "game/battle/objects/DragonHero.h"
#include "game/battle/objects/DragonNode.h"
#include "game/battle/scene/CFightScene.h"
#include "game/battle/scene/effect_tip.h"
#include "game/data/HeroTable.h"
#include "game/data/ScreenInfo.h"
#include "game/profile/BattleGuide.h"
#include "game/profile/User.h"
#include "tests/game/data/ContentPack.h"
#include "tests/support/battle/BattleFixture.h"

using engine::Vec2;

namespace {

class DragonInBattle : public BattleFixture {
 protected:
  // The profile is prepared here because the tests create their battles later, through enter.
  DragonInBattle() : BattleFixture(Content::Pack) {
    loadDragonSheets();
    // Past the guided battle: no guide pauses these battles.
    for (const SBattleGuide& guide : kBattleGuides) CUser::instance()->*guide.flag = true;
    CUser::instance()->initLevelupAllEnd();
    CUser::instance()->saveMusicSet(true, true, false);  // no story dialogue holds the battle
  }

  // A hero record starts a preview battle with that dragon; nullptr starts the player's own
  // battle. The hero is asked for only after world.run, since the battle makes it on entering. The
  // result is nullptr if the hero is not a CFSBaseHero.
  CFSBaseHero* enter(const CTHero* preview) {
    CFightScene* battle = CFightScene::create(preview, preview != nullptr);
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(battle);
    world.run(scene);
    return dynamic_cast<CFSBaseHero*>(battle->getHero());
  }
};

}  // namespace

TEST_F(DragonInBattle, EveryKindFliesInAPreviewBattle) {
  for (unsigned tid = 1; tid <= 4; ++tid) {
    SCOPED_TRACE(tid);
    const CTHero* record = CTHeroManager::instance()->m_heroMap.find(tid);
    ASSERT_NE(record, nullptr);
    CFSBaseHero* dragon = enter(record);
    ASSERT_NE(dragon, nullptr);
    DragonHero* body = dragon->getDragon();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(int(body->getType()), record->m_Attr);
    EXPECT_EQ(body->getRider(), nullptr);
    // The tail segment shares the dragon's parent, so the positions of both can be compared
    // directly below.
    EXPECT_EQ(body->GetDragonNode(20)->getParent(), dragon->getParent());
    EXPECT_EQ(dragon->getPosition(), Vec2(400, 240));

    // A finger held on the screen keeps the dragon from bobbing.
    world.touchBegan(int(tid), Vec2(100, 100));
    // Moves the dragon at one stroke by (100, 60); the 40 frames give the body and the pearl time
    // to follow.
    dragon->setPosition(500, 300);
    world.step(40);
    EXPECT_EQ(dragon->getPosition(), Vec2(500, 300));
    EXPECT_EQ(body->GetDragonNode(0)->getPosition(), Vec2(500, 300));
    // The 20 links may each be at most 25 long, so the body cannot tear.
    for (size_t i = 1; i < 21; ++i) {
      EXPECT_LE(body->GetDragonNode(i)->getPosition().distance(body->GetDragonNode(i - 1)->getPosition()), 25.f)
          << "segment " << i;
    }
    // The tail must also trail more than 250 behind the head, over 12.5 a link on average, so a
    // body bunched up at the head fails although its links are short.
    EXPECT_LT(body->GetDragonNode(20)->getPositionX(), 500.f - 250.f);
    // The pearl's place is 20 to the right of the dragon and 50 above it.
    EXPECT_NEAR(dragon->getWeapon(0)->getPositionX(), 520.f, 0.5f);
    EXPECT_NEAR(dragon->getWeapon(0)->getPositionY(), 350.f, 0.5f);
  }
}

TEST_F(DragonInBattle, ThePlayersDragonCarriesTheRiderAndDiesInTheBattle) {
  CFSBaseHero* dragon = enter(nullptr);
  ASSERT_NE(dragon, nullptr);
  ASSERT_NE(dragon->getDragon()->getRider(), nullptr);
  // The rider is a child of segment 1 and so moves with it.
  EXPECT_EQ(dragon->getDragon()->getRider()->getParent(), dragon->getDragon()->GetDragonNode(1));
  EXPECT_EQ(dragon->getHero(), CUser::instance()->getequipedHero());
  world.touchBegan(0, Vec2(100, 100));  // held still: no bob
  world.step(10);
  // The battle's frame refreshes the boxes on the body's segments, as they
  // stood before the body's own step of that frame.
  const CCollideOBB* neck = dragon->getCollide(1);
  ASSERT_NE(neck, nullptr);
  Vec2 centre;
  // The mean of the four corners is the centre of the box, however the box is turned.
  for (int c = 0; c < 4; ++c) centre += neck->getCorner(c) * 0.25f;
  const engine::Node* segment = dragon->getDragon()->GetDragonNode(size_t(neck->getIndex()));
  // A segment's position is relative to its parent, so the parent's own position is added before
  // comparing it with the box.
  const Vec2 expected = segment->getPosition() + segment->getParent()->getPosition();
  EXPECT_NEAR(centre.x, expected.x, 1.f);
  EXPECT_NEAR(centre.y, expected.y, 1.f);

  CUser::instance()->m_guidedBattleDone = true;
  // toHP takes a change, not a new value: minus the current HP leaves none.
  dragon->toHP(-dragon->getCurHP());
  world.step();
  EXPECT_TRUE(dragon->isDead());
  // Read after the frame of the death, so only the fall that follows counts: over 100 down in 40
  // frames, though the finger is still held.
  const float y = dragon->getPositionY();
  world.step(40);
  EXPECT_LT(dragon->getPositionY(), y - 100.f);
}

TEST_F(DragonInBattle, BattleStampsGoIntoTheHeadsUpLayer) {
  // The battle must be running first, because the stamp's sprites are put into its heads-up layer.
  enter(nullptr);
  auto tip = std::make_unique<effect_tip>("blink.png");
  for (int k = 0; k < 5; ++k) {
    ASSERT_NE(tip->getSprite(k), nullptr);
    EXPECT_EQ(tip->getSprite(k)->getParent(), CFightScene::instance()->getFightUI());
    EXPECT_EQ(tip->getSprite(k)->getLocalZOrder(), 100);
    // Until a flight starts, the sprites wait off the left edge of the screen.
    EXPECT_FLOAT_EQ(tip->getSprite(k)->getPositionX(), -200.f);
  }
  tip->startFly3(Vec2(400, 240), 0.f, 0.f);
  world.step(10);
  EXPECT_FLOAT_EQ(tip->getSprite(0)->getScale(), 1.3f);
}

// The registry of battle objects: holders, kinds, ids and the random picks.

#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "engine/base/Random.h"
#include "game/data/EnemyTable.h"
#include "tests/support/battle/BattleFixture.h"

namespace {

class Registry : public WaitingBattleFixture {
 protected:
  // The position is set before the object is added. The default x of 400 lies inside the visible
  // width, which the target test below probes at 0 and near 800, so a test that wants an object
  // off the screen must pass its own x.
  FightObject* add(FightObject::Kind kind, float x = 400, float y = 240) {
    FightObject* object = FightObject::make(kind);
    object->setPosition(x, y);
    battle->addChild(object);
    return object;
  }
};

TEST_F(Registry, AnObjectEntersInAHolderOrderedByItsSceneOrder) {
  FightObject* object = FightObject::make(FightObject::PLAIN);
  // With no order passed to addChild, the holder takes the object's own m_order. The forms further
  // down pass an order explicitly, and it goes to the holder together with the tag or name, not to
  // the object.
  object->m_order = 7;
  battle->addChild(object);
  engine::Node* holder = object->getParent();
  ASSERT_NE(holder, nullptr);
  EXPECT_EQ(holder->getParent(), battle);
  EXPECT_EQ(holder->getLocalZOrder(), 7);
  EXPECT_EQ(holder->getChildrenCount(), 1u);

  FightObject* tagged = FightObject::make(FightObject::PLAIN);
  battle->addChild(tagged, 3, 44);
  EXPECT_EQ(tagged->getParent()->getLocalZOrder(), 3);
  EXPECT_EQ(tagged->getParent()->getTag(), 44);
  FightObject* named = FightObject::make(FightObject::PLAIN);
  battle->addChild(named, 2, std::string("holder"));
  EXPECT_EQ(named->getParent()->getName(), "holder");
}

TEST_F(Registry, APlainNodeIsNoObject) {
  engine::Node* node = engine::Node::create();
  // A node that is no battle object becomes a direct child without a holder and stays out of the
  // registry, so the full selection still holds the hero alone.
  battle->addChild(node, 5);
  EXPECT_EQ(node->getParent(), battle);
  CFightScene::ObjectList all;
  battle->getAllObject(all);
  EXPECT_EQ(all, (CFightScene::ObjectList{hero}));
  EXPECT_EQ(battle->findFSObject(node->getObjectId()), nullptr);
}

TEST_F(Registry, QueriesSelectByKindInChildOrder) {
  FightObject* enemy = add(FightObject::ENEMY);
  FightObject* barrier = add(FightObject::BARRIER);
  FightObject* gold = add(FightObject::GOLD);
  FightObject* drop = add(FightObject::DROP);
  FightEnemy* outside = FightEnemy::make(1, 0);
  // Far to the right of the screen: the enemy still counts for getAllEnemy, but the screen-inner
  // selection must leave it out.
  outside->setPosition(2000, 240);
  battle->addChild(outside);
  FightBullet* mine = FightBullet::make(1, false);
  // Both bullets are made with the same arguments, so the creator's id is what sorts one to the
  // dragon and the other to the enemies.
  mine->setCreatorID(hero->getObjectId());
  battle->addChild(mine);
  FightBullet* theirs = FightBullet::make(1, false);
  theirs->setCreatorID(enemy->getObjectId());
  theirs->m_skillCallId = 9;
  battle->addChild(theirs);
  world.step();

  using List = CFightScene::ObjectList;
  List out;
  EXPECT_EQ(battle->getAllEnemy(out), 2u);
  EXPECT_EQ(out, (List{enemy, outside}));
  out.clear();
  battle->getAllScreenInnerEnemy(out);
  EXPECT_EQ(out, (List{enemy}));
  out.clear();
  battle->getAllBarrier(out);
  EXPECT_EQ(out, (List{barrier}));
  out.clear();
  battle->getAllGold(out);
  EXPECT_EQ(out, (List{gold}));
  out.clear();
  battle->getAllDrop(out);
  EXPECT_EQ(out, (List{drop}));
  out.clear();
  battle->getAllBullet(out);
  EXPECT_EQ(out, (List{mine, theirs}));
  out.clear();
  battle->getAllHeroBullet(out);
  EXPECT_EQ(out, (List{mine}));
  out.clear();
  battle->getAllEnemyBullet(out);
  EXPECT_EQ(out, (List{theirs}));
  out.clear();
  battle->getAllIDBullet(enemy->getObjectId(), out);
  EXPECT_EQ(out, (List{theirs}));
  out.clear();
  battle->getAllSkillCall(9, out);
  EXPECT_EQ(out, (List{theirs}));
  out = {enemy};  // selections append
  // The ids are given drop first, yet the result follows child order, gold before drop. The
  // unknown id 123456 is passed over, and the returned 3 is the size of the whole list: the enemy
  // already in it plus the two found.
  EXPECT_EQ(battle->findFSObject({drop->getObjectId(), gold->getObjectId(), 123456u}, out), 3u);
  EXPECT_EQ(out, (List{enemy, gold, drop}));
  EXPECT_EQ(battle->findFSObject(barrier->getObjectId()), barrier);
}

TEST_F(Registry, MapFormsHoldTheListSelectionsKeyedByObjectId) {
  FightObject* enemy = add(FightObject::ENEMY);
  add(FightObject::BARRIER);
  add(FightObject::GOLD);
  FightBullet* mine = FightBullet::make(1, false);
  mine->setCreatorID(hero->getObjectId());
  battle->addChild(mine);
  FightBullet* theirs = FightBullet::make(1, false);
  theirs->setCreatorID(enemy->getObjectId());
  battle->addChild(theirs);
  world.step();
  using List = CFightScene::ObjectList;
  using Map = CFightScene::ObjectMap;
  // Pairs the list form of a selection with its map form, so that one loop can hold them against
  // each other. The objects added above give each row at least one match.
  struct Case {
    const char* name;
    std::function<size_t(List&)> list;
    std::function<size_t(Map&)> map;
  } cases[] = {
      {"all", [&](List& l) { return battle->getAllObject(l); }, [&](Map& m) { return battle->getAllObject(m); }},
      {"enemies", [&](List& l) { return battle->getAllEnemy(l); }, [&](Map& m) { return battle->getAllEnemy(m); }},
      {"bullets", [&](List& l) { return battle->getAllBullet(l); }, [&](Map& m) { return battle->getAllBullet(m); }},
      {"barriers", [&](List& l) { return battle->getAllBarrier(l); }, [&](Map& m) { return battle->getAllBarrier(m); }},
      {"dragon's", [&](List& l) { return battle->getAllHeroBullet(l); },
       [&](Map& m) { return battle->getAllHeroBullet(m); }},
      {"enemies'", [&](List& l) { return battle->getAllEnemyBullet(l); },
       [&](Map& m) { return battle->getAllEnemyBullet(m); }},
      {"by id", [&](List& l) { return battle->getAllIDBullet(enemy->getObjectId(), l); },
       [&](Map& m) { return battle->getAllIDBullet(enemy->getObjectId(), m); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    List list;
    c.list(list);
    Map expected;
    for (CFSObject* object : list) expected[object->getObjectId()] = object;
    Map got = {{0u, nullptr}};  // selections add to what the map holds
    // The returned count covers the whole map, so the null entry put under id 0 adds one to the
    // number of objects selected.
    EXPECT_EQ(c.map(got), expected.size() + 1);
    got.erase(0u);
    EXPECT_EQ(got, expected);
    // Without this, a selection that found nothing in either form would pass as a match.
    EXPECT_FALSE(expected.empty());
  }
}

// isBeFSObject answers true when some registered object is absent from the set. Ids in the set
// that belong to no object, such as 99999, make no difference. With hero and enemy listed the gold
// is the one missing, so the answer is true until the gold leaves the battle.
TEST_F(Registry, AnIdSetMissingAnyRegisteredObjectIsTold) {
  FightObject* enemy = add(FightObject::ENEMY);
  FightObject* gold = add(FightObject::GOLD);
  const std::set<unsigned> all = {hero->getObjectId(), enemy->getObjectId(), gold->getObjectId(), 99999u};
  EXPECT_FALSE(battle->isBeFSObject(all));
  EXPECT_TRUE(battle->isBeFSObject({hero->getObjectId(), enemy->getObjectId()}));
  gold->removeFromParentAndCleanup(true);
  EXPECT_FALSE(battle->isBeFSObject({hero->getObjectId(), enemy->getObjectId()}));
}

TEST_F(Registry, TheDragonsTargetsAreLivingTangibleEnemiesAcrossTheVisibleWidth) {
  // Only x decides between the enemies without a status: 790 and 0 are in, 810 and -10 are out, so
  // the left edge itself belongs to the band. The two at 300 stand well inside it and are ruled
  // out by their status alone.
  FightObject* inside = add(FightObject::ENEMY, 790, 240);
  add(FightObject::ENEMY, 810, 240);   // right of the band
  add(FightObject::ENEMY, -10, 240);   // left of it
  add(FightObject::BARRIER, 400, 240);  // no enemy
  add(FightObject::ENEMY, 300, 240)->addStatus(FS_NIHILITY);
  add(FightObject::ENEMY, 300, 240)->addStatus(FS_DEAD);
  FightObject* left = add(FightObject::ENEMY, 0, 240);
  CFightScene::ObjectList out;
  EXPECT_EQ(battle->getAllHeroAtkToObject(out), 2u);
  EXPECT_EQ(out, (CFightScene::ObjectList{inside, left}));
}

TEST_F(Registry, TheUnweightedPickTakesAnyEnemyOrBarrier) {
  EXPECT_EQ(battle->randEnemyAndBarrier(), nullptr);
  add(FightObject::GOLD);
  EXPECT_EQ(battle->randEnemyAndBarrier(), nullptr);
  // Neither would do for the aimed pick: off the screen, and not aimed at.
  FightObject* enemy = add(FightObject::ENEMY, 3000, 240);
  FightObject* barrier = add(FightObject::BARRIER);
  std::set<CFSObject*> picked;
  // The pick is random, so it is repeated until both objects have almost surely come up. If each
  // is equally likely, 40 draws miss one of them about once in 2^39 runs.
  for (int i = 0; i < 40; ++i) picked.insert(battle->randEnemyAndBarrier());
  EXPECT_EQ(picked, (std::set<CFSObject*>{enemy, barrier}));
  EXPECT_EQ(battle->randEnemyAndBarrierInner(), nullptr);
}

TEST_F(Registry, AnObjectAlreadyInTheBattleIsNotAddedAgain) {
  // Two entrance items of one entry both place the object.
  FightObject* object = FightObject::make(FightObject::ENEMY);
  battle->setTo(object, {500, 200}, "", 0.f);
  battle->lockHeroYTo(object, 600.f, "", 0.f);
  // Taken after both entrances, so this comparison covers just the explicit addChild. The enemy
  // count of 1 further down covers all three placements together.
  const size_t children = battle->getChildrenCount();
  battle->addChild(object, 4);
  EXPECT_EQ(battle->getChildrenCount(), children);
  CFightScene::ObjectList enemies;
  EXPECT_EQ(battle->getAllEnemy(enemies), 1u);
  object->removeFromParentAndCleanup(true);
  world.step();  // the object is gone: nothing may still point at it
  enemies.clear();
  EXPECT_EQ(battle->getAllEnemy(enemies), 0u);
}

TEST_F(Registry, ARemovedObjectIsNotFound) {
  FightObject* enemy = add(FightObject::ENEMY);
  // Read before the removal, which may free the enemy.
  const unsigned id = enemy->getObjectId();
  enemy->removeFromParentAndCleanup(true);
  EXPECT_EQ(battle->findFSObject(id), nullptr);
}

// Every way out of the battle leaves a stale id that finds nothing, and the
// objects still there are found as before.
TEST_F(Registry, EveryWayOutLeavesAStaleIdThatFindsNothing) {
  struct Case {
    const char* name;
    // A plain function pointer, so the lambdas below capture nothing and get the battle and the
    // object as arguments.
    void (*leave)(CFightScene* battle, FightObject* object);
  };
  const Case cases[] = {
      {"its holder removed", [](CFightScene* b, FightObject* o) { b->removeChild(o->getParent(), true); }},
      {"its holder removed by tag",
       [](CFightScene* b, FightObject* o) {
         // The tag goes on the holder, because the holder is the battle's direct child and removal
         // by tag looks there.
         o->getParent()->setTag(77);
         b->removeChildByTag(77);
       }},
      {"taken out of its holder", [](CFightScene*, FightObject* o) { o->getParent()->removeChild(o, true); }},
      {"its holder emptied", [](CFightScene*, FightObject* o) { o->getParent()->removeAllChildren(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FightObject* stays = add(FightObject::ENEMY);
    FightObject* goes = add(FightObject::ENEMY);
    // Kept as a number, since the object may be freed once it has left and must not be asked for
    // its id afterwards.
    const unsigned id = goes->getObjectId();
    c.leave(battle, goes);
    world.step();  // whatever left is freed by now
    EXPECT_EQ(battle->findFSObject(id), nullptr);
    EXPECT_EQ(battle->findFSObject(stays->getObjectId()), stays);
    CFightScene::ObjectList all;
    battle->getAllEnemy(all);
    EXPECT_EQ(all, (CFightScene::ObjectList{stays}));
    // Clears the battle of enemies for the next row, whose selection must again hold exactly one.
    stays->removeFromParentAndCleanup(true);
  }
  battle->removeAllChildrenWithCleanup(true);
  EXPECT_EQ(battle->findFSObject(hero->getObjectId()), nullptr);
}

TEST_F(Registry, TheDragonAimsOnlyWhenSomethingCanBeAimedAt) {
  EXPECT_FALSE(battle->canHeroAtkTo());
  EXPECT_EQ(battle->randEnemyAndBarrierInner(), nullptr);
  FightObject* barrier = add(FightObject::BARRIER);
  world.step();
  EXPECT_EQ(battle->randEnemyAndBarrierInner(), nullptr);  // not aimed at
  // Nothing but this flag changes between the failed pick and the successful one. The barrier
  // already stands on the screen, so being visible is not enough to make it a target.
  barrier->m_heroAims = true;
  EXPECT_TRUE(battle->canHeroAtkTo());
  EXPECT_EQ(battle->randEnemyAndBarrierInner(), barrier);
}

TEST_F(Registry, TheWeightedPickSkipsMissingTypesAndFallsBackToBarriers) {
  EXPECT_EQ(battle->randEnemyAndBarrier({{1, 1.f}}), nullptr);
  FightObject* barrier = add(FightObject::BARRIER);
  // The weights are keyed by enemy type. No enemy of type 1 exists, so the barrier is returned,
  // where the same call on the empty battle gave null. The barrier stays in for the picks below,
  // which shows that a present enemy is preferred to it.
  EXPECT_EQ(battle->randEnemyAndBarrier({{1, 1.f}}), barrier);
  CTEnemy typeTwo;
  typeTwo.m_Type = 2;
  FightEnemy* enemy = FightEnemy::make(1, 0);
  enemy->m_record = &typeTwo;
  battle->addChild(enemy);
  // Type 1 has no enemy and is dropped; type 2 is the only one left.
  for (int i = 0; i < 10; ++i) EXPECT_EQ(battle->randEnemyAndBarrier({{1, 100.f}, {2, 0.5f}}), enemy);
  // No weight names type 2: the first type present still gives its enemy.
  EXPECT_EQ(battle->randEnemyAndBarrier({{7, 1.f}}), enemy);
}

TEST_F(Registry, DeadAllEnemyTakesEveryLivingEnemysHitPoints) {
  FightEnemy* shielded = FightEnemy::make(30, 0);
  shielded->addStatus(FS_SHIELD);
  // Holds a reference so that the enemy's hit points and shield can still be read after
  // deadAllEnemy, even if the battle lets go of it.
  engine::RefPtr heldShielded(shielded);
  battle->addChild(shielded);
  FightEnemy* dying = FightEnemy::make(30, 0);
  dying->addStatus(FS_DEAD);
  battle->addChild(dying);
  battle->deadAllEnemy();
  EXPECT_EQ(shielded->getCurHP(), 0);
  EXPECT_FALSE(shielded->isShield());
  // An enemy already marked dead is skipped and keeps its 30 hit points.
  EXPECT_EQ(dying->getCurHP(), 30);
}

TEST_F(Registry, AnObjectWithoutAValidEntryHasNone) {
  FightObject* object = add(FightObject::ENEMY);
  EXPECT_EQ(battle->getCopyObject(object), nullptr);
  _CBatchLinked stray;
  object->m_batchLinked = &stray;  // a script of no battle
  // Zero is a plausible index at each level, so the refusal has to come from the script pointer:
  // first a script the battle does not own, then the main script, whose first node holds no
  // batches.
  object->m_setIndex = object->m_batchIndex = object->m_copyIndex = 0;
  EXPECT_EQ(battle->getCopyObject(object), nullptr);
  object->m_batchLinked = battle->getMainScript();  // its node 0 is a wait, not a set
  EXPECT_EQ(battle->getCopyObject(object), nullptr);
  object->m_batchLinked = nullptr;
}

}  // namespace

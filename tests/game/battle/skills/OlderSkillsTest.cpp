// The older skill classes built in place of the table's choice: each cast's
// timeline, their damage sources, and every one cast to its end with the
// packaged projectiles.

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/actions/Actions.h"
#include "game/battle/scene/LevelKinds.h"
#include "game/battle/objects/CFSBaseGold.h"
#include "game/battle/objects/HeroPhantom.h"
#include "game/battle/skills/BodyHitEffect.h"
#include "game/battle/skills/Skill1.h"
#include "game/battle/skills/Skill11.h"
#include "game/battle/skills/Skill2.h"
#include "game/battle/skills/Skill3.h"
#include "game/battle/skills/Skill4.h"
#include "game/battle/skills/Skill5.h"
#include "game/battle/skills/Skill6.h"
#include "game/battle/skills/SkillSelect.h"
#include "game/profile/Hero.h"
#include "tests/game/battle/skills/SkillFixture.h"

using engine::Vec2;

namespace {

// A battle whose skill is the older class K.
template <int K>
class OlderSkill : public SkillTest {
 protected:
  // A fixture's constructor runs before the test body, so the class is already chosen when
  // enterPlayerBattle builds the skill. Set after that, it would come too late for the battle
  // under test.
  OlderSkill() { CFightScene::setOlderSkillClass(K); }
  template <class T>
  T* skillAs() const {
    // Gives null when the battle has built some other class, so the tests assert on the result
    // before they use it.
    return dynamic_cast<T*>(battle->getSkill());
  }
};

// For positions reached by movement, where the frame steps leave a small error. Positions that
// were set and not moved since are compared with EXPECT_EQ instead.
bool near(const Vec2& a, const Vec2& b, float tolerance = 0.5f) { return a.distance(b) <= tolerance; }

}  // namespace

TEST_F(SkillTest, AnOlderClassStandsInForTheTablesChoiceWhateverTheEquippedId) {
  enterPlayerBattle();
  struct Case {
    int older;
    bool (*is)(Skill*);
  };
  // The equipped id stays 6 throughout, so a change of class comes from the older number alone. 0
  // and 7 lie just outside 1 to 6 and fall back to the table. Their second check rules out a
  // Skill2 that would also pass as a Skill11.
  const Case cases[] = {
      {1, [](Skill* s) { return dynamic_cast<Skill1*>(s) != nullptr; }},
      {2, [](Skill* s) { return dynamic_cast<Skill2*>(s) != nullptr; }},
      {3, [](Skill* s) { return dynamic_cast<Skill3*>(s) != nullptr; }},
      {4, [](Skill* s) { return dynamic_cast<Skill4*>(s) != nullptr; }},
      {5, [](Skill* s) { return dynamic_cast<Skill5*>(s) != nullptr; }},
      {6, [](Skill* s) { return dynamic_cast<Skill6*>(s) != nullptr; }},
      // No older class: the table decides (equipped 6 is the tornado skill).
      {0, [](Skill* s) { return dynamic_cast<Skill11*>(s) != nullptr && dynamic_cast<Skill2*>(s) == nullptr; }},
      {7, [](Skill* s) { return dynamic_cast<Skill11*>(s) != nullptr && dynamic_cast<Skill2*>(s) == nullptr; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.older);
    std::unique_ptr<Skill> made = createSkill(hero, 6, c.older);
    EXPECT_TRUE(c.is(made.get()));
  }
}

TEST_F(SkillTest, OlderClassesTakeTheirNamedProfileSkillTimesThePowerAndTheBonusOfTheirOwnDragon) {
  CUser* user = CUser::instance();
  // Dragons 2 to 4 join the profile so that the loop below can equip each of the four in turn.
  for (unsigned tid = 2; tid <= 4; ++tid) user->AddHero(CHero::create(tid, 1));
  struct Case {
    int older;
    unsigned paramSkill;
    unsigned bonusDragon;  // 0: none
  };
  // Read {3, 2, 2} as: older class 3 takes its parameters from profile skill 2 and gets the bonus
  // with dragon 2 equipped. Bonus dragon 0 matches none, as the loop starts at 1. Class 1 has no
  // row because it reads no parameters.
  const Case cases[] = {{2, 6, 0}, {3, 2, 2}, {4, 1, 3}, {5, 4, 4}, {6, 1, 1}};
  for (unsigned dragon = 1; dragon <= 4; ++dragon) {
    user->setequipedHero(dragon);
    const float power = user->getequipedHero()->getskillpower();
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << "older " << c.older << ", dragon " << dragon);
      // No hero is passed, so building a skill and reading its parameters must work without one.
      // The equipped id 7 has no say, since an older class is given.
      std::unique_ptr<Skill> made = createSkill(nullptr, 7, c.older);
      CSkill* source = user->findSkillWithTID(c.paramSkill);
      // For older class 5, dragon 4 gives power times the addition of skill 4, while dragons 1 to
      // 3 give the power alone. The addition comes from the skill that supplies the parameters,
      // not from the equipped one.
      const float factor = power * (dragon == c.bonusDragon ? source->getAdditionToSkill() : 1.f);
      const std::vector<float> table = source->getSkillParam();
      const auto* cast = dynamic_cast<SkillCast*>(made.get());
      ASSERT_EQ(cast->getParams().size(), table.size());
      for (size_t i = 0; i < table.size(); ++i) EXPECT_FLOAT_EQ(cast->param(i), table[i] * factor) << i;
    }
  }
  // The bonus is a real one in the packaged table, so the cases above tell the two apart.
  EXPECT_GT(user->findSkillWithTID(2)->getAdditionToSkill(), 1.f);
}

using OlderPhantoms = OlderSkill<1>;

TEST_F(OlderPhantoms, FourPhantomsWeaveAcrossStrikingWhatTheyTouchAndSendingGoldToTheCounter) {
  registerLevelKinds();
  enterPlayerBattle();
  Target* target = Target::make(100000, Vec2(352.f, 130.f));
  // The box gives the phantoms something to touch; the target's large stock of hit points keeps it
  // alive through the cast.
  target->addCollide("obb(0,0,60,60)", "idle", 0, false, Vec2(0.5f, 0.5f));
  battle->addChild(target);
  CFSBaseGold* gold = CFSBaseGold::create(1);
  ASSERT_NE(gold, nullptr);
  gold->setPosition(Vec2(150.f, 150.f));
  battle->addChild(gold);
  // The coin leaves the battle when it is taken, and this reference lets its parent be read after
  // that.
  engine::RefPtr<CFSBaseGold> goldKept(gold);

  cast();
  auto* skill1 = skillAs<Skill1>();
  ASSERT_NE(skill1, nullptr);
  EXPECT_TRUE(skill1->getParams().empty()) << "nothing is read from the profile";
  for (int i = 0; i < Skill1::kPhantoms; ++i) {
    SCOPED_TRACE(i);
    HeroPhantom* phantom = skill1->getPhantom(i);
    ASSERT_NE(phantom, nullptr);
    EXPECT_EQ(int(phantom->getType()), i) << "one of each kind";
    // All four start left of the screen, 100 apart in height: 90, 190, 290 and 390.
    EXPECT_EQ(phantom->getPosition(), Vec2(-80.f, 90.f + 100.f * float(i)));
    ASSERT_NE(phantom->getBody(), nullptr);
    EXPECT_EQ(phantom->getCollideCount(), 19);
  }
  stepGame(1.65f);
  EXPECT_EQ(skill1->getPhantom(0)->getPosition(), Vec2(-80.f, 90.f)) << "waiting for the glyphs";
  EXPECT_TRUE(target->m_hpAnims.empty());
  stepGame(1.25f);
  EXPECT_EQ(gold->getParent(), nullptr) << "taken by the first phantom";
  // Kept as references because the effect is checked again after it has been removed from the
  // display.
  std::vector<engine::RefPtr<BodyHitEffect>> coins;
  for (engine::Node* ui : battle->getFightUI()->getChildren())
    if (auto* coin = dynamic_cast<BodyHitEffect*>(ui)) coins.emplace_back(coin);
  ASSERT_EQ(coins.size(), 1u);
  stepGame(0.65f);
  EXPECT_EQ(coins[0]->getParent(), nullptr) << "the coin has reached the counter and gone";
  stepGame(1.75f);
  // The list records losses as negative numbers. Shots may hit the target as well, so the touch's
  // loss is looked for anywhere in the list and not at a fixed place.
  EXPECT_NE(std::find(target->m_hpAnims.begin(), target->m_hpAnims.end(), -int(Skill1::kTouchHurt)),
            target->m_hpAnims.end());
  // The phantoms have fired the dragon's shots as it.
  CFightScene::ObjectList shots;
  battle->getAllHeroBullet(shots);
  EXPECT_FALSE(shots.empty());

  // The steps so far add up to 5.3 s (1.65 + 1.25 + 0.65 + 1.75), so this one lands at 9.5 s after
  // the cast. Changing an earlier step means changing the 5.3 too.
  stepGame(9.5f - 5.3f);
  for (int i = 0; i < Skill1::kPhantoms; ++i) EXPECT_EQ(skill1->getPhantom(i), nullptr) << "gone past the right edge";
  stepGame(1.f);
  EXPECT_FALSE(skill1->isRun());
}

TEST_F(SkillTest, APhantomsTrackingAngleTurns1440DegreesASecondAndWrapsAt3600) {
  HeroPhantom* phantom = HeroPhantom::create(DRAGON_ICE);
  ASSERT_NE(phantom, nullptr);
  // The phantom is put into no battle, so this reference is what keeps it alive while it is
  // updated by hand.
  engine::RefPtr<HeroPhantom> kept(phantom);
  phantom->update(0.025f);
  EXPECT_FLOAT_EQ(phantom->getTrackAngle(), 36.f);
  // One update of 0.025 s turns 1440 * 0.025 = 36 degrees. With the update above these make 99, or
  // 3564 degrees; the hundredth reaches 3600, ten full turns, and must read 0. The sum of many
  // float steps is compared with a small tolerance.
  for (int i = 0; i < 98; ++i) phantom->update(0.025f);
  EXPECT_NEAR(phantom->getTrackAngle(), 3564.f, 0.1f);
  phantom->update(0.025f);
  EXPECT_FLOAT_EQ(phantom->getTrackAngle(), 0.f) << "back to 0 at 3600";
}

using OlderTornado = OlderSkill<2>;

TEST_F(OlderTornado, TheDragonSwoopsAndSpiralsOutThenTheTornadoRisesAndSplits) {
  enterPlayerBattle();
  cast();
  ASSERT_NE(skillAs<Skill2>(), nullptr);
  EXPECT_TRUE(hero->isNihility());
  EXPECT_TRUE(Spawned::made(skillkind::kTornado).empty());
  // Read just before the swoop is over, hence the tolerance of 10 around its end point.
  stepGame(1.09f);
  EXPECT_TRUE(near(hero->getPosition(), Vec2(600.f, 0.f), 10.f)) << "the swoop ends at the foot of the screen";
  // Steps are written as the wanted time minus the time already run, so the first number is the
  // moment on the cast's clock: here 4.05 s, shortly before the tornado appears.
  stepGame(4.05f - 1.09f);
  EXPECT_TRUE(Spawned::made(skillkind::kTornado).empty()) << "nothing until the dragon has spiralled out";
  EXPECT_GT(hero->getPositionY(), 500.f);
  stepGame(0.1f);
  std::vector<Spawned*> tornados = Spawned::made(skillkind::kTornado);
  ASSERT_EQ(tornados.size(), 1u);
  EXPECT_FLOAT_EQ(tornados[0]->getHurt(), skillAs<Skill2>()->param(0));
  stepGame(2.f);
  // made() goes on listing what was created earlier, so 3 is the first tornado and two more from
  // the split.
  EXPECT_EQ(Spawned::made(skillkind::kTornado).size(), 3u) << "the split when it reaches the middle";
  stepGame(10.55f - 6.15f);
  // At 10.55 s the dragon is still untouchable; by 11.65 s the cast is over and has to have taken
  // that state back.
  EXPECT_TRUE(hero->isNihility());
  stepGame(1.1f);
  EXPECT_FALSE(battle->getSkill()->isRun());
  EXPECT_FALSE(hero->isNihility());
}

using OlderThunder = OlderSkill<3>;

TEST_F(OlderThunder, TheBallsEndInTheThunderBlastThatCoversTheScreen) {
  enterPlayerBattle();
  cast();
  auto* skill3 = skillAs<Skill3>();
  ASSERT_NE(skill3, nullptr);
  stepGame(11.15f);
  EXPECT_TRUE(skill3->isExploded());
  // This class ends in a body bomb and not in the thunder explosion kind, so the absence of the
  // one is checked along with the single instance of the other.
  EXPECT_TRUE(Spawned::made(skillkind::kThunderExplore).empty());
  std::vector<Spawned*> blasts = Spawned::made(skillkind::kBodyBomb);
  ASSERT_EQ(blasts.size(), 1u);
  EXPECT_FLOAT_EQ(blasts[0]->getHurt(), skill3->param(2));
  // The blast is seen at 11.75 s and gone at 11.95 s, so its life ends between the two, well
  // before the cast does.
  stepGame(0.6f);
  EXPECT_NE(blasts[0]->getParent(), nullptr);
  stepGame(0.2f);
  EXPECT_EQ(blasts[0]->getParent(), nullptr) << "gone when its frames are over";
  stepGame(2.f);
  EXPECT_FALSE(skill3->isRun());
}

using OlderIce = OlderSkill<4>;

TEST_F(OlderIce, HailSlantsDownThenTheShockwaveFallsAndTheEnemiesFreezeAndShatter) {
  enterPlayerBattle();
  Target* target = Target::make(100000, Vec2(600.f, 300.f));
  battle->addChild(target);
  cast();
  auto* skill4 = skillAs<Skill4>();
  ASSERT_NE(skill4, nullptr);
  // The shockwave is created with the cast and parked above the screen, so it can be looked up at
  // once, although it doesn't move until 7 s.
  std::vector<Spawned*> waves = Spawned::made(skillkind::kIceShockwave);
  ASSERT_EQ(waves.size(), 1u);
  EXPECT_EQ(waves[0]->getPosition(), Vec2(50.f, 600.f));

  stepGame(1.95f);
  EXPECT_TRUE(Spawned::made(skillkind::kHailstone).empty());
  stepGame(6.95f - 1.95f);
  EXPECT_EQ(waves[0]->getPosition(), Vec2(50.f, 600.f)) << "the wave waits for 7 s";
  stepGame(0.1f);
  // One stone every 0.08 s, counted in whole frames of 0.025 s.
  std::vector<Spawned*> hail = Spawned::made(skillkind::kHailstone);
  // A gap of 0.08 s is more than three frames (0.075 s) and so takes four, or 0.1 s. From about 2
  // s to 7 s that gives some 50 stones; the range leaves room for a frame at either end.
  EXPECT_GE(hail.size(), 48u);
  EXPECT_LE(hail.size(), 51u);
  for (Spawned* stone : hail) {
    EXPECT_FLOAT_EQ(stone->m_launchAngle, -45.f);
    EXPECT_FLOAT_EQ(stone->m_launchSpeed, 700.f);
    EXPECT_FLOAT_EQ(stone->m_enteredAt.y, 520.f);
    EXPECT_FLOAT_EQ(stone->getHurt(), skill4->param(0));
  }
  stepGame(0.5f);
  // Half a second later the count is the same: the hail has stopped by the time the wave falls.
  EXPECT_EQ(Spawned::made(skillkind::kHailstone).size(), hail.size());
  EXPECT_LT(waves[0]->getPositionY(), 600.f);

  // Moving, until the wave has passed.
  target->runAction(engine::MoveBy::create(10.f, Vec2(-100.f, 0.f)));
  // The clock now stands at 8.55 s. The target was given a movement of 10 units a second to the
  // left, so that the freeze has something to hold still.
  stepGame(8.55f - 7.55f);
  ASSERT_EQ(skill4->getFrozen().size(), 1u);
  EXPECT_TRUE(target->isFreeze());
  const Vec2 frozenAt = target->getPosition();
  // Read while the target is frozen, because the shatter damage comes with the thaw. A second
  // later exactly that one amount, cut to a whole number, must be missing; any other hit in
  // between would break the equality.
  const int hp = target->getCurHP();
  stepGame(0.5f);
  EXPECT_EQ(target->getPosition(), frozenAt) << "held still while frozen";
  stepGame(0.5f);
  EXPECT_FALSE(target->isFreeze());
  EXPECT_TRUE(skill4->getFrozen().empty());
  EXPECT_EQ(target->getCurHP(), hp - int(skill4->param(2)));
  ASSERT_GT(skill4->param(2), 0.f) << "the packaged shatter damage";
  stepGame(0.2f);
  // At 10 units a second 0.2 s moves it by about 2, so the test asks for the direction and not for
  // a distance. The freeze paused the movement without ending it.
  EXPECT_LT(target->getPositionX(), frozenAt.x) << "moving again";
  stepGame(1.5f);
  EXPECT_FALSE(skill4->isRun());
}

using OlderDarkness = OlderSkill<5>;

TEST_F(OlderDarkness, DragonsBurstFromTheBlackHoleWhileItIsOpen) {
  enterPlayerBattle();
  cast();
  auto* skill5 = skillAs<Skill5>();
  ASSERT_NE(skill5, nullptr);
  std::vector<Spawned*> holes = Spawned::made(skillkind::kBlackHole);
  ASSERT_EQ(holes.size(), 1u);
  EXPECT_EQ(holes[0]->getPosition(), Skill5::kHoleAt);
  EXPECT_FLOAT_EQ(holes[0]->getHurt(), skill5->param(0));
  // The hole exists from the start of the cast but has no size until it opens.
  EXPECT_FLOAT_EQ(holes[0]->getScale(), 0.f);
  stepGame(2.45f);
  EXPECT_TRUE(Spawned::made(skillkind::kBlackDragonTrack).empty());
  stepGame(8.05f - 2.45f);
  EXPECT_FLOAT_EQ(holes[0]->getScale(), 1.f) << "open from 2.5 s";
  std::vector<Spawned*> dragons = Spawned::made(skillkind::kBlackDragonTrack);
  // The dragons come between about 2.5 s and 8 s. The count is a range because the frame in which
  // the first and the last fall may shift it.
  EXPECT_GE(dragons.size(), 35u);
  EXPECT_LE(dragons.size(), 38u);
  for (Spawned* d : dragons) {
    EXPECT_EQ(d->m_enteredAt, Skill5::kHoleAt);
    EXPECT_FLOAT_EQ(d->getHurt(), skill5->param(1));
  }
  EXPECT_GT(dragons.front()->getPositionX(), 800.f) << "the first ones have flown off to the right";
  stepGame(0.5f);
  // No more dragons by 8.55 s, though the hole is not yet required to be gone; that is checked at
  // 9.15 s.
  EXPECT_EQ(Spawned::made(skillkind::kBlackDragonTrack).size(), dragons.size());
  stepGame(0.6f);
  EXPECT_EQ(holes[0]->getParent(), nullptr) << "closed and gone at 9 s";
  stepGame(1.1f);
  EXPECT_FALSE(skill5->isRun());
}

using OlderFire = OlderSkill<6>;

TEST_F(OlderFire, TheWallRisesAndEachFireballBurstsIntoAnExplosionWhereItStood) {
  enterPlayerBattle();
  cast();
  auto* skill6 = skillAs<Skill6>();
  ASSERT_NE(skill6, nullptr);
  std::vector<Spawned*> walls = Spawned::made(skillkind::kFireWall);
  ASSERT_EQ(walls.size(), 1u);
  EXPECT_FLOAT_EQ(walls[0]->getHurt(), skill6->param(0));
  stepGame(3.05f);
  EXPECT_TRUE(near(walls[0]->getPosition(), Vec2(400.f, -20.f)));
  stepGame(8.05f - 3.05f);
  std::vector<Spawned*> balls = Spawned::made(skillkind::kFireBall);
  EXPECT_GE(balls.size(), 21u);
  EXPECT_LE(balls.size(), 23u);
  stepGame(0.8f);
  std::vector<Spawned*> fires = Spawned::made(skillkind::kFireExplore);
  // As many explosions as fireballs counted at 8.05 s: none burst without one, and no further ball
  // has burst since.
  ASSERT_EQ(fires.size(), balls.size());
  for (size_t i = 0; i < balls.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(balls[i]->getParent(), nullptr);
    // Pairing by index works because the balls burst in the order they were made. The points can
    // be compared exactly since a ball stays where it entered.
    EXPECT_EQ(fires[i]->m_enteredAt, balls[i]->m_enteredAt);
    EXPECT_FLOAT_EQ(fires[i]->getScale(), 2.f);
    EXPECT_FLOAT_EQ(fires[i]->getHurt(), skill6->param(2));
    EXPECT_GE(balls[i]->m_enteredAt.x, 150.f);
    EXPECT_LE(balls[i]->m_enteredAt.x, 750.f);
  }
  EXPECT_GT(skill6->param(2), 0.f) << "the packaged explosion damage";
  EXPECT_EQ(walls[0]->getParent(), nullptr) << "the wall has sunk away";
  // This reaches 10.15 s. The last ball had burst by 8.85 s, and 8.85 + 1.28 = 10.13 s, so even
  // the latest explosion has burnt out.
  stepGame(1.3f);
  EXPECT_EQ(fires.back()->getParent(), nullptr) << "each explosion burns 1.28 s";
  EXPECT_FALSE(skill6->isRun());
}

TEST_F(SkillTest, EveryOlderClassCastsToItsEndWithThePackagedProjectiles) {
  registerLevelKinds();
  for (int older : {1, 2, 3, 4, 5, 6}) {
    SCOPED_TRACE(older);
    // Has to come before enterPlayerBattle, which builds the skill from it. This test uses the
    // plain fixture, so the loop makes the choice that OlderSkill's constructor makes elsewhere.
    CFightScene::setOlderSkillClass(older);
    enterPlayerBattle();
    Target* target = Target::make(100000, Vec2(600.f, 300.f));
    // Without a box the projectiles would have nothing to hit and the check on its hit points
    // below would fail.
    target->addCollide("obb(0,0,120,120)", "idle", 0, false, Vec2(0.5f, 0.5f));
    battle->addChild(target);
    const size_t before = battle->getChildrenCount();
    cast();
    ASSERT_TRUE(battle->getSkill()->isRun());
    stepGame(5.f);
    EXPECT_GT(battle->getChildrenCount(), before) << "the cast has put its own objects into the battle";
    stepGame(9.f);
    EXPECT_FALSE(battle->getSkill()->isRun());
    EXPECT_FLOAT_EQ(timeScale(), 1.f);
    EXPECT_FALSE(hero->isNihility());
    // Matters for the ice class, which freezes enemies during its cast: the end of the cast must
    // leave none of them held.
    EXPECT_FALSE(target->isFreeze());
    EXPECT_LT(target->getCurHP(), 100000) << "the projectiles have hit the enemy";
  }
}

// What the dragon picks up: each kind of drop, the points a drop of no use
// pays, items flying to the item panel, and the skill item charged into the
// skill button and handed back at the end.

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/base/Create.h"
#include "engine/text/LabelAtlas.h"
#include "engine/ui/ImageView.h"
#include "game/battle/objects/CFSDropKinds.h"
#include "game/battle/objects/IHeroContact.h"
#include "game/battle/scene/ItemPanel.h"
#include "game/battle/scene/SkillButton.h"
#include "game/data/DropTable.h"
#include "game/data/ItemTable.h"
#include "game/profile/Item.h"
#include "tests/support/battle/BattleFixture.h"
#include "tests/game/battle/scene/HudContent.h"

namespace {

// A dragon with energy and an awake flag.
class ContactHero : public FightHero, public IHeroContact {
 public:
  static ContactHero* make(int hp) {
    auto* hero = engine::create<ContactHero>();
    hero->setHP(hp);
    hero->setBox(30.f, 30.f);
    return hero;
  }
  bool isAwake() const override { return m_awake; }
  // Energy handed to this dragon is ignored, so m_enPer changes only where a test assigns it.
  bool toEN(int) override { return false; }
  float getENPer() const override { return m_enPer; }
  void _collideHpAnim(int, float, int) override {}
  void playHurtParticalSystem() override {}
  engine::Vec2 getWeakWorldPosition() const override { return getCenterPosition(); }

  bool m_awake = false;
  // A share of the full energy: 1 is full, and 0.5 leaves room for an energy drop to be of use.
  float m_enPer = 1.f;
};

class Pickups : public BattleFixture {
 protected:
  Pickups() {
    // The script does nothing but wait, so the level does not end while a test is looking at its
    // drops.
    writeLevel(0, "delayTime(1000)end()", "");
    hudItems(world);
    hudPictures({"ui/item_frame1.png", "ui/item_frame2.png", "ui/pe_frame.png", "ui/pe_loop.png"});
    hudDigitStrips();
    record.m_CollidesExps = "obb(0,0,20,20)";
    // Far longer than the waits in these tests, so a drop that disappears was picked up and did
    // not run out of time.
    record.m_survivalTime = 100.f;
  }
  // The texture cache is shared by the whole process, so the pictures made for these tests are
  // cleared out for those that follow.
  ~Pickups() override { engine::TextureCache::instance().removeAllTextures(); }

  // Starts a battle with a dragon at hp out of baseHP. It may be called again within a test once
  // the director has ended the previous battle.
  void enterWith(int hp, int baseHP) {
    hero = ContactHero::make(baseHP);
    hero->setHP(baseHP);
    // The dragon is filled first and then changed by the difference: 50 of 100 applies -50, and
    // 100 of 100 applies 0.
    hero->toHP(hp - baseHP);
    hero->m_enPer = 0.f;  // the skill button starts empty
    // This reference keeps the dragon alive after the battle lets go of it, so the plain pointer
    // stays usable until the next call.
    keep = hero;
    battle = enter(hero);
  }
  // The drop is given the address of the fixture's record, which outlives the test body. It is
  // positioned before it joins the battle.
  template <class Drop, class... Args>
  Drop* dropAt(float x, float y, Args... args) {
    Drop* drop = engine::create<Drop>(&record, args...);
    drop->setPosition(x, y);
    battle->addChild(drop);
    return drop;
  }
  // Whether the object's holder is still in the battle.
  bool inBattle(const CFSObject* object) const { return object->getParent() && object->getParent()->getParent() == battle; }
  // Gives -1 when the player has no entry for the item, which the tests tell apart from an entry
  // whose count is 0.
  int countOf(unsigned id) const {
    CItem* item = CUser::instance()->getItem(id);
    return item ? item->getCount() : -1;
  }

  CTDrop record;
  ContactHero* hero = nullptr;
  engine::RefPtr<ContactHero> keep;
  TestFightScene* battle = nullptr;
};

TEST_F(Pickups, ADropOfNoUsePaysAThousandPoints) {
  struct Case {
    const char* name;
    bool hpFull, enFull, awake;
    int kind;  // 0 hit points, 1 energy, 2 power
  } cases[] = {{"full hit points", true, false, false, 0},
               {"full energy", false, true, false, 1},
               {"power while awake", false, false, true, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    enterWith(c.hpFull ? 100 : 50, 100);
    // Replaces the 0 that enterWith leaves, so this has to come after it.
    hero->m_enPer = c.enFull ? 1.f : 0.5f;
    hero->m_awake = c.awake;
    // The three branches make different classes, so each is cast to the common base to give the
    // conditional one type.
    CFSDrop* drop = c.kind == 0   ? static_cast<CFSDrop*>(dropAt<CFSDropHP>(300, 200, 10.f))
                    : c.kind == 1 ? static_cast<CFSDrop*>(dropAt<CFSDropEN>(300, 200, 10.f))
                                  : static_cast<CFSDrop*>(dropAt<CFSDropPE>(300, 200));
    // The battle removes the drop when it is taken; this reference keeps it valid for the check
    // afterwards.
    engine::RefPtr<CFSDrop> held(drop);
    // Points may stand in the pending or in the shown score, so the sum of both is compared.
    const int before = battle->getPendingScore() + battle->getShownScore();
    battle->_callDrop(drop, 1);
    EXPECT_EQ(battle->getPendingScore() + battle->getShownScore(), before + 1000);
    EXPECT_FALSE(inBattle(drop));
    // Ends this battle so that the next case enters a fresh one.
    world.director()->end();
  }
}

// Here the frame loop has to find the contact itself, without a direct call to _callDrop. The
// dragon's box is 30 wide and the drop's 20, so they meet up to 15 + 10 = 25 between centres: 24
// touches and 60 does not.
TEST_F(Pickups, TheFrameTakesTheDropsTheDragonTouchesUnlessTheyAreOutOfReach) {
  struct Case {
    const char* name;
    float dx;         // from the dragon's centre
    bool invincible;  // flying in or still falling: out of reach
    bool taken;
  } cases[] = {{"on the dragon", 0.f, false, true},
               {"just touching", 24.f, false, true},
               {"out of reach", 0.f, true, false},
               {"beside it", 60.f, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    enterWith(100, 100);  // full hit points: a taken drop pays its points
    hero->setPosition(300.f, 200.f);
    world.step(1);
    const engine::Vec2 at = hero->getCenterPosition();
    CFSDrop* drop = dropAt<CFSDropHP>(at.x + c.dx, at.y, 10.f);
    drop->addCollide(record.m_CollidesExps, "idle", 0, false, engine::Vec2(0.5f, 0.5f));  // as the factory boxes it
    // Same place as the first case, so the status alone must keep the drop from being taken.
    if (c.invincible) drop->addStatus(FS_INVINCIBLE);
    engine::RefPtr<CFSDrop> held(drop);
    const int before = battle->getPendingScore() + battle->getShownScore();
    world.step(2);
    EXPECT_EQ(!inBattle(drop), c.taken);
    EXPECT_EQ(battle->getPendingScore() + battle->getShownScore() - before, c.taken ? 1000 : 0);
    world.director()->end();
  }
}

TEST_F(Pickups, ANeededDropFliesToItsCornerAndStaysOutOfReach) {
  // Half the hit points and half the energy make both drops useful, so they fly off and pay no
  // points.
  enterWith(50, 100);
  hero->m_enPer = 0.5f;
  struct Case {
    CFSDrop* drop;
    engine::Vec2 start, corner;
  } cases[] = {{dropAt<CFSDropHP>(300, 200, 10.f), {300, 200}, {160, 450}},
               {dropAt<CFSDropEN>(600, 100, 10.f), {600, 100}, {50, 450}}};
  std::vector<engine::RefPtr<CFSDrop>> held;  // looked at after they have gone
  for (const Case& c : cases) {
    held.emplace_back(c.drop);
    battle->_callDrop(c.drop, 1);
    EXPECT_FALSE(c.drop->isDrifting());
    // The invincible status is what makes the frame loop pass a drop over, so one already in
    // flight is not taken a second time.
    EXPECT_TRUE(c.drop->isInvincible());
    EXPECT_FALSE(c.drop->isRootCamera());
  }
  EXPECT_EQ(battle->getPendingScore(), 0);
  world.step(2);
  for (const Case& c : cases) {
    // On its way, nearer the corner than where it started.
    ASSERT_TRUE(inBattle(c.drop));
    // Two frames must bring it more than 20 closer. The first drop starts about 286.5 from its
    // corner, so it has to be within about 266.5.
    EXPECT_LT(c.drop->getCenterPosition().distance(c.corner), c.start.distance(c.corner) - 20.f);
  }
  world.stepSeconds(0.6f);
  for (const Case& c : cases) {
    EXPECT_FALSE(inBattle(c.drop));
  }
}

TEST_F(Pickups, AGoldDropPaysItsValue) {
  enterWith(100, 100);
  CFSDropGold* gold = dropAt<CFSDropGold>(300, 200, 35);
  engine::RefPtr<CFSDropGold> held(gold);
  battle->_callDrop(gold, 1);
  EXPECT_EQ(battle->getPendingScore() + battle->getShownScore(), 35);
  EXPECT_FALSE(inBattle(gold));
}

TEST_F(Pickups, AnItemDropFliesToItsIconAndThenIsThePlayers) {
  // Must come before entering: a player without items gets no item panel, as the next test shows,
  // and then there is no icon to fly to.
  CUser::instance()->addItem(4, 1);  // the panel shows item 4
  enterWith(100, 100);
  _CItemPanel* panel = battle->getItemPanel();
  ASSERT_NE(panel, nullptr);
  const CTItem* armour = CTItemManager::instance()->m_itemMap.find(4);
  CFSDropItem* drop = dropAt<CFSDropItem>(500, 300, armour);
  engine::RefPtr<CFSDropItem> held(drop);
  battle->_callDrop(drop, 1);
  // The item is not granted at pickup: the count stays 1 during the flight and becomes 2 on
  // arrival, and the label follows.
  EXPECT_EQ(countOf(4), 1);
  world.step(2);
  ASSERT_TRUE(inBattle(drop));
  world.stepSeconds(1.f);
  EXPECT_FALSE(inBattle(drop));
  EXPECT_EQ(countOf(4), 2);
  auto* label = dynamic_cast<engine::LabelAtlas*>(panel->getChildByName("4_count"));
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->getString(), "2");
}

TEST_F(Pickups, WithoutAnIconTheItemIsGrantedAtOnceAndTheAwakeItemNever) {
  enterWith(100, 100);
  ASSERT_EQ(battle->getItemPanel(), nullptr);  // the player holds no item
  CFSDropItem* armour = dropAt<CFSDropItem>(500, 300, CTItemManager::instance()->m_itemMap.find(4));
  CFSDropItem* awake = dropAt<CFSDropItem>(500, 300, CTItemManager::instance()->m_itemMap.find(5));
  engine::RefPtr<CFSDropItem> a(armour), b(awake);
  battle->_callDrop(armour, 1);
  battle->_callDrop(awake, 1);
  // No frame has been stepped since the pickup, so the grant happened inside the call: from no
  // entry to a count of 1.
  EXPECT_EQ(countOf(4), 1);
  // Still -1: the awake item leaves the battle like the other but does not even create an entry.
  EXPECT_EQ(countOf(5), -1);
  EXPECT_FALSE(inBattle(armour));
  EXPECT_FALSE(inBattle(awake));
}

TEST_F(Pickups, TheSkillItemIsChargedFlownInAndGivenBack) {
  // The two items are followed through the test: one is charged on entering (1 left), one after
  // the skill is used (0 left), and the unused charge returns at the end (1 again).
  CUser::instance()->addItem(3, 2);
  enterWith(100, 100);
  _CSkillButton* button = battle->getSkillButton();
  ASSERT_NE(button, nullptr);
  // The battle start charges one at once.
  EXPECT_TRUE(button->isItemCharged());
  EXPECT_EQ(countOf(3), 1);
  // While one is charged no second is taken.
  battle->checkIsSkillAdd();
  EXPECT_EQ(countOf(3), 1);

  // The result is false although the charge is spent; the next check can therefore take another
  // item.
  EXPECT_FALSE(button->useSkill());  // the charge pays
  battle->checkIsSkillAdd();
  // The item is deducted as its flight starts, not when it lands, and the panel's label already
  // shows 0.
  EXPECT_EQ(countOf(3), 0);
  EXPECT_TRUE(battle->isSkillItemFlying());
  auto* label = dynamic_cast<engine::LabelAtlas*>(battle->getItemPanel()->getChildByName("3_count"));
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->getString(), "0");
  // Long enough for the flight to finish; only then does the button count as charged and its frame
  // take touches.
  world.stepSeconds(1.7f);
  EXPECT_FALSE(battle->isSkillItemFlying());
  EXPECT_TRUE(button->isItemCharged());
  EXPECT_TRUE(button->getFrame()->isTouchEnabled());

  // Leaving with the charge unused gives the item back.
  world.director()->end();
  EXPECT_EQ(countOf(3), 1);
}

TEST_F(Pickups, AUsedChargeIsNotGivenBack) {
  CUser::instance()->addItem(3, 1);
  enterWith(100, 100);
  ASSERT_NE(battle->getSkillButton(), nullptr);
  // The single item was charged on entering, so this spends it and leaves nothing to hand back
  // when the battle ends.
  EXPECT_FALSE(battle->getSkillButton()->useSkill());
  world.director()->end();
  EXPECT_EQ(countOf(3), 0);
}

}  // namespace

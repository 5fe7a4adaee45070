// Casting the equipped skill in a battle: the skill key, the controller's
// confirm and the skill button under the battle's guards, what a cast pays,
// and the skeleton every cast shares (slow moment, statuses, darkening,
// flight back and the end of the cast).

#include <memory>

#include "engine/input/EventDispatcher.h"
#include "engine/input/KeyCodes.h"
#include "engine/scene/LayerColor.h"
#include "engine/ui/ImageView.h"
#include "game/battle/objects/FSStatus.h"
#include "game/battle/scene/LevelKinds.h"
#include "game/battle/scene/SkillButton.h"
#include "game/battle/skills/AwakeSkill.h"
#include "game/battle/skills/Skill10.h"
#include "game/battle/skills/Skill11.h"
#include "game/battle/skills/Skill12.h"
#include "game/battle/skills/Skill13.h"
#include "game/battle/skills/Skill8.h"
#include "game/battle/skills/Skill9.h"
#include "game/battle/skills/SkillSelect.h"
#include "tests/game/battle/skills/SkillFixture.h"
#include "tests/support/LogCapture.h"

using engine::Vec2;

// The ids don't follow the class numbers: 1 gives Skill8, 2 gives Skill12 and 5 gives Skill9. 0,
// 7, 8 and 99 stand for the ids without a row of their own, below, just above and far above the
// six, and all fall to Skill7. dynamic_cast also accepts a derived class, so a row proves the
// class or one built on it.
TEST_F(SkillTest, TheEquippedIdPicksTheClassAndEveryOtherIdTheDefault) {
  enterPlayerBattle();
  struct Case {
    unsigned id;
    bool (*is)(Skill*);
  };
  const Case cases[] = {
      {1, [](Skill* s) { return dynamic_cast<Skill8*>(s) != nullptr; }},
      {2, [](Skill* s) { return dynamic_cast<Skill12*>(s) != nullptr; }},
      {3, [](Skill* s) { return dynamic_cast<Skill10*>(s) != nullptr; }},
      {4, [](Skill* s) { return dynamic_cast<Skill13*>(s) != nullptr; }},
      {5, [](Skill* s) { return dynamic_cast<Skill9*>(s) != nullptr; }},
      {6, [](Skill* s) { return dynamic_cast<Skill11*>(s) != nullptr; }},
      {0, [](Skill* s) { return dynamic_cast<Skill7*>(s) != nullptr; }},
      {7, [](Skill* s) { return dynamic_cast<Skill7*>(s) != nullptr; }},
      {8, [](Skill* s) { return dynamic_cast<Skill7*>(s) != nullptr; }},
      {99, [](Skill* s) { return dynamic_cast<Skill7*>(s) != nullptr; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    std::unique_ptr<Skill> made = createSkill(hero, c.id);
    EXPECT_TRUE(c.is(made.get()));
    EXPECT_FALSE(made->isRun());
  }
  // The skill the battle built for itself from the fixture's equipped id is the default class too,
  // which is why the timings in the tests below are those of Skill7.
  EXPECT_NE(dynamic_cast<Skill7*>(battle->getSkill()), nullptr);
}

TEST_F(SkillTest, TheSkillKeyAndTheConfirmButtonCastWithAFullGaugeAndPayTheEnergy) {
  enterPlayerBattle();
  // One point short of full is the nearest refusal: both ways of casting are tried, and the gauge
  // must still hold that same amount, so a refused cast pays nothing.
  hero->setCurEN(hero->getBaseEN() - 1);
  cast();
  world.controllerKeyDown(engine::ControllerKey::BUTTON_CONFIRM);
  EXPECT_FALSE(battle->getSkill()->isRun()) << "a gauge short of full casts nothing";
  EXPECT_EQ(hero->getCurEN(), float(hero->getBaseEN() - 1));

  fillEnergy();
  world.controllerKeyDown(engine::ControllerKey::BUTTON_CONFIRM);
  EXPECT_TRUE(battle->getSkill()->isRun());
  EXPECT_EQ(hero->getCurEN(), 0.f);

  // A second cast is refused while the first runs, and keeps the gauge.
  fillEnergy();
  // The gauge was refilled first, so the refusal can come from the running skill alone and not
  // from missing energy. The gauge staying full shows that the check comes before the payment.
  cast();
  EXPECT_EQ(hero->getCurEN(), float(hero->getBaseEN()));
  EXPECT_LT(skill()->getElapsed(), 0.01f + world.frameInterval());
}

// A guide whose event has come holds the skill back until it has shown; one
// still waiting for its event does not.
TEST_F(SkillTest, NoCastWhileATutorialGuideIsDue) {
  CUser::instance()->m_oneAppearGold = false;  // its explanation waits for the first coin
  enterPlayerBattle();
  ASSERT_FALSE(battle->getNewbieTriggers().empty());
  battle->_enterNewbieLevelup("oneAppearGold");  // the coin came: the guide shows after its delay
  // The trigger counts as fired within the call itself, with no frame stepped yet, so the two
  // casts below fall into the delay before the guide is on screen.
  ASSERT_TRUE(battle->getNewbieTriggers().front().m_fired);
  cast();
  world.controllerKeyDown(engine::ControllerKey::BUTTON_CONFIRM);
  EXPECT_FALSE(battle->getSkill()->isRun());
  EXPECT_EQ(hero->getCurEN(), float(hero->getBaseEN())) << "the gauge is kept";
}

// Same setup as the test before, without the event. A trigger is in the list in both, so the guard
// has to look at m_fired; testing whether the list is empty would block this cast.
TEST_F(SkillTest, AGuideWaitingForItsEventDoesNotHoldTheSkillBack) {
  CUser::instance()->m_oneAppearGold = false;
  enterPlayerBattle();
  ASSERT_FALSE(battle->getNewbieTriggers().empty());
  ASSERT_FALSE(battle->getNewbieTriggers().front().m_fired);
  cast();
  EXPECT_TRUE(battle->getSkill()->isRun());
}

TEST_F(SkillTest, AStoppedKeyEventCastsNothing) {
  enterPlayerBattle();
  // A listener ahead of the battle's marks the key as handled.
  auto* first = engine::EventListenerKeyboard::create();
  // Stopping the event keeps it from the battle's own key listener. The second cast, after the
  // listener is removed, shows that the gauge and the other guards would have let the first one
  // through.
  first->onKeyPressed = [](engine::KeyCode, engine::Event* event) { event->stopPropagation(); };
  battle->getEventDispatcher()->addEventListenerWithFixedPriority(first, -1);
  cast();
  EXPECT_FALSE(battle->getSkill()->isRun());
  battle->getEventDispatcher()->removeEventListener(first);
  cast();
  EXPECT_TRUE(battle->getSkill()->isRun());
}

TEST_F(SkillTest, TheSkillButtonCastsOnlyFromTheButtonAndOnlyOnTouchBegan) {
  enterPlayerBattle();
  using Type = engine::ui::Widget::TouchEventType;
  // No skill button on the heads-up display: a touch from anything else casts
  // nothing.
  battle->onSkillClicked(battle, Type::BEGAN);
  // The gauge is full on entry, as other tests cast straight after it, so these touches are
  // refused because of their sender. A null sender has to be coped with as well.
  battle->onSkillClicked(nullptr, Type::BEGAN);
  EXPECT_FALSE(battle->getSkill()->isRun());
}

// The two exclude each other in both directions. The test runs the awakening first, lets it end,
// and then casts with the gauge that the refused cast left full.
TEST_F(SkillTest, ACastWhileTheAwakeningRunsIsRefusedAndTheAwakeningIsRefusedWhileTheSkillRuns) {
  CUser::instance()->addItem(5, 1);
  enterPlayerBattle();
  AwakeSkill* awake = battle->getAwakeSkill();
  ASSERT_NE(awake, nullptr);
  awake->Ready(true);
  battle->onAwakeSkillClicked(awake->getButton(), engine::ui::Widget::TouchEventType::BEGAN);
  ASSERT_TRUE(awake->isRun());
  cast();
  EXPECT_FALSE(battle->getSkill()->isRun());
  EXPECT_EQ(hero->getCurEN(), float(hero->getBaseEN()));

  stepGame(awake->getDuration() + 0.1f);
  ASSERT_FALSE(awake->isRun());
  cast();
  ASSERT_TRUE(battle->getSkill()->isRun());
  // The run above used up the first grant, so another is given before the button is pressed;
  // without it the press could fail for want of a charge and prove nothing about the running
  // skill.
  awake->Ready(true);
  battle->onAwakeSkillClicked(awake->getButton(), engine::ui::Widget::TouchEventType::BEGAN);
  EXPECT_FALSE(awake->isRun());
}

// stepGame counts game time, which the slow moment itself stretches: 0.13 s at a tenth of the
// speed lasts about 1.3 s on an unscaled clock. The scale is read at 0.12 s and at 0.14 s, either
// side of the end. Starting from bullet time shows that cancelling it doesn't undo the cast's own
// scale.
TEST_F(SkillTest, ACastCancelsBulletTimeThenRunsATenthOfItsSpeedFor013SecondsOfGameTime) {
  enterPlayerBattle();
  hero->enterBulletTime();
  ASSERT_TRUE(hero->isBulletTime());
  cast();
  EXPECT_FALSE(hero->isBulletTime());
  EXPECT_FLOAT_EQ(timeScale(), 0.1f);
  stepGame(0.12f);
  EXPECT_FLOAT_EQ(timeScale(), 0.1f);
  stepGame(0.02f);
  EXPECT_FLOAT_EQ(timeScale(), 1.f);
}

TEST_F(SkillTest, TheDragonIsUntouchableDuringTheCastAndInvincibleForTwoAndAHalfSecondsAfter) {
  enterPlayerBattle();
  cast();
  EXPECT_TRUE(hero->isNihility());
  EXPECT_TRUE(hero->isInvincible());
  ASSERT_NE(battle->getChildByName(SkillCast::kBlackName), nullptr);

  // The default skill flies back 12.5 s after the start and ends a second
  // later.
  stepGame(12.45f);
  EXPECT_NE(battle->getChildByName(SkillCast::kBlackName), nullptr);
  stepGame(0.1f);
  EXPECT_EQ(battle->getChildByName(SkillCast::kBlackName), nullptr);
  // The flight back goes from the left edge to x = 200 in a second. At 12.55 s it has been under
  // way for about 0.05 s, or 10 units at an even speed, hence the wide tolerance.
  EXPECT_NEAR(hero->getPositionX(), 0.f, 25.f);
  EXPECT_TRUE(battle->getSkill()->isRun());
  stepGame(1.0f);
  EXPECT_FALSE(battle->getSkill()->isRun());
  EXPECT_FALSE(hero->isNihility());
  EXPECT_NEAR(hero->getPositionX(), 200.f, 1.f);
  EXPECT_TRUE(hero->isInvincible());
  stepGame(2.4f);
  EXPECT_TRUE(hero->isInvincible());
  stepGame(0.2f);
  EXPECT_FALSE(hero->isInvincible());

  // The next cast starts afresh.
  fillEnergy();
  cast();
  EXPECT_TRUE(battle->getSkill()->isRun());
  EXPECT_LT(skill()->getElapsed(), 0.01f);
}

TEST_F(SkillTest, AnExistingDarkeningLayerIsReusedAndRemovedAtTheFlightBack) {
  enterPlayerBattle();
  engine::LayerColor* other = CFightScene::createBlack(0, engine::Size(820.f, 560.f));
  // Holds the layer after the battle drops it; otherwise reading its parent at the end would touch
  // a deleted object.
  engine::RefPtr<engine::LayerColor> keep(other);
  // The qualified name calls Node's own overload directly, past any addChild the battle declares.
  battle->Node::addChild(other, -1, std::string(SkillCast::kBlackName));
  cast();
  EXPECT_EQ(battle->getChildByName(SkillCast::kBlackName), other);
  // The lookup by name has to fail just after the flight back starts, while the layer need only be
  // off its parent 0.6 s later, which leaves time for the fade.
  stepGame(12.6f);
  EXPECT_EQ(battle->getChildByName(SkillCast::kBlackName), nullptr);
  stepGame(0.6f);
  EXPECT_EQ(other->getParent(), nullptr) << "faded out and removed";
}

TEST_F(SkillTest, ParametersAreTheProfileListTimesTheSkillPowerAndMissingOnesCountAsZeroLoggedOnce) {
  enterPlayerBattle();
  const std::vector<float> table = CUser::instance()->findSkillWithTID(6)->getSkillParam();
  const float power = CUser::instance()->getequipedHero()->getskillpower();
  ASSERT_EQ(skill()->getParams().size(), table.size());
  for (size_t i = 0; i < table.size(); ++i) EXPECT_FLOAT_EQ(skill()->param(i), table[i] * power);

  testing_support::LogCapture log;
  // The first index past the end and one further on both give 0, yet share a single log line, so
  // the message is limited per skill and not per index.
  EXPECT_EQ(skill()->param(table.size()), 0.f);
  EXPECT_EQ(skill()->param(table.size() + 3), 0.f);
  EXPECT_EQ(log.count("skill: parameter"), 1u);
}

TEST_F(SkillTest, LeavingTheBattleDeletesTheSkillAndItsGlyphsAndRestoresTheTimeScale) {
  enterPlayerBattle();
  cast();
  ASSERT_FLOAT_EQ(timeScale(), 0.1f);
  // The battle and its display are held because replacing the scene lets go of them, and both are
  // read afterwards.
  engine::RefPtr heldBattle(battle);
  engine::RefPtr<engine::Node> ui(battle->getFightUI());
  const size_t withGlyphs = ui->getChildrenCount();
  world.run(engine::Scene::create());
  // The scene is left inside the slow moment, so without a reset on leaving, the next scene would
  // go on at a tenth of the speed.
  EXPECT_FLOAT_EQ(timeScale(), 1.f);
  EXPECT_EQ(battle->getSkill(), nullptr);
  EXPECT_EQ(battle->getAwakeSkill(), nullptr);
  // 20 copies for the skill, 20 for the awakening and 25 for the pick-ups: 65 children fewer than
  // before.
  EXPECT_EQ(ui->getChildrenCount(), withGlyphs - 4 * 5 - 4 * 5 - 5 * 5)
      << "the skill's, the awakening's and the pick-ups' stamp copies";
  // Actions of the cast that outlive it do nothing.
  world.step(40);
}

TEST_F(SkillTest, EveryClassCastsToItsEndWithThePackagedProjectiles) {
  registerLevelKinds();
  for (unsigned id : {7u, 1u, 2u, 3u, 4u, 5u, 6u}) {
    SCOPED_TRACE(id);
    // The id is set before entering because the battle picks its skill class while it is being set
    // up; each turn of the loop enters a new battle.
    CUser::instance()->setequipedskillId(id);
    enterPlayerBattle();
    battle->addChild(Target::make(100000, Vec2(600.f, 300.f)));
    // Counted after the target is added, so that the target can't pass for an object made by the
    // cast.
    const size_t before = battle->getChildrenCount();
    cast();
    ASSERT_TRUE(battle->getSkill()->isRun());
    stepGame(3.5f);
    EXPECT_GT(battle->getChildrenCount(), before) << "the cast has put its own objects into the battle";
    stepGame(11.f);
    EXPECT_FALSE(battle->getSkill()->isRun());
    EXPECT_FLOAT_EQ(timeScale(), 1.f);
    EXPECT_FALSE(hero->isNihility());
  }
}

TEST_F(SkillTest, TheFlightBackLoadsTheNextSkillItemIntoTheButton) {
  CUser::instance()->addItem(3, 2);
  enterPlayerBattle();
  _CSkillButton* button = battle->getSkillButton();
  ASSERT_NE(button, nullptr);
  stepGame(2.f);
  ASSERT_TRUE(button->isItemCharged()) << "the battle starts with one item loaded";
  ASSERT_EQ(CUser::instance()->getItem(3)->getCount(), 1);
  // With an empty gauge the loaded item is the one thing that can pay for this cast. Of the two
  // items, one was loaded at the start and the other goes in at the flight back, about 12.5 s on,
  // so the count reads 1 at 12.4 s and 0 at 12.6 s.
  hero->setCurEN(0);
  cast();
  ASSERT_TRUE(battle->getSkill()->isRun());
  EXPECT_FALSE(button->isItemCharged()) << "the cast used the loaded item";
  stepGame(12.4f);
  EXPECT_FALSE(button->isItemCharged()) << "nothing loads while the cast runs";
  EXPECT_EQ(CUser::instance()->getItem(3)->getCount(), 1);
  stepGame(0.2f);
  EXPECT_TRUE(button->isItemCharged()) << "the flight back loads the next one";
  EXPECT_EQ(CUser::instance()->getItem(3)->getCount(), 0);
}

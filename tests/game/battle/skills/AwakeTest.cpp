// The awakening in a battle: loading an awake item into the button, the run
// with its slow moment and its wave, the free grant used before a loaded
// item, and the next item loaded a second after each run.

#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ImageView.h"
#include "game/battle/skills/AwakeSkill.h"
#include "game/profile/ISStream.h"
#include "game/profile/Item.h"
#include "game/profile/OSStream.h"
#include "game/profile/ProfileFile.h"
#include "tests/game/battle/skills/SkillFixture.h"

using engine::Vec2;
using Touch = engine::ui::Widget::TouchEventType;

namespace {

class AwakeTest : public SkillTest {
 protected:
  AwakeSkill* awake() const { return battle->getAwakeSkill(); }
  void press(Touch type = Touch::BEGAN) { battle->onAwakeSkillClicked(awake()->getButton(), type); }
  // The profile's item file holding n awake items (the only way a profile
  // comes to hold them: the shop and rewards never give item 5).
  static void holdAwakeItems(unsigned short n) {
    CISStream file;
    file.write(unsigned(5));
    file.write(n);
    COSStream in(file);
    ASSERT_TRUE(CUser::instance()->readProfileData(EProfileFile::Item, in));
  }
  static int awakeItems() {
    CItem* item = CUser::instance()->getItem(5);
    return item ? int(item->getCount()) : 0;
  }
};

}  // namespace

TEST_F(AwakeTest, WithoutItemsTheButtonStaysHiddenAndNothingReloads) {
  enterPlayerBattle();
  ASSERT_NE(awake(), nullptr);
  ASSERT_NE(awake()->getButton(), nullptr);
  EXPECT_FALSE(awake()->getButton()->isVisible());
  EXPECT_FALSE(awake()->getButton()->isTouchEnabled());
  EXPECT_FALSE(awake()->isCharged());
  battle->_AwakeSkillAdd();
  EXPECT_FALSE(battle->isAwakeAddPending());
  stepGame(2.f);
  EXPECT_FALSE(awake()->isCharged());
  EXPECT_FALSE(awake()->getButton()->isVisible());
}

TEST_F(AwakeTest, AFreeGrantRunsForTheAwakeTimeSlowsTheStartAndWavesOnceAtTheEnd) {
  enterPlayerBattle();
  awake()->Ready(true);
  EXPECT_TRUE(awake()->isFree());
  EXPECT_TRUE(awake()->getFreeBadge()->isVisible());
  EXPECT_TRUE(awake()->getButton()->isTouchEnabled());

  press(Touch::ENDED);
  EXPECT_FALSE(awake()->isRun()) << "only the beginning of a touch starts it";
  press();
  ASSERT_TRUE(awake()->isRun());
  EXPECT_TRUE(hero->isAwake());
  EXPECT_FLOAT_EQ(timeScale(), 0.1f);
  EXPECT_TRUE(awake()->getFrame()->isVisible());
  EXPECT_FLOAT_EQ(awake()->getBar()->getPercentage(), 100.f);
  EXPECT_FALSE(awake()->getButton()->isVisible());
  EXPECT_FALSE(awake()->getFreeBadge()->isVisible());
  ASSERT_NE(battle->getChildByName(SkillCast::kBlackName), nullptr);
  stepGame(0.14f);
  EXPECT_FLOAT_EQ(timeScale(), 1.f);

  // A grant or a second touch while it runs changes nothing.
  awake()->Ready(true);
  press();
  EXPECT_TRUE(awake()->isRun());

  const float duration = awake()->getDuration();
  ASSERT_GT(duration, 0.3f);
  stepGame(duration - 0.2f);
  EXPECT_TRUE(awake()->isRun());
  EXPECT_LT(awake()->getBar()->getPercentage(), 100.f * 0.2f / duration + 5.f);
  EXPECT_TRUE(Spawned::made(skillkind::kAwakeWave).empty());
  stepGame(0.1f);
  EXPECT_FALSE(awake()->isRun());
  EXPECT_FALSE(awake()->isFree());
  EXPECT_FALSE(hero->isAwake());
  EXPECT_TRUE(hero->isInvincible());
  EXPECT_FALSE(awake()->getFrame()->isVisible());
  EXPECT_EQ(battle->getChildByName(SkillCast::kBlackName), nullptr);
  std::vector<Spawned*> waves = Spawned::made(skillkind::kAwakeWave);
  ASSERT_EQ(waves.size(), 1u);
  EXPECT_LT(waves[0]->m_enteredAt.distance(hero->getWeakWorldPosition()), 2.f) << "at the dragon's weak point";
  EXPECT_EQ(waves[0]->m_id, int(hero->getAttr()));
  stepGame(1.f);
  EXPECT_EQ(waves[0]->getParent(), nullptr) << "the wave is gone after its lifetime";
  EXPECT_EQ(Spawned::made(skillkind::kAwakeWave).size(), 1u);
  EXPECT_FALSE(awake()->getButton()->isVisible());
}

TEST_F(AwakeTest, AnItemLoadsASecondAfterARunAndAFreeGrantIsUsedBeforeIt) {
  holdAwakeItems(2);
  ASSERT_EQ(awakeItems(), 2);
  enterPlayerBattle();
  EXPECT_FALSE(awake()->isCharged()) << "a battle starts without a loaded awakening";

  // A free run; one second after it, the first item is loaded and flies to the button.
  awake()->Ready(true);
  press();
  ASSERT_TRUE(awake()->isRun());
  const float duration = awake()->getDuration();
  stepGame(duration + 0.95f);
  EXPECT_EQ(awakeItems(), 2);
  EXPECT_FALSE(battle->isAwakeAddPending());
  stepGame(0.1f);
  EXPECT_EQ(awakeItems(), 1) << "one item taken from the profile";
  EXPECT_TRUE(battle->isAwakeAddPending());
  EXPECT_FALSE(awake()->isCharged()) << "still flying to the button";
  stepGame(1.2f);
  EXPECT_TRUE(awake()->isCharged());
  EXPECT_FALSE(battle->isAwakeAddPending());
  EXPECT_TRUE(awake()->getButton()->isVisible());
  EXPECT_TRUE(awake()->getButton()->isTouchEnabled());

  // A free grant over the loaded item is used first; the item stays loaded.
  awake()->Ready(true);
  press();
  ASSERT_TRUE(awake()->isRun());
  stepGame(duration + 0.05f);
  EXPECT_FALSE(awake()->isRun());
  EXPECT_TRUE(awake()->isCharged());
  EXPECT_TRUE(awake()->getButton()->isVisible());
  stepGame(1.5f);
  EXPECT_EQ(awakeItems(), 1) << "nothing reloads over a loaded item";

  // The loaded item's run; a second after it the last item loads.
  press();
  ASSERT_TRUE(awake()->isRun());
  stepGame(duration + 0.05f);
  EXPECT_FALSE(awake()->isCharged());
  EXPECT_FALSE(awake()->getButton()->isVisible());
  stepGame(1.f + 1.2f);
  EXPECT_EQ(awakeItems(), 0);
  EXPECT_TRUE(awake()->isCharged());

  // Leaving with an item loaded gives nothing back.
  world.run(engine::Scene::create());
  EXPECT_EQ(awakeItems(), 0);
}

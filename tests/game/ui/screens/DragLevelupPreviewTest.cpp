// The dragon screen's live preview, frame by frame: one demonstration battle
// in the current page's window, its power-up every 6 s for 3 s, a single
// preview and timer after quick page turns, nothing left once the screen goes.

#include <gtest/gtest.h>

#include <memory>

#include "engine/director/Scheduler.h"
#include "engine/input/KeyCodes.h"
#include "engine/text/LabelAtlas.h"
#include "game/battle/objects/CFSBaseHero.h"
#include "game/battle/scene/CFightScene.h"
#include "tests/game/ui/screens/DragLevelupFixture.h"

using engine::KeyCode;

namespace front_end_test {
namespace {

class DragonPreview : public DragonScreen {
 protected:
  // The previews in all windows.
  int previews() const {
    int n = 0;
    for (int t = 1; t <= CDragLevelup::kPageCount; ++t)
      n += screen->getFrame(t)->getParent()->getChildByName("CFightScene") != nullptr;
    return n;
  }
  engine::Node* previewOf(int tid) const { return screen->getFrame(tid)->getParent()->getChildByName("CFightScene"); }
  CFSBaseHero* previewDragon() const {
    CFightScene* battle = CFightScene::instance();
    return battle ? dynamic_cast<CFSBaseHero*>(battle->getHero()) : nullptr;
  }
  bool timerOn() const { return screen->isScheduled("_peSchedule"); }
};

TEST_F(DragonPreview, TheCurrentDragonFliesInItsWindowAndIgnoresTouches) {
  open();
  ASSERT_EQ(previews(), 1);
  ASSERT_NE(previewOf(1), nullptr);
  EXPECT_EQ(previewOf(1)->getPosition(), engine::Vec2(-200, -100));
  EXPECT_EQ(CFightScene::instance(), previewOf(1));
  ASSERT_NE(previewDragon(), nullptr);
  EXPECT_EQ(previewDragon()->getTHero()->TID, 1u);
  EXPECT_FALSE(previewDragon()->isTouchEnabled());
  EXPECT_TRUE(timerOn());
  // A drag over the window does not take hold of the dragon.
  const engine::Vec2 window = centreOf(screen->getFrame(1));
  world.touchBegan(0, window);
  for (int k = 1; k <= 8; ++k) {
    world.touchMoved(0, window + engine::Vec2(0, -10.f * k));
    world.step();
    EXPECT_FALSE(previewDragon()->isTouching());
  }
  world.touchEnded(0, window + engine::Vec2(0, -80));
}

TEST_F(DragonPreview, EverySixSecondsTheDragonFiresItsPowerUpBulletsForThree) {
  open();
  ASSERT_NE(previewDragon(), nullptr);
  // The timer started when the page settled, about 0.1 s before open() returned:
  // power-ups from about 5.9 s to 8.9 s, then from 11.9 s.
  world.stepSeconds(5.7f);
  EXPECT_FALSE(previewDragon()->isPEBullets());
  world.stepSeconds(0.4f);
  EXPECT_TRUE(previewDragon()->isPEBullets());
  world.stepSeconds(2.5f);
  EXPECT_TRUE(previewDragon()->isPEBullets());
  world.stepSeconds(0.5f);
  EXPECT_FALSE(previewDragon()->isPEBullets());
  world.stepSeconds(3.f);
  EXPECT_TRUE(previewDragon()->isPEBullets());
}

TEST_F(DragonPreview, QuickPageTurnsLeaveOnePreviewAndOneTimer) {
  own(2);
  own(3);
  open();
  // Right twice within a frame, then left before the page settles.
  world.pressKey(KeyCode::KEY_RIGHT_ARROW);
  world.pressKey(KeyCode::KEY_RIGHT_ARROW);
  world.step(3);
  world.pressKey(KeyCode::KEY_LEFT_ARROW);
  world.step();
  screen->ChangeDragonPicRight();
  settle();
  settle();
  EXPECT_EQ(previews(), 1);
  ASSERT_NE(previewOf(screen->getCurrentHeroId()), nullptr);
  EXPECT_EQ(CFightScene::instance(), previewOf(screen->getCurrentHeroId()));
  EXPECT_TRUE(timerOn());
  // Even a scroll onto the page already shown rebuilds its one preview.
  engine::Node* old = previewOf(screen->getCurrentHeroId());
  screen->getPageView()->scrollToPage(screen->getPageView()->getCurrentPageIndex());
  settle();
  EXPECT_EQ(previews(), 1);
  EXPECT_NE(previewOf(screen->getCurrentHeroId()), old);
  // One timer: power-ups stay six seconds apart.
  int switches = 0;
  bool was = previewDragon()->isPEBullets();
  for (int f = 0; f < 480; ++f) {
    world.step();
    const bool now = previewDragon()->isPEBullets();
    switches += now && !was;
    was = now;
  }
  EXPECT_EQ(switches, 2);
}

TEST_F(DragonPreview, APageWithoutItsTableRecordShowsItsWindowWithoutAPreviewOrTimer) {
  // The hero table without the ice dragon (the records stay alive for the profile).
  const CXmlTableMap<CTHero> kept = CTHeroManager::instance()->m_heroMap;
  CXmlTableMap<CTHero> without;
  for (const auto& entry : kept)
    if (entry.first != 3) without.insert(std::make_unique<CTHero>(*entry.second));
  CTHeroManager::instance()->m_heroMap = without;
  open();
  screen->ChangeDragonPicRight();
  settle();
  screen->ChangeDragonPicRight();
  settle();
  ASSERT_EQ(page(), 2);
  EXPECT_TRUE(screen->getFrame(3)->getParent()->isVisible());
  EXPECT_EQ(previews(), 0);
  EXPECT_FALSE(timerOn());
  EXPECT_EQ(CFightScene::instance(), nullptr);
  // Its price is the one a missing dragon is sold for, and it cannot be unlocked.
  EXPECT_EQ(screen->getPriceLabel()->getString(), "10000");
  user()->setCrystal(50000);
  screen->unlock2(nullptr);
  EXPECT_EQ(user()->findHeroWithTID(3), nullptr);
  EXPECT_EQ(user()->getCrystal(), 50000u);
  world.run(engine::Scene::create());
  CTHeroManager::instance()->m_heroMap = kept;
}

TEST_F(DragonPreview, LeavingTheScreenLeavesNoBattleAndTheScreensTimeScaleAndMusic) {
  open();
  ASSERT_NE(CFightScene::instance(), nullptr);
  engine::Scheduler* scheduler = world.director()->getScheduler();
  scheduler->setTimeScale(3.f);  // as the tutorial's speed button holds it
  const size_t music = CThreadAudio::m_stopBackgroundMusicqueue.size();
  // A page turn replaces the preview without touching the time scale.
  screen->ChangeDragonPicRight();
  world.stepSeconds(0.4f);
  EXPECT_FLOAT_EQ(scheduler->getTimeScale(), 3.f);
  world.run(engine::Scene::create());
  world.step();
  EXPECT_EQ(CFightScene::instance(), nullptr);
  EXPECT_FLOAT_EQ(scheduler->getTimeScale(), 3.f);
  EXPECT_EQ(CThreadAudio::m_stopBackgroundMusicqueue.size(), music);
  scheduler->setTimeScale(1.f);
}

}  // namespace
}  // namespace front_end_test

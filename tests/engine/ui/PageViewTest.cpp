#include "engine/ui/PageView.h"

#include <gtest/gtest.h>

#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"
#include "engine/ui/Menu.h"
#include "tests/engine/ui/UiFixture.h"

using engine::Vec2;
using engine::ui::Layout;
using engine::ui::PageView;

namespace {

// Four pages of 300 x 370 in a page view whose lower-left corner is at (100, 50).
class PageViewTest : public ui_test::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    view = PageView::create();
    view->setContentSize(engine::Size(300, 370));
    view->setPosition(Vec2(100, 50));
    view->removeAllPages();
    for (int i = 0; i < 4; ++i) {
      Layout* page = Layout::create();
      page->setContentSize(engine::Size(300, 370));
      page->setTag(i);
      view->insertPage(page, i);
    }
    view->addEventListener([this](engine::Ref* sender, PageView::EventType) {
      EXPECT_EQ(sender, view);
      turns.push_back(view->getCurrentPageIndex());
    });
    scene->addChild(view);
  }
  void settle() { world.stepSeconds(0.5f); }

  PageView* view = nullptr;
  std::vector<int> turns;
};

}  // namespace

TEST_F(PageViewTest, PagesLieSideBySide) {
  ASSERT_EQ(view->getPages().size(), 4u);
  EXPECT_FLOAT_EQ(view->getPages()[2]->getPositionX(), 600.f);
  EXPECT_EQ(view->getCurrentPageIndex(), 0);
  Layout* extra = Layout::create();
  view->insertPage(extra, 1);
  EXPECT_EQ(view->getPages()[1], extra);
  EXPECT_FLOAT_EQ(view->getPages()[2]->getPositionX(), 600.f);  // the old page 1 moved along
  view->removePage(extra);
  EXPECT_EQ(view->getPages()[1]->getTag(), 1);
}

TEST_F(PageViewTest, EverySettleReportsTheTurnIncludingToTheSamePage) {
  view->scrollToPage(2);
  EXPECT_TRUE(turns.empty());  // not before it has arrived
  settle();
  EXPECT_EQ(turns, (std::vector<int>{2}));
  EXPECT_FLOAT_EQ(view->getInnerContainer()->getPositionX(), -600.f);
  view->scrollToPage(2);
  settle();
  EXPECT_EQ(turns, (std::vector<int>{2, 2}));
  view->scrollToPage(9);  // clamped to the last page
  settle();
  EXPECT_EQ(turns.back(), 3);
}

TEST_F(PageViewTest, ASwipeTurnsOnePageAndAShortOneReturns) {
  swipe(Vec2(350, 200), Vec2(200, 200));  // half a page to the left
  settle();
  EXPECT_EQ(turns, (std::vector<int>{1}));
  swipe(Vec2(200, 200), Vec2(240, 200));  // less than a quarter back
  settle();
  EXPECT_EQ(turns, (std::vector<int>{1, 1}));
  EXPECT_FLOAT_EQ(view->getInnerContainer()->getPositionX(), -300.f);
  swipe(Vec2(150, 200), Vec2(390, 200));
  settle();
  EXPECT_EQ(turns.back(), 0);
  swipe(Vec2(150, 200), Vec2(390, 200));  // no page before the first
  settle();
  EXPECT_EQ(turns.back(), 0);
  swipe(Vec2(30, 200), Vec2(10, 200));  // outside the view: not its touch
  settle();
  EXPECT_EQ(turns.size(), 4u);
}

TEST_F(PageViewTest, MenusOnPagesOutOfViewCannotBeTouched) {
  picture("lock.png", 40, 40);
  int unlocks = 0;
  auto* lock = engine::ui::MenuItemImage::create("lock.png", "lock.png", [&](engine::Ref*) { ++unlocks; });
  engine::ui::Menu* menu = engine::ui::Menu::create({lock});
  menu->setPosition(Vec2(150, 185));  // the middle of page 1, which lies right of the view
  view->getPages()[1]->addChild(menu);
  Vec2 onLock = menu->convertToWorldSpace(Vec2());
  world.tap(onLock);
  EXPECT_EQ(unlocks, 0);
  view->scrollToPage(1);
  settle();
  world.tap(menu->convertToWorldSpace(Vec2()));
  EXPECT_EQ(unlocks, 1);
}

TEST_F(PageViewTest, ItsTouchHandlersCanBeFedFromAnotherListener) {
  // As the dragon screen does: the view's own listener removed, a non-swallowing one feeding it.
  view->getEventDispatcher()->removeEventListenersForTarget(view);
  auto* feed = engine::EventListenerTouchOneByOne::create();
  feed->onTouchBegan = [this](engine::Touch* t, engine::Event* e) { return view->onTouchBegan(t, e); };
  feed->onTouchMoved = [this](engine::Touch* t, engine::Event* e) { view->onTouchMoved(t, e); };
  feed->onTouchEnded = [this](engine::Touch* t, engine::Event* e) { view->onTouchEnded(t, e); };
  view->getEventDispatcher()->addEventListenerWithFixedPriority(feed, 10);
  swipe(Vec2(350, 200), Vec2(150, 200));
  settle();
  EXPECT_EQ(turns, (std::vector<int>{1}));
}

#include "engine/ui/ScrollView.h"

#include <gtest/gtest.h>

#include "engine/ui/ImageView.h"
#include "tests/engine/ui/UiFixture.h"

using engine::Vec2;
using engine::ui::ImageView;
using engine::ui::ScrollView;
using engine::ui::Widget;

namespace {

// A map of 2400 x 480 seen through an 800 x 480 window, as the stage map shows it.
class ScrollViewTest : public ui_test::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    view = ScrollView::create();
    view->setContentSize(engine::Size(800, 480));
    view->setInnerContainerSize(engine::Size(2400, 480));
    scene->addChild(view);
  }
  float innerX() const { return view->getInnerContainer()->getPositionX(); }

  ScrollView* view = nullptr;
};

}  // namespace

TEST_F(ScrollViewTest, JumpsToAPercentOfTheRange) {
  struct Case {
    float percent, x;
  } cases[] = {{0.f, 0.f}, {24.f, -384.f}, {90.f, -1440.f}, {100.f, -1600.f}, {150.f, -1600.f}, {-5.f, 0.f}};
  for (const Case& c : cases) {
    view->jumpToPercentHorizontal(c.percent);
    EXPECT_FLOAT_EQ(innerX(), c.x) << c.percent;
  }
}

TEST_F(ScrollViewTest, DragsAlongItsDirectionAndStopsAtTheEdgesWithoutBounce) {
  view->jumpToPercentHorizontal(50.f);  // -800
  swipe(Vec2(400, 240), Vec2(300, 100));
  EXPECT_FLOAT_EQ(innerX(), -900.f);
  EXPECT_FLOAT_EQ(view->getInnerContainer()->getPositionY(), 0.f);  // horizontal only
  swipe(Vec2(100, 240), Vec2(700, 240));
  swipe(Vec2(100, 240), Vec2(700, 240));
  EXPECT_FLOAT_EQ(innerX(), 0.f);
}

TEST_F(ScrollViewTest, WithBounceAPullPastTheEdgeSpringsBack) {
  view->setBounceEnabled(true);
  swipe(Vec2(100, 240), Vec2(300, 240));
  EXPECT_FLOAT_EQ(innerX(), 100.f);  // half the finger's way past the edge
  world.stepSeconds(0.4f);
  EXPECT_FLOAT_EQ(innerX(), 0.f);
}

TEST_F(ScrollViewTest, AWidgetInsideGetsTapsButLosesDragsToTheView) {
  ui_test::UiTest::picture("icon.png", 40, 40);
  ImageView* icon = ImageView::create("icon.png");
  icon->setPosition(Vec2(200, 240));
  icon->setTouchEnabled(true);
  std::vector<Widget::TouchEventType> seen;
  icon->addTouchEventListener([&](engine::Ref* sender, Widget::TouchEventType t) {
    EXPECT_EQ(sender, icon);
    seen.push_back(t);
  });
  view->addChild(icon);

  world.tap(Vec2(205, 245));
  EXPECT_EQ(seen, (std::vector<Widget::TouchEventType>{Widget::TouchEventType::BEGAN, Widget::TouchEventType::ENDED}));
  seen.clear();

  view->jumpToPercentHorizontal(10.f);  // -160: the icon now stands at 40
  swipe(Vec2(40, 240), Vec2(34, 240), 2);  // a slide of a few points stays a touch of the icon
  EXPECT_EQ(seen.back(), Widget::TouchEventType::ENDED);
  EXPECT_FLOAT_EQ(innerX(), -160.f);
  seen.clear();
  swipe(Vec2(40, 240), Vec2(140, 240), 5);  // a drag scrolls the map and cancels the icon
  EXPECT_EQ(seen.back(), Widget::TouchEventType::CANCELED);
  EXPECT_EQ(std::count(seen.begin(), seen.end(), Widget::TouchEventType::ENDED), 0);
  EXPECT_GT(innerX(), -160.f);

  view->setTouchEnabled(false);  // moved by its owner only: the drag stays the icon's
  view->jumpToPercentHorizontal(10.f);
  seen.clear();
  swipe(Vec2(40, 240), Vec2(140, 240), 5);
  EXPECT_FLOAT_EQ(innerX(), -160.f);
  EXPECT_EQ(seen.back(), Widget::TouchEventType::CANCELED);  // released off the icon
  EXPECT_EQ(std::count(seen.begin(), seen.end(), Widget::TouchEventType::MOVED), 5);
}

TEST_F(ScrollViewTest, WidgetsScrolledOutOfTheWindowCannotBeTouched) {
  ui_test::UiTest::picture("icon.png", 40, 40);
  ImageView* icon = ImageView::create("icon.png");
  icon->setPosition(Vec2(1000, 240));  // beyond the window's right edge
  icon->setTouchEnabled(true);
  int touches = 0;
  icon->addTouchEventListener([&](engine::Ref*, Widget::TouchEventType) { ++touches; });
  // A second window on the left shows the inner container's first 400 points only.
  view->setContentSize(engine::Size(400, 480));
  view->addChild(icon);
  view->jumpToPercentHorizontal(0.f);
  world.tap(icon->convertToWorldSpace(Vec2(20, 20)));
  EXPECT_EQ(touches, 0);
  view->jumpToPercentHorizontal(50.f);  // -1000: the icon is at 0 in the window
  world.tap(icon->convertToWorldSpace(Vec2(30, 20)));
  EXPECT_EQ(touches, 2);
}

// Check boxes and image menus under injected touches.

#include <gtest/gtest.h>

#include "engine/scene/Sprite.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/Menu.h"
#include "tests/engine/ui/UiFixture.h"

using engine::Vec2;
using engine::ui::CheckBox;
using engine::ui::Menu;
using engine::ui::MenuItemImage;

namespace {

class ButtonsTest : public ui_test::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    for (const char* name : {"box.png", "box_press.png", "tick.png", "box_off.png", "tick_off.png"}) picture(name, 32, 32);
    // The touch points and the expected item positions below are worked out from this 40 x 20
    // size.
    picture("stop.png", 40, 20);
    picture("stop_down.png", 40, 20);
  }
};

}  // namespace

TEST_F(ButtonsTest, ACheckBoxFlipsOnEveryTapThatEndsOnIt) {
  CheckBox* box = CheckBox::create("box.png", "box_press.png", "tick.png", "box_off.png", "tick_off.png");
  ASSERT_TRUE(box);
  box->setPosition(Vec2(100, 100));  // centred: covers 84..116
  std::vector<CheckBox::EventType> events;
  box->addEventListener([&](engine::Ref* sender, CheckBox::EventType t) {
    EXPECT_EQ(sender, box);
    events.push_back(t);
  });
  scene->addChild(box);
  world.tap(Vec2(100, 100));
  EXPECT_TRUE(box->isSelected());
  world.tap(Vec2(90, 110));
  EXPECT_FALSE(box->isSelected());
  // The touch begins on the box, so this shows that the place of release decides as well.
  swipe(Vec2(100, 100), Vec2(200, 100));  // released elsewhere: no change
  world.tap(Vec2(200, 200));              // not on the box
  EXPECT_FALSE(box->isSelected());
  // The exact list also proves that the swipe and the tap beside the box sent no event.
  EXPECT_EQ(events, (std::vector<CheckBox::EventType>{CheckBox::EventType::SELECTED, CheckBox::EventType::UNSELECTED}));
}

TEST_F(ButtonsTest, MenuItemsActivateOnReleaseOverThemAndShowTheirPressedPicture) {
  std::vector<engine::Ref*> activated;
  auto* item = MenuItemImage::create("stop.png", "stop_down.png", [&](engine::Ref* s) { activated.push_back(s); });
  ASSERT_TRUE(item);
  Menu* menu = Menu::create({item});
  menu->setPosition(Vec2(772, 452));  // the item is centred there: 752..792 x 442..462
  scene->addChild(menu);

  // While the touch is down the item counts as selected and swaps its pictures; the callback waits
  // for the release.
  world.touchBegan(0, Vec2(760, 450));
  EXPECT_TRUE(item->isSelected());
  EXPECT_TRUE(item->getSelectedImage()->isVisible());
  EXPECT_FALSE(item->getNormalImage()->isVisible());
  world.touchEnded(0, Vec2(760, 450));
  EXPECT_EQ(activated, (std::vector<engine::Ref*>{item}));
  EXPECT_TRUE(item->getNormalImage()->isVisible());

  swipe(Vec2(760, 450), Vec2(600, 300));  // slid off before release
  item->setEnabled(false);
  world.tap(Vec2(760, 450));
  // Enabled again, so that the next tap can fail only because the menu is hidden.
  item->setEnabled(true);
  menu->setVisible(false);
  world.tap(Vec2(760, 450));
  // Sliding off, being disabled and being in a hidden menu each prevent activation, so the count
  // stays at the one from the first touch.
  EXPECT_EQ(activated.size(), 1u);
  // Works although the menu is still hidden: the direct call does not depend on the touch checks.
  item->activate();  // keys call it directly
  EXPECT_EQ(activated.size(), 2u);
}

TEST_F(ButtonsTest, MenusLineTheirItemsUpWithPadding) {
  auto* a = MenuItemImage::create("stop.png", "stop.png", nullptr);
  auto* b = MenuItemImage::create("stop.png", "stop.png", nullptr);
  Menu* menu = Menu::create({a, b});
  menu->alignItemsVerticallyWithPadding(10);
  // The column is 20 + 10 + 20 = 50 high and centred on the menu, so the first item's centre is at
  // 25 - 10 = 15, with the first item on top.
  EXPECT_FLOAT_EQ(a->getPositionY(), 15.f);
  EXPECT_FLOAT_EQ(b->getPositionY(), -15.f);
  menu->alignItemsHorizontallyWithPadding(10);
  // The row is 40 + 10 + 40 = 90 wide, so the first centre is at -45 + 20 = -25, running left to
  // right.
  EXPECT_FLOAT_EQ(a->getPositionX(), -25.f);
  EXPECT_FLOAT_EQ(b->getPositionX(), 25.f);
  // A missing picture gives no item at all, so callers have to check for null before building a
  // menu.
  EXPECT_EQ(MenuItemImage::create("none.png", "none.png", nullptr), nullptr);
}

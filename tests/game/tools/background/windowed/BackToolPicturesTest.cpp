// The developer menu and the background layout tool drawn in a real window
// (OpenGL ES 2 under a private Xvfb): the menu's orbs; the tool with a back
// and a cell placed and the newest row of its list opened; the way back to
// the menu uncovering it from the middle. The frames are written as
// "tool_menu.png", "tool_empty.png", "tool_placed.png", "tool_expanded.png"
// and "tool_back.png" in the test's folder.

#include <gtest/gtest.h>

#include "engine/render/Image.h"
#include "game/tools/background/CBackToolbar.h"
#include "game/tools/background/CMainScene.h"
#include "game/tools/background/_BackContentList.h"
#include "tests/game/tools/background/BackToolFixture.h"
#include "tests/support/xvfb/GameWindow.h"
#include "tests/support/xvfb/XvfbDisplay.h"

using engine::Vec2;

namespace {

class BackToolPictures : public back_tool_test::BackTool {
 protected:
  void SetUp() override {
    ASSERT_TRUE(display.ok()) << display.error();
    ASSERT_TRUE(window.open("background tool pictures")) << window.error();
  }
  void TearDown() override {
    window.close();
  }

  static xvfb::XvfbDisplay display;
  xvfb::GameWindow window;
};

xvfb::XvfbDisplay BackToolPictures::display;

TEST_F(BackToolPictures, TheMenuTheToolWithPlacedCellsAndItsOpenRowAndTheWayBack) {
  ASSERT_NE(tool, nullptr);
  world.step(2);
  const engine::Image empty = window.frame("tool_empty.png");
  ASSERT_EQ(empty.width, 800);

  tool->addTouchBackCell(2, false, true);
  tool->addTouchBackCell(3, false, false);
  tool->placedCells().back()->setPosition(Vec2(60, 120));
  world.tap(Vec2(330, 20));  // lets go of the new cell: no highlight in the picture
  world.step(2);
  const engine::Image placed = window.frame("tool_placed.png");
  // The back covers the canvas left of the toolbar; the cell lies on it.
  EXPECT_GT(xvfb::difference(placed, empty, {0, 0, 50, 100}), 10.0) << "the back is not drawn";
  EXPECT_GT(xvfb::difference(placed, empty, {80, 140, 300, 360}), 10.0) << "the cell is not drawn";
  EXPECT_GT(xvfb::difference(placed, empty, {610, 400, 790, 440}), 10.0) << "the list shows no rows";

  _BackContentList* list = tool->getToolbar()->getBackContentList();
  ASSERT_NE(list, nullptr);
  list->_menuEdit(nullptr, list->cellOfRow(0));
  world.step(2);
  const engine::Image expanded = window.frame("tool_expanded.png");
  // The newest row's boxes open under its bar, the older row moves down.
  EXPECT_GT(xvfb::difference(expanded, placed, {640, 270, 790, 380}), 10.0) << "the edit boxes are not drawn";
  EXPECT_LT(xvfb::difference(expanded, placed, {0, 0, 350, 480}), 1.0) << "the canvas changed";

  tool->_menuBack();
  world.stepSeconds(0.15f);
  const engine::Image halfway = window.frame("tool_back.png");
  // Half way the menu shows in the middle; the edges are still the tool's.
  EXPECT_GT(xvfb::difference(halfway, expanded, {350, 200, 450, 280}), 10.0) << "the menu is not uncovered";
  EXPECT_LT(xvfb::difference(halfway, expanded, {0, 0, 40, 40}), 2.0) << "the edge left the tool early";
  world.stepSeconds(0.3f);
  ASSERT_NE(showing<CMainScene>(), nullptr);
  world.step(10);
  const engine::Image menu = window.frame("tool_menu.png");
  EXPECT_GT(xvfb::difference(menu, expanded, {0, 0, 40, 40}), 10.0) << "the tool is still shown";
  EXPECT_GT(xvfb::difference(menu, empty, {350, 190, 450, 290}), 5.0) << "no energy orbs in the middle";
}

}  // namespace

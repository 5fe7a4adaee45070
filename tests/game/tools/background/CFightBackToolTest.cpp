// The background layout tool on the built content pack, driven by injected
// touches: placing pictures, picking the top one, dragging, running, deleting.

#include "game/tools/background/CFightBackTool.h"

#include <memory>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/director/Transition.h"
#include "engine/input/KeyCodes.h"
#include "engine/scene/LayerColor.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TableView.h"
#include "game/data/FightBackCellTable.h"
#include "game/tools/background/CBackCell.h"
#include "game/tools/background/CBackToolbar.h"
#include "game/tools/background/CMainScene.h"
#include "game/tools/background/_BackToolbarSelectList.h"
#include "tests/game/tools/background/BackToolFixture.h"
#include "tests/support/LogCapture.h"

using engine::Size;
using engine::Vec2;

namespace {
using back_tool_test::BackTool;

// Checks the tool's canvas, its placed cells and the toolbar's pickers, partly by calling the tool
// directly and partly through injected touches and keys. A cell is made from a back or a cell
// record, joins the list of placed cells in order and becomes the selection. A touch picks the top
// cell beneath it, a drag moves that cell, and the end of the touch clears the selection.
// Positions in the tests can be used as touch points unchanged, because canvas and screen
// coordinates agree while the canvas is unscrolled.
TEST_F(BackTool, OpensAWideCanvasThatTakesNoTouchesAndIsFoundWhileOnTheStage) {
  ASSERT_NE(tool, nullptr);
  EXPECT_EQ(CFightBackTool::instance(), tool);
  engine::ui::ScrollView* canvas = tool->getCanvas();
  ASSERT_NE(canvas, nullptr);
  EXPECT_EQ(canvas->getContentSize(), Size(1050, 480));
  // The inner space is 550 wider than the view, 1600 against 1050, and equally high, so there is
  // room to scroll sideways but none upwards.
  EXPECT_EQ(canvas->getInnerContainerSize(), Size(1600, 480));
  EXPECT_FALSE(canvas->isTouchEnabled());
  EXPECT_EQ(canvas->getDirection(), engine::ui::ScrollView::Direction::BOTH);
  EXPECT_TRUE(tool->canMoveSelect());
  EXPECT_FALSE(tool->isPlaying());
  engine::Scene* other = engine::Scene::create();
  // instance() follows what is on the stage: once another scene runs it gives null, so callers
  // have to be ready for that.
  world.run(other);
  EXPECT_EQ(CFightBackTool::instance(), nullptr);
}

TEST_F(BackTool, PlacingABackAndACellKeepsTheirOrderNamesAndSizesAndSelectsTheNewOne) {
  ASSERT_NE(tool, nullptr);
  // The last argument picks the table: true takes a back record, false a cell record. Both kinds
  // draw names from one counter, so the back is "1" and the cell "2". place() is not used here
  // because its extra tap would clear the selection checked below.
  tool->addTouchBackCell(1, false, true);
  tool->addTouchBackCell(2, false, false);
  ASSERT_EQ(tool->placedCells().size(), 2u);
  CBackCell* back = tool->placedCells()[0];
  CBackCell* cell = tool->placedCells()[1];
  EXPECT_EQ(back->name(), "1");
  EXPECT_EQ(cell->name(), "2");
  EXPECT_EQ(back->getContentSize(), Size(800, 480));
  EXPECT_EQ(cell->getContentSize(), Size(256, 256));
  // With the anchor at the lower left corner, a cell's position is that corner. The rectangles
  // worked out in the other tests depend on this.
  EXPECT_EQ(cell->getAnchorPoint(), Vec2(0, 0));
  EXPECT_EQ(cell->speed(), 0.f);
  EXPECT_TRUE(cell->isShown());
  EXPECT_EQ(tool->getBackCell(), cell);
  EXPECT_TRUE(lit(cell));
  EXPECT_FALSE(lit(back)) << "the earlier selection kept its highlight";
  std::vector<CBackCell*> all;
  // The call fills the vector in placing order and returns how many cells there are.
  EXPECT_EQ(tool->getAllBackCell(all), 2);
  EXPECT_EQ(all, tool->placedCells());
}

TEST_F(BackTool, AListCellIsScaledByItsRecordAndAMissingRecordOrPictureGivesNone) {
  ASSERT_NE(tool, nullptr);
  // A cell made for a list is shrunk by the scale in its record, here from 256 to 64, a quarter.
  // It has no parent node, so the RefPtr is what keeps it alive during the test.
  engine::RefPtr<CBackCell> listed(CBackCell::createCell(1, true));
  ASSERT_NE(listed.get(), nullptr);
  EXPECT_EQ(listed->getContentSize(), Size(64, 64));
  // A record that exists but names a picture that does not, to tell this failure from a missing
  // record. The table takes ownership of it with the move.
  auto broken = std::make_unique<CTFBCell>();
  broken->TID = 77;
  broken->m_imageName = "bg/no_such_cell.png";
  CTFBCellManager::instance()->m_cellMap.insert(std::move(broken));
  testing_support::LogCapture log;
  // Each call fails at a different step. Neither may leave a half-made cell in the list or as the
  // selection, and each logs its own reason once.
  tool->addTouchBackCell(9999, false, true);
  tool->addTouchBackCell(77, false, false);
  EXPECT_TRUE(tool->placedCells().empty());
  EXPECT_EQ(tool->getBackCell(), nullptr);
  EXPECT_EQ(log.count("no back record 9999"), 1u);
  EXPECT_EQ(log.count("the cell record 77 has no picture \"bg/no_such_cell.png\""), 1u);
}

TEST_F(BackTool, ATouchSelectsTheTopCellUnderItWithAHighlightUntilItEnds) {
  ASSERT_NE(tool, nullptr);
  // a at (100, 100) and b at (200, 150) overlap over (200..356, 150..356).
  struct Case {
    // With equal orders the later cell, b, wins in the overlap, and order 5 puts a above it. (150,
    // 120) lies in a alone and (300, 380) in b alone, since a ends at y 356. (99, 99) misses a's
    // corner by one unit on each axis.
    int zA, zB;
    Vec2 touch;
    int picked;  // 0 a, 1 b, -1 none
  } cases[] = {{0, 0, Vec2(250, 200), 1},  {5, 0, Vec2(250, 200), 0}, {0, 0, Vec2(150, 120), 0},
               {0, 3, Vec2(300, 380), 1},  {0, 0, Vec2(50, 450), -1}, {0, 0, Vec2(99, 99), -1}};
  CBackCell* a = place(1, Vec2(100, 100));
  CBackCell* b = place(2, Vec2(200, 150));
  CBackCell* cells[] = {a, b};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.touch.x << "," << c.touch.y << " z " << c.zA << "/" << c.zB);
    // Both orders are set for each case, so none inherits the order left by the one before.
    a->setLocalZOrder(c.zA);
    b->setLocalZOrder(c.zB);
    world.touchBegan(0, c.touch);
    CBackCell* expected = c.picked < 0 ? nullptr : cells[c.picked];
    EXPECT_EQ(tool->getBackCell(), expected);
    if (expected) {
      // An ASSERT, because the highlight is fetched and dereferenced straight after.
      ASSERT_TRUE(lit(expected));
      auto* highlight = static_cast<engine::LayerColor*>(expected->getChildByTag(CFightBackTool::kHighlightTag));
      // The highlight stands out 5 on each side: 256 + 5 + 5 = 266, shifted by -5 to stay centred.
      // Order -1 draws it behind the cell's own picture, so it shows as a border.
      EXPECT_EQ(highlight->getContentSize(), Size(266, 266));
      EXPECT_EQ(highlight->getPosition(), Vec2(-5, -5));
      EXPECT_EQ(highlight->getLocalZOrder(), -1);
    }
    world.touchEnded(0, c.touch);
    EXPECT_EQ(tool->getBackCell(), nullptr);
    EXPECT_FALSE(lit(a));
    EXPECT_FALSE(lit(b));
  }
}

TEST_F(BackTool, DraggingKeepsTheGrabOffsetAndTheCellStaysWhereItWasLeft) {
  ASSERT_NE(tool, nullptr);
  CBackCell* cell = place(3, Vec2(50, 50));
  // The grab point is (50, 50) inside the cell, and that offset is kept: a finger at (200, 150)
  // puts the corner at (150, 100). Without it the corner would jump to the finger.
  world.touchBegan(0, Vec2(100, 100));
  world.touchMoved(0, Vec2(200, 150));
  EXPECT_EQ(cell->getPosition(), Vec2(150, 100));
  world.touchMoved(0, Vec2(20, 300));
  world.touchEnded(0, Vec2(20, 300));
  // 20 - 50 = -30, so a cell may be dragged partly off the left edge without being held back.
  EXPECT_EQ(cell->getPosition(), Vec2(-30, 250));
  // The cell now starts at y 250, so this touch is well below it. It also shows that the earlier
  // drag has let go of the cell.
  world.touchBegan(0, Vec2(20, 20));  // on nothing: a drag moves nothing
  world.touchMoved(0, Vec2(10, 10));
  world.touchEnded(0, Vec2(10, 10));
  EXPECT_EQ(cell->getPosition(), Vec2(-30, 250));
}

TEST_F(BackTool, RunningMovesEveryCellByItsSpeedEachFrameUntilStopped) {
  ASSERT_NE(tool, nullptr);
  CBackCell* a = place(1, Vec2(0, 0));
  CBackCell* b = place(2, Vec2(300, 100));
  a->setSpeed(2.f);
  b->setSpeed(-1.5f);
  tool->setPlay(true);
  EXPECT_TRUE(tool->isPlaying());
  world.step(10);
  // Speed is a distance per frame along x: 10 frames at 2 give 20, and at -1.5 give 300 - 15 =
  // 285. The y value stays as it was.
  EXPECT_EQ(a->getPosition(), Vec2(20, 0));
  EXPECT_EQ(b->getPosition(), Vec2(285, 100));
  tool->setPlay(true);  // a second start does not double the step
  world.step(10);
  EXPECT_EQ(a->getPosition(), Vec2(40, 0));
  tool->setPlay(false);
  EXPECT_FALSE(tool->isPlaying());
  world.step(10);
  EXPECT_EQ(a->getPosition(), Vec2(40, 0));
  // 20 running frames at -1.5 take 30 off 300. The 10 frames after the stop add nothing.
  EXPECT_EQ(b->getPosition(), Vec2(270, 100));
}

TEST_F(BackTool, DeletingTakesTheCellAtTheIndexOffTheCanvasAndIgnoresBadIndices) {
  ASSERT_NE(tool, nullptr);
  CBackCell* a = place(1, Vec2(0, 0));
  place(2, Vec2(300, 0));
  CBackCell* c = place(3, Vec2(600, 0));
  // The index counts in placing order, so 1 is the second cell. The content list counts its rows
  // the other way round.
  tool->delTouchBackCell(1);
  EXPECT_EQ(tool->placedCells(), (std::vector<CBackCell*>{a, c}));
  std::vector<CBackCell*> all;
  EXPECT_EQ(tool->getAllBackCell(all), 2);
  EXPECT_EQ(all, (std::vector<CBackCell*>{a, c}));
  // Covers below the range, exactly one past the end with two cells left, and far outside.
  for (int bad : {-1, 2, 50}) tool->delTouchBackCell(bad);
  EXPECT_EQ(tool->placedCells().size(), 2u);
  // The deleted cell covered x 300..556. The others cover 0..256 and 600..856, so a pick here
  // could only come from a cell still left on the canvas.
  world.touchBegan(0, Vec2(350, 100));  // where b was
  EXPECT_EQ(tool->getBackCell(), nullptr);
  world.touchEnded(0, Vec2(350, 100));
}

TEST_F(BackTool, TheBackButtonLeadsToTheMenuThroughAShortTransition) {
  ASSERT_NE(tool, nullptr);
  tool->_menuBack();
  world.step();
  EXPECT_EQ(showing<CMainScene>(), nullptr) << "the menu came at once";
  // While the change is under way the running scene is the transition itself, which is why the
  // menu is not found one frame after the call.
  auto* progress = dynamic_cast<engine::TransitionProgressInOut*>(world.director()->getRunningScene());
  ASSERT_NE(progress, nullptr);
  EXPECT_FLOAT_EQ(progress->getDuration(), 0.3f);
  // Slightly more than the 0.3 second duration, so the transition has ended and the tool has left
  // the stage.
  world.stepSeconds(0.35f);
  EXPECT_NE(showing<CMainScene>(), nullptr);
  EXPECT_EQ(CFightBackTool::instance(), nullptr);
}

TEST_F(BackTool, ThePickersListTheTablesKeysAndATouchedRowPlacesAFullSizePicture) {
  ASSERT_NE(tool, nullptr);
  CBackToolbar* bar = tool->getToolbar();
  ASSERT_NE(bar, nullptr);
  // Gives null when the toolbar has no child with that tag. The tests use this to show that one
  // picker replaces the other instead of covering it.
  auto picker = [&](int tag) { return dynamic_cast<_BackToolbarSelectList*>(bar->getChildByTag(tag)); };
  ASSERT_NE(picker(CBackToolbar::kBackPickerTag), nullptr);
  EXPECT_EQ(picker(CBackToolbar::kCellPickerTag), nullptr);
  EXPECT_EQ(picker(CBackToolbar::kBackPickerTag)->tids(), (std::vector<unsigned>{1, 2, 3, 4}));
  for (ptrdiff_t i = 0; i < 4; ++i) {  // each back fits the 240 wide list
    engine::ui::TableViewCell* row = picker(CBackToolbar::kBackPickerTag)->table()->cellAtIndex(i);
    ASSERT_NE(row, nullptr);
    ASSERT_EQ(row->getChildrenCount(), 1u);
    // The 20 is room beside the picture, so a back may be at most 220 wide in the list.
    EXPECT_LE(row->getChildren()[0]->getContentSize().width + 20, 240.f) << "back row " << i;
  }
  // Rows are 160 high from the top of the 400 high table at 40.
  const Vec2 origin = bar->getPosition();
  // The table's top is at 40 + 400 = 440. Row 0 spans 280..440 and row 1 spans 120..280, so y 360
  // and 200 are their middles.
  const Vec2 row0 = origin + Vec2(100, 360), row1 = origin + Vec2(100, 200);
  world.tap(row1);
  ASSERT_EQ(tool->placedCells().size(), 1u);
  EXPECT_EQ(tool->placedCells()[0]->getContentSize(), Size(800, 480)) << "back 2 at full size";
  bar->_menuCell();
  ASSERT_NE(picker(CBackToolbar::kCellPickerTag), nullptr);
  EXPECT_EQ(picker(CBackToolbar::kBackPickerTag), nullptr);
  EXPECT_EQ(picker(CBackToolbar::kCellPickerTag)->tids(), (std::vector<unsigned>{1, 2, 3, 4, 5, 6}));
  world.tap(row0);
  ASSERT_EQ(tool->placedCells().size(), 2u);
  EXPECT_EQ(tool->placedCells()[1]->getContentSize(), Size(256, 256));
  // With selection switched off, the same tap that placed a cell a moment ago must do nothing.
  tool->setCanMoveSelect(false);
  world.tap(row0);
  EXPECT_EQ(tool->placedCells().size(), 2u) << "a row placed a picture while the tool forbade it";
  bar->_menuCell();  // already shown: stays
  EXPECT_NE(picker(CBackToolbar::kCellPickerTag), nullptr);
  bar->_menuBack();
  EXPECT_NE(picker(CBackToolbar::kBackPickerTag), nullptr);
  EXPECT_EQ(picker(CBackToolbar::kCellPickerTag), nullptr);
}

TEST_F(BackTool, TheRunSwitchTogglesThePreviewAndTouchesOnTheToolbarLeaveTheCellsBeneath) {
  ASSERT_NE(tool, nullptr);
  CBackToolbar* bar = tool->getToolbar();
  ASSERT_NE(bar, nullptr);
  // Places the cell underneath the toolbar on purpose, so that both could claim a touch there.
  CBackCell* under = place(1, bar->getPosition() + Vec2(300, 10));
  under->setSpeed(1.f);
  bar->_menuRun();
  EXPECT_TRUE(tool->isPlaying());
  world.step(4);
  // Four frames at speed 1 move it from 300 to 304.
  EXPECT_EQ(under->getPosition(), bar->getPosition() + Vec2(304, 10));
  bar->_menuRun();
  EXPECT_FALSE(tool->isPlaying());
  // After the run the cell covers 304..560 by 10..266 from the toolbar's corner, so this point is
  // inside it. The toolbar must take the touch before it reaches the cell.
  world.touchBegan(0, bar->getPosition() + Vec2(320, 40));
  EXPECT_EQ(tool->getBackCell(), nullptr);
  world.touchEnded(0, bar->getPosition() + Vec2(320, 40));
}

TEST_F(BackTool, KeysReachTheTabsTheRunSwitchAndThePickersRowsAsTheMouseDoes) {
  ASSERT_NE(tool, nullptr);
  using engine::KeyCode;
  CBackToolbar* bar = tool->getToolbar();
  ASSERT_NE(bar, nullptr);
  // Reads the back picker as shown whenever the cell picker is absent, so it tells the two apart
  // but does not prove that either exists.
  auto shownPicker = [&] {
    return bar->getChildByTag(CBackToolbar::kCellPickerTag) ? CBackToolbar::kCellPickerTag
                                                           : CBackToolbar::kBackPickerTag;
  };
  world.pressKey(KeyCode::KEY_DOWN_ARROW);  // frames the back picker's first row
  world.pressKey(KeyCode::KEY_DOWN_ARROW);
  world.pressKey(KeyCode::KEY_KP_ENTER);  // places back 2
  ASSERT_EQ(tool->placedCells().size(), 1u);
  EXPECT_EQ(tool->placedCells()[0]->getContentSize(), Size(800, 480));
  // The frame is on row 1: the first press goes to row 0 and the second leaves the list for the
  // buttons above it.
  for (int i = 0; i < 2; ++i) world.pressKey(KeyCode::KEY_UP_ARROW);  // past row 0 to the back tab
  world.pressKey(KeyCode::KEY_RIGHT_ARROW);
  world.pressKey(KeyCode::KEY_KP_ENTER);  // the cell tab
  EXPECT_EQ(shownPicker(), CBackToolbar::kCellPickerTag);
  world.pressKey(KeyCode::KEY_DOWN_ARROW);
  // The press before this framed row 0. Nine more would lead to row 9, but six rows end at index 5
  // and the frame must stay there.
  for (int i = 0; i < 9; ++i) world.pressKey(KeyCode::KEY_DOWN_ARROW);  // stops at the sixth cell
  world.pressKey(KeyCode::KEY_KP_ENTER);
  ASSERT_EQ(tool->placedCells().size(), 2u);
  EXPECT_EQ(tool->placedCells()[1]->getContentSize(), Size(256, 256));
  engine::ui::TableView* picker =
      dynamic_cast<_BackToolbarSelectList*>(bar->getChildByTag(CBackToolbar::kCellPickerTag))->table();
  // Six rows of 160 make 960 in a table 400 high. At the top the offset would be 400 - 960 = -560,
  // and it rises to 0 at the bottom, where the last row shows.
  EXPECT_GT(picker->getContentOffset().y, -1.f) << "the framed last row is not scrolled into view";
  // Five presses lead from row 5 to row 0 and the sixth goes on to the buttons.
  for (int i = 0; i < 6; ++i) world.pressKey(KeyCode::KEY_UP_ARROW);
  for (int i = 0; i < 3; ++i) world.pressKey(KeyCode::KEY_RIGHT_ARROW);  // the run switch, the last button
  world.pressKey(KeyCode::KEY_KP_ENTER);
  EXPECT_TRUE(tool->isPlaying());
  world.pressKey(KeyCode::KEY_KP_ENTER);
  EXPECT_FALSE(tool->isPlaying());
  // Two steps left from the run switch pass the cell tab and reach the back tab.
  world.pressKey(KeyCode::KEY_LEFT_ARROW);
  world.pressKey(KeyCode::KEY_LEFT_ARROW);
  world.pressKey(KeyCode::KEY_KP_ENTER);  // the back tab
  EXPECT_EQ(shownPicker(), CBackToolbar::kBackPickerTag);
}

}  // namespace

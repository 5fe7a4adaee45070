/*
 * Checks how a table stacks rows of unequal height from the top down, limits its scroll offset and
 * tells a tap from a drag. One object serves as both data source and delegate: the table asks it
 * for the row count, sizes and cells, and it records the index of each row touched. A changed row
 * count shows only after reloadData, which the fixture also calls once the fill order is set.
 * Content y runs upwards, so the first row has the highest position and the top of the list is the
 * most negative offset.
 */
#include "engine/ui/TableView.h"

#include <gtest/gtest.h>

#include "tests/engine/ui/UiFixture.h"

using engine::Vec2;
using engine::ui::TableView;
using engine::ui::TableViewCell;

namespace {

// Rows of 40, the second one opened to 190, in a 190 x 100 window at (0, 40).
class Rows : public engine::ui::TableViewDataSource, public engine::ui::TableViewDelegate {
 public:
  engine::Size tableCellSizeForIndex(TableView*, ptrdiff_t idx) override {
    return engine::Size(190, idx == 1 ? 190.f : 40.f);
  }
  TableViewCell* tableCellAtIndex(TableView*, ptrdiff_t idx) override {
    // A row without a cell still takes up its height of 40, which is why row 2 and the rows above
    // it do not move down.
    return idx == 3 ? nullptr : TableViewCell::create();
  }
  ptrdiff_t numberOfCellsInTableView(TableView*) override { return count; }
  void tableCellTouched(TableView*, TableViewCell* cell) override { touched.push_back(cell->getIdx()); }

  ptrdiff_t count = 5;
  std::vector<ptrdiff_t> touched;
};

class TableViewTest : public ui_test::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    table = TableView::create(&rows, engine::Size(190, 100));
    table->setVerticalFillOrder(TableView::VerticalFillOrder::TOP_DOWN);
    table->setDelegate(&rows);
    table->setPosition(Vec2(0, 40));
    scene->addChild(table);
    table->reloadData();
  }

  Rows rows;
  TableView* table = nullptr;
};

}  // namespace

TEST_F(TableViewTest, FillsTopDownAndShowsTheFirstRow) {
  // 40 + 190 + 40 + 40 + 40 = 350 high; the first row at the top.
  EXPECT_FLOAT_EQ(table->getInnerContainerSize().height, 350.f);
  // 350 - 40 = 310 for row 0, then 310 - 190 = 120 for row 1.
  EXPECT_FLOAT_EQ(table->cellAtIndex(0)->getPositionY(), 310.f);
  EXPECT_FLOAT_EQ(table->cellAtIndex(1)->getPositionY(), 120.f);
  EXPECT_EQ(table->cellAtIndex(3), nullptr);
  EXPECT_FLOAT_EQ(table->cellAtIndex(4)->getPositionY(), 0.f);
  // The window's 100 less the content's 350: at this offset the top edges meet.
  EXPECT_FLOAT_EQ(table->getContentOffset().y, -250.f);
}

TEST_F(TableViewTest, ContentOffsetsStayInTheScrollingRange) {
  table->setContentOffset(Vec2(0, -100));
  EXPECT_FLOAT_EQ(table->getContentOffset().y, -100.f);
  table->setContentOffset(Vec2(0, -400));
  EXPECT_FLOAT_EQ(table->getContentOffset().y, -250.f);
  table->setContentOffset(Vec2(30, 20));
  // The rows are as wide as the window, so x has no range at all and 30 falls back to 0.
  EXPECT_EQ(table->getContentOffset(), Vec2(0, 0));
}

TEST_F(TableViewTest, ATapReachesTheDelegateWithItsRowAndADragDoesNot) {
  // With the offset at -250 the two taps land at content y 340 and 270; row 0 covers 310 to 350,
  // row 1 covers 120 to 310.
  world.tap(Vec2(50, 130));  // 90 into the window: row 0 (top 40 of 100)
  world.tap(Vec2(50, 60));   // 20 into the window: row 1
  EXPECT_EQ(rows.touched, (std::vector<ptrdiff_t>{0, 1}));
  swipe(Vec2(50, 60), Vec2(50, 120));
  EXPECT_EQ(rows.touched.size(), 2u);
  // The finger moved up by 60, and -250 + 60 = -190.
  EXPECT_FLOAT_EQ(table->getContentOffset().y, -190.f);  // the drag scrolled instead
}

TEST_F(TableViewTest, ReloadingRebuildsEveryRow) {
  rows.count = 1;
  table->reloadData();
  EXPECT_TRUE(table->cellAtIndex(0));
  EXPECT_EQ(table->cellAtIndex(1), nullptr);
  EXPECT_FLOAT_EQ(table->getInnerContainerSize().height, 100.f);  // never smaller than the window
  // The single row keeps to the top of the 100 high container: 100 - 40 = 60.
  EXPECT_FLOAT_EQ(table->cellAtIndex(0)->getPositionY(), 60.f);
}

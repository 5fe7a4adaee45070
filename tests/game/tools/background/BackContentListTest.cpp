// The tool's list of placed pictures, driven by injected touches, typed text
// and keys: rows newest first, opening the edit boxes, good and bad text in
// them, the eye and look switches, deleting.

#include "game/tools/background/_BackContentList.h"

#include <string>
#include <vector>

#include "engine/input/KeyCodes.h"
#include "engine/scene/DrawNode.h"
#include "engine/ui/TextInput.h"
#include "game/tools/background/CBackToolbar.h"
#include "game/tools/background/CMainScene.h"
#include "tests/game/tools/background/BackToolFixture.h"
#include "tests/support/LogCapture.h"

using engine::Size;
using engine::Vec2;
using engine::ui::EditBox;
using engine::ui::TableViewCell;

namespace {

// Opens the layout tool and works its list as a user would, with taps, typed text and key presses,
// then checks the list's rows against the cells on the canvas. Taps are given in a row's own space
// and turned into screen points, so they still land after rows move or open. An open row is 150
// taller and its buttons sit that much higher, which the tap helpers add. Typed text goes through
// the one shared text input, so a box must be in editing before text is inserted. Row 0 is the
// newest cell, the reverse of the order in placedCells().
class BackContentList : public back_tool_test::BackTool {
 protected:
  // Looks the list up through the tool and its toolbar on each call. A null at either step comes
  // back as null, so a test can assert on it before using any helper that dereferences the list.
  _BackContentList* list() const {
    CBackToolbar* bar = tool ? tool->getToolbar() : nullptr;
    return bar ? bar->getBackContentList() : nullptr;
  }
  TableViewCell* row(ptrdiff_t i) const { return list()->table()->cellAtIndex(i); }
  // The rows the table holds.
  int rowCount() const {
    // Counts up from row 0 until the table returns null for an index, so the result is the length
    // of the unbroken run of rows.
    int n = 0;
    while (row(n)) ++n;
    return n;
  }
  // A closed row is 40 high and an open one 190, and the content at the top moves up by the
  // difference. The eye, for example, is tapped at y 15 in a closed row and at 15 + 150 = 165 in
  // an open one.
  static float lift(const CBackCell* cell) { return cell->isExpanded() ? 150.f : 0.f; }
  // A point of a row, in the row's own space, on the screen.
  Vec2 onRow(ptrdiff_t i, float x, float y) const { return row(i)->convertToWorldSpace(Vec2(x, y)); }
  void tapEdit(ptrdiff_t i) { world.tap(onRow(i, 144, 15 + lift(list()->cellOfRow(i)))); }
  void tapDelete(ptrdiff_t i) { world.tap(onRow(i, 174, 16 + lift(list()->cellOfRow(i)))); }
  void tapEye(ptrdiff_t i) { world.tap(onRow(i, 15, 15 + lift(list()->cellOfRow(i)))); }
  // Gives null both when the row has no child with the tag, as in a closed row, and when that
  // child is not an edit box.
  EditBox* box(ptrdiff_t i, int tag) const { return dynamic_cast<EditBox*>(row(i)->getChildByTag(tag)); }
  // Taps the box, types the text and presses return, as a person at the keyboard.
  void type(EditBox* target, const std::string& text) {
    // A failed ASSERT returns from this helper alone. The calling test goes on, so its own checks
    // must still hold up after a failure here.
    ASSERT_NE(target, nullptr);
    const Size s = target->getContentSize();
    // Hits the middle of the box, (55, 15) for a 110 x 30 one. The check that follows matters
    // because the text is inserted into the shared input, not into the box directly.
    world.tap(target->convertToWorldSpace(Vec2(s.width / 2, s.height / 2)));
    ASSERT_TRUE(target->isEditing());
    engine::ui::TextInput::instance().insertText(text);
    engine::ui::TextInput::instance().finish();
  }
  std::string nameShown(ptrdiff_t i) const {
    // A row without a label gives a marker text, so a comparison fails with a readable message
    // instead of dereferencing null.
    return list()->cellOfRow(i)->nameLabel() ? list()->cellOfRow(i)->nameLabel()->getString() : "<none>";
  }
};

// Follows one row through closed, open and closed again. Cells placed as 1, 2, 3 must appear as
// rows 3, 2, 1, and opening the middle row must leave its neighbour closed.
TEST_F(BackContentList, RowsShowThePlacedCellsNewestFirstCollapsedUntilEdited) {
  ASSERT_NE(list(), nullptr);
  EXPECT_EQ(tool->getToolbar()->getChildByTag(CBackToolbar::kContentListTag), list());
  EXPECT_EQ(list()->getPosition(), Vec2(250, 0));
  EXPECT_EQ(list()->getContentSize(), Size(190, 480));
  EXPECT_EQ(rowCount(), 0);
  CBackCell* a = place(1, Vec2(0, 0));
  CBackCell* b = place(2, Vec2(300, 0));
  CBackCell* c = place(3, Vec2(600, 0));
  ASSERT_EQ(rowCount(), 3);
  EXPECT_EQ(list()->cellOfRow(0), c);
  EXPECT_EQ(list()->cellOfRow(1), b);
  EXPECT_EQ(list()->cellOfRow(2), a);
  EXPECT_EQ(nameShown(0), "3");
  EXPECT_EQ(nameShown(2), "1");
  EXPECT_EQ(list()->tableCellSizeForIndex(list()->table(), 1), Size(200, 40));
  ASSERT_NE(row(1)->getChildByTag(_BackContentList::kEyeTag), nullptr);
  EXPECT_TRUE(row(1)->getChildByTag(_BackContentList::kEyeTag)->isVisible());
  EXPECT_EQ(box(1, _BackContentList::kSpeedBoxTag), nullptr);

  tapEdit(1);
  ASSERT_TRUE(b->isExpanded());
  // 190 is the closed height of 40 plus the 150 that lift() adds. The eye's y of 165 on the next
  // line follows from the same shift.
  EXPECT_EQ(list()->tableCellSizeForIndex(list()->table(), 1), Size(200, 190));
  EXPECT_EQ(row(1)->getChildByTag(_BackContentList::kEyeTag)->getPosition(), Vec2(15, 165));
  // Each box shows the cell's present value as its placeholder: speed 0 with six decimals, the
  // name "2" given to the second placed cell, and order 0.
  struct Box {
    int tag;
    Vec2 at;
    std::string placeholder;
  } boxes[] = {{_BackContentList::kSpeedBoxTag, Vec2(100, 10), "移动速度:0.000000"},
               {_BackContentList::kNameBoxTag, Vec2(100, 90), "2"},
               {_BackContentList::kOrderBoxTag, Vec2(100, 124), "层次:0"}};
  for (const Box& want : boxes) {
    SCOPED_TRACE(want.tag);
    EditBox* got = box(1, want.tag);
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(got->getPosition(), want.at);
    EXPECT_EQ(got->getPlaceHolder(), want.placeholder);
    EXPECT_EQ(got->getMaxLength(), 8);
    EXPECT_EQ(got->getContentSize(), Size(110, 30));
  }
  EXPECT_NE(row(1)->getChildByTag(_BackContentList::kPositionTag), nullptr);
  EXPECT_NE(row(1)->getChildByTag(_BackContentList::kLookTag), nullptr);
  EXPECT_EQ(box(0, _BackContentList::kSpeedBoxTag), nullptr) << "only the edited row opened";
  // The row is open now, so tapEdit() aims 150 higher than it did the first time. The same button
  // closes the row again.
  tapEdit(1);
  EXPECT_FALSE(b->isExpanded());
  EXPECT_EQ(box(1, _BackContentList::kSpeedBoxTag), nullptr);
}

// Runs each text against a fresh cell. Accepted text changes the one property its box stands for.
// Refused text leaves speed 0, order 0 and name "1", is logged once as refused, and brings up a
// message for a while.
TEST_F(BackContentList, TypedTextChangesTheCellOnlyWhenItReadsAsWhatTheBoxWants) {
  ASSERT_NE(list(), nullptr);
  // The number cases mark the edges of what is accepted: a sign is fine, but a leading space,
  // trailing letters, a lone sign, nan and inf are not. "1e99" is well formed yet beyond the
  // largest float, about 3.4e38. An order must be a whole number, so "3.5" is refused there. The
  // name "%s%n%x" must come through unchanged, which would fail if it were used as a format
  // string.
  struct Case {
    int tag;
    std::string text;
    bool taken;
    float speed;  // the cell's speed, order and name after the text
    int order;
    std::string name;
  } cases[] = {
      {_BackContentList::kSpeedBoxTag, "2.5", true, 2.5f, 0, "1"},
      {_BackContentList::kSpeedBoxTag, "-1.25", true, -1.25f, 0, "1"},
      {_BackContentList::kSpeedBoxTag, "+3", true, 3.f, 0, "1"},
      {_BackContentList::kSpeedBoxTag, "fast", false, 0.f, 0, "1"},
      {_BackContentList::kSpeedBoxTag, "2.5x", false, 0.f, 0, "1"},
      {_BackContentList::kSpeedBoxTag, "1e99", false, 0.f, 0, "1"},
      {_BackContentList::kSpeedBoxTag, "nan", false, 0.f, 0, "1"},
      {_BackContentList::kSpeedBoxTag, "inf", false, 0.f, 0, "1"},
      {_BackContentList::kSpeedBoxTag, " 2", false, 0.f, 0, "1"},
      {_BackContentList::kOrderBoxTag, "7", true, 0.f, 7, "1"},
      {_BackContentList::kOrderBoxTag, "-3", true, 0.f, -3, "1"},
      {_BackContentList::kOrderBoxTag, "3.5", false, 0.f, 0, "1"},
      {_BackContentList::kOrderBoxTag, "top", false, 0.f, 0, "1"},
      {_BackContentList::kOrderBoxTag, "-", false, 0.f, 0, "1"},
      {_BackContentList::kNameBoxTag, "hills", true, 0.f, 0, "hills"},
      {_BackContentList::kNameBoxTag, "%s%n%x", true, 0.f, 0, "%s%n%x"},
      {_BackContentList::kNameBoxTag, "山丘", true, 0.f, 0, "山丘"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.tag << " \"" << c.text << "\"");
    while (!tool->placedCells().empty()) tool->delTouchBackCell(0);
    // The name counter runs on across cells, so without this reset the second case's cell would be
    // called "2" and the expected "1" would not match.
    CBackCell::resetNamesForTests();
    CBackCell* cell = place(1, Vec2(0, 0));
    tapEdit(0);
    ASSERT_TRUE(cell->isExpanded());
    // Created after the cell is placed and its row opened, so that the counts below are about the
    // typing.
    testing_support::LogCapture log;
    type(box(0, c.tag), c.text);
    EXPECT_EQ(cell->speed(), c.speed);
    EXPECT_EQ(cell->getLocalZOrder(), c.order);
    EXPECT_EQ(cell->name(), c.name);
    EXPECT_EQ(nameShown(0), c.name);
    EXPECT_GE(log.count(c.text), 1u) << "the text is logged as it stands";
    EXPECT_EQ(log.count("refused"), c.taken ? 0u : 1u);
    EditBox* typed = box(0, c.tag);
    if (!c.taken) {
      EXPECT_EQ(typed->getText(), "") << "refused text stays in the box";
      // The list has three children normally and a fourth while the message is up. The message
      // must still be there after 1 second and be gone after 2.5.
      EXPECT_EQ(list()->getChildrenCount(), 4u) << "no message shown";
      world.stepSeconds(1.f);
      EXPECT_EQ(list()->getChildrenCount(), 4u) << "the message went before it could be read";
      world.stepSeconds(1.5f);
      EXPECT_EQ(list()->getChildrenCount(), 3u) << "the message stayed";
    } else if (c.tag == _BackContentList::kSpeedBoxTag) {
      // rfind with start position 0 can match at index 0 alone, so this asks whether the
      // placeholder begins with the speed label, whatever number follows.
      EXPECT_EQ(typed->getPlaceHolder().rfind("移动速度:", 0), 0u);
    }
  }
}

TEST_F(BackContentList, AnEmptyReturnChangesNothingAndSaysNothing) {
  ASSERT_NE(list(), nullptr);
  CBackCell* cell = place(1, Vec2(0, 0));
  // A speed other than 0 is set first, so an empty text read as the number 0 would show up as a
  // change.
  cell->setSpeed(4.f);
  tapEdit(0);
  testing_support::LogCapture log;
  for (int tag : {_BackContentList::kSpeedBoxTag, _BackContentList::kNameBoxTag, _BackContentList::kOrderBoxTag})
    type(box(0, tag), "");
  EXPECT_EQ(cell->speed(), 4.f);
  EXPECT_EQ(cell->name(), "1");
  EXPECT_EQ(log.count("refused"), 0u);
}

// The cells cover 100..356 and 150..406 on both axes, so (200, 200) lies in both. With equal
// orders the later one is picked; typing 5 for the earlier one must turn that round.
TEST_F(BackContentList, AnOrderTypedInDecidesWhichOverlappingCellATouchPicks) {
  ASSERT_NE(list(), nullptr);
  CBackCell* under = place(1, Vec2(100, 100));
  place(2, Vec2(150, 150));
  world.touchBegan(0, Vec2(200, 200));
  EXPECT_NE(tool->getBackCell(), under);
  // The touch has to end before the row is worked, since a selection lasts as long as the touch
  // that made it.
  world.touchEnded(0, Vec2(200, 200));
  tapEdit(1);  // row 1 is the earlier cell
  type(box(1, _BackContentList::kOrderBoxTag), "5");
  world.touchBegan(0, Vec2(200, 200));
  EXPECT_EQ(tool->getBackCell(), under);
  world.touchEnded(0, Vec2(200, 200));
}

TEST_F(BackContentList, TheEyeHidesAndShowsTheCellAndTheLookSwitchFlips) {
  ASSERT_NE(list(), nullptr);
  CBackCell* a = place(1, Vec2(0, 0));
  CBackCell* b = place(2, Vec2(300, 0));
  tapEye(1);
  // The node's visibility and the cell's own shown state must change together, and the eye in the
  // row follows them.
  EXPECT_FALSE(a->isVisible());
  EXPECT_FALSE(a->isShown());
  EXPECT_FALSE(row(1)->getChildByTag(_BackContentList::kEyeTag)->isVisible());
  EXPECT_TRUE(b->isVisible()) << "the other row's cell changed";
  tapEdit(1);  // the rebuilt row keeps the eye closed
  EXPECT_FALSE(row(1)->getChildByTag(_BackContentList::kEyeTag)->isVisible());
  tapEye(1);
  EXPECT_TRUE(a->isVisible());
  EXPECT_TRUE(a->isShown());
  engine::Node* look = row(1)->getChildByTag(_BackContentList::kLookTag);
  ASSERT_NE(look, nullptr);
  // This point is the look switch in an open row. The same node is read after both taps, so the
  // switch has to change its visibility in place.
  world.tap(onRow(1, 100, 58));
  EXPECT_FALSE(look->isVisible());
  world.tap(onRow(1, 100, 58));
  EXPECT_TRUE(look->isVisible());
  EXPECT_TRUE(a->isVisible()) << "the look switch touched the eye";
}

TEST_F(BackContentList, DeleteTakesTheRowsCellOffTheCanvasEvenWhileABoxIsBeingEdited) {
  ASSERT_NE(list(), nullptr);
  CBackCell* a = place(1, Vec2(0, 0));
  place(2, Vec2(300, 0));
  CBackCell* c = place(3, Vec2(600, 0));
  // Row 1 of three is the middle cell, b. The remaining cells keep their placing order in the tool
  // and the reverse order in the list.
  tapDelete(1);
  EXPECT_EQ(tool->placedCells(), (std::vector<CBackCell*>{a, c}));
  ASSERT_EQ(rowCount(), 2);
  EXPECT_EQ(list()->cellOfRow(0), c);
  EXPECT_EQ(list()->cellOfRow(1), a);
  tapEdit(0);
  EditBox* speed = box(0, _BackContentList::kSpeedBoxTag);
  ASSERT_NE(speed, nullptr);
  // Done by hand instead of with type(), because type() also finishes the input, and here the edit
  // must still be open when another row is deleted.
  world.tap(speed->convertToWorldSpace(Vec2(55, 15)));
  engine::ui::TextInput::instance().insertText("6");
  tapDelete(1);  // the edited row is rebuilt: what was typed is taken first
  EXPECT_EQ(c->speed(), 6.f);
  EXPECT_FALSE(engine::ui::TextInput::instance().isActive());
  EXPECT_EQ(tool->placedCells(), (std::vector<CBackCell*>{c}));
  // Row 0 is still open from the edit, so this tap also covers the raised position of the delete
  // button.
  tapDelete(0);
  EXPECT_TRUE(tool->placedCells().empty());
  EXPECT_EQ(rowCount(), 0);
}

// Walks the frame with the arrow keys alone. Along a row the items are eye, edit, delete and, once
// the row is open, the speed box. A focused row of -1 means the frame is not in the list.
TEST_F(BackContentList, KeysFrameARowsSwitchesAndBoxesAndUseTheFramedOne) {
  ASSERT_NE(list(), nullptr);
  using engine::KeyCode;
  CBackCell* a = place(1, Vec2(0, 0));
  CBackCell* b = place(2, Vec2(300, 0));
  EXPECT_EQ(list()->focusedRow(), -1);
  world.pressKey(KeyCode::KEY_DOWN_ARROW);  // the first key frames the picker's first row
  EXPECT_EQ(list()->focusedRow(), -1);
  world.pressKey(KeyCode::KEY_RIGHT_ARROW);  // into the list: the newest row's eye
  EXPECT_EQ(list()->focusedRow(), 0);
  EXPECT_EQ(list()->focusedItem(), 0);
  world.pressKey(KeyCode::KEY_DOWN_ARROW);
  world.pressKey(KeyCode::KEY_DOWN_ARROW);  // stays on the last row
  EXPECT_EQ(list()->focusedRow(), 1);
  world.pressKey(KeyCode::KEY_KP_ENTER);  // the eye
  EXPECT_FALSE(a->isVisible());
  world.pressKey(KeyCode::KEY_RIGHT_ARROW);
  world.pressKey(KeyCode::KEY_KP_ENTER);  // the edit button
  ASSERT_TRUE(a->isExpanded());
  EXPECT_EQ(list()->focusedRow(), 1) << "the frame left the row it opened";
  for (int i = 0; i < 2; ++i) world.pressKey(KeyCode::KEY_RIGHT_ARROW);  // past delete to the speed box
  world.pressKey(KeyCode::KEY_KP_ENTER);
  EditBox* speed = box(1, _BackContentList::kSpeedBoxTag);
  ASSERT_NE(speed, nullptr);
  ASSERT_TRUE(speed->isEditing());
  // If these keys got through, up would move the frame to row 0 and back would start leaving the
  // tool.
  world.pressKey(KeyCode::KEY_UP_ARROW);  // keys belong to the box while it is edited
  world.pressKey(KeyCode::KEY_BACK);
  EXPECT_EQ(list()->focusedRow(), 1);
  EXPECT_NE(CFightBackTool::instance(), nullptr);
  engine::ui::TextInput::instance().insertText("1.5");
  engine::ui::TextInput::instance().finish();
  EXPECT_EQ(a->speed(), 1.5f);
  EXPECT_EQ(b->speed(), 0.f);
  world.pressKey(KeyCode::KEY_LEFT_ARROW);  // back to the delete button
  world.pressKey(KeyCode::KEY_KP_ENTER);
  EXPECT_EQ(tool->placedCells(), (std::vector<CBackCell*>{b}));
  // Row 1 was the last row and has just been deleted, so the frame has to drop to row 0, the one
  // row left.
  EXPECT_EQ(list()->focusedRow(), 0) << "the frame stays inside the shorter list";
  world.pressKey(KeyCode::KEY_UP_ARROW);  // off the top: the toolbar's buttons take the frame
  EXPECT_EQ(list()->focusedRow(), -1);
  world.pressKey(KeyCode::KEY_BACK);
  // Long enough for the 0.3 second transition to the menu to finish.
  world.stepSeconds(0.4f);
  EXPECT_NE(showing<CMainScene>(), nullptr);
}

}  // namespace

// Nine-patch sprites, image views and edit boxes.

#include <gtest/gtest.h>

#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Scale9Sprite.h"
#include "tests/engine/ui/UiFixture.h"

using engine::Rect;
using engine::Size;
using engine::Vec2;
using engine::ui::EditBox;
using engine::ui::ImageView;
using engine::ui::Scale9Sprite;
using engine::ui::TextInput;
using engine::ui::Widget;

namespace {

// Both pictures are registered again for each test, because the base fixture's TearDown empties
// the texture cache. The base SetUp creates and runs the scene that the touch tests add their
// widgets to.
class PictureWidgets : public ui_test::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    picture("panel.png", 60, 60);
    picture("icon.png", 40, 30);
  }
  // The area a piece of the nine-patch covers, in the nine-patch's space.
  static Rect covered(const engine::Node* piece) {
    const Size& s = piece->getContentSize();
    // Takes the piece's position as its lower-left corner and ignores anchor and rotation. A piece
    // 20 wide scaled by 18.5 covers 370.
    return Rect(piece->getPosition(), Size(s.width * piece->getScaleX(), s.height * piece->getScaleY()));
  }
};

// Keeps what the edit box reports. On return the text is read from the box itself, while a change
// is stored as the text handed over, so the two lists check separate paths.
class Typist : public engine::ui::EditBoxDelegate {
 public:
  void editBoxReturn(EditBox* box) override { returned.push_back(box->getText()); }
  void editBoxTextChanged(EditBox*, const std::string& text) override { changes.push_back(text); }
  std::vector<std::string> returned, changes;
};

}  // namespace

TEST_F(PictureWidgets, NinePatchCornersKeepTheirSizeAndTheMiddleStretches) {
  // The rectangle's y counts down from the picture's top edge, so of the 60 rows 20 lie above it
  // and 60 - 20 - 10 = 30 below it.
  Scale9Sprite* panel = Scale9Sprite::create("panel.png", Rect(20, 20, 20, 10));  // caps 20, 20 (top), 20, 30 (bottom)
  ASSERT_TRUE(panel);
  panel->setPreferredSize(Size(410, 240));
  EXPECT_EQ(panel->getContentSize(), Size(410, 240));
  const auto& pieces = panel->getChildren();
  ASSERT_EQ(pieces.size(), 9u);
  // Row order top, middle, bottom; columns left, centre, right.
  EXPECT_EQ(covered(pieces[0]), Rect(0, 220, 20, 20));     // top-left corner
  // Only the middle takes up the growth: 410 - 20 - 20 = 370 wide and 240 - 20 - 30 = 190 high. In
  // node space y runs upwards, so it starts above the bottom cap, at 30.
  EXPECT_EQ(covered(pieces[4]), Rect(20, 30, 370, 190));   // the stretched middle
  EXPECT_EQ(covered(pieces[8]), Rect(390, 0, 20, 30));     // bottom-right corner
  EXPECT_EQ(Scale9Sprite::create("missing.png"), nullptr);
}

TEST_F(PictureWidgets, NinePatchWithoutInsetsStretchesTheMiddleThird) {
  Scale9Sprite* panel = Scale9Sprite::create("panel.png");
  panel->setPreferredSize(Size(100, 100));
  // A third of 60 is 20, so each cap takes 20 and 100 - 20 - 20 = 60 is left for the middle.
  EXPECT_EQ(covered(panel->getChildren()[4]), Rect(20, 20, 60, 60));
  panel->setPreferredSize(Size(20, 20));  // smaller than the corners: they shrink
  // Two corners of 20 need 40 where only 20 is available, so they are halved to 10. The top-left
  // one then starts at y = 10.
  EXPECT_EQ(covered(panel->getChildren()[0]), Rect(0, 10, 10, 10));
}

TEST_F(PictureWidgets, LayoutBackgroundsFollowTheContentSizeBelowTheChildren) {
  engine::ui::Layout* page = engine::ui::Layout::create();
  engine::Node* child = engine::Node::create();
  // The negative order would put the child below ordinary siblings; the backgrounds must still
  // sort beneath it.
  page->addChild(child, -5);
  page->setBackGroundColor(engine::Color3B(255, 0, 0));
  page->setBackGroundImage("panel.png");
  // Set after both backgrounds exist, so the sizes checked below show that they follow a later
  // change.
  page->setContentSize(Size(300, 370));
  // The page is in no scene and no frame runs here, so the test sorts the children itself before
  // it reads them by index.
  page->sortAllChildren();
  const auto& children = page->getChildren();
  ASSERT_EQ(children.size(), 3u);
  auto* fill = dynamic_cast<engine::LayerColor*>(children[0]);
  ASSERT_TRUE(fill);
  EXPECT_EQ(fill->getContentSize(), Size(300, 370));
  EXPECT_EQ(fill->getFillColor(), engine::Color4B(255, 0, 0, 255));
  auto* image = dynamic_cast<Scale9Sprite*>(children[1]);
  ASSERT_TRUE(image);
  EXPECT_EQ(image->getPreferredSize(), Size(300, 370));
  EXPECT_EQ(children[2], child);
}

TEST_F(PictureWidgets, ImageViewsTakeThePicturesSizeAndReportTouches) {
  ImageView* icon = ImageView::create("icon.png");
  ASSERT_TRUE(icon);
  EXPECT_EQ(icon->getContentSize(), Size(40, 30));
  icon->setPosition(Vec2(100, 100));
  scene->addChild(icon);
  std::vector<Widget::TouchEventType> seen;
  icon->addTouchEventListener([&](engine::Ref*, Widget::TouchEventType t) { seen.push_back(t); });
  world.tap(Vec2(100, 100));
  EXPECT_TRUE(seen.empty());  // touch is off until enabled
  icon->setTouchEnabled(true);
  // The picture reaches to both sides of its position, so (110, 110) here and (85, 90) below both
  // hit it. The single step gives a single MOVED, and the release far outside ends in CANCELED
  // instead of ENDED.
  swipe(Vec2(110, 110), Vec2(300, 300), 1);
  world.tap(Vec2(85, 90));
  EXPECT_EQ(seen, (std::vector<Widget::TouchEventType>{Widget::TouchEventType::BEGAN, Widget::TouchEventType::MOVED,
                                                        Widget::TouchEventType::CANCELED, Widget::TouchEventType::BEGAN,
                                                        Widget::TouchEventType::ENDED}));
  icon->setVisible(false);
  world.tap(Vec2(100, 100));
  // Touch is still enabled, but a hidden widget gets none: the count stays at the five events from
  // before.
  EXPECT_EQ(seen.size(), 5u);
}

TEST_F(PictureWidgets, EditBoxesTakeTypedTextAfterATapUpToTheirLength) {
  EditBox* box = EditBox::create(Size(110, 30), Scale9Sprite::create("panel.png"));
  ASSERT_TRUE(box);
  Typist typist;
  box->setDelegate(&typist);
  box->setMaxLength(8);
  box->setPlaceHolder("speed");
  box->setPosition(Vec2(100, 10));
  scene->addChild(box);

  // The input is one shared instance that passes text to the box being edited; without one the
  // text is dropped, not kept for later.
  TextInput::instance().insertText("lost");  // nothing is being edited yet
  EXPECT_EQ(box->getText(), "");
  world.tap(Vec2(100, 10));
  EXPECT_TRUE(box->isEditing());
  EXPECT_TRUE(TextInput::instance().isActive());
  TextInput::instance().insertText("1.5");
  // The literal is split because a hex escape takes in every hex digit that follows, and "abcdef"
  // consists of them. The limit of 8 is reached by 3 + 1 + 4 characters, so "e" and "f" are cut
  // off.
  TextInput::instance().insertText("\xe5\x9b\xbe" "abcdef");  // a three-byte character counts once
  EXPECT_EQ(box->getText(), "1.5\xe5\x9b\xbe" "abcd");
  // Five deletions take away four letters and then the three-byte character as a whole, leaving no
  // stray bytes behind "1.5".
  TextInput::instance().deleteBackward();
  TextInput::instance().deleteBackward();
  TextInput::instance().deleteBackward();
  TextInput::instance().deleteBackward();
  TextInput::instance().deleteBackward();
  EXPECT_EQ(box->getText(), "1.5");
  TextInput::instance().finish();
  EXPECT_FALSE(box->isEditing());
  EXPECT_FALSE(TextInput::instance().isActive());
  EXPECT_EQ(typist.returned, (std::vector<std::string>{"1.5"}));
  // The first change reported is the first text typed during editing, so the dropped "lost" never
  // reached the delegate.
  EXPECT_EQ(typist.changes.front(), "1.5");
}

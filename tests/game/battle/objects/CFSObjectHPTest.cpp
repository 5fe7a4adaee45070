// Hit points and the blood bar built at their first change.

#include <gtest/gtest.h>

#include "engine/render/Image.h"
#include "engine/scene/Sprite.h"
#include "tests/support/battle/BattleFixture.h"

using engine::Vec2;
using objects_test::TestObject;

namespace {

// An object with 200 base points is damaged and healed through `toHP`, which takes a signed amount
// and reports whether the points changed. The first real change builds the blood bar from the
// expression and the picture files, so a test must provide both before it. Later changes only
// rescale the fill.
class HitPoints : public FieldBattleFixture {
 protected:
  void SetUp() override {
    FieldBattleFixture::SetUp();
    object = TestObject::create();
    object->setBaseHP(200);
    field->addObject(object);
  }
  void picture(const std::string& name, int w, int h) {
    engine::Image image;
    image.width = w;
    image.height = h;
    image.rgba.assign(size_t(w) * size_t(h) * 4, 255);
    const std::string path = world.writeContent(name, "");
    ASSERT_TRUE(image.savePng(path));
  }
  void allPictures() {
    picture("ui/blood_frame1.png", 50, 10);
    picture("ui/blood_frame0.png", 4, 10);
    // The fill's scale is measured against this width of 25.
    picture("ui/blood_hp.png", 25, 6);
  }
  TestObject* object = nullptr;
};

}  // namespace

TEST_F(HitPoints, ChangesStayWithinZeroAndBase) {
  // Setting the base also filled the current points, so healing has no effect and returns false.
  EXPECT_FALSE(object->toHP(5));  // already full
  EXPECT_TRUE(object->toHP(-50));
  EXPECT_EQ(object->getCurHP(), 150);
  EXPECT_FLOAT_EQ(object->getHPPer(), 0.75f);
  // A change cut short by a limit still counts: 150 falls to 0 and the result is true. The next
  // hit moves nothing and returns false.
  EXPECT_TRUE(object->toHP(-1000));
  EXPECT_EQ(object->getCurHP(), 0);
  EXPECT_FALSE(object->toHP(-1));
  EXPECT_TRUE(object->toHP(1 << 30));
  EXPECT_EQ(object->getCurHP(), 200);
  TestObject* none = TestObject::create();
  // Without base points the ratio is 0 rather than a division by zero.
  EXPECT_FLOAT_EQ(none->getHPPer(), 0.f);
  EXPECT_FALSE(none->toHP(10));
}

TEST_F(HitPoints, BarIsBuiltAtTheFirstChangeAndFollowsThePoints) {
  allPictures();
  // The arguments are the bar's x and y on the object and its full width.
  object->setBloodExps("setBlood(0,40,100)");
  EXPECT_FALSE(object->toHP(10));
  EXPECT_EQ(object->bloodBar(), nullptr);
  ASSERT_TRUE(object->toHP(-100));
  ASSERT_NE(object->bloodBar(), nullptr);
  ASSERT_NE(object->bloodFill(), nullptr);
  EXPECT_EQ(object->bloodBar()->getParent(), object);
  EXPECT_EQ(object->bloodBar()->getPosition(), Vec2(0, 40));
  // Three pictures make four parts, as the cap is used at both ends.
  EXPECT_EQ(object->bloodBar()->getChildrenCount(), 4u);
  engine::Sprite* fill = object->bloodFill();
  // Full width is 100 points of a 25-point picture; at half the points half of it.
  EXPECT_FLOAT_EQ(fill->getScaleX(), 2.f);
  EXPECT_EQ(fill->getAnchorPoint(), Vec2(0, 0.5f));
  // Anchored on its left edge at -50, the fill shrinks towards the left and its position never
  // needs changing.
  EXPECT_EQ(fill->getPosition(), Vec2(-50, 0));
  ASSERT_TRUE(object->toHP(50));
  EXPECT_FLOAT_EQ(fill->getScaleX(), 3.f);
  // The caps sit on both ends, the right one mirrored.
  const auto& parts = object->bloodBar()->getChildren();
  EXPECT_EQ(parts[1]->getPosition(), Vec2(-50, 0));
  EXPECT_EQ(parts[2]->getPosition(), Vec2(50, 0));
  EXPECT_FLOAT_EQ(parts[2]->getRotationSkewY(), 180.f);

  object->hideBlood();
  EXPECT_FALSE(object->bloodBar()->isVisible());
  object->showBlood();
  EXPECT_TRUE(object->bloodBar()->isVisible());
}

TEST_F(HitPoints, MissingPicturesAreLeftOut) {
  picture("ui/blood_frame1.png", 50, 10);
  object->setBloodExps("setBlood(0,40,100)");
  ASSERT_TRUE(object->toHP(-20));
  ASSERT_NE(object->bloodBar(), nullptr);
  EXPECT_EQ(object->bloodBar()->getChildrenCount(), 1u);
  // With no fill to scale, later changes must still go through.
  EXPECT_EQ(object->bloodFill(), nullptr);
  // The bar is not built again at the next change.
  EXPECT_TRUE(object->toHP(-20));
  EXPECT_EQ(object->getChildrenCount(), 1u);
}

TEST_F(HitPoints, NoBarWithoutExpression) {
  allPictures();
  // `setBlood` needs three arguments, so this one is ignored along with the unknown entry; the
  // points change all the same.
  object->setBloodExps("other(1,2,3)setBlood(1,2)");
  EXPECT_TRUE(object->toHP(-1));
  EXPECT_EQ(object->bloodBar(), nullptr);
  object->hideBlood();  // nothing to hide
}

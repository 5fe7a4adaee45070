/*
 * Checks the visible rectangle and its named points for an 800 x 480 design shown in two frames:
 * one of the same shape, where nothing is cut, and a wider one that crops the design. The fixture
 * changes the view on the director, and CVisibleRect is then asked through static calls with no
 * set-up of its own. The last test changes the view halfway to show that the answers follow it.
 */
#include "game/ui/common/CVisibleRect.h"

#include <gtest/gtest.h>

#include "engine/director/Director.h"
#include "tests/support/world/HeadlessWorld.h"

using engine::Rect;
using engine::ResolutionPolicy;
using engine::Vec2;

namespace {

class VisibleRect : public testing::Test {
 protected:
  void frame(float w, float h, ResolutionPolicy policy) {
    world.director()->setFrameSize(engine::Size(w, h));
    world.director()->setDesignResolutionSize(800, 480, policy);
  }
  testing_support::HeadlessWorld world;
};

}  // namespace

TEST_F(VisibleRect, DesignFrameWithoutBorder) {
  frame(800, 480, ResolutionPolicy::FIXED_HEIGHT);
  EXPECT_EQ(CVisibleRect::getVisibleRect(), Rect(0, 0, 800, 480));
  EXPECT_EQ(CVisibleRect::center(), Vec2(400, 240));
}

TEST_F(VisibleRect, NamedPointsOfACroppedView) {
  // A wider frame cropped top and bottom: the visible rectangle is (0, 48, 800, 384).
  frame(1000, 480, ResolutionPolicy::NO_BORDER);
  // NO_BORDER takes the larger of the scales 1000/800 = 1.25 and 480/480 = 1. At 1.25 only
  // 480/1.25 = 384 units of height fit, so (480 - 384)/2 = 48 are lost below and above, and the
  // top edge is 48 + 384 = 432. Every point below follows from this rectangle, hence the ASSERT.
  ASSERT_EQ(CVisibleRect::getVisibleRect(), Rect(0, 48, 800, 384));
  const std::pair<Vec2, Vec2> points[] = {
      {CVisibleRect::left(), Vec2(0, 240)},        {CVisibleRect::right(), Vec2(800, 240)},
      {CVisibleRect::top(), Vec2(400, 432)},       {CVisibleRect::bottom(), Vec2(400, 48)},
      {CVisibleRect::center(), Vec2(400, 240)},    {CVisibleRect::leftTop(), Vec2(0, 432)},
      {CVisibleRect::rightTop(), Vec2(800, 432)},  {CVisibleRect::leftBottom(), Vec2(0, 48)},
      {CVisibleRect::rightBottom(), Vec2(800, 48)}};
  for (size_t i = 0; i < std::size(points); ++i) EXPECT_EQ(points[i].first, points[i].second) << "point " << i;
}

TEST_F(VisibleRect, EveryCallFollowsTheCurrentView) {
  // Asked once before the view changes: a rectangle kept from this call would still answer (0, 0)
  // after it.
  frame(800, 480, ResolutionPolicy::FIXED_HEIGHT);
  EXPECT_EQ(CVisibleRect::leftBottom(), Vec2(0, 0));
  frame(1000, 480, ResolutionPolicy::NO_BORDER);
  EXPECT_EQ(CVisibleRect::leftBottom(), Vec2(0, 48));
  EXPECT_EQ(CVisibleRect::rightTop(), Vec2(800, 432));
}

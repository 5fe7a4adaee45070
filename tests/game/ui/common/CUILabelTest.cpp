/*
 * Checks what CUILabel::create puts into a label when the caller leaves arguments out, and how
 * text and bold show in the label's state. The layout checks are table driven: each row pairs a
 * small function that calls one form of create with the size, box and alignments expected from it,
 * and a single parameterized body compares them. A separate test covers the text itself and
 * enableBold, which is observed through the label's shadow.
 */
#include "game/ui/common/CUILabel.h"

#include <gtest/gtest.h>

#include "tests/support/world/HeadlessWorld.h"

using engine::Size;
using engine::TextHAlignment;
using engine::TextVAlignment;

struct LabelCase {
  const char* name;
  // A plain function pointer, so the lambdas in the table may capture nothing. The label is made
  // through it inside the test body, when the world exists, and not while the table is being
  // registered.
  CUILabel* (*make)();
  float fontSize;
  Size dimensions;
  TextHAlignment h;
  TextVAlignment v;
};

class CUILabelCreate : public testing::TestWithParam<LabelCase> {
 protected:
  testing_support::HeadlessWorld world;
};

TEST_P(CUILabelCreate, DefaultFontAndTheGivenLayout) {
  const LabelCase& c = GetParam();
  CUILabel* label = c.make();
  ASSERT_NE(label, nullptr) << c.name;
  EXPECT_EQ(label->getSystemFontName(), "Marker Felt");
  EXPECT_EQ(label->getSystemFontSize(), c.fontSize);
  EXPECT_EQ(label->getDimensions(), c.dimensions);
  EXPECT_EQ(label->getHorizontalAlignment(), c.h);
  EXPECT_EQ(label->getVerticalAlignment(), c.v);
}

// The function at the end turns each row's name into part of the test's name, so names must be
// unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, CUILabelCreate,
    testing::Values(
        LabelCase{"empty", [] { return CUILabel::create(); }, 12.f, Size(), TextHAlignment::CENTER,
                  TextVAlignment::TOP},
        LabelCase{"emptyText", [] { return CUILabel::create("", 16.f); }, 16.f, Size(), TextHAlignment::CENTER,
                  TextVAlignment::TOP},
        LabelCase{"box", [] { return CUILabel::create("default", 13.f, Size(200, 16), TextHAlignment::LEFT); }, 13.f,
                  Size(200, 16), TextHAlignment::LEFT, TextVAlignment::TOP},
        LabelCase{"bothAlignments",
                  [] { return CUILabel::create("x", 20.f, Size(50, 30), TextHAlignment::RIGHT, TextVAlignment::BOTTOM); },
                  20.f, Size(50, 30), TextHAlignment::RIGHT, TextVAlignment::BOTTOM}),
    [](const testing::TestParamInfo<LabelCase>& info) { return std::string(info.param.name); });

TEST(CUILabel, TextAndBold) {
  testing_support::HeadlessWorld world;
  CUILabel* label = CUILabel::create("Level 3", 18.f);
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->getString(), "Level 3");
  // A label starts without a shadow; without this check the one after enableBold could pass on a
  // label that always has one.
  EXPECT_FALSE(label->isShadowEnabled());
  label->enableBold(Size(1, -1), 0.8f, engine::Color3B(0, 0, 0));
  EXPECT_TRUE(label->isShadowEnabled());
  EXPECT_EQ(CUILabel::utext("abc"), "abc");
}

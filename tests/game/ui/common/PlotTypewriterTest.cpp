// The typewriter frame by frame on a label on the stage: one character per
// interval, page marks, empty texts, bursts, and UTF-8 characters of one to
// four bytes, cut ones included.

#include "game/ui/common/PlotTypewriter.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "tests/support/world/HeadlessWorld.h"

namespace {

struct TypeCase {
  const char* what;
  std::string text;
  int burst;
  // The label after each 0.1 s from the start (the first entry at once);
  // "|" marks the moment the end callback has run.
  std::vector<std::string> frames;
};

// GoogleTest finds this by the argument's namespace and prints the case's words in place of the
// raw bytes of the struct, so it must stay in the same namespace as TypeCase.
void PrintTo(const TypeCase& c, std::ostream* os) { *os << c.what; }

class Typewriter : public ::testing::TestWithParam<TypeCase> {
 protected:
  testing_support::HeadlessWorld world;
};

TEST_P(Typewriter, TypesTheTextFrameByFrame) {
  const TypeCase& c = GetParam();
  engine::Scene* scene = engine::Scene::create();
  world.run(scene);
  engine::Label* label = engine::Label::create();
  scene->addChild(label);
  // Leftover text shows that the first step replaces the label's content at once: the first
  // expected entry is compared before any time has passed.
  label->setString("old page");
  int ends = 0;
  auto typing = std::make_shared<PlotTyping>();
  typing->interval = 0.1f;
  typing->pageDelay = 0.3f;
  typing->endDelay = 0.2f;
  // Capturing c by reference is fine because the parameter outlives the test body.
  typing->burst = [&c] { return c.burst; };
  typing->onEnd = [&ends] { ++ends; };
  plotJump(label, c.text, 0, true, typing);
  for (size_t i = 0; i < c.frames.size(); ++i) {
    if (i > 0) world.stepSeconds(0.1f);
    std::string expected = c.frames[i];
    // The empty check has to come first: an empty expected label is legal, and back() on an empty
    // string is undefined.
    const bool ended = !expected.empty() && expected.back() == '|';
    if (ended) expected.pop_back();
    EXPECT_EQ(label->getString(), expected) << "at " << i * 0.1f << " s";
    EXPECT_EQ(ends, ended ? 1 : 0) << "at " << i * 0.1f << " s";
  }
  // Longer than all the delays together, so a second run of the end callback would be counted.
  world.stepSeconds(2.f);
  EXPECT_EQ(ends, 1) << "the end comes once";
}

INSTANTIATE_TEST_SUITE_P(
    Texts, Typewriter,
    ::testing::Values(
        TypeCase{"one character an interval, the end after its delay", "abc", 1, {"a", "ab", "abc", "abc", "abc|"}},
        TypeCase{"an empty text: an empty label, then the end", "", 1, {"", "", "|"}},
        TypeCase{"a mark in the middle shows the first page, waits, then types the rest",
                 "ab plot()cd",
                 1,
                 {"a", "ab", "ab ", "ab ", "ab ", "ab ", "c", "cd", "cd", "cd|"}},
        TypeCase{"a mark at the end ends on an empty page",
                 "ab plot()",
                 1,
                 {"a", "ab", "ab ", "ab ", "ab ", "ab ", "", "", "|"}},
        TypeCase{"only a mark", "plot()", 1, {"", "", "", "", "", "|"}},
        TypeCase{"a burst types a whole line at once", "abcdef", 100, {"abcdef", "abcdef", "abcdef|"}},
        TypeCase{"characters of two, three and four bytes are typed whole",
                 "\xC3\xA9\xE2\x98\x85\xF0\x9F\x90\x89",
                 1,
                 {"\xC3\xA9", "\xC3\xA9\xE2\x98\x85", "\xC3\xA9\xE2\x98\x85\xF0\x9F\x90\x89",
                  "\xC3\xA9\xE2\x98\x85\xF0\x9F\x90\x89", "\xC3\xA9\xE2\x98\x85\xF0\x9F\x90\x89|"}},
        TypeCase{"a cut character ends the text without reading past it",
                 "a\xE2\x98",
                 1,
                 {"a", "a\xE2\x98", "a\xE2\x98", "a\xE2\x98|"}}));

// The lead byte announces one to four bytes, but the answer is cut to what is left: F0 announces
// four, and "\xF0\x9F" gives 2. A stray continuation byte or FF counts as one, so typing can still
// move forward. Only a position at or past the end gives 0.
TEST(Utf8CharLength, ByLeadByteAndNeverPastTheEnd) {
  struct Case {
    std::string text;
    size_t pos, length;
  } cases[] = {{"a", 0, 1},        {"\xC3\xA9", 0, 2}, {"\xE2\x98\x85", 0, 3}, {"\xF0\x9F\x90\x89", 0, 4},
               {"\x98\x85", 0, 1}, {"\xF0\x9F", 0, 2}, {"\xE2", 0, 1},         {"ab", 2, 0},
               {"ab", 7, 0},       {"\xFF", 0, 1}};
  for (const Case& c : cases) EXPECT_EQ(utf8CharLength(c.text, c.pos), c.length) << c.text << " at " << c.pos;
}

}  // namespace

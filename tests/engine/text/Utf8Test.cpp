/*
 * Checks that decodeUtf8 reads sequences of one to four bytes and, in the malformed cases here,
 * gives one U+FFFD for each bad byte, so the two bytes of a cut-off character become two.
 */
#include "engine/text/Utf8.h"

#include <gtest/gtest.h>

TEST(Utf8, DecodesAndReplacesWhatIsMalformed) {
  struct Case {
    std::string bytes;
    std::u32string expected;
  } cases[] = {
      {"ab", U"ab"},
      {"\xC3\xA9", U"\u00E9"},
      {"\xE4\xB8\xAD\xE6\x96\x87", U"\u4E2D\u6587"},
      {"\xF0\x9F\x90\x89", U"\U0001F409"},
      {"\xE4\xB8", U"\uFFFD\uFFFD"},         // truncated
      {"\xC0\xAF", U"\uFFFD\uFFFD"},         // overlong
      {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},  // a surrogate
      {"a\xFFz", U"a\uFFFDz"},
  };
  for (const Case& c : cases) {
    auto got = engine::decodeUtf8(c.bytes);
    EXPECT_EQ(std::u32string(got.begin(), got.end()), c.expected) << c.bytes;
  }
}

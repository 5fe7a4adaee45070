/*
 * Tests the small call language used inside table texts, where name(arg,arg) items follow one
 * another. One table of cases drives both the list form and the single form of _expressions, so
 * the two must agree on the first item. The remaining tests cover the multimap form, writing an
 * item back with _jointexps, and _splitString, including null and empty text.
 */
#include "game/data/Expressions.h"

#include <gtest/gtest.h>

namespace {

// One input and the items expected from it; an empty list means that no complete named call is
// found.
struct ScanCase {
  const char* text;
  ExpItemList expected;
};

// The rules to keep: a comma between calls is skipped but a space becomes part of the next name;
// an empty last argument is dropped, so f(a,) has one argument, while an empty one before it
// stays; quotes shield commas and brackets. Without quotes the first closing bracket ends the
// call, so f(g(1),2) yields the argument g(1.
const ScanCase kScanCases[] = {
    {"bullet_common(29,0.0f,0.0f)", {{"bullet_common", {"29", "0.0f", "0.0f"}}}},
    {"a(1)b(2)", {{"a", {"1"}}, {"b", {"2"}}}},
    {"a(1),b(2)", {{"a", {"1"}}, {"b", {"2"}}}},
    {"a(1) b(2)", {{"a", {"1"}}, {" b", {"2"}}}},
    {"obb(0,0,1,1),obb(2,2,3,3),", {{"obb", {"0", "0", "1", "1"}}, {"obb", {"2", "2", "3", "3"}}}},
    {"f()", {{"f", {}}}},
    {"f(,)", {{"f", {""}}}},
    {"f(a,)", {{"f", {"a"}}}},
    {"f(,a)", {{"f", {"", "a"}}}},
    {"(1,2)", {}},
    {"enemy", {}},
    {"f(1,2", {}},
    {"f(\"a,b\",c)", {{"f", {"a,b", "c"}}}},
    {"f(\"x)y\")", {{"f", {"x)y"}}}},
    {"f(\"\")", {{"f", {}}}},
    {"f(\"\",x)", {{"f", {"", "x"}}}},
    {"f(ab\"c,d\")", {{"f", {"abc,d"}}}},
    {"f(\"say hi\" there)", {}},
    // A quote that closes nothing is kept, and the next one is literal.
    {"f(\"a\"b\"c\")", {{"f", {"a\"b\"c"}}}},
    {"f(g(1),2)", {{"f", {"g(1"}}}},
    {"meteoGo(\"meteo(3)\",1)", {{"meteoGo", {"meteo(3)", "1"}}}},
    {"", {}},
};

// GoogleTest finds this through the namespace of ScanCase and prints the text of a failing case
// instead of its raw bytes.
void PrintTo(const ScanCase& c, std::ostream* out) { *out << '"' << c.text << '"'; }

class ExpressionScan : public ::testing::TestWithParam<ScanCase> {};

}  // namespace

TEST_P(ExpressionScan, ListFormReadsEveryItemInTextOrder) {
  const ScanCase& c = GetParam();
  ExpItemList items;
  EXPECT_EQ(_expressions(c.text, items), c.expected.size());
  EXPECT_EQ(items, c.expected);
}

TEST_P(ExpressionScan, SingleFormTakesTheFirstItemOnly) {
  const ScanCase& c = GetParam();
  // Filled beforehand to show that a scan which finds nothing leaves the caller's item as it was.
  ExpItem item{"untouched", {"x"}};
  const bool found = _expressions(c.text, item);
  EXPECT_EQ(found, !c.expected.empty());
  EXPECT_EQ(item, found ? c.expected.front() : ExpItem("untouched", {"x"}));
}

INSTANTIATE_TEST_SUITE_P(Cases, ExpressionScan, ::testing::ValuesIn(kScanCases),
                         [](const ::testing::TestParamInfo<ScanCase>& info) { return "case" + std::to_string(info.index); });

TEST(Expressions, ListFormAppendsAndNullOrEmptyTextReturnsZero) {
  ExpItemList items{{"old", {}}};
  // The result is the size of the whole list, 1 old item plus 1 new, not the number added. Null or
  // empty text returns 0 even though the list still holds both.
  EXPECT_EQ(_expressions("a(1)", items), 2u);
  EXPECT_EQ(items.front().first, "old");
  EXPECT_EQ(_expressions(nullptr, items), 0u);
  EXPECT_EQ(_expressions("", items), 0u);
  EXPECT_EQ(items.size(), 2u);
}

TEST(Expressions, MultimapOrdersByNameKeepingTextOrderOfEqualNames) {
  ExpItemMap items;
  items.emplace("b", ExpArgs{"0"});
  // One item already there plus three new ones gives 4. Equal names keep their insertion order, so
  // the earlier b(0) stays ahead of b(1) and b(3).
  EXPECT_EQ(_expressions("b(1)a(2)b(3)", items), 4u);
  std::vector<std::pair<std::string, ExpArgs>> order(items.begin(), items.end());
  const std::vector<std::pair<std::string, ExpArgs>> expected{{"a", {"2"}}, {"b", {"0"}}, {"b", {"1"}}, {"b", {"3"}}};
  EXPECT_EQ(order, expected);
  EXPECT_EQ(_expressions(nullptr, items), 0u);
  EXPECT_EQ(_expressions("", items), 0u);
}

TEST(Expressions, SingleFormStopsAtTheFirstStoredItem) {
  ExpItem item;
  // The nameless call is not stored, so the first stored one is b.
  EXPECT_TRUE(_expressions("(0)b(1)c(2", item));
  EXPECT_EQ(item, ExpItem("b", {"1"}));
  EXPECT_FALSE(_expressions(nullptr, item));
  EXPECT_EQ(item, ExpItem("b", {"1"}));
}

TEST(Expressions, JointWritesTheItemBackWithoutQuotes) {
  // The old content shows that the text is replaced, not appended to.
  std::string out = "old";
  EXPECT_EQ(_jointexps(out, {"f", {"1", "2"}}), "f(1,2)");
  EXPECT_EQ(_jointexps(out, {"f", {}}), "f()");
  // Quotes are not put back, so an argument with a comma or bracket would be split differently
  // when read again. Only plain items survive the round trip below.
  EXPECT_EQ(_jointexps(out, {"f", {"a,b", "x)\"y"}}), "f(a,b,x)\"y)");
  // Written back and read again, a plain item is the same item.
  ExpItem back;
  ASSERT_TRUE(_expressions(_jointexps(out, {"bullet_common", {"29", "0.0f"}}).c_str(), back));
  EXPECT_EQ(back, ExpItem("bullet_common", {"29", "0.0f"}));
}

TEST(Expressions, SplitDropsEmptyPieces) {
  std::vector<std::string> pieces{"keep"};
  // 3 is the size of the whole vector, counting the piece that was there before.
  EXPECT_EQ(_splitString("1,,2,", ',', pieces), 3u);
  EXPECT_EQ(pieces, (std::vector<std::string>{"keep", "1", "2"}));
  pieces.clear();
  EXPECT_EQ(_splitString(",m1,m2,,m3", ',', pieces), 3u);
  EXPECT_EQ(pieces, (std::vector<std::string>{"m1", "m2", "m3"}));
  EXPECT_EQ(_splitString(nullptr, ',', pieces), 0u);
  EXPECT_EQ(_splitString("", ',', pieces), 0u);
  EXPECT_EQ(pieces.size(), 3u);
}

/*
 * Checks how the text of one XML element turns into a number, flag, point, range, list, matrix or
 * keyed text, one overload of LoadXmlNode for each kind. Most cases wrap a text in an element v,
 * preset the target and then compare both the return value and the target. The presets matter,
 * because a missing or empty element has to leave the target as it was and some kinds fill only a
 * part of it or add to it.
 */
#include "game/data/XmlValues.h"

#include <gtest/gtest.h>

#include <cmath>
#include <tinyxml.h>

#include "tests/game/data/TableFixture.h"

namespace {

// The document <v>text</v> (text may be empty).
struct Value {
  explicit Value(const std::string& text) { doc.Parse(("<v>" + text + "</v>").c_str(), nullptr, TIXML_ENCODING_UTF8); }
  TiXmlDocument doc;
};

}  // namespace

TEST(XmlValues, NumbersUseTheCLibraryConversions) {
  struct Case {
    const char* text;
    int asInt;
    float asFloat;
    bool asBool;
  };
  // Conversion stops at the first character that does not fit: 1e2 is 1 as an int but 100 as a
  // float. A bool follows the int value, so 0.5 and the word true both give false.
  const Case cases[] = {
      {"12", 12, 12.0f, true},     {" -7x", -7, -7.0f, true}, {"0.5", 0, 0.5f, false},
      {"3.0f", 3, 3.0f, true},     {"1e2", 1, 100.0f, true},  {"true", 0, 0.0f, false},
      {"2", 2, 2.0f, true},        {"abc", 0, 0.0f, false},
  };
  for (const Case& c : cases) {
    Value v(c.text);
    int i = 99;
    float f = 99;
    // Starts as the opposite of the expected value, so a bool left unwritten fails the check.
    bool b = !c.asBool;
    EXPECT_TRUE(LoadXmlNode(&v.doc, "v", i));
    EXPECT_TRUE(LoadXmlNode(&v.doc, "v", f));
    EXPECT_TRUE(LoadXmlNode(&v.doc, "v", b));
    EXPECT_EQ(i, c.asInt) << c.text;
    EXPECT_FLOAT_EQ(f, c.asFloat) << c.text;
    EXPECT_EQ(b, c.asBool) << c.text;
  }
  Value negative("-1");
  unsigned u = 0;
  EXPECT_TRUE(LoadXmlNode(&negative.doc, "v", u));
  // A negative number is not refused; -1 wraps around to the largest 32-bit value.
  EXPECT_EQ(u, 4294967295u);
}

TEST(XmlValues, MissingOrEmptyElementKeepsTheDefault) {
  TiXmlDocument doc;
  parsed(doc, "<v></v><w><!--note--></w>text");
  int i = 5;
  std::string s = "default";
  EXPECT_FALSE(LoadXmlNode(&doc, "v", i));
  EXPECT_FALSE(LoadXmlNode(&doc, "absent", s));
  // The bare text at the end is a node too, but not an element, so it does not match by name.
  EXPECT_FALSE(LoadXmlNode(&doc, "text", s));
  EXPECT_FALSE(LoadXmlNode(nullptr, "v", i));
  EXPECT_EQ(i, 5);
  EXPECT_EQ(s, "default");
  // The first element of the name is the one read, byte-exact.
  TiXmlDocument second;
  parsed(second, "<V>1</V><v>2</v><v>3</v>");
  EXPECT_TRUE(LoadXmlNode(&second, "v", i));
  EXPECT_EQ(i, 2);
}

TEST(XmlValues, PointsTakeTheLastTwoPieces) {
  struct Case {
    const char* text;
    CXmlPoint expected;
  };
  // Each piece moves y into x and becomes the new y. So 12 alone leaves the preset -1 in x, 1,2,3
  // loses its 1, and 7.9 is cut to 7.
  const Case cases[] = {
      {"12,34", {12, 34}}, {"12", {-1, 12}}, {"1,2,3", {2, 3}}, {" 5 , -6 ", {5, -6}}, {"7.9,8", {7, 8}},
  };
  for (const Case& c : cases) {
    Value v(c.text);
    CXmlPoint p{-1, -1};
    EXPECT_TRUE(LoadXmlNode(&v.doc, "v", p));
    EXPECT_EQ(p.x, c.expected.x) << c.text;
    EXPECT_EQ(p.y, c.expected.y) << c.text;
  }
  Value f("0.5,-2.25");
  CXmlPointF pf;
  EXPECT_TRUE(LoadXmlNode(&f.doc, "v", pf));
  EXPECT_FLOAT_EQ(pf.x, 0.5f);
  EXPECT_FLOAT_EQ(pf.y, -2.25f);
}

TEST(XmlValues, ScopesAreWholeNumbersInOrder) {
  struct Case {
    const char* text;
    float min, max;
  };
  // The smaller number becomes min whatever the order. A dot is dropped and its digits run
  // together, so 0.5~2.5 reads as 5 to 25, and a single 7 becomes 0 to 7.
  const Case cases[] = {{"1~10", 1, 10}, {"10~1", 1, 10}, {"0.5~2.5", 5, 25}, {"-30~400", -30, 400}, {"7", 0, 7}};
  for (const Case& c : cases) {
    Value v(c.text);
    CXmlScope s;
    EXPECT_TRUE(LoadXmlNode(&v.doc, "v", s));
    EXPECT_FLOAT_EQ(s.min, c.min) << c.text;
    EXPECT_FLOAT_EQ(s.max, c.max) << c.text;
  }
}

TEST(XmlValues, IntListAppends) {
  Value v("100,200,-5");
  std::vector<int> list{1};
  EXPECT_TRUE(LoadXmlNode(&v.doc, "v", list));
  EXPECT_EQ(list, (std::vector<int>{1, 100, 200, -5}));
  // Empty pieces add nothing, and the letter in x4 is skipped, so 4 remains.
  Value gaps(",,3,,x4,");
  list.clear();
  EXPECT_TRUE(LoadXmlNode(&gaps.doc, "v", list));
  EXPECT_EQ(list, (std::vector<int>{3, 4}));
}

TEST(XmlValues, MatrixRowsAndColumns) {
  Value v("{1,2,3},{4,5,6}");
  CXmlMatrix m;
  EXPECT_TRUE(LoadXmlNode(&v.doc, "v", m));
  EXPECT_EQ(m.rows, 2);
  EXPECT_EQ(m.columns, 3);
  EXPECT_EQ(m.values, (std::vector<std::vector<int>>{{1, 2, 3}, {4, 5, 6}}));
  // Digits outside braces are skipped.
  Value outside("9{-1,2}8");
  CXmlMatrix o;
  EXPECT_TRUE(LoadXmlNode(&outside.doc, "v", o));
  EXPECT_EQ(o.values, (std::vector<std::vector<int>>{{-1, 2}}));
}

TEST(XmlValues, MatrixDropsNumbersOutsideEveryRow) {
  // A stray "}" turns collecting on before any row exists.
  Value v("}12,34,");
  CXmlMatrix m;
  EXPECT_TRUE(LoadXmlNode(&v.doc, "v", m));
  EXPECT_TRUE(m.values.empty());
  EXPECT_EQ(m.rows, 0);
  EXPECT_EQ(m.columns, 0);
}

TEST(XmlValues, KeyTextMapKeepsTheFirstOfARepeatedKey) {
  TiXmlDocument doc;
  parsed(doc, "<a>one</a><b/><a>two</a><c>three</c>");
  std::map<std::string, std::string> texts;
  EXPECT_TRUE(LoadXmlNode(&doc, texts));
  // b has no text and gets no entry, just like an empty element read by name.
  EXPECT_EQ(texts, (std::map<std::string, std::string>{{"a", "one"}, {"c", "three"}}));
}

TEST(XmlValues, TruncationStaysInsideTheIntRange) {
  EXPECT_EQ(truncToInt(3.75f), 3);
  EXPECT_EQ(truncToInt(-3.75f), -3);
  // Converting a float beyond the int range is undefined in C++, so the value has to be held at
  // the limit before the cast.
  EXPECT_EQ(truncToInt(1e20f), 2147483647);
  EXPECT_EQ(truncToInt(-1e20f), -2147483647 - 1);
  // NaN compares false with both limits, so limiting alone would not catch it; it gives 0.
  EXPECT_EQ(truncToInt(std::nanf("")), 0);
}

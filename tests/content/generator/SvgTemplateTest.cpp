/*
 * Tests the template step as plain text, without drawing anything. Most cases put a short body
 * behind one common header, which declares the parameters and derived values, and compare the
 * expanded body or the error. The renderer relies on the same expansion before it parses an SVG.
 */
#include <gtest/gtest.h>

#include "content/generator/SvgTemplate.h"

using namespace generator;

namespace {

// With the defaults, half is 10 / 2 = 5 and twice is 5 * 4 = 20, so a derived value may use an
// earlier one.
const char* const kSource =
    "<!-- params: size=10 body=#804020 caption=\"Go on\" frame=1 -->\n"
    "<!-- let: half=size/2; twice=half*4 -->\n";

// Returns the expanded body alone. Cutting by the header's length works because the header comes
// through unchanged. A fault gives an empty string, with the reason in why.
std::string expand(const std::string& body, const std::vector<Param>& params, std::string* why) {
  std::string out;
  return expandTemplate(std::string(kSource) + body, params, &out, why) ? out.substr(std::string(kSource).size()) : "";
}

}  // namespace

TEST(SvgTemplate, DeclaredParametersAndTheirDefaults) {
  std::vector<Param> p = declaredParams(kSource);
  ASSERT_EQ(p.size(), 4u);
  EXPECT_EQ(p[1].name, "body");
  EXPECT_EQ(p[2].value, "Go on");
  EXPECT_TRUE(declaredParams("<svg/><!-- params: a=1 -->").empty()) << "only the first comment declares";
}

// Some results need a second look. pick counts from zero, so frame 1 takes 20, and an index past
// the end takes the last value. shade by -0.5 halves each channel, 0x80 to 0x40. alpha divides by
// 255: 128 / 255 is 0.502.
TEST(SvgTemplate, ExpressionsGiveTheirValues) {
  struct Case {
    const char* text;
    std::vector<Param> params;
    const char* expected;
  } cases[] = {
      {"${1 + 2 * 3}", {}, "7"},
      {"${(1 + 2) * 3 - -1}", {}, "10"},
      {"${size / 4}", {}, "2.5"},
      {"${size / 4}", {{"size", "12"}}, "3"},
      {"${half} ${twice}", {{"size", "6"}}, "3 12"},
      {"${body}", {}, "#804020"},
      {"${shade(body, -0.5)}", {}, "#402010"},
      {"${shade(body, 1)}", {}, "#ffffff"},
      {"${mix(#000000, #ffffff, 0.5)}", {}, "#808080"},
      {"${mix(2, 4, 0.25)}", {}, "2.5"},
      {"${alpha(#ff000080)}", {}, "0.502"},
      {"${pick(frame, 10, 20, 30)} ${pick(9, 10, 20, 30)}", {}, "20 30"},
      {"${min(3, size)} ${max(3, size)} ${sin(90)} ${cos(180)}", {}, "3 10 1 -1"},
      {"<text>${caption}</text>", {{"caption", "A<B & C"}}, "<text>A&lt;B &amp; C</text>"},
      {"no expressions", {}, "no expressions"},
  };
  for (const Case& c : cases) {
    std::string why;
    EXPECT_EQ(expand(c.text, c.params, &why), c.expected) << c.text << ": " << why;
  }
}

TEST(SvgTemplate, FaultsAreReportedWithWhatIsWrong) {
  struct Case {
    const char* text;
    std::vector<Param> params;
    const char* why;
  } cases[] = {
      {"${size}", {{"colour", "#fff"}}, "takes no parameter 'colour'"},
      {"${width}", {}, "unknown name 'width'"},
      {"${size", {}, "no closing '}'"},
      {"${caption * 2}", {}, "arithmetic on a text"},
      {"${body + 1}", {}, "arithmetic on a colour"},
      {"${size / 0}", {}, "division by zero"},
      {"${glow(size)}", {}, "unknown function 'glow'"},
      {"${shade(body)}", {}, "shade takes 2 arguments"},
      {"${(size}", {}, "missing ')'"},
      {"${size size}", {}, "unexpected"},
  };
  for (const Case& c : cases) {
    std::string why;
    EXPECT_EQ(expand(c.text, c.params, &why), "") << c.text;
    // The text is looked for anywhere in the message, because the message begins with a line
    // number.
    EXPECT_NE(why.find(c.why), std::string::npos) << c.text << " gave: " << why;
  }
  std::string why, out;
  EXPECT_FALSE(expandTemplate("<!-- params: a=1 -->\nx\n${a +}", {}, &out, &why));
  EXPECT_EQ(why.rfind("line 3:", 0), 0u) << why;
}

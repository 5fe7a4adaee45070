/*
 * Feeds argument lists to parseOptions and checks both outcomes: filled options, or an empty
 * result with a reason left in the error string. The tests built on tables pair each argument list
 * with what is expected of it, and some use a null pointer or -2 to mark a list that must be
 * refused. Refusals are matched by a part of the message, so the words around it are free to
 * change.
 */
#include "host/desktop/Options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using host::parseOptions;

TEST(HostOptions, ReadsEveryOption) {
  std::string error;
  // The -7 after --seed is taken as its value although it starts with a dash.
  auto o = parseOptions({"--content", "c", "--profile-dir", "p", "--window", "1280x720", "--fullscreen",
                         "--headless", "--frames", "12", "--screenshot", "s.png", "--seed", "-7", "--stage", "999"},
                        &error);
  ASSERT_TRUE(o) << error;
  EXPECT_EQ(o->contentDir, "c");
  EXPECT_EQ(o->profileDir, "p");
  EXPECT_EQ(o->windowWidth, 1280);
  EXPECT_EQ(o->windowHeight, 720);
  EXPECT_TRUE(o->fullscreen);
  EXPECT_TRUE(o->headless);
  EXPECT_EQ(o->frames, 12);
  EXPECT_EQ(o->screenshot, "s.png");
  EXPECT_EQ(o->seed, -7);
  EXPECT_EQ(o->stage, "999");
  auto defaults = parseOptions({}, &error);
  ASSERT_TRUE(defaults);
  // An optional keeps "no seed given" apart from a seed of 0.
  EXPECT_FALSE(defaults->seed.has_value());
  EXPECT_EQ(defaults->frames, 0);
  EXPECT_EQ(defaults->stage, "");
}

// The stage stays text because 0 and 000 are both accepted and must remain different, while 00 is
// refused; as numbers the three would be one.
TEST(HostOptions, StageTakesTheLevelsThereAre) {
  struct Case {
    const char* stage;
    bool accepted;
  } cases[] = {{"0", true},   {"15", true},  {"7", true},  {"999", true}, {"000", true}, {"16", false},
               {"-1", false}, {"998", false}, {"00", false}, {"x", false},  {"", false}};
  for (const Case& c : cases) {
    std::string error;
    auto o = parseOptions({"--stage", c.stage}, &error);
    EXPECT_EQ(o.has_value(), c.accepted) << c.stage;
    if (o) {
      EXPECT_EQ(o->stage, c.stage);
    } else {
      EXPECT_NE(error.find("--stage wants 0 to 15, 999 or 000"), std::string::npos) << error;
    }
  }
}

TEST(HostOptions, RefusesBadValuesWithAReason) {
  // 12x starts with a valid number, so parsing must reach the end of the text; 0x480 has the right
  // shape but a width of zero.
  struct Case {
    std::vector<std::string> args;
    const char* reason;
  } cases[] = {
      {{"--frames"}, "--frames needs a value"},
      {{"--frames", "-1"}, "--frames wants a count"},
      {{"--frames", "12x"}, "--frames wants a count"},
      {{"--window", "800"}, "--window wants WIDTHxHEIGHT"},
      {{"--window", "0x480"}, "--window wants WIDTHxHEIGHT"},
      {{"--seed", "abc"}, "--seed wants a number"},
      {{"--fast"}, "unknown option --fast"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(parseOptions(c.args, &error));
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
  }
}

TEST(HostOptions, ToolNamesADeveloperScreen) {
  struct Case {
    std::vector<std::string> args;
    // Empty is not null here: without arguments parsing succeeds and leaves the tool empty, while
    // --tool with an empty value is refused.
    const char* tool;  // null: refused
  } cases[] = {{{"--tool", "menu"}, "menu"},   {{"--tool", "background"}, "background"},
               {{}, ""},                       {{"--tool", "Menu"}, nullptr},
               {{"--tool", ""}, nullptr},      {{"--tool"}, nullptr}};
  for (const Case& c : cases) {
    std::string error;
    auto o = parseOptions(c.args, &error);
    // This has to be an ASSERT: past it a parsed result implies a tool that is not null, so the
    // comparison below has a string to read.
    ASSERT_EQ(o.has_value(), c.tool != nullptr) << (c.args.size() > 1 ? c.args[1] : "") << error;
    if (o) EXPECT_EQ(o->tool, c.tool);
    else EXPECT_NE(error.find("--tool"), std::string::npos) << error;
  }
  EXPECT_NE(std::string(host::helpText()).find("--tool NAME"), std::string::npos);
}

// The ranges and defaults differ: --skill runs from 0 to 7 and is -1 when absent, --old-skill runs
// from 1 to 6 and is 0 when absent, so that 0 cannot be given by hand.
TEST(HostOptions, SkillAndOldSkillTakeTheClassesThereAre) {
  struct Case {
    std::vector<std::string> args;
    // The mark is -2 because -1 already stands for no skill given; a refused row's oldSkill is not
    // read.
    int skill;     // -2: refused
    int oldSkill;
  } cases[] = {{{}, -1, 0},
               {{"--skill", "0"}, 0, 0},
               {{"--skill", "7"}, 7, 0},
               {{"--skill", "3", "--old-skill", "6"}, 3, 6},
               {{"--old-skill", "1"}, -1, 1},
               {{"--skill", "8"}, -2, 0},
               {{"--skill", "-1"}, -2, 0},
               {{"--skill", "2x"}, -2, 0},
               {{"--skill"}, -2, 0},
               {{"--old-skill", "0"}, -2, 0},
               {{"--old-skill", "7"}, -2, 0}};
  for (const Case& c : cases) {
    std::string error;
    auto o = parseOptions(c.args, &error);
    SCOPED_TRACE(testing::PrintToString(c.args));
    ASSERT_EQ(o.has_value(), c.skill != -2) << error;
    if (o) {
      EXPECT_EQ(o->skill, c.skill);
      EXPECT_EQ(o->oldSkill, c.oldSkill);
    } else {
      // The row without arguments is an accepted one, so args[0] exists whenever this branch is
      // reached.
      EXPECT_NE(error.find(c.args[0]), std::string::npos) << error;
    }
  }
  const std::string help = host::helpText();
  EXPECT_NE(help.find("--skill N"), std::string::npos);
  EXPECT_NE(help.find("--old-skill K"), std::string::npos);
}

// Zero is a count that can be asked for, so an absent option gives -1; 999 is the last count taken
// and 1000 is refused.
TEST(HostOptions, ItemsTakeACountUpTo999) {
  const struct {
    std::vector<std::string> args;
    int items;  // -2: refused
  } cases[] = {{{}, -1}, {{"--items", "0"}, 0}, {{"--items", "3"}, 3}, {{"--items", "999"}, 999},
               {{"--items", "1000"}, -2}, {{"--items", "-1"}, -2}, {{"--items", "3x"}, -2}, {{"--items"}, -2}};
  for (const auto& c : cases) {
    std::string error;
    auto o = parseOptions(c.args, &error);
    SCOPED_TRACE(testing::PrintToString(c.args));
    ASSERT_EQ(o.has_value(), c.items != -2) << error;
    if (o) {
      EXPECT_EQ(o->items, c.items);
    } else {
      EXPECT_NE(error.find("--items"), std::string::npos) << error;
    }
  }
  EXPECT_NE(std::string(host::helpText()).find("--items N"), std::string::npos);
}

// The results dialog on the built content pack: its time text, percent sign,
// badges and grade stamps, the count-ups frame by frame, the sequence up to
// the grade, and the reward received once by touch or confirm.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/text/LabelAtlas.h"
#include "engine/ui/Scale9Sprite.h"
#include "game/ui/dialogs/CAccountsUI.h"
#include "tests/game/app/FrontEndFixture.h"

using engine::KeyCode;
using engine::Vec2;

namespace front_end_test {
namespace {

class Results : public FrontEnd {
 protected:
  // Each call puts a new scene on stage, so a test can open one dialog after another. The single
  // step makes the dialog 0.025 s old on return, which the timed tests count in, and takeEffects
  // empties the sound list so that later reads hold only what the test caused.
  CAccountsUI* open(int treasure, int treasurePassed, int score, int scorePassed, int time, int timePassed, int reward,
                    int stars) {
    scene = engine::Scene::create();
    world.run(scene);
    dialog = CAccountsUI::create(treasure, treasurePassed, score, scorePassed, time, timePassed, reward, stars,
                                 [this] { ++backs; });
    // Receiving the reward takes the dialog off the stage, and the tests still read it and call it
    // afterwards. This reference keeps it alive until the next open replaces it.
    held = dialog;
    scene->addChild(dialog);
    world.step();
    takeEffects();
    return dialog;
  }
  engine::Node* panelChild(const char* name) const { return dialog->getPanel()->getChildByName(name); }
  // The grade stamps hang below the colour bar, not directly below the panel as the badges do.
  engine::Node* stamp(const char* name) const { return panelChild("colourbar")->getChildByName(name); }
  // Compares texture pointers, which works because the cache hands out one texture per file. A
  // null node or one that is not a sprite gives false.
  static bool shows(const engine::Node* node, const char* file) {
    auto* sprite = dynamic_cast<const engine::Sprite*>(node);
    return sprite && sprite->getTexture() == engine::TextureCache::instance().addImage(file);
  }
  bool onStage() const { return dialog->getParent() != nullptr; }
  // Goes through the node's current transform, so the point is right even while the panel is still
  // growing; it must be taken just before the touch.
  static Vec2 centreOf(const engine::Node* node) {
    const engine::Size s = node->getContentSize();
    return node->convertToWorldSpace(Vec2(s.width / 2, s.height / 2));
  }

  engine::Scene* scene = nullptr;
  CAccountsUI* dialog = nullptr;
  engine::RefPtr<CAccountsUI> held;
  int backs = 0;
};

TEST(ResultsText, TimeAndPercentPlaces) {
  struct Time {
    int seconds;
    const char* minutes;
    // The rest is padded to two digits and the minutes are not folded into hours: 125 is 2 and
    // "05", 3601 is 60 and "01".
    const char* rest;
  } times[] = {{125, "2", "05"}, {120, "2", "00"}, {59, "0", "59"}, {0, "0", "00"}, {3601, "60", "01"}};
  for (const Time& t : times) {
    EXPECT_EQ(CAccountsUI::minutesText(t.seconds), t.minutes) << t.seconds;
    EXPECT_EQ(CAccountsUI::secondsText(t.seconds), t.rest) << t.seconds;
  }
  struct Place {
    int shown;
    // The offset depends only on the number of digits: 70 for one, 84 for two, 102 for three. The
    // values 9, 10, 99 and 100 sit on both sides of each change.
    float offset;
  } places[] = {{100, 102}, {99, 84}, {55, 84}, {10, 84}, {9, 70}, {7, 70}, {0, 70}};
  for (const Place& p : places) EXPECT_FLOAT_EQ(CAccountsUI::percentOffset(p.shown), p.offset) << p.shown;
}

TEST_F(Results, GradeStampsFollowTheStarsAndBadgesTheirOwnRows) {
  struct Case {
    // No stars give the A stamp, and one to three stars give that many S stamps. Four is outside
    // the range and gives none.
    int stars;
    std::vector<const char*> stamps;  // present, in order of x
  } cases[] = {{0, {"LEVEL_A"}},
               {1, {"LEVEL_S"}},
               {2, {"LEVEL_S", "LEVEL_SS"}},
               {3, {"LEVEL_S", "LEVEL_SS", "LEVEL_SSS"}},
               {4, {}}};
  const char* all[] = {"LEVEL_A", "LEVEL_S", "LEVEL_SS", "LEVEL_SSS"};
  for (const Case& c : cases) {
    // Every row passed, whatever the stars say: the choices are independent.
    open(50, 1, 100, 1, 60, 1, 10, c.stars);
    for (const char* name : all) {
      // Searching for a std::string makes find compare the text; two const char pointers would be
      // compared by address.
      const bool want = std::find(c.stamps.begin(), c.stamps.end(), std::string(name)) != c.stamps.end();
      EXPECT_EQ(stamp(name) != nullptr, want) << c.stars << " " << name;
    }
    // Starts below any real position, so the first stamp passes and each later one must stand
    // further right.
    float lastX = -1e9f;
    for (const char* name : c.stamps) {
      engine::Node* s = stamp(name);
      EXPECT_TRUE(shows(s, c.stars == 0 ? "A.png" : "s.png")) << c.stars << " " << name;
      // The stamps exist from the start but are fully transparent until the sequence drops them,
      // while the badges below wait with their visible flag off.
      EXPECT_EQ(s->getOpacity(), 0);
      EXPECT_GT(s->getPositionX(), lastX);
      lastX = s->getPositionX();
    }
    for (const char* badge : {"scoreLevel1", "killLevel2", "gametimeLevel1"}) {
      EXPECT_TRUE(shows(panelChild(badge), "s.png")) << c.stars << " " << badge;
      EXPECT_FALSE(panelChild(badge)->isVisible());
    }
  }
  // Only the score has passed here. Its badge is the killLevel one, while the scoreLevel badge
  // belongs to the treasure row.
  ASSERT_NE(open(50, 0, 100, 1, 60, 0, 10, 1), nullptr);
  EXPECT_TRUE(shows(panelChild("scoreLevel2"), "A.png"));
  EXPECT_TRUE(shows(panelChild("killLevel2"), "s.png"));
  EXPECT_TRUE(shows(panelChild("gametimeLevel2"), "A.png"));
  // The stamps of stars 3 stand 25 apart.
  open(50, 1, 100, 1, 60, 1, 10, 3);
  EXPECT_FLOAT_EQ(stamp("LEVEL_SS")->getPositionX() - stamp("LEVEL_S")->getPositionX(), 25.f);
  EXPECT_FLOAT_EQ(stamp("LEVEL_SSS")->getPositionX() - stamp("LEVEL_SS")->getPositionX(), 25.f);
}

TEST_F(Results, CountUpsTakeOneStepAFrame) {
  struct Case {
    const char* what;
    int treasure, score, reward;
    // The values shown after each frame. All four steps fit a twentieth of the total, rounded:
    // 30/20 = 1.5 gives 2, 25/20 gives 1, 100/20 gives 5, 61/20 gives 3. The last step is cut to
    // the total, so 61 follows 60 and not 63.
    std::vector<std::string> treasureShown, scoreShown;
  } cases[] = {
      {"treasure 30 steps 2, score 25 steps 1",
       30,
       25,
       0,
       {"2", "4", "6", "8", "10", "12", "14", "16", "18", "20", "22", "24", "26", "28", "30"},
       {"1",  "2",  "3",  "4",  "5",  "6",  "7",  "8",  "9",  "10", "11", "12", "13",
        "14", "15", "16", "17", "18", "19", "20", "21", "22", "23", "24", "25"}},
      {"treasure 100 steps 5, score 61 steps 3",
       100,
       61,
       0,
       {"5",  "10", "15", "20", "25", "30", "35", "40", "45", "50",
        "55", "60", "65", "70", "75", "80", "85", "90", "95", "100"},
       {"3",  "6",  "9",  "12", "15", "18", "21", "24", "27", "30", "33",
        "36", "39", "42", "45", "48", "51", "54", "57", "60", "61"}},
  };
  for (const Case& c : cases) {
    open(c.treasure, 1, c.score, 1, 30, 1, c.reward, 3);
    // Both counts are started by hand instead of waiting for the opening sequence to reach them.
    dialog->starNumbers();
    dialog->starNumbers2();
    EXPECT_TRUE(dialog->getTreasureLabel()->isVisible());
    EXPECT_TRUE(panelChild("percent")->isVisible());
    // Frame by frame through the per-frame handler, the sequence left aside.
    std::vector<std::string> treasure, score;
    // The longest count here takes 25 frames, so 40 also cover the time after the end, where the
    // value must stay put.
    for (int frame = 0; frame < 40; ++frame) {
      dialog->update(0.025f);
      const std::string t = dialog->getTreasureLabel()->getString(), s = dialog->getScoreLabel()->getString();
      // Only changes are recorded: the repeats after a count is done fold into one entry, while a
      // skipped or overshot value would still show.
      if (treasure.empty() || t != treasure.back()) treasure.push_back(t);
      if (score.empty() || s != score.back()) score.push_back(s);
    }
    EXPECT_EQ(treasure, c.treasureShown) << c.what;
    EXPECT_EQ(score, c.scoreShown) << c.what;
    // The percent sign followed the shown value.
    EXPECT_FLOAT_EQ(panelChild("percent")->getPositionX(), 210 + CAccountsUI::percentOffset(c.treasure)) << c.what;
  }
}

TEST_F(Results, AZeroScoreStopsAtOnceAndItsBadgeStampCountsTheRow) {
  // The score is both zero and not passed, so there is nothing to count and the badge is due on
  // the next frame.
  open(0, 0, 0, 0, 30, 1, 60, 1);
  dialog->starNumbers2();
  world.step();
  EXPECT_TRUE(panelChild("killLevel1")->isVisible());
  EXPECT_TRUE(panelChild("killLevel2")->isVisible());
  EXPECT_EQ(dialog->getScoreLabel()->getString(), "0");
  // The badge is visible already, but its row counts only when the stamping movement is over.
  EXPECT_EQ(dialog->getStampCalls(), 0);
  world.stepSeconds(0.45f);  // the badge's stamp carries the count
  EXPECT_EQ(dialog->getStampCalls(), 1);
  // One row out of three is done; the grade waits for all three, so its stamp is still
  // transparent.
  EXPECT_EQ(stamp("LEVEL_S")->getOpacity(), 0);
}

TEST_F(Results, TheWholeSequenceCountsEveryRowThenRevealsTheGradeAndTheReward) {
  open(80, 1, 1200, 1, 125, 0, 600, 2);
  // The rows wait off the panel, which grows from 0.2.
  EXPECT_LT(panelChild("timeword")->getPositionX(), 0.f);
  EXPECT_LT(dialog->getPanel()->getScale(), 0.4f);
  EXPECT_FALSE(dialog->getTreasureLabel()->isVisible());
  // The frame already spent in open makes up the 0.025 s missing from 1.8 s.
  world.stepSeconds(1.775f);  // t = 1.8 s
  EXPECT_FLOAT_EQ(dialog->getPanel()->getScale(), 1.f);
  EXPECT_FLOAT_EQ(panelChild("timeword")->getPositionX(), 115.f);
  EXPECT_EQ(dialog->getTreasureLabel()->getString(), "80");
  EXPECT_EQ(dialog->getScoreLabel()->getString(), "1200");
  const auto* minutes = dynamic_cast<engine::LabelAtlas*>(panelChild("gametime1"));
  const auto* seconds = dynamic_cast<engine::LabelAtlas*>(panelChild("gametime2"));
  ASSERT_NE(minutes, nullptr);
  ASSERT_NE(seconds, nullptr);
  // 125 s are shown by two separate labels, minutes in gametime1 and padded seconds in gametime2.
  EXPECT_EQ(minutes->getString() + ":" + seconds->getString(), "2:05");
  EXPECT_EQ(dialog->getStampCalls(), 1);  // the treasure row; the score's badge is still stamping
  EXPECT_FALSE(dialog->getRewardLabel()->isVisible());
  world.stepSeconds(1.1f);  // t = 2.9 s: the time badge came at 2.4 s and was done by 2.8 s
  // One call for each row: treasure, score and time. The third one lets the reward and the grade
  // begin.
  EXPECT_EQ(dialog->getStampCalls(), 3);
  EXPECT_TRUE(dialog->getRewardLabel()->isVisible());
  EXPECT_EQ(dialog->getRewardLabel()->getString(), "600");  // the final reward until its count starts
  world.stepSeconds(0.9f);  // t = 3.8 s: the stamps have dropped, S at once and SS 0.5 s later
  EXPECT_EQ(stamp("LEVEL_S")->getOpacity(), 255);
  EXPECT_EQ(stamp("LEVEL_SS")->getOpacity(), 255);
  EXPECT_FLOAT_EQ(stamp("LEVEL_SS")->getScale(), 1.f);
  world.stepSeconds(0.5f);  // t = 4.3 s: the plate arrived at 4.0 s; the reward counts by 10 a frame
  // Read in the middle of the count, so only the step and the range are checked, not an exact
  // frame. At 10 a frame, 600 takes 60 frames or 1.5 s, which the 2 s step below covers.
  const int shown = std::stoi(dialog->getRewardLabel()->getString());
  EXPECT_EQ(shown % 10, 0);
  EXPECT_GT(shown, 0);
  EXPECT_LT(shown, 600);
  world.stepSeconds(2.f);
  EXPECT_EQ(dialog->getRewardLabel()->getString(), "600");
  // The finished sequence does not close the dialog or run the callback; it waits for the player.
  EXPECT_TRUE(onStage());
  EXPECT_EQ(backs, 0);
}

TEST_F(Results, TheRewardIsReceivedOnceByTouchOrConfirm) {
  struct Case {
    const char* how;
    unsigned crystals;
    int reward;
    // The last row is cut at the cap: 99999900 + 250 would be 100000150, and 99999999 is kept.
    unsigned after;
  } cases[] = {
      {"confirm during the slide-in", 100, 250, 350},           {"controller confirm", 100, 250, 350},
      {"touch on the receive button", 100, 250, 350},           {"a reward of 0", 100, 0, 100},
      {"near the cap: up to the cap", 99999900, 250, 99999999},
  };
  for (const Case& c : cases) {
    // The counter belongs to the fixture and would otherwise carry over from the case before.
    backs = 0;
    user()->setCrystal(c.crystals);
    // Only one frame old when the input arrives, so the full reward must be granted although its
    // label has not counted yet.
    open(50, 1, 300, 1, 40, 1, c.reward, 3);
    const std::string how = c.how;
    if (how == "controller confirm") {
      world.controllerKeyDown(engine::ControllerKey::BUTTON_CONFIRM);
    } else if (how == "touch on the receive button") {
      world.tap(centreOf(dialog->getReceiveButton()));
    } else {
      world.pressKey(KeyCode::KEY_KP_ENTER);
    }
    EXPECT_EQ(user()->getCrystal(), c.after) << how;
    EXPECT_EQ(backs, 1) << how;
    EXPECT_FALSE(onStage()) << how;
    // Called directly on the closed dialog, which is still alive through held; neither the
    // crystals nor the callback count may change.
    dialog->receive();  // once only
    EXPECT_EQ(user()->getCrystal(), c.after) << how;
    EXPECT_EQ(backs, 1) << how;
  }
  // Profile kept the crystals in its file.
  restartProfile();
  // The cap case ran last, so its total is the one read back.
  EXPECT_EQ(user()->getCrystal(), 99999999u);
}

TEST_F(Results, BackKeysAndOtherTouchesDoNothing) {
  user()->setCrystal(10);
  open(50, 1, 300, 1, 40, 1, 90, 3);
  world.pressKey(KeyCode::KEY_BACK);
  world.controllerKeyDown(engine::ControllerKey::BUTTON_BACK);
  world.pressKey(KeyCode::KEY_LEFT_ARROW);
  world.tap(Vec2(20, 460));
  // A press on the button slid off before the release receives nothing.
  const Vec2 button = centreOf(dialog->getReceiveButton());
  world.touchBegan(0, button);
  // Proves that the press was taken; otherwise the missing reward below would say nothing about
  // sliding off.
  EXPECT_FLOAT_EQ(dialog->getReceiveButton()->getScale(), 1.1f);
  world.touchMoved(0, button + Vec2(300, 0));
  // The release is back over the button and still does not count: leaving it drops the press for
  // good. The pause dialog differs, since there coming back before the release still acts.
  world.touchEnded(0, button);
  EXPECT_FLOAT_EQ(dialog->getReceiveButton()->getScale(), 1.f);
  EXPECT_TRUE(onStage());
  EXPECT_EQ(backs, 0);
  EXPECT_EQ(user()->getCrystal(), 10u);
  // Ignored input is silent too; the opening's own sounds were already taken in open.
  EXPECT_EQ(takeEffects(), std::vector<std::string>{});
}

TEST_F(Results, WithoutACallbackReceivingStillGrantsAndCloses) {
  user()->setCrystal(5);
  scene = engine::Scene::create();
  world.run(scene);
  // Built by hand because open always passes a callback. Calling an empty std::function throws, so
  // receiving has to check for one before it runs it, and still grant 5 + 20 = 25 and close.
  dialog = CAccountsUI::create(10, 0, 10, 0, 10, 0, 20, 0, {});
  held = dialog;
  scene->addChild(dialog);
  world.step();
  world.pressKey(KeyCode::KEY_KP_ENTER);
  EXPECT_EQ(user()->getCrystal(), 25u);
  EXPECT_FALSE(onStage());
}

}  // namespace
}  // namespace front_end_test

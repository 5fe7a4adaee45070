// The logo and title frame by frame, and the start routing over the profile
// facts it reads.

#include "game/app/TitleUI.h"

#include <functional>
#include <string>

#include "game/app/LogoScene.h"
#include "game/battle/scene/CFightScene.h"
#include "game/profile/BattleGuide.h"
#include "game/ui/dialogs/ExitUI.h"
#include "game/ui/screens/CDragLevelup.h"
#include "game/ui/screens/CLobby.h"
#include "game/ui/screens/CSkillUI.h"
#include "game/ui/screens/ui_StageSelect.h"
#include "game/ui/tutorial/CNewbieStory.h"
#include "tests/game/app/FrontEndFixture.h"

namespace {

// A returning player past the story and the guided first battle.
void returning(CUser* u, int status) {
  // The fields are set directly, so they reach the profile's file through the save below. Going
  // through kBattleGuides covers each guide in that table, including any added later.
  u->m_newbieStoryEnd = true;
  for (const SBattleGuide& guide : kBattleGuides) u->*guide.flag = true;
  u->m_guidedBattleDone = true;
  u->saveUserInfoToLocalFile();
  u->setUInewbieStatus(status);
}

class Title : public front_end_test::FrontEnd {
 protected:
  // Sounds posted while the logo and title open are thrown away, so starts() counts from the open
  // title on. The check is non-fatal because a fatal gtest assertion cannot be used in a function
  // that returns a value.
  TitleUI* openTitle() {
    world.run(LogoScene::scene());
    TitleUI* title = showing<TitleUI>();
    EXPECT_NE(title, nullptr) << "the logo hands over to the title at once";
    takeEffects();
    return title;
  }
  // Reading empties the queue, so each call counts just the start sounds posted since the one
  // before. Other effects are dropped along the way.
  int starts() {
    int n = 0;
    for (const std::string& effect : takeEffects()) n += effect == "sound/start.ogg";
    return n;
  }
  std::string shown() const {
    if (showing<TitleUI>()) return "title";
    if (showing<CLobby>()) return "lobby";
    if (auto* d = showing<CDragLevelup>()) return "dragons " + std::to_string(d->getCaller());
    if (auto* s = showing<CSkillUI>()) return "skills " + std::to_string(s->getSceneId());
    if (auto* m = showing<ui_StageSelect>()) return "map " + std::to_string(m->getSceneId());
    if (showing<CFightScene>()) return "battle";
    return "something else";
  }
};

// The first input sets the delay and the later ones neither restart it nor add a sound. A frame
// here lasts 0.025 s: 1 + 10 + 68 frames make 79, or 1.975 s, and the 80th reaches 2 s and routes.
TEST_F(Title, ManyStartsGiveOneStartSoundAndOneRoutingTwoSecondsAfterTheFirst) {
  returning(user(), 8);
  TitleUI* title = openTitle();
  world.pressKey(engine::KeyCode::KEY_KP_ENTER);
  EXPECT_TRUE(title->isStarted());
  world.step();
  world.pressKey(engine::KeyCode::KEY_UP_ARROW);
  world.controllerKeyDown(engine::ControllerKey::BUTTON_CONFIRM);
  world.tap(engine::Vec2(400, 240));
  world.step(10);
  world.pressKey(engine::KeyCode(77));
  // Five inputs have arrived by now: two known keys, a controller button, a tap and a raw key
  // code.
  EXPECT_EQ(starts(), 1);
  world.step(68);  // 1.975 s after the first key
  EXPECT_EQ(shown(), "title");
  world.step();  // 2.0 s
  ASSERT_EQ(shown(), "lobby");
  CLobby* lobby = showing<CLobby>();
  // A second routing would put a new lobby on the stage, so the same pointer after three more
  // seconds shows that none of the later inputs had queued one.
  world.stepSeconds(3.f);
  EXPECT_EQ(showing<CLobby>(), lobby) << "routed once";
  EXPECT_EQ(starts(), 0);
}

TEST_F(Title, ATouchStartsToo) {
  returning(user(), 8);
  TitleUI* title = openTitle();
  world.touchBegan(0, engine::Vec2(100, 100));
  EXPECT_FALSE(title->isStarted()) << "the release starts, not the press";
  world.touchEnded(0, engine::Vec2(100, 100));
  EXPECT_TRUE(title->isStarted());
  EXPECT_EQ(starts(), 1);
}

// The loop runs the same steps for the keyboard and the controller, on one title, so the second
// pass also shows that closing the dialog lets the title hear keys again.
TEST_F(Title, BackKeysOpenTheExitConfirmationAndNeverStart) {
  returning(user(), 8);
  TitleUI* title = openTitle();
  for (bool controller : {false, true}) {
    SCOPED_TRACE(controller ? "controller" : "keyboard");
    if (controller) {
      world.controllerKeyDown(engine::ControllerKey::BUTTON_BACK);
    } else {
      world.pressKey(engine::KeyCode::KEY_BACK);
    }
    world.step();
    auto* dialog = dynamic_cast<ExitUI*>(title->getChildByName(ExitUI::kName));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getLocalZOrder(), ExitUI::kZOrder);
    EXPECT_TRUE(dialog->m_isExitGame);
    // While it is open, the title hears no key: Enter confirms nothing here
    // but it must not start the title either.
    world.pressKey(engine::KeyCode::KEY_UP_ARROW);
    // The same arrow key starts an open title elsewhere in these tests, so the title staying idle
    // shows that the dialog keeps the key from it.
    EXPECT_FALSE(title->isStarted());
    world.pressKey(engine::KeyCode::KEY_BACK);  // the dialog's cancel
    world.step();
    EXPECT_EQ(title->getChildByName(ExitUI::kName), nullptr);
  }
  // Three seconds outlast the two-second start delay, so a start that had slipped through would
  // have left the title by now.
  world.stepSeconds(3.f);
  EXPECT_EQ(shown(), "title");
  EXPECT_EQ(starts(), 0);
  // Once started, back still opens the confirmation.
  world.pressKey(engine::KeyCode::KEY_LEFT_ARROW);
  // Checked with no frame in between, well inside the two seconds before the started title would
  // leave for its next screen.
  world.controllerKeyDown(engine::ControllerKey::BUTTON_BACK);
  EXPECT_NE(title->getChildByName(ExitUI::kName), nullptr);
}

// The story comes first, then the guided battle, and the tutorial status decides only after both:
// status 8 with the guided battle unfinished still opens the battle. For status 5 and 8 the router
// opens nothing, so the map and the lobby in those cases come from the title's own fallback.
TEST_F(Title, TheStartRoutingFollowsTheStoryTheGuidedBattleAndTheStatus) {
  struct Case {
    const char* what;
    std::function<void(CUser*)> facts;
    const char* shown;
  } cases[] = {
      {"new player: the story, which goes on into the guided battle", nullptr, "battle"},
      {"story seen, guided battle unfinished, tutorial over",
       [](CUser* u) {
         u->m_newbieStoryEnd = true;
         u->saveUserInfoToLocalFile();
         u->setUInewbieStatus(8);
       },
       "battle"},
      {"item bought", [](CUser* u) { returning(u, 5); }, "map 0"},
      {"dragon step", [](CUser* u) { returning(u, 2); }, "dragons 0"},
      {"skill step", [](CUser* u) { returning(u, 6); }, "skills 0"},
      {"stage step", [](CUser* u) { returning(u, 7); }, "map 0"},
      {"status 0: the router opens the lobby", [](CUser* u) { returning(u, 0); }, "lobby"},
      {"finished: the router opens nothing, the lobby opens", [](CUser* u) { returning(u, 8); }, "lobby"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // An empty scene has to be on the stage before the profile and tables are wiped, because a
    // screen may still hold table records.
    world.run(engine::Scene::create());
    freshProfile();
    // The facts must be in the profile before the title opens and routes on them.
    if (c.facts) c.facts(user());
    TitleUI* title = openTitle();
    // Calling the routing directly skips the two-second delay, so two frames are enough for the
    // next screen to show.
    title->_startGame();
    world.step(2);
    // Just the new player lands here. The tap ends the story and marks it as seen, which is why
    // the check on isNewbieStoryEnd() holds for this case as well as for those that set the flag
    // themselves.
    if (showing<CNewbieStory>()) {
      world.tap(engine::Vec2(400, 240));  // a touch leaves the story
      world.step(2);
    }
    EXPECT_EQ(shown(), c.shown);
    EXPECT_TRUE(user()->isNewbieStoryEnd());
    world.run(engine::Scene::create());
  }
}

}  // namespace

// The settings dialog and the help pages it opens, driven by injected keys,
// controller buttons and touches over a screen that records what reaches it:
// the switches' pictures, the sound switches posted to the audio worker (and
// what the worker then does with a recording backend), the saved settings.

#include "game/ui/dialogs/CSettingUI.h"

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioEngine.h"
#include "engine/audio/silent/SilentAudioEngine.h"
#include "engine/platform/Vibration.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "game/ui/dialogs/TeachingUI.h"
#include "tests/game/ui/dialogs/DialogFixture.h"

using engine::KeyCode;
using engine::Vec2;
namespace ck = engine::ControllerKey;
using namespace std::chrono_literals;

namespace {

// Opens the dialog over a screen that counts the keys and touches passing through it, and reads
// back what was posted to the audio worker and what was saved. The dialog pointer is good only
// while the dialog is on the screen.
class SettingsDialog : public DialogTest {
 protected:
  // The profile's sound settings, as saved, then the dialog opened over the screen.
  CSettingUI* open(bool music = true, bool story = true, bool vibrate = false) {
    // The settings are written before the dialog is created, as its switches show what the profile
    // holds. Effects get the same value as music, because one switch drives both.
    user()->saveMusicSet(music, music, story);
    user()->saveVibrate(vibrate);
    dialog = CSettingUI::create([] {});
    screen->addChild(dialog);
    world.step();
    takeEffects();
    return dialog;
  }
  // Any child counts, which works because the tests put nothing but the dialog on this screen.
  bool isOpen() const { return !screen->getChildren().empty(); }
  // Looks among the dialog's children, so the dialog itself must still be open; null means that
  // the pages are closed.
  TeachingUI* help() const {
    for (engine::Node* child : dialog->getChildren())
      if (auto* pages = dynamic_cast<TeachingUI*>(child)) return pages;
    return nullptr;
  }

  // Compares texture pointers, which relies on the cache giving back the same texture for the same
  // file.
  static bool shows(const engine::Sprite* sprite, const char* file) {
    return sprite->getTexture() == engine::TextureCache::instance().addImage(file);
  }
  // The switches posted to the worker since the last call: music, then effects.
  static std::vector<int> posted(CCyncQueue<int>& queue) {
    // The loop ends only because front() also takes the entry out of the queue. Reading thus
    // empties it, and the next call sees only newer entries.
    std::vector<int> out;
    while (queue.size() > 0) out.push_back(queue.front());
    return out;
  }
  struct Saved {
    bool music, effects, story, vibrate;
  };
  Saved saved() {
    // Reloads the profile first, so the values below come from storage and not from what the
    // dialog left in memory.
    restartProfile();
    Saved s{};
    // getMusicSet writes into its arguments. Starting from true, a switch reads as off only when
    // the call has set it so.
    s.music = s.effects = true;
    user()->getMusicSet(s.music, s.effects);
    s.story = user()->getIsOpenStory();
    s.vibrate = user()->getVibrate();
    return s;
  }

  CSettingUI* dialog = nullptr;
};

// Runs eight rounds: music on and off at the start, each switched by the enter key, the
// controller's confirm, a tap and a finger sliding off.
TEST_F(SettingsDialog, TheMusicSwitchTurnsMusicAndEffectsTogether) {
  enum How { ENTER, CONFIRM, TAP, SLIDE_OFF };
  for (bool musicOn : {true, false}) {
    for (How how : {ENTER, CONFIRM, TAP, SLIDE_OFF}) {
      SCOPED_TRACE(testing::Message() << "music " << musicOn << ", way " << how);
      // Story is stored as off, so the check at the end of the round can tell an untouched value
      // from one reset to on.
      open(musicOn, false);
      engine::Sprite* music = dialog->getSwitch(CSettingUI::MUSIC);
      ASSERT_NE(music, nullptr);
      EXPECT_TRUE(shows(music, musicOn ? "setopenbutton.png" : "setclosebutton.png"));
      const Vec2 at = centreOf(music);
      if (how == ENTER) world.pressKey(KeyCode::KEY_KP_ENTER);
      if (how == CONFIRM) world.controllerKeyDown(ck::BUTTON_CONFIRM);
      if (how == TAP) world.tap(at);
      if (how == SLIDE_OFF) {
        // Touching down alone does not switch; the change comes once the finger moves off the
        // picture. Coming back before lifting must not undo it.
        world.touchBegan(1, at);
        world.touchMoved(1, at + Vec2(0, 200));  // switched as the finger leaves
        EXPECT_TRUE(shows(music, musicOn ? "setclosebutton.png" : "setopenbutton.png"));
        world.touchEnded(1, at);  // and not again on lifting, even back on it
      }
      EXPECT_TRUE(shows(music, musicOn ? "setclosebutton.png" : "setopenbutton.png"));
      // The worker is sent the new state, 1 for on and 0 for off: music that was on posts 0.
      const int now = musicOn ? 0 : 1;
      // Exactly one entry is expected in each queue, so a second switch on release would fail here
      // even if the picture looked right.
      EXPECT_EQ(posted(CThreadAudio::m_stopBackgroundMusicqueue), std::vector<int>{now});
      EXPECT_EQ(posted(CThreadAudio::m_stopalleffectqueue), std::vector<int>{now});
      EXPECT_EQ(keysBehind + touchesBehind, 0);
      // The dialog goes before saved() restarts the profile that it works on.
      screen->removeAllChildren();
      const Saved s = saved();
      EXPECT_EQ(s.music, !musicOn);
      EXPECT_EQ(s.effects, !musicOn);
      EXPECT_FALSE(s.story);  // left as it was
    }
  }
}

// The worker runs on its own thread, so the test waits for calls to turn up in the recording
// engine instead of checking right after a key.
TEST_F(SettingsDialog, TheWorkerStopsAndRestartsTheMusic) {
  auto audio = std::make_shared<engine::SilentAudioEngine>();
  // The recording engine is in place before the worker starts, so that even its first call is
  // recorded.
  engine::AudioEngine::install(audio);
  CThreadAudio::playBackgroundMusic("sound/bossbackground2.ogg");
  CThreadAudio::init();
  open();
  // Searches the recorded calls from an index and returns the one after the match, so that
  // successive waits also check the order. After 10 s without a match it reports a failure and
  // returns the index it was given, letting the test go on to its cleanup.
  auto waitFor = [&](const std::string& call, size_t from) {
    for (auto deadline = std::chrono::steady_clock::now() + 10s; std::chrono::steady_clock::now() < deadline;) {
      const auto calls = audio->calls();
      for (size_t i = from; i < calls.size(); ++i)
        if (calls[i] == call) return i + 1;
      // Sleeps until one more call than in this snapshot arrives or 50 ms pass, then looks again;
      // the short limit keeps the deadline in force.
      audio->waitForCalls(calls.size() + 1, 50ms);
    }
    ADD_FAILURE() << "no " << call;
    return from;
  };
  // The same play call is expected twice. Handing on the index keeps the last wait from matching
  // this first one.
  size_t at = waitFor("playMusic sound/bossbackground2.ogg loop=1", 0);
  world.pressKey(KeyCode::KEY_KP_ENTER);  // off
  at = waitFor("stopAllEffects", at);
  at = waitFor("stopMusic release=1", at);
  world.pressKey(KeyCode::KEY_KP_ENTER);  // on again
  waitFor("playMusic sound/bossbackground2.ogg loop=1", at);
  // The worker is reset before its engine is taken away, since its calls go there.
  CThreadAudio::resetForTests();
  engine::AudioEngine::install(nullptr);
}

// The vibration and story rows are not drawn, yet their switches answer a
// touch, and the engine's vibration flag follows the stored one.
TEST_F(SettingsDialog, TheHiddenSwitchesAnswerTouches) {
  // The vibration flag means muted, so its picture runs the other way from story: a tap with false
  // stored makes it true and shows the closed button, while story going from true to false shows
  // that same button.
  struct Case {
    CSettingUI::Switch which;
    bool storyBefore, vibrateBefore;
    const char* pictureAfter;
  } cases[] = {
      {CSettingUI::VIBRATION, true, false, "setclosebutton.png"},
      {CSettingUI::VIBRATION, true, true, "setopenbutton.png"},
      {CSettingUI::STORY, true, false, "setclosebutton.png"},
      {CSettingUI::STORY, false, false, "setopenbutton.png"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.which << " " << c.storyBefore << " " << c.vibrateBefore);
    // Puts the engine's flag in step with the stored one before the dialog opens, as it is shared
    // and the round before has changed it.
    engine::Vibration::setMuted(c.vibrateBefore);
    open(true, c.storyBefore, c.vibrateBefore);
    engine::Sprite* sw = dialog->getSwitch(c.which);
    ASSERT_NE(sw, nullptr);
    EXPECT_FALSE(sw->isVisible());
    world.tap(centreOf(sw));
    EXPECT_TRUE(shows(sw, c.pictureAfter));
    // Only the tapped switch may change; the other setting must come back from storage as it went
    // in.
    const bool vibrateAfter = c.which == CSettingUI::VIBRATION ? !c.vibrateBefore : c.vibrateBefore;
    EXPECT_EQ(engine::Vibration::isMuted(), vibrateAfter);
    EXPECT_TRUE(posted(CThreadAudio::m_stopBackgroundMusicqueue).empty());  // the music is left alone
    screen->removeAllChildren();
    const Saved s = saved();
    EXPECT_EQ(s.vibrate, vibrateAfter);
    EXPECT_EQ(s.story, c.which == CSettingUI::STORY ? !c.storyBefore : c.storyBefore);
    EXPECT_TRUE(s.music && s.effects);
  }
  // The muted flag outlives the test, so it is put back for those that follow.
  engine::Vibration::setMuted(false);
}

TEST_F(SettingsDialog, ItClosesOnBackOrAReleaseOnTheHiddenCancelButton) {
  enum How { BACK, PAD_BACK, RELEASE_ON_CANCEL };
  for (How how : {BACK, PAD_BACK, RELEASE_ON_CANCEL}) {
    SCOPED_TRACE(how);
    open();
    if (how == BACK) world.pressKey(KeyCode::KEY_BACK);
    if (how == PAD_BACK) world.controllerKeyDown(ck::BUTTON_BACK);
    if (how == RELEASE_ON_CANCEL) {
      engine::Node* cancel = dialog->getPanel()->getChildByTag(2);
      ASSERT_NE(cancel, nullptr);
      EXPECT_FALSE(cancel->isVisible());
      // Only the place of release matters: the touch starts far from the button and still closes
      // the dialog when it lifts there.
      world.touchBegan(1, Vec2(10, 10));  // begun anywhere
      world.touchEnded(1, centreOf(cancel));
    }
    EXPECT_FALSE(isOpen());
    // One sound for each way of closing; a second would mean that the input was handled twice.
    EXPECT_EQ(takeEffects(), std::vector<std::string>{"sound/touch.mp3"});
    EXPECT_EQ(keysBehind + touchesBehind, 0);
  }
}

TEST_F(SettingsDialog, UpAndDownMoveBetweenTheMusicAndHelpRowsAndStopEveryKey) {
  open();
  engine::Node* music = dialog->getPanel()->getChildByName("musiceffect");
  engine::Node* helpRow = dialog->getPanel()->getChildByName("newbie");
  EXPECT_EQ(dialog->getFocusedRow(), music);
  // A step uses the controller when button is not 0 and the key otherwise, so each row leaves the
  // other at its empty value.
  struct Step {
    KeyCode key;
    int button;
    engine::Node* focus;
  } steps[] = {{KeyCode::KEY_UP_ARROW, 0, helpRow},
               {KeyCode::KEY_UP_ARROW, 0, music},
               {KeyCode::KEY_NONE, ck::BUTTON_DPAD_DOWN, helpRow},
               {KeyCode::KEY_DOWN_ARROW, 0, music}};
  for (const Step& s : steps) {
    if (s.button)
      world.controllerKeyDown(s.button);
    else
      world.pressKey(s.key);
    world.step(10);
    EXPECT_EQ(dialog->getFocusedRow(), s.focus);
    EXPECT_EQ(takeEffects(), std::vector<std::string>{"sound/touch.mp3"});
  }
  // The help row lost the focus in the last step; these frames let its pulse die out before the
  // scale is read.
  world.step(30);
  EXPECT_FLOAT_EQ(helpRow->getScale(), 1.f);  // no longer pulsing
  // Keys the dialog does not use are stopped too.
  world.pressKey(KeyCode::KEY_LEFT_ARROW);
  world.pressKey(KeyCode::KEY_L);
  world.controllerKeyDown(ck::BUTTON_DPAD_RIGHT);
  EXPECT_EQ(keysBehind, 0);
  EXPECT_TRUE(isOpen());
}

TEST_F(SettingsDialog, TheHelpPagesOpenByKeyOrButtonAndBackClosesOnlyThem) {
  for (bool byKey : {true, false}) {
    SCOPED_TRACE(byKey);
    open();
    if (byKey) {
      // The dialog opens with the music row focused, so one press down is needed before enter
      // means help.
      world.pressKey(KeyCode::KEY_DOWN_ARROW);
      world.pressKey(KeyCode::KEY_KP_ENTER);
    } else {
      world.tap(centreOf(dialog->getPanel()->getChildByName("newbieButton")));
    }
    world.step();
    ASSERT_NE(help(), nullptr);
    EXPECT_EQ(help()->getLocalZOrder(), CSettingUI::kHelpZOrder);
    // Drops the sounds made on the way in, so that the single sound expected below belongs to the
    // back key.
    takeEffects();
    world.pressKey(KeyCode::KEY_BACK);
    EXPECT_EQ(help(), nullptr);
    EXPECT_TRUE(isOpen());
    EXPECT_EQ(takeEffects(), std::vector<std::string>{"sound/touch.mp3"});  // the pages' sound alone
    screen->removeAllChildren();
  }
}

// Adds the open help pages to the settings fixture, so the pages are tested as children of a real
// dialog with the recording screen behind both.
class HelpPages : public SettingsDialog {
 protected:
  TeachingUI* openPages() {
    open();
    // Opens the pages directly, leaving the rows and the button to the test that covers them.
    dialog->openHelp();
    world.step();
    takeEffects();
    return help();
  }
  // Gives the index of the visible page only when exactly one is visible. None, or two at once,
  // gives -1, so a page that was not hidden on turning fails the comparison.
  int shownPage(TeachingUI* pages) const {
    int shown = -1, count = 0;
    for (size_t i = 0; i < pages->getPages().size(); ++i)
      if (pages->getPages()[i]->isVisible()) shown = static_cast<int>(i), ++count;
    return count == 1 ? shown : -1;
  }
};

TEST_F(HelpPages, ArrowsAndKeysTurnThePagesAndStopAtBothEnds) {
  TeachingUI* pages = openPages();
  ASSERT_NE(pages, nullptr);
  ASSERT_EQ(pages->getPages().size(), 6u);
  struct Step {
    const char* what;
    int page;
    bool left, right;  // the arrows shown afterwards
  };
  // Checks the stored index and the page really shown apart from each other, then the arrows: the
  // left one is hidden on page 0 and the right one on page 5.
  auto check = [&](const Step& s) {
    EXPECT_EQ(pages->getPageIndex(), s.page) << s.what;
    EXPECT_EQ(shownPage(pages), s.page) << s.what;
    EXPECT_EQ(pages->getLeftArrow()->isVisible(), s.left) << s.what;
    EXPECT_EQ(pages->getRightArrow()->isVisible(), s.right) << s.what;
  };
  check({"at the start", 0, false, true});
  world.pressKey(KeyCode::KEY_LEFT_ARROW);  // only the sound
  check({"left at the first page", 0, false, true});
  EXPECT_EQ(takeEffects(), std::vector<std::string>{"sound/touch.mp3"});
  world.pressKey(KeyCode::KEY_RIGHT_ARROW);
  check({"right", 1, true, true});
  world.touchBegan(1, centreOf(pages->getLeftArrow()));
  world.touchEnded(1, centreOf(pages->getLeftArrow()));
  check({"touch on the left arrow", 0, false, true});
  EXPECT_EQ(takeEffects(), std::vector<std::string>{"sound/touch.mp3"});  // the key's; touches are silent
  // Unlike the settings dialog's hidden switches, a hidden arrow does not answer touches.
  world.tap(centreOf(pages->getLeftArrow()));  // hidden now: nothing
  check({"touch on the hidden left arrow", 0, false, true});
  // Five presses from page 0 reach page 5, the last of six.
  for (int n = 0; n < 5; ++n) world.controllerKeyDown(ck::BUTTON_DPAD_RIGHT);
  check({"five times right", 5, true, false});
  world.tap(centreOf(pages->getRightArrow()));
  world.pressKey(KeyCode::KEY_RIGHT_ARROW);
  check({"right at the last page", 5, true, false});
  // The arrow's bounce needs some frames to finish before its scale is back at 1.
  world.step(20);
  EXPECT_FLOAT_EQ(pages->getRightArrow()->getScale(), 1.f);  // its bounce is over
  EXPECT_EQ(keysBehind + touchesBehind, 0);
}

TEST_F(HelpPages, AReleaseOnTheUndrawnReturnButtonCloses) {
  TeachingUI* pages = openPages();
  ASSERT_NE(pages, nullptr);
  engine::Node* back = pages->getChildByName("return");
  ASSERT_NE(back, nullptr);
  EXPECT_FALSE(back->isVisible());
  // A point 2 units inside the button's top left corner, as y grows upwards. The checks below keep
  // it within 60 of the screen's own corner.
  const Vec2 corner = back->convertToWorldSpace(Vec2(2, back->getContentSize().height - 2));
  const engine::Size visible = world.director()->getVisibleSize();
  EXPECT_LT(corner.x, 60.f);
  EXPECT_GT(corner.y, visible.height - 60.f);
  world.tap(Vec2(400, 240));  // elsewhere: still open
  EXPECT_NE(help(), nullptr);
  // Begins away from the button and lifts on it: the release alone decides, as with the settings
  // dialog's cancel button.
  world.touchBegan(1, Vec2(400, 240));
  world.touchEnded(1, corner);
  EXPECT_EQ(help(), nullptr);
  EXPECT_TRUE(isOpen());
}

}  // namespace

namespace {

// A world without pictures: the dialog opens, answers keys and touches, and closes.
TEST(SettingsWithoutContent, OpensAnswersAndCloses) {
  // The test builds its own world instead of using the fixture, so it also has to clean up the
  // shared state itself at the end.
  testing_support::HeadlessWorld world;
  engine::Scene* scene = engine::Scene::create();
  world.run(scene);
  CSettingUI* dialog = CSettingUI::create([] {});
  scene->addChild(dialog);
  world.step();
  // In turn these switch the music, move to the help row, open the pages and turn one.
  for (KeyCode key : {KeyCode::KEY_KP_ENTER, KeyCode::KEY_DOWN_ARROW, KeyCode::KEY_KP_ENTER, KeyCode::KEY_RIGHT_ARROW})
    world.pressKey(key);
  world.tap(Vec2(400, 240));
  dialog->openHelp();
  world.step();
  world.pressKey(KeyCode::KEY_RIGHT_ARROW);
  world.pressKey(KeyCode::KEY_BACK);  // closes the help pages
  // The pages are children of the dialog, so the scene still counts one child when they have
  // closed and none after the next back.
  EXPECT_EQ(scene->getChildrenCount(), 1);
  world.pressKey(KeyCode::KEY_BACK);  // and the dialog
  EXPECT_EQ(scene->getChildrenCount(), 0);
  // Enter on the music row has posted to the worker's static queues, which would otherwise carry
  // over into later tests.
  CThreadAudio::resetForTests();
  resetSingletons();  // the profile made here belongs to this world
}

}  // namespace

// A game controller that exists only inside SDL (its virtual joystick), made a
// game controller by a line in the player's gamecontrollerdb.txt and plugged
// into the running game under a private X server: what the game hears of it,
// and how the dragon flies by it and, once it is pulled out, by the keys.

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/director/Director.h"
#include "engine/director/Scheduler.h"
#include "engine/input/Controller.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"
#include "engine/scene/Node.h"
#include "host/desktop/GameEntry.h"
#include "game/battle/objects/CFSObject.h"
#include "game/battle/scene/CFightScene.h"
#include "host/desktop/Host.h"
#include "tests/support/ContentFolders.h"
#include "tests/support/TempDir.h"
#include "tests/support/xvfb/XvfbDisplay.h"

// The leak checker's switches; absent (null) in builds without the sanitizer.
extern "C" void __lsan_disable() __attribute__((weak));
extern "C" void __lsan_enable() __attribute__((weak));

namespace {

// A plain joystick: two axes, four buttons and a hat. SDL knows no layout for
// it; the mapping line below is what makes it a game controller.
const char* const kPadName = "Virtual pad";
const char* const kLayout =
    "a:b0,b:b1,back:b2,start:b3,dpup:h0.1,dpright:h0.2,dpdown:h0.4,dpleft:h0.8,leftx:a0,lefty:a1,platform:Linux,";
enum PadButton { kButtonA, kButtonB, kButtonBack, kButtonStart };

SDL_VirtualJoystickDesc padDescription() {
  SDL_VirtualJoystickDesc desc;
  SDL_zero(desc);
  desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
  desc.type = SDL_JOYSTICK_TYPE_UNKNOWN;
  desc.naxes = 2;
  desc.nbuttons = 4;
  desc.nhats = 1;
  desc.name = kPadName;
  return desc;
}

// The pad's GUID as a mapping line names it, read by attaching the pad once in
// a session of its own. Mapping lines carry no name checksum (GUID bytes 2 and
// 3); SDL clears it before it looks a device up.
std::string padGuid() {
  if (SDL_Init(SDL_INIT_JOYSTICK) != 0) return "";
  SDL_VirtualJoystickDesc desc = padDescription();
  int index = SDL_JoystickAttachVirtualEx(&desc);
  char text[33] = "";
  if (index >= 0) {
    SDL_JoystickGUID guid = SDL_JoystickGetDeviceGUID(index);
    guid.data[2] = guid.data[3] = 0;
    SDL_JoystickGetGUIDString(guid, text, sizeof text);
    SDL_JoystickDetachVirtual(index);
  }
  SDL_Quit();
  return text;
}

// The pad as the test's hand holds it, inside the running host.
class VirtualPad {
 public:
  void plugIn() {
    SDL_VirtualJoystickDesc desc = padDescription();
    int index = SDL_JoystickAttachVirtualEx(&desc);
    ASSERT_GE(index, 0) << SDL_GetError();
    m_joystick = SDL_JoystickOpen(index);
    ASSERT_NE(m_joystick, nullptr) << SDL_GetError();
  }
  void pullOut() {
    SDL_JoystickID id = SDL_JoystickInstanceID(m_joystick);
    SDL_JoystickClose(m_joystick);
    m_joystick = nullptr;
    for (int i = 0; i < SDL_NumJoysticks(); ++i)
      if (SDL_JoystickGetDeviceInstanceID(i) == id) SDL_JoystickDetachVirtual(i);
  }
  void button(int button, bool down) { SDL_JoystickSetVirtualButton(m_joystick, button, down ? 1 : 0); }
  void hat(Uint8 value) { SDL_JoystickSetVirtualHat(m_joystick, 0, value); }
  void axis(int axis, Sint16 value) { SDL_JoystickSetVirtualAxis(m_joystick, axis, value); }

 private:
  SDL_Joystick* m_joystick = nullptr;
};

void pressKey(SDL_Keycode key, bool down) {
  SDL_Event e;
  SDL_zero(e);
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
  e.key.keysym.sym = key;
  SDL_PushEvent(&e);
}

// Something to do on a frame of the host's loop.
struct Step {
  long frame;
  std::function<void()> act;
};

// The game in a window under a private X server for `frames` frames, the steps
// played from an update inside its loop; the pad is known by the profile's
// controller mappings. The host's exit status.
int runGame(const std::vector<Step>& steps, long frames) {
  xvfb::XvfbDisplay display;
  EXPECT_TRUE(display.ok()) << display.error();
  std::string guid = padGuid();
  EXPECT_EQ(guid.size(), 32u) << SDL_GetError();
  testing_support::TempDir profile;
  profile.write("gamecontrollerdb.txt", guid + "," + kPadName + "," + kLayout + "\n");

  engine::RefPtr<engine::Node> clock(engine::Node::create());
  long frame = 0;
  size_t next = 0;
  engine::Director::instance()->getScheduler()->scheduleUpdate(clock.get(), 0, false, [&](float) {
    ++frame;
    for (; next < steps.size() && steps[next].frame <= frame; ++next) steps[next].act();
  });
  host::Options options;
  options.contentDir = testing_support::builtContentDir();
  options.profileDir = profile.path();
  options.windowWidth = 800;
  options.windowHeight = 480;
  options.frames = frames;
  options.seed = 7;
  options.stage = "0";  // straight into the first level
  // No sound device, so the game plays on its silent backend: SDL's sound calls
  // from the game's audio thread leave per-thread buffers the sanitizer reports.
  setenv("SDL_AUDIODRIVER", "none", 1);
  // As in the host's own windowed runs, the window's system libraries leave a
  // few allocations whose stacks the sanitizer cannot walk once SDL has
  // unloaded them (the disabler covers this thread only); the game's code is
  // leak-checked by its headless runs.
  if (__lsan_disable) __lsan_disable();
  int status = host::runHost(options, host::gameApplication);
  if (__lsan_enable) __lsan_enable();
  engine::Director::instance()->getScheduler()->unscheduleUpdate(clock.get());
  EXPECT_EQ(next, steps.size()) << "the run ended before every step was played";
  return status;
}

constexpr int kHeardFirst = -1000000;

// Every controller event the game hears, as text.
class Heard {
 public:
  Heard() : m_listener(engine::EventListenerController::create()) {
    m_listener->onConnected = [this](engine::Controller* c, engine::Event*) {
      lines.push_back("connected " + c->getDeviceName());
    };
    m_listener->onDisconnected = [this](engine::Controller*, engine::Event*) { lines.push_back("disconnected"); };
    m_listener->onKeyDown = [this](engine::Controller*, int key, engine::Event*) {
      lines.push_back("down " + std::to_string(key));
    };
    m_listener->onKeyUp = [this](engine::Controller*, int key, engine::Event*) {
      lines.push_back("up " + std::to_string(key));
    };
    m_listener->onAxisEvent = [this](engine::Controller* c, int key, engine::Event*) {
      char value[16];
      float v = c->getKeyStatus(key).value;
      std::snprintf(value, sizeof value, "%.3f", v == 0.f ? 0.f : v);  // -0 and 0 read alike
      lines.push_back("axis " + std::to_string(key) + " " + value);
    };
    // Ahead of every listener of the game, whose dialogs take the keys they answer.
    engine::Director::instance()->getEventDispatcher()->addEventListenerWithFixedPriority(m_listener.get(),
                                                                                            kHeardFirst);
  }
  ~Heard() { engine::Director::instance()->getEventDispatcher()->removeEventListener(m_listener.get()); }

  std::vector<std::string> lines;

 private:
  engine::RefPtr<engine::EventListenerController> m_listener;
};

CFSObject* hero() {
  CFightScene* battle = CFightScene::instance();
  return battle ? battle->getHero() : nullptr;
}

}  // namespace

TEST(VirtualController, EveryControlReachesTheGameAsTheEnginesCodes) {
  VirtualPad pad;
  // Each act, then what the game hears of it (the events arrive on the next frame).
  struct Case {
    std::function<void()> act;
    std::vector<std::string> heard;
  } cases[] = {
      {[&] { pad.plugIn(); }, {"connected Virtual pad"}},
      {[&] { pad.hat(SDL_HAT_UP); }, {"down 1010"}},
      {[&] { pad.hat(SDL_HAT_RIGHT); }, {"up 1010", "down 1013"}},
      {[&] { pad.hat(SDL_HAT_DOWN); }, {"up 1013", "down 1011"}},
      {[&] { pad.hat(SDL_HAT_LEFT); }, {"up 1011", "down 1012"}},
      {[&] { pad.hat(SDL_HAT_CENTERED); }, {"up 1012"}},
      {[&] { pad.button(kButtonA, true); }, {"down 1023"}},
      {[&] { pad.button(kButtonA, false); }, {"up 1023"}},
      {[&] { pad.button(kButtonStart, true); }, {"down 1023"}},
      {[&] { pad.button(kButtonStart, false); }, {"up 1023"}},
      {[&] { pad.button(kButtonB, true); }, {"down 1024"}},
      {[&] { pad.button(kButtonB, false); }, {"up 1024"}},
      {[&] { pad.button(kButtonBack, true); }, {"down 1024"}},
      {[&] { pad.button(kButtonBack, false); }, {"up 1024"}},
      // SDL reports an axis's resting value before its first move.
      {[&] { pad.axis(0, 16384); }, {"axis 1000 0.000", "axis 1000 0.500"}},
      {[&] { pad.axis(1, 16384); }, {"axis 1001 0.000", "axis 1001 -0.500"}},  // y up
      {[&] { pad.axis(0, -32768); }, {"axis 1000 -1.000"}},
      {[&] { pad.axis(0, 300); }, {"axis 1000 0.009"}},  // inside the game's dead band: heard, not flown
      {[&] { pad.axis(1, 0); }, {"axis 1001 0.000"}},
      {[&] { pad.pullOut(); }, {"axis 1000 0.000", "disconnected"}},
  };
  Heard heard;
  std::vector<Step> steps;
  std::vector<size_t> heardBefore(std::size(cases));
  long frame = 5;
  for (size_t i = 0; i < std::size(cases); ++i, frame += 3) {
    steps.push_back({frame, [&, i] {
                       heardBefore[i] = heard.lines.size();
                       cases[i].act();
                     }});
  }
  ASSERT_EQ(runGame(steps, frame + 3), 0);
  for (size_t i = 0; i < std::size(cases); ++i) {
    size_t end = i + 1 < std::size(cases) ? heardBefore[i + 1] : heard.lines.size();
    std::vector<std::string> got(heard.lines.begin() + heardBefore[i], heard.lines.begin() + end);
    EXPECT_EQ(got, cases[i].heard) << "case " << i;
  }
}

TEST(VirtualController, TheDragonFliesByThePadAndByTheKeysOnceItIsPulledOut) {
  VirtualPad pad;
  std::vector<float> x;  // the dragon's x at each mark
  std::vector<bool> alive;
  auto mark = [&] {
    CFSObject* dragon = hero();
    x.push_back(dragon ? dragon->getPosition().x : -1.f);
    alive.push_back(dragon && !dragon->isDead());
  };
  std::vector<Step> steps = {
      {5, [&] { pad.plugIn(); }},
      {7, [&] { pad.button(kButtonB, true); }},  // the level's opening story skipped
      {8, [&] { pad.button(kButtonB, false); }},
      {10, [&] { mark(), pad.axis(0, 20000); }},         // 0: past the dead band, to the right
      {30, [&] { mark(), pad.axis(0, 300); }},           // 1: inside it
      {32, mark},                                         // 2
      {50, [&] { mark(), pad.hat(SDL_HAT_LEFT); }},      // 3: the d-pad to the left
      {70, [&] { mark(), pad.hat(SDL_HAT_CENTERED); }},  // 4
      {72, [&] { pad.axis(0, 20000); }},
      {74, [&] { pad.pullOut(); }},                      // out while the stick is held
      {76, mark},                                         // 5
      {90, [&] { mark(), pressKey(SDLK_RIGHT, true); }}, // 6: the keys steer now
      {110, [&] { mark(), pressKey(SDLK_RIGHT, false); }},  // 7
  };
  ASSERT_EQ(runGame(steps, 120), 0);
  ASSERT_EQ(x.size(), 8u);
  for (size_t i = 0; i < alive.size(); ++i) ASSERT_TRUE(alive[i]) << "no dragon flying at mark " << i;
  EXPECT_GT(x[1], x[0] + 50.f) << "the stick past the dead band flies right";
  EXPECT_EQ(x[3], x[2]) << "the stick inside the dead band holds still";
  EXPECT_LT(x[4], x[3] - 50.f) << "the d-pad flies left";
  EXPECT_EQ(x[6], x[5]) << "pulled out, the dragon stops";
  EXPECT_GT(x[7], x[6] + 50.f) << "the right arrow key flies right";
}

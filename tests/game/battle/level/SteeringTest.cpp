// Steering the dragon by keys, controller buttons, the stick and touch drags,
// inside the battle field.

#include <functional>

#include "tests/support/battle/BattleFixture.h"

using engine::KeyCode;
using engine::Vec2;
using testing_support::HeadlessWorld;

namespace {

// Points the idle drift moves the dragon in one frame: 35 a second over a frame of 0.025 s is
// 0.875.
constexpr float kBobPerFrame = 35.f * 0.025f;

// The level script only waits 100 s before its end, far longer than these tests run. No scenery is
// given, which keeps the field as high as the screen.
class Steering : public LevelBattleFixture {
 protected:
  void SetUp() override {
    writeLevel(0, "<BatchSpeed>0</BatchSpeed><BatchLinked>delayTime(100)end()</BatchLinked>");
    hero = StandInHero::make();
    enter(hero);
    // The expected positions are counted from this point, so a different start stops the test here
    // instead of failing later in a misleading place.
    ASSERT_EQ(hero->getPosition(), Vec2(400.f, 240.f));
  }
  StandInHero* hero = nullptr;
};

struct SteerCase {
  const char* name;
  std::function<void(HeadlessWorld&)> press;
  // Points per frame without the bob, y growing upwards: 7.5 a frame is 300 a second.
  float dxPerFrame, dyPerFrame;
  bool bobs;  // keys leave the bob on; the stick stops it
};

// Adds the parameter in a class apart, so the plain tests on Steering run once and need no case.
class SteeringInput : public Steering, public ::testing::WithParamInterface<SteerCase> {};

TEST_P(SteeringInput, MovesAtItsTieredSpeed) {
  const SteerCase& c = GetParam();
  c.press(world);
  world.step(4);
  // Four frames fall within the bob's first rise, so it adds 3.5 upwards: KeyUp ends at 240 + 30 +
  // 3.5 = 273.5.
  const float bob = c.bobs ? 4 * kBobPerFrame : 0.f;
  EXPECT_NEAR(hero->getPositionX(), 400.f + 4 * c.dxPerFrame, 1e-3f);
  EXPECT_NEAR(hero->getPositionY(), 240.f + 4 * c.dyPerFrame + bob, 1e-3f);
}

void key(HeadlessWorld& w, KeyCode k) { w.keyDown(k); }

// Keys and buttons have one speed, while the stick's grows faster than its tilt: 0.2 gives 1.5 a
// frame (7.5 per unit), 0.5 gives 4.6875 (9.375 per unit) and 1 gives 10.625. A negative value on
// axis 1001 steers up. A tilt too small to move the dragon still stops the bob. The case names
// become test names, so they must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Inputs, SteeringInput,
    ::testing::Values(
        SteerCase{"KeyRight", [](HeadlessWorld& w) { key(w, KeyCode::KEY_RIGHT_ARROW); }, 7.5f, 0.f, true},
        SteerCase{"KeyLeft", [](HeadlessWorld& w) { key(w, KeyCode::KEY_LEFT_ARROW); }, -7.5f, 0.f, true},
        SteerCase{"KeyUp", [](HeadlessWorld& w) { key(w, KeyCode::KEY_UP_ARROW); }, 0.f, 7.5f, true},
        SteerCase{"KeyDown", [](HeadlessWorld& w) { key(w, KeyCode::KEY_DOWN_ARROW); }, 0.f, -7.5f, true},
        SteerCase{"KeysUpAndRightBothAtFullSpeed",
                  [](HeadlessWorld& w) {
                    // The two axes are not scaled down together, so the dragon covers about 10.6
                    // points a frame along the diagonal.
                    key(w, KeyCode::KEY_UP_ARROW);
                    key(w, KeyCode::KEY_RIGHT_ARROW);
                  },
                  7.5f, 7.5f, true},
        SteerCase{"ButtonUp", [](HeadlessWorld& w) { w.controllerKeyDown(1010); }, 0.f, 7.5f, true},
        SteerCase{"ButtonDown", [](HeadlessWorld& w) { w.controllerKeyDown(1011); }, 0.f, -7.5f, true},
        SteerCase{"ButtonLeft", [](HeadlessWorld& w) { w.controllerKeyDown(1012); }, -7.5f, 0.f, true},
        SteerCase{"ButtonRight", [](HeadlessWorld& w) { w.controllerKeyDown(1013); }, 7.5f, 0.f, true},
        SteerCase{"StickFullRight", [](HeadlessWorld& w) { w.controllerAxis(1000, 1.f); }, 10.625f, 0.f, false},
        SteerCase{"StickHalfRight", [](HeadlessWorld& w) { w.controllerAxis(1000, 0.5f); }, 4.6875f, 0.f, false},
        SteerCase{"StickLightRight", [](HeadlessWorld& w) { w.controllerAxis(1002, 0.2f); }, 1.5f, 0.f, false},
        SteerCase{"StickFullUp", [](HeadlessWorld& w) { w.controllerAxis(1001, -1.f); }, 0.f, 10.625f, false},
        SteerCase{"StickInTheDeadZone", [](HeadlessWorld& w) { w.controllerAxis(1003, 0.01f); }, 0.f, 0.f, false},
        SteerCase{"OtherKeysIgnored", [](HeadlessWorld& w) { key(w, KeyCode::KEY_KP_ENTER); }, 0.f, 0.f, true}),
    [](const ::testing::TestParamInfo<SteerCase>& info) { return std::string(info.param.name); });

TEST_F(Steering, ReleasedKeysStop) {
  world.keyDown(KeyCode::KEY_RIGHT_ARROW);
  world.step(2);
  world.keyUp(KeyCode::KEY_RIGHT_ARROW);
  // Pressed and let go between two frames, the button must leave no movement behind.
  world.controllerKeyDown(1012);
  world.controllerKeyUp(1012);
  const float x = hero->getPositionX();
  world.step(3);
  EXPECT_FLOAT_EQ(hero->getPositionX(), x);
}

TEST_F(Steering, KeysStopAtTheFieldMargins) {
  world.keyDown(KeyCode::KEY_LEFT_ARROW);
  world.keyDown(KeyCode::KEY_DOWN_ARROW);
  // Three seconds at 300 a second is 900 points, more than the 730 between the side margins, so
  // the dragon has time to reach the stop.
  world.stepSeconds(3.f);
  EXPECT_FLOAT_EQ(hero->getPositionX(), 50.f);
  // The bob may lift it off the lower margin until the next frame's move.
  EXPECT_NEAR(hero->getPositionY(), 50.f, kBobPerFrame + 1e-3f);
  world.keyUp(KeyCode::KEY_LEFT_ARROW);
  world.keyUp(KeyCode::KEY_DOWN_ARROW);
  world.keyDown(KeyCode::KEY_RIGHT_ARROW);
  world.keyDown(KeyCode::KEY_UP_ARROW);
  world.stepSeconds(3.f);
  EXPECT_FLOAT_EQ(hero->getPositionX(), 780.f);
  EXPECT_NEAR(hero->getPositionY(), 430.f, kBobPerFrame + 1e-3f);
}

TEST_F(Steering, DragKeepsTheStartingOffsetAndTheField) {
  // The finger lands 100 left of the dragon and 40 below it, and that offset is kept: (350, 210)
  // puts the dragon at (450, 250).
  world.touchBegan(0, Vec2(300.f, 200.f));
  world.touchMoved(0, Vec2(350.f, 210.f));
  EXPECT_EQ(hero->getPosition(), Vec2(450.f, 250.f));
  // With the offset this asks for (2100, -460), which is held to the margins. The camera request
  // counts the 200 points the dragon really went down, not the finger's 710: -10 + 200 = 190.
  world.touchMoved(0, Vec2(2000.f, -500.f));
  EXPECT_EQ(hero->getPosition(), Vec2(780.f, 50.f));
  // The camera is asked to follow what the finger did.
  EXPECT_FLOAT_EQ(hero->getCameraMove().y, (240.f - 250.f) + (250.f - 50.f));
  world.step(3);
  EXPECT_EQ(hero->getPosition(), Vec2(780.f, 50.f));  // no bob while dragged
  EXPECT_EQ(hero->m_anchors.back(), Vec2(780.f, 50.f));
  world.touchEnded(0, Vec2(2000.f, -500.f));
  world.step(1);
  EXPECT_FLOAT_EQ(hero->getPositionY(), 50.f + kBobPerFrame);
}

TEST_F(Steering, BobDriftsUpAndDownEveryHalfSecond) {
  world.step(20);
  EXPECT_NEAR(hero->getPositionY(), 240.f + 17.5f, 1e-3f);
  world.step(20);
  EXPECT_NEAR(hero->getPositionY(), 240.f, 1e-3f);
}

TEST_F(Steering, DeadOrIntangibleDragonIsNotSteered) {
  // The one status shuts out touch, keys and stick together. The y check covers the bob too, as
  // three frames of it would add 2.625.
  hero->addStatus(FS_NIHILITY);
  world.touchBegan(0, Vec2(300.f, 200.f));
  world.touchMoved(0, Vec2(350.f, 200.f));
  world.keyDown(KeyCode::KEY_RIGHT_ARROW);
  world.controllerAxis(1000, 1.f);
  world.step(3);
  EXPECT_EQ(hero->getPosition(), Vec2(400.f, 240.f));
  EXPECT_FALSE(hero->isTouching());
}

TEST_F(Steering, DisabledInputHearsNothing) {
  hero->setTouchEnble(false);
  world.keyDown(KeyCode::KEY_RIGHT_ARROW);
  world.step(2);
  EXPECT_FLOAT_EQ(hero->getPositionX(), 400.f);
  hero->setTouchEnble(true);
  // The press made while input was off was not heard, so the key is let go and pressed afresh; two
  // frames at 7.5 then give 415.
  world.keyUp(KeyCode::KEY_RIGHT_ARROW);
  world.keyDown(KeyCode::KEY_RIGHT_ARROW);
  world.step(2);
  EXPECT_FLOAT_EQ(hero->getPositionX(), 415.f);
}

}  // namespace

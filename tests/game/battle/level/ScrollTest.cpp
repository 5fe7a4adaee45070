// The scrolling scenery, the scroll-speed ramps with their speed lines, the
// camera and the shake, frame by frame.

#include "engine/render/Image.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"
#include "game/data/SpeedLineTable.h"
#include "tests/support/battle/BattleFixture.h"

using engine::Vec2;

namespace {

std::string bgRecord(int tid, const std::string& file, float x, float y, int child, float speed) {
  return "<Background><TID>" + std::to_string(tid) + "</TID><filePath>" + file + "</filePath><position>" +
         std::to_string(x) + "," + std::to_string(y) + "</position><child>" + std::to_string(child) +
         "</child><speed>" + std::to_string(speed) + "</speed></Background>";
}

class Scroll : public LevelBattleFixture {
 protected:
  void picture(const std::string& name, int w, int h) {
    engine::Image image = engine::Image::filled(w, h, 90, 120, 200, 255);
    ASSERT_TRUE(image.savePng(world.writeContent(name, "")));
  }
  void level(const std::string& backgrounds, const std::string& script = "delayTime(100)end()") {
    writeLevel(0, "<BatchSpeed>0</BatchSpeed>" + backgrounds + "<BatchLinked>" + script + "</BatchLinked>");
  }
  // A battle on one scenery picture of the given height, with a dragon that
  // stays put on the screen while the field scrolls.
  StandInHero* enterTallField(int height) {
    picture("bg/tall.png", 800, height);
    level(bgRecord(1, "bg/tall.png", 0, 0, 0, 20));
    StandInHero* hero = StandInHero::make();
    hero->setRootCamera(false);
    enter(hero);
    return hero;
  }
};

TEST_F(Scroll, LayersGroupBySpeedInChildOrderAndWrapTheirTiles) {
  picture("bg/far.png", 400, 640);
  picture("bg/near.png", 300, 100);
  level(bgRecord(1, "bg/near.png", 0, 0, 2, 20) + bgRecord(2, "bg/far.png", 0, 0, 1, 60) +
        bgRecord(3, "bg/near.png", 300, 0, 3, 20));
  enter();
  const auto& layers = battle->getBackgrounds();
  ASSERT_EQ(layers.size(), 2u);
  // The far group's first record has child 1, the near group's child 2.
  EXPECT_FLOAT_EQ(layers[0].m_speed, 60.f);
  EXPECT_FLOAT_EQ(layers[1].m_speed, 20.f);
  EXPECT_FLOAT_EQ(layers[0].m_width, 399.5f);
  EXPECT_FLOAT_EQ(layers[1].m_width, 599.5f);  // two pictures side by side, less 0.5 each
  // The field is as high as the lowest child's picture, centred on the screen.
  EXPECT_FLOAT_EQ(CFightScene::contentSize().height, 640.f);
  EXPECT_FLOAT_EQ(CFightScene::maxHeight(), 640.f);
  EXPECT_FLOAT_EQ(layers[0].m_tileA->getChildren().front()->getPositionY(), -80.f);
  EXPECT_FLOAT_EQ(layers[0].m_tileB->getPositionX(), 399.5f);

  const float startA = layers[0].m_tileA->getPositionX();
  world.step(40);  // one second
  EXPECT_NEAR(layers[0].m_tileA->getPositionX(), startA - 60.f, 0.01f);
  EXPECT_NEAR(layers[1].m_countdown, 599.5f - 20.f, 0.01f);
  // Far enough for the far layer's leading tile to jump behind the other.
  int frames = 0;
  while (layers[0].m_aLeads && frames < 400) {
    world.step(1);
    ++frames;
  }
  EXPECT_FALSE(layers[0].m_aLeads);
  EXPECT_EQ(frames, 227);  // 399.5 - 60 points at 1.5 a frame
  // It lands the remaining countdown behind the tile that now leads.
  EXPECT_NEAR(layers[0].m_tileA->getPositionX() - layers[0].m_tileB->getPositionX(), layers[0].m_countdown, 0.01f);
  EXPECT_GT(layers[0].m_tileA->getPositionX(), 396.f);
}

TEST_F(Scroll, WithoutPicturesTheFieldKeepsTheScreenHeight) {
  level(bgRecord(1, "bg/missing.png", 0, 0, 0, 20));
  enter();
  ASSERT_EQ(battle->getBackgrounds().size(), 1u);
  EXPECT_FLOAT_EQ(battle->getBackgrounds()[0].m_width, -0.5f);
  EXPECT_FLOAT_EQ(CFightScene::contentSize().height, 480.f);
  world.step(10);  // a layer of no width wraps every frame without harm
}

TEST_F(Scroll, RampRaisesHoldsAndLowersTheSpeedThenHidesTheLines) {
  level("");
  enter();
  battle->_speedChange(2.f, 100.f, 3.f);
  EXPECT_TRUE(battle->getSpeedLines(0)->isVisible());
  world.step(40);
  EXPECT_NEAR(battle->getExtraSpeed(), 50.f, 0.01f);
  world.step(40);
  EXPECT_NEAR(battle->getExtraSpeed(), 100.f, 0.01f);
  world.stepSeconds(2.9f);
  EXPECT_NEAR(battle->getExtraSpeed(), 100.f, 0.01f);  // held
  world.stepSeconds(1.1f);
  EXPECT_NEAR(battle->getExtraSpeed(), 100.f - 50.f * 1.0f, 3.f);
  world.stepSeconds(1.2f);
  EXPECT_FLOAT_EQ(battle->getExtraSpeed(), 0.f);
  EXPECT_TRUE(battle->getSpeedRamps().empty());
  EXPECT_FALSE(battle->getSpeedLines(0)->isVisible());
  EXPECT_FALSE(battle->getSpeedLines(1)->isVisible());
}

TEST_F(Scroll, OverlappingRampsAddUpAndShowTheLinesFully) {
  picture("line.png", 100, 4);
  world.writeContent("xml/speed_line.xml",
                     "<InitSpeed>500</InitSpeed><line><TID>1</TID><filePath>line.png</filePath>"
                     "<point>100,200</point></line>");
  CTSpeedLineManager::instance()->loadXml("xml/speed_line.xml");
  level("");
  enter();
  battle->_speedChange(0.5f, 100.f, 5.f);
  battle->_speedChange(0.5f, 100.f, 5.f);
  world.step(21);
  EXPECT_NEAR(battle->getExtraSpeed(), 200.f, 0.01f);
  engine::Node* strip = battle->getSpeedLines(0);
  engine::Node* line = nullptr;
  for (engine::Node* child : strip->getChildren()) {
    if (dynamic_cast<engine::Sprite*>(child)) line = child;
  }
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->getOpacity(), 255);
  EXPECT_LT(strip->getPositionX(), 0.f);  // the strips run left at 500 + 200
}

TEST_F(Scroll, SlowingRampLowersTheSpeedAndComesBack) {
  level("");
  enter();
  battle->_speedChange(0.f, -30.f, 0.5f);
  world.step(1);
  EXPECT_FLOAT_EQ(battle->getExtraSpeed(), -30.f);
  world.stepSeconds(0.6f);
  EXPECT_FLOAT_EQ(battle->getExtraSpeed(), 0.f);
  EXPECT_TRUE(battle->getSpeedRamps().empty());
}

TEST_F(Scroll, LevelScriptSpeedEventStartsARamp) {
  level("", "speed(1.0,200,2.0)delayTime(100)end()");
  enter();
  world.step(20);
  EXPECT_NEAR(battle->getExtraSpeed(), 200.f * 20 * 0.025f, 6.f);
}

TEST_F(Scroll, CameraFollowsTheDragonsRequestWithinTheField) {
  StandInHero* hero = enterTallField(640);
  // The finger lifts the dragon 100 points: the field follows down at 80 per second.
  world.touchBegan(0, Vec2(400.f, 240.f));
  world.touchMoved(0, Vec2(400.f, 340.f));
  EXPECT_FLOAT_EQ(hero->cameraRequest(), -100.f);
  world.step(20);
  EXPECT_NEAR(battle->getPositionY(), -40.f, 0.01f);
  EXPECT_NEAR(hero->cameraRequest(), -60.f, 0.01f);
  EXPECT_NEAR(battle->getFightUI()->getPositionY(), 40.f, 0.01f);
  EXPECT_NEAR(hero->getParent()->getPositionY(), 40.f, 0.01f);  // the dragon stays put on screen
  world.step(40);
  // Limited by half the height the field has beyond the screen.
  EXPECT_NEAR(battle->getPositionY(), -80.f, 0.01f);
  EXPECT_FLOAT_EQ(hero->cameraRequest(), 0.f);
}

// Keys and the stick do not move the camera: on a field taller than the
// screen they stop the dragon at the screen's margins, where a drag, which the
// camera follows, may take it to the field's.
TEST_F(Scroll, KeysKeepTheDragonOnTheScreenOfATallField) {
  StandInHero* hero = enterTallField(800);
  const float bob = 35.f * 0.025f + 1e-3f;
  world.keyDown(engine::KeyCode::KEY_UP_ARROW);
  world.stepSeconds(3.f);
  EXPECT_NEAR(hero->getPositionY(), 430.f, bob);
  world.keyUp(engine::KeyCode::KEY_UP_ARROW);
  world.keyDown(engine::KeyCode::KEY_DOWN_ARROW);
  world.stepSeconds(3.f);
  EXPECT_NEAR(hero->getPositionY(), 50.f, bob);
  EXPECT_FLOAT_EQ(battle->getPositionY(), 0.f);
  world.keyUp(engine::KeyCode::KEY_DOWN_ARROW);
  world.touchBegan(0, Vec2(400.f, 50.f));
  world.touchMoved(0, Vec2(400.f, -200.f));
  EXPECT_FLOAT_EQ(hero->getPositionY(), -160.f + 50.f);  // the field's lower margin: it reaches 160 below the screen
}

TEST_F(Scroll, FieldAsHighAsTheScreenNeverMovesTheCameraOrShakesVertically) {
  StandInHero* hero = StandInHero::make();
  level("");
  enter(hero);
  world.touchBegan(0, Vec2(400.f, 240.f));
  world.touchMoved(0, Vec2(400.f, 340.f));
  world.step(20);
  EXPECT_FLOAT_EQ(battle->getPositionY(), 0.f);
  battle->shakeScene(0.5f, 0.f, 10.f);
  for (int i = 0; i < 10; ++i) {
    world.step(1);
    EXPECT_FLOAT_EQ(battle->getPositionY(), 0.f);
  }
}

TEST_F(Scroll, FieldGeometry) {
  level("");
  enter();
  EXPECT_EQ(battle->getRealCenterPosition(), Vec2(400.f, 240.f));
  engine::LayerColor* black = CFightScene::createBlack(200, engine::Size(1000.f, 600.f));
  ASSERT_NE(black, nullptr);
  EXPECT_EQ(black->getPosition(), Vec2(-100.f, -60.f));
  EXPECT_EQ(black->getOpacity(), 0);
  // Rays leave the field at its edges.
  EXPECT_EQ(CFightScene::getContentIntersectPoint(Vec2(400.f, 240.f), Vec2(1.f, 0.f), 0.f), Vec2(800.f, 240.f));
  EXPECT_EQ(CFightScene::getContentIntersectPoint(Vec2(400.f, 240.f), Vec2(0.f, -1.f), 0.f), Vec2(400.f, 0.f));
  EXPECT_EQ(CFightScene::getContentIntersectPoint(Vec2(400.f, 240.f), Vec2(-2.f, 1.f), 0.f), Vec2(0.f, 440.f));
}

}  // namespace

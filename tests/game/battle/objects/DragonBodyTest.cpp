/*
 * Checks the dragon's chain of segments: its layout and motion, the pictures and limbs of each
 * kind, the awake look, fading, and what happens without sheets. The tests start from build, which
 * enters a layer, makes a 21-segment body, hangs its nodes in the layer and lays them out from
 * kStart. Motion tests drive the body through Update, while blinks and fades run as actions and
 * need the world to be stepped. The two clocks are separate, so a test that needs both has to
 * advance both.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/render/BlendFunc.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "game/battle/objects/Actor_dragon.h"
#include "game/battle/objects/DragonHero.h"
#include "game/battle/objects/DragonNode.h"
#include "tests/support/LogCapture.h"
#include "tests/support/battle/BattleFixture.h"

using engine::Sprite;
using engine::Vec2;

namespace {

const Vec2 kStart(400, 240);

// A 21-segment body of a kind in a running layer, laid out straight from kStart.
class DragonBody : public BattleFixture {
 protected:
  DragonBody() : BattleFixture(Content::Pack) {}
  // The sheets are loaded before the body is made, because its sprites are given their frames
  // while it is being built. With withSheets false the same steps run and the sprites get the
  // placeholder texture.
  void build(DragonType type, bool withSheets = true) {
    if (withSheets) loadDragonSheets();
    enterLayer();
    body = std::make_unique<DragonHero>(type, 21, true);
    // The body only exposes its nodes, so they are added to the layer here. Z-orders fall from 21
    // at segment 0 to 1 at segment 20.
    for (size_t i = 0; i < body->getNodeCount(); ++i) layer->addChild(body->GetDragonNode(i), 21 - int(i));
    body->SetDragonPostion(kStart);
  }
  void TearDown() override { body.reset(); }
  Vec2 at(size_t i) const { return body->GetDragonNode(i)->getPosition(); }
  // Compares against the frame the cache holds under that name, so a sprite with another picture
  // fails; a null sprite gives false instead of being dereferenced.
  bool showsFrame(Sprite* sprite, const std::string& frame) const {
    return sprite && sprite->getSpriteFrame() == engine::SpriteFrameCache::instance().getSpriteFrameByName(frame);
  }

  std::unique_ptr<DragonHero> body;
};

}  // namespace

// Neighbours start 17 units apart at the height of the head, which puts segment 20 at x = 400 - 17
// x 20 = 60.
TEST_F(DragonBody, StraightLayoutPutsTheTail340Behind) {
  build(DRAGON_FIRE);
  for (size_t i = 1; i < 21; ++i) {
    EXPECT_FLOAT_EQ(at(i).x, kStart.x - 17.f * float(i)) << "segment " << i;
    EXPECT_FLOAT_EQ(at(i).y, kStart.y) << "segment " << i;
  }
}

// Laid-out neighbours are 17 apart, of which 4 are a fixed offset, so the spring length is 17 - 4
// = 13 and the drag term uses 25 - 13 = 12. That gives 23400 against 24000, and as every gap is
// equal, each segment moves back by the same amount.
TEST_F(DragonBody, FirstStepFromRestPullsEverySegmentTheSameSmallWay) {
  build(DRAGON_FIRE);
  body->Update(0.025f);  // taken as 0.016
  // Spring 13 x 1800 against drag 12 x 2000: -600 x 0.016^2 = -0.1536 units.
  EXPECT_FLOAT_EQ(at(0).x, kStart.x);
  // Starts at 1 because segment 0 is the anchor set by the head position; it takes no part in the
  // spring motion.
  for (size_t i = 1; i < 21; ++i) {
    EXPECT_NEAR(at(i).x, kStart.x - 17.f * float(i) - 0.1536f, 1e-3f) << "segment " << i;
    EXPECT_FLOAT_EQ(at(i).y, kStart.y);
    EXPECT_FLOAT_EQ(body->GetDragonNode(i)->getRotation(), 0.f);
  }
}

TEST_F(DragonBody, AHeadVelocityCarriesTheAnchorAheadEachStepUntilTheLayoutClearsIt) {
  build(DRAGON_FIRE);
  body->SetDragonHeadVel(Vec2(100.f, -50.f));
  body->Update(0.025f);  // taken as 0.016
  // The offset is velocity times the clamped step: 100 x 0.016 = 1.6 across and -50 x 0.016 = -0.8
  // down.
  EXPECT_FLOAT_EQ(at(0).x, kStart.x + 1.6f);
  EXPECT_FLOAT_EQ(at(0).y, kStart.y - 0.8f);
  body->Update(0.01f);  // from the head position again, not from where the last step left it
  // 100 x 0.01 = 1 from kStart. Had the steps added up, the anchor would be at 1.6 + 1 = 2.6.
  EXPECT_FLOAT_EQ(at(0).x, kStart.x + 1.f);
  // Laying the body out again also zeroes the head velocity, so the next Update leaves the anchor
  // on kStart.
  body->SetDragonPostion(kStart);
  body->Update(0.016f);
  EXPECT_FLOAT_EQ(at(0).x, kStart.x);
  EXPECT_FLOAT_EQ(at(0).y, kStart.y);
}

TEST_F(DragonBody, StillHeadSettlesIntoAStraightLineOfSeventeenUnits) {
  build(DRAGON_ICE);
  // Each call counts as 0.016, so 400 calls give 6.4 s of simulated motion for the chain to come
  // to rest.
  for (int frame = 0; frame < 400; ++frame) body->Update(0.025f);
  // Spring and drag balance where 1800 L = 2000 (25 - L), 4 units behind the centre before.
  const float spacing = 4.f + 50000.f / 3800.f;
  // Solving the balance gives L = 50000 / 3800, about 13.16, so neighbours rest about 17.16 apart,
  // slightly wider than the 17 they are laid out with.
  for (size_t i = 1; i < 21; ++i) {
    EXPECT_NEAR(at(i - 1).x - at(i).x, spacing, 0.01f) << "segment " << i;
    EXPECT_NEAR(at(i).y, kStart.y, 1e-3f);
  }
}

// The head jumps about 335 units in one step, far more than the springs could follow, so the
// 25-unit limit between neighbours has to pull the whole chain along.
TEST_F(DragonBody, JumpOfTheHeadSnapsTheChainWithinTheRopeLength) {
  build(DRAGON_DARK);
  body->SetHeadPostion(kStart + Vec2(150, 300));
  body->Update(0.025f);
  EXPECT_EQ(at(0), kStart + Vec2(150, 300));
  for (size_t i = 1; i < 21; ++i) {
    EXPECT_LE(at(i).distance(at(i - 1)), 25.f + 1e-3f) << "segment " << i;
    // Each segment faces the one before it (rotation is clockwise).
    const float heading = -body->GetDragonNode(i)->getRotation() * float(M_PI) / 180.f;
    const Vec2 toBefore = (at(i - 1) - at(i)).getNormalized();
    // Cosine and sine are compared instead of angles, so headings that differ by a full turn still
    // match.
    EXPECT_NEAR(std::cos(heading), toBefore.x, 1e-4f) << "segment " << i;
    EXPECT_NEAR(std::sin(heading), toBefore.y, 1e-4f) << "segment " << i;
  }
  // The head is now at y = 540 and the rope is 25 long, so segment 1 can be no lower than 515; the
  // bound of 490 leaves room.
  EXPECT_GT(at(1).y, kStart.y + 250.f);  // the neck followed the head up
}

// Both bodies get the same layout and the same jump, so the time step is the only difference. A
// step of 2 s is cut to 0.016, which makes the positions exactly equal, not merely close.
TEST_F(DragonBody, StalledFrameMovesTheChainLikeAShortOne) {
  build(DRAGON_FIRE);
  DragonHero other(DRAGON_FIRE, 21, true);
  other.SetDragonPostion(kStart);
  for (DragonHero* b : {body.get(), &other}) b->SetHeadPostion(kStart + Vec2(40, -30));
  body->Update(2.f);
  other.Update(0.016f);
  for (size_t i = 0; i < 21; ++i) EXPECT_EQ(at(i), other.GetDragonNode(i)->getPosition()) << "segment " << i;
}

// What one kind should look like. The suffix ends its frame names, and the offsets are positions
// local to the segment that carries the limb.
struct KindCase {
  DragonType type;
  const char* suffix;
  int hornSegment;  // 0: none
  Vec2 horn;
  int handRSegment;
  Vec2 handR;
  int legLSegment;
  Vec2 legL;
};

// The kinds differ in more than offsets: thunder has no horn, and legL hangs on segment 11 for
// fire and thunder but on 12 for ice and dark.
const KindCase kKinds[] = {
    {DRAGON_FIRE, "_f.png", 1, {-20, 15}, 4, {-12, -3}, 11, {8, -2}},
    {DRAGON_THUNDER, "_t.png", 0, {}, 4, {-24, 4}, 11, {4, 1}},
    {DRAGON_ICE, "_i.png", 1, {-16, 17}, 4, {-18, 2}, 12, {4, -6}},
    {DRAGON_DARK, "_d.png", 1, {-26, 20}, 4, {-27, 5}, 12, {2, 5}},
};

TEST_F(DragonBody, EachKindWearsItsPicturesAndLimbs) {
  for (const KindCase& k : kKinds) {
    SCOPED_TRACE(k.suffix);
    build(k.type);
    const std::string s = k.suffix;
    // Segment 0 has no picture, glow or awake frame; the head picture belongs to segment 1 and the
    // tail to segment 20. Code that walks the pictures must therefore start at 1.
    EXPECT_EQ(body->GetDragonNode(0)->getSprite(), nullptr);
    EXPECT_EQ(body->getGlow(0), nullptr);
    EXPECT_EQ(body->getAwakeFrame(0), nullptr);
    EXPECT_TRUE(showsFrame(body->GetDragonNode(1)->getSprite(), "head" + s));
    EXPECT_TRUE(showsFrame(body->GetDragonNode(7)->getSprite(), "body7" + s));
    EXPECT_TRUE(showsFrame(body->getGlow(7), "bodyhola_7" + s));
    EXPECT_TRUE(showsFrame(body->getAwakeFrame(7), "holaframe" + s));
    EXPECT_EQ(body->getAwakeFrame(7)->getBlendFunc(), engine::BlendFunc::additive());
    EXPECT_TRUE(showsFrame(body->GetDragonNode(20)->getSprite(), "tail" + s));
    EXPECT_TRUE(showsFrame(body->getGlow(20), "tailhola" + s));

    if (k.hornSegment == 0) {
      EXPECT_EQ(body->getCorner(), nullptr);
      EXPECT_EQ(body->getCornerHole(), nullptr);
    } else {
      ASSERT_NE(body->getCorner(), nullptr);
      EXPECT_TRUE(showsFrame(body->getCorner(), "corner" + s));
      EXPECT_EQ(body->getCorner()->getParent(), body->GetDragonNode(k.hornSegment));
      EXPECT_EQ(body->getCorner()->getPosition(), k.horn);
      EXPECT_EQ(body->getCornerHole()->getPosition(), k.horn);
      // The horn's glow exists from the start but stays hidden until startAwake shows it.
      EXPECT_FALSE(body->getCornerHole()->isVisible());
    }
    ASSERT_NE(body->getHandR(), nullptr);
    EXPECT_TRUE(showsFrame(body->getHandR(), "hand_r" + s));
    EXPECT_EQ(body->getHandR()->getParent(), body->GetDragonNode(k.handRSegment));
    EXPECT_EQ(body->getHandR()->getPosition(), k.handR);
    EXPECT_EQ(body->getHandR()->getLocalZOrder(), 1);
    ASSERT_NE(body->getLegL(), nullptr);
    EXPECT_EQ(body->getLegL()->getParent(), body->GetDragonNode(k.legLSegment));
    EXPECT_EQ(body->getLegL()->getPosition(), k.legL);
    EXPECT_EQ(body->getLegL()->getLocalZOrder(), -2);
    // Drops this round's body before the next build enters a layer. The framework calls TearDown
    // once more after the loop, when resetting the empty pointer does nothing.
    TearDown();
  }
}

// A value outside the four kinds falls back to the "_f" pictures but gets no horn, hands or legs,
// so limbs depend on the kind itself and not on the suffix.
TEST_F(DragonBody, KindsBeyondDarkAreFireColouredWithoutLimbs) {
  build(DragonType(5));
  EXPECT_TRUE(showsFrame(body->GetDragonNode(3)->getSprite(), "body3_f.png"));
  for (Sprite* part : {body->getCorner(), body->getHandR(), body->getHandL(), body->getLegR(), body->getLegL()}) {
    EXPECT_EQ(part, nullptr);
  }
}

TEST_F(DragonBody, AwakeLookBlinksTheGlowsAndSwapsTheRider) {
  build(DRAGON_FIRE);
  body->addActor(2);
  world.step();
  ASSERT_NE(body->getRider(), nullptr);
  EXPECT_EQ(body->getRider()->getParent(), body->GetDragonNode(1));
  ASSERT_NE(body->getWeak(), nullptr);
  EXPECT_TRUE(body->getWeak()->isVisible());

  body->startAwake();
  for (size_t i = 1; i < 21; ++i) {
    EXPECT_TRUE(body->getGlow(i)->isVisible()) << i;
    EXPECT_TRUE(body->getAwakeFrame(i)->isVisible()) << i;
  }
  EXPECT_TRUE(body->getCornerHole()->isVisible());
  EXPECT_FALSE(body->getWeak()->isVisible());
  EXPECT_TRUE(body->getRider()->getAwakePicture()->isVisible());
  EXPECT_FALSE(body->getRider()->getNormalPicture()->isVisible());
  world.step(8);  // 0.2 s: the glows have faded out
  // The glow is still flagged visible here; the blink works on opacity, so visibility and opacity
  // have to be checked apart.
  EXPECT_EQ(body->getGlow(5)->getOpacity(), 0);

  body->stopAwake();
  for (size_t i = 1; i < 21; ++i) {
    EXPECT_FALSE(body->getGlow(i)->isVisible()) << i;
    // Hiding the glows is not enough: their blink actions must be stopped too, or they would keep
    // running on hidden sprites.
    EXPECT_EQ(body->getGlow(i)->getNumberOfRunningActions(), 0u) << i;
    EXPECT_FALSE(body->getAwakeFrame(i)->isVisible()) << i;
  }
  EXPECT_FALSE(body->getCornerHole()->isVisible());
  EXPECT_TRUE(body->getWeak()->isVisible());
  EXPECT_TRUE(body->getRider()->getNormalPicture()->isVisible());
}

TEST_F(DragonBody, FadeLeavesTheHeadAnchorAndTheGlowsAlone) {
  build(DRAGON_ICE);
  body->fadeOut(0.5f);
  // 20 frames of 0.025 s are 0.5 s, the whole length of the fade.
  world.step(20);
  EXPECT_EQ(body->GetDragonNode(9)->getSprite()->getOpacity(), 0);
  EXPECT_EQ(body->getHandL()->getOpacity(), 0);
  EXPECT_EQ(body->getCorner()->getOpacity(), 0);
  EXPECT_EQ(body->getGlow(9)->getOpacity(), 255);
  body->fadeIn(0.5f);
  world.step(20);
  EXPECT_EQ(body->GetDragonNode(9)->getSprite()->getOpacity(), 255);
  EXPECT_EQ(body->getLegR()->getOpacity(), 255);
}

TEST_F(DragonBody, MissingSheetsGivePlaceholdersAndLogLines) {
  // Has to exist before build, since the missing frames are logged while the body is being made.
  testing_support::LogCapture log;
  build(DRAGON_THUNDER, false);
  body->addActor(2);
  engine::Texture2D* placeholder = engine::TextureCache::instance().getPlaceholder();
  for (size_t i = 1; i < 21; ++i) {
    ASSERT_NE(body->GetDragonNode(i)->getSprite(), nullptr) << i;
    EXPECT_EQ(body->GetDragonNode(i)->getSprite()->getTexture(), placeholder) << i;
  }
  EXPECT_EQ(body->getHandR()->getTexture(), placeholder);
  EXPECT_EQ(body->getWeak()->getTexture(), placeholder);
  EXPECT_TRUE(log.contains("head_t.png"));
  EXPECT_TRUE(log.contains("weak1.png"));
  // Runs the awake look and the chain motion on placeholders for ten frames; there is nothing to
  // compare, only that it gets through.
  body->startAwake();
  for (int frame = 0; frame < 10; ++frame) {
    body->Update(0.025f);
    world.step();
  }
}

#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "engine/director/Director.h"
#include "engine/render/Program.h"
#include "engine/render/TextureAtlas.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "tests/engine/scene/drawing/DrawingWorld.h"

using namespace engine;
using drawing_test::DrawingWorld;

namespace {

class SpriteDrawing : public DrawingWorld {
 protected:
  void SetUp() override {
    writePicture("sheet.png", 64, 32, 255, 255, 255);
    writeSheet("sheet.plist", "sheet.png",
               frame("a.png", "{{0,0},{16,16}}") + frame("b.png", "{{16,0},{16,16}}") +
                   // stored turned a quarter clockwise: 8 wide, 12 high in the picture
                   frame("turned.png", "{{32,0},{12,8}}", true) +
                   // trimmed: 10 x 10 of a 20 x 20 picture, shifted right 2 and up 3
                   frame("trimmed.png", "{{0,16},{10,10}}", false, "{2,3}", "{20,20}"));
    ASSERT_TRUE(SpriteFrameCache::instance().addSpriteFramesWithFile("sheet.plist"));
    scene = Scene::create();
    world.run(scene);
  }
  Scene* scene = nullptr;
};

}  // namespace

TEST_F(SpriteDrawing, AMissingOrBrokenPictureGivesNullAndOneLogLine) {
  world.writeContent("broken.png", "not a png");
  EXPECT_EQ(Sprite::create("nope.png"), nullptr);
  EXPECT_EQ(Sprite::create("nope.png"), nullptr);
  EXPECT_EQ(Sprite::create("broken.png"), nullptr);
  EXPECT_EQ(Sprite::createWithSpriteFrameName("no-such-frame.png"), nullptr);
  EXPECT_EQ(logs.count("picture nope.png is missing"), 1u);
  EXPECT_EQ(logs.count("picture broken.png does not decode"), 1u);
  EXPECT_TRUE(logs.contains("no sprite frame is named no-such-frame.png"));
}

TEST_F(SpriteDrawing, HundredSpritesOfOneSheetAreOneDrawCallAndABlendChangeSplitsThem) {
  for (int i = 0; i < 100; ++i) {
    Sprite* s = Sprite::createWithSpriteFrameName(i % 2 ? "a.png" : "b.png");
    s->setPosition(static_cast<float>(i), 10.f);
    scene->addChild(s);
  }
  world.step();
  EXPECT_EQ(renderer.getFrameStats().drawCalls, 1u);
  EXPECT_EQ(renderer.getDraws()[0].vertexCount, 400u);

  // A blend that never shares a draw (SharedBlend.h).
  Sprite* straight = Sprite::createWithSpriteFrameName("a.png");
  straight->setBlendFunc(BlendFunc::alphaNonPremultiplied());
  scene->addChild(straight, 0);
  scene->reorderChild(straight, 0);
  Sprite* after = Sprite::createWithSpriteFrameName("a.png");
  scene->addChild(after, 1);
  world.step();
  EXPECT_EQ(renderer.getFrameStats().drawCalls, 3u);
  EXPECT_EQ(renderer.getFrameStats().blendChanges, 3u);

  // A sprite given the standard program back (a revived dragon) joins the batch again.
  straight->setBlendFunc(BlendFunc::alphaPremultiplied());
  straight->setProgram(Program::createWithFragmentFile("missing.fsh"));
  world.step();
  EXPECT_EQ(renderer.getFrameStats().drawCalls, 1u);
  straight->setProgram(Program::getStandard(Program::Standard::PositionTextureColorNoMvp));
  world.step();
  EXPECT_EQ(renderer.getFrameStats().drawCalls, 1u);
  EXPECT_TRUE(logs.contains("shader file missing.fsh is missing"));
}

// Small pictures loaded from files share an atlas page, so sprites of
// different files next to each other in the order batch; a picture too large
// for a page draws on its own.
TEST_F(SpriteDrawing, SpritesOfDifferentSmallPicturesShareADrawCallFromTheirAtlasPage) {
  writePicture("red.png", 12, 10, 255, 0, 0);
  writePicture("blue.png", 30, 6, 0, 0, 255);
  writePicture("banner.png", 600, 40, 0, 255, 0);
  for (const char* file : {"red.png", "blue.png", "sheet.png", "banner.png", "red.png"})
    scene->addChild(Sprite::create(file));
  world.step();
  TextureCache& cache = TextureCache::instance();
  Texture2D* page = cache.getTextureForKey("red.png")->getAtlasPage();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(cache.getTextureForKey("sheet.png")->getAtlasPage(), page);
  EXPECT_EQ(cache.getTextureForKey("banner.png")->getAtlasPage(), nullptr);
  ASSERT_EQ(renderer.getDraws().size(), 3u);
  EXPECT_EQ(renderer.getDraws()[0].texture, page);
  EXPECT_EQ(renderer.getDraws()[0].vertexCount, 12u);
  EXPECT_EQ(renderer.getDraws()[1].texture, cache.getTextureForKey("banner.png"));
  EXPECT_EQ(renderer.getDraws()[2].texture, page);
}

// A quad draws from the texture its coordinates were made for: a picture
// sampled otherwise than its page draws from its own texture; when its
// sampling matches the page again, it draws from either with coordinates there.
TEST_F(SpriteDrawing, AQuadDrawsFromTheTextureItsCoordinatesWereMadeFor) {
  writePicture("pixel.png", 8, 8, 255, 0, 0);
  Sprite* s = Sprite::create("pixel.png");
  ASSERT_NE(s, nullptr);
  Texture2D* own = s->getTexture();
  Texture2D* page = own->getAtlasPage();
  ASSERT_NE(page, nullptr);
  own->setAliasTexParameters();
  scene->addChild(s);
  world.step();
  ASSERT_EQ(renderer.getDraws().size(), 1u);
  EXPECT_EQ(renderer.getDraws()[0].texture, own);
  EXPECT_FLOAT_EQ(renderer.getDraws()[0].vertices[0].u, 0.f);

  own->setAntiAliasTexParameters();  // sampled as its page is again
  world.step();
  ASSERT_EQ(renderer.getDraws().size(), 1u);
  const auto& d = renderer.getDraws()[0];
  V3F_C4B_T2F inPage = d.vertices[0];
  inPage.u = 0.f;
  mapToAtlasPage(*own, &inPage, 1);
  ASSERT_TRUE(d.texture == own || d.texture == page);
  EXPECT_FLOAT_EQ(d.vertices[0].u, d.texture == page ? inPage.u : 0.f);
}

TEST_F(SpriteDrawing, SheetFramesPlaceTheirQuadByRotationTrimAndOffset) {
  struct Case {
    const char* name;
    Size content;
    Vec2 bl, tr;    // quad corners in node space
    Vec2 blUv, trUv;
  } cases[] = {
      {"a.png", {16, 16}, {0, 0}, {16, 16}, {0.f, 0.5f}, {0.25f, 0.f}},
      // width 12 and height 8 once turned back; the texture's region is 8 wide and 12 high
      {"turned.png", {12, 8}, {0, 0}, {12, 8}, {0.5f, 0.f}, {0.625f, 12.f / 32.f}},
      {"trimmed.png", {20, 20}, {7, 8}, {17, 18}, {0.f, 26.f / 32.f}, {10.f / 64.f, 0.5f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Sprite* s = Sprite::createWithSpriteFrameName(c.name);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->getContentSize(), c.content);
    const V3F_C4B_T2F_Quad& q = s->getQuad();
    EXPECT_FLOAT_EQ(q.bl.x, c.bl.x);
    EXPECT_FLOAT_EQ(q.bl.y, c.bl.y);
    EXPECT_FLOAT_EQ(q.tr.x, c.tr.x);
    EXPECT_FLOAT_EQ(q.tr.y, c.tr.y);
    EXPECT_FLOAT_EQ(q.bl.u, c.blUv.x);
    EXPECT_FLOAT_EQ(q.bl.v, c.blUv.y);
    EXPECT_FLOAT_EQ(q.tr.u, c.trUv.x);
    EXPECT_FLOAT_EQ(q.tr.v, c.trUv.y);
  }
}

TEST_F(SpriteDrawing, FlipsSwapTheTextureCoordinatesNotThePositions) {
  Sprite* s = Sprite::createWithSpriteFrameName("a.png");
  V3F_C4B_T2F_Quad before = s->getQuad();
  s->setFlippedX(true);
  EXPECT_FLOAT_EQ(s->getQuad().bl.u, before.br.u);
  EXPECT_FLOAT_EQ(s->getQuad().bl.x, before.bl.x);
  s->setFlippedY(true);
  EXPECT_FLOAT_EQ(s->getQuad().bl.u, before.tr.u);
  EXPECT_FLOAT_EQ(s->getQuad().bl.v, before.tr.v);
  s->setFlippedX(false);
  s->setFlippedY(false);
  EXPECT_FLOAT_EQ(s->getQuad().bl.u, before.bl.u);
  EXPECT_FLOAT_EQ(s->getQuad().bl.v, before.bl.v);
}

TEST_F(SpriteDrawing, ChangingThePictureKeepsPositionScaleAndColour) {
  writePicture("big.png", 40, 30, 0, 0, 255);
  Sprite* s = Sprite::createWithSpriteFrameName("a.png");
  s->setPosition(100, 50);
  s->setScale(2.f);
  s->setColor(Color3B(10, 20, 30));
  s->setTexture("big.png");
  EXPECT_EQ(s->getContentSize(), Size(40, 30));
  EXPECT_EQ(s->getPosition(), Vec2(100, 50));
  EXPECT_FLOAT_EQ(s->getScale(), 2.f);
  EXPECT_EQ(s->getColor(), Color3B(10, 20, 30));
  s->setTexture("missing.png");  // keeps the picture it has
  EXPECT_EQ(s->getTexture(), TextureCache::instance().getTextureForKey("big.png"));
  s->setSpriteFrame("trimmed.png");
  EXPECT_EQ(s->getContentSize(), Size(20, 20));
  EXPECT_TRUE(s->isFrameDisplayed(SpriteFrameCache::instance().getSpriteFrameByName("trimmed.png")));
}

TEST_F(SpriteDrawing, VerticesCarryPremultipliedColourAndWorldPosition) {
  Sprite* s = Sprite::createWithSpriteFrameName("a.png");
  s->setColor(Color3B(255, 128, 0));
  s->setOpacity(128);
  s->setPosition(200, 100);  // anchor at the centre: corners at 192..208, 92..108
  scene->addChild(s);
  world.step();
  ASSERT_EQ(renderer.getDraws().size(), 1u);
  const V3F_C4B_T2F& bl = renderer.getDraws()[0].vertices[0];
  EXPECT_EQ(bl.color, Color4B(128, 64, 0, 128));
  EXPECT_FLOAT_EQ(bl.x, 192.f);
  EXPECT_FLOAT_EQ(bl.y, 92.f);
}

TEST_F(SpriteDrawing, ASheetWithoutItsPictureDrawsItsFramesOnThePlaceholder) {
  writeSheet("lost.plist", "lost.png", frame("lost-frame.png", "{{0,0},{8,8}}"));
  EXPECT_TRUE(SpriteFrameCache::instance().addSpriteFramesWithFile("lost.plist"));
  Sprite* s = Sprite::createWithSpriteFrameName("lost-frame.png");
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->getTexture(), TextureCache::instance().getPlaceholder());
  EXPECT_TRUE(logs.contains("placeholder"));
  world.writeContent("junk.plist", "<plist><dict><key>frames</key>");
  EXPECT_FALSE(SpriteFrameCache::instance().addSpriteFramesWithFile("junk.plist"));
}

// Sprites keep their world quad from frame to frame; every change after a
// drawn frame must show in the next one, at the place and in the colour the
// node's own transform chain and quad give.
TEST_F(SpriteDrawing, AChangeAfterADrawnFrameShowsInTheNextFrame) {
  struct Case {
    const char* name;
    std::function<void(Node* parent, Sprite* sprite)> change;
  } cases[] = {
      {"parent moved", [](Node* p, Sprite*) { p->setPosition(40, 30); }},
      {"parent turned and scaled", [](Node* p, Sprite*) { p->setRotation(30), p->setScale(1.5f); }},
      {"sprite moved", [](Node*, Sprite* s) { s->setPosition(5, 70); }},
      {"anchor moved", [](Node*, Sprite* s) { s->setAnchorPoint(Vec2(0.f, 1.f)); }},
      {"other frame", [](Node*, Sprite* s) { s->setSpriteFrame("trimmed.png"); }},
      {"flipped", [](Node*, Sprite* s) { s->setFlippedX(true); }},
      {"coloured", [](Node*, Sprite* s) { s->setColor(Color3B(10, 200, 30)); }},
      {"faded with its parent",
       [](Node* p, Sprite*) { p->setCascadeOpacityEnabled(true), p->setOpacity(100); }},
      {"parent moved while the sprite was hidden, then shown", [](Node* p, Sprite* s) {
         s->setVisible(false);
         p->setPosition(-20, 60);
         Director::instance()->mainLoopStep(Director::instance()->getAnimationInterval());
         s->setVisible(true);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Node* parent = Node::create();
    parent->setPosition(100, 100);
    Sprite* s = Sprite::createWithSpriteFrameName("a.png");
    s->setPosition(10, 10);
    parent->addChild(s);
    scene->addChild(parent);
    world.step();
    ASSERT_EQ(renderer.getDraws().size(), 1u);
    const std::vector<V3F_C4B_T2F> before = renderer.getDraws()[0].vertices;
    c.change(parent, s);
    world.step();
    ASSERT_EQ(renderer.getDraws().size(), 1u);
    const std::vector<V3F_C4B_T2F>& after = renderer.getDraws()[0].vertices;
    ASSERT_EQ(after.size(), 4u);
    const AffineTransform toWorld = s->getNodeToWorldAffineTransform();
    // The sheet lies in an atlas page: the quad's texture coordinates are drawn moved into it.
    ASSERT_NE(s->getTexture()->getAtlasPage(), nullptr);
    V3F_C4B_T2F_Quad inPage = s->getQuad();
    mapToAtlasPage(*s->getTexture(), &inPage.bl, 4);
    const V3F_C4B_T2F* corners = &s->getQuad().bl;
    const V3F_C4B_T2F* pageCorners = &inPage.bl;
    bool changed = false;
    for (int i = 0; i < 4; ++i) {
      const Vec2 expected = toWorld.apply(Vec2(corners[i].x, corners[i].y));
      EXPECT_NEAR(after[i].x, expected.x, 1e-3f) << "corner " << i;
      EXPECT_NEAR(after[i].y, expected.y, 1e-3f) << "corner " << i;
      EXPECT_EQ(after[i].color, corners[i].color) << "corner " << i;
      EXPECT_EQ(after[i].u, pageCorners[i].u) << "corner " << i;
      EXPECT_EQ(after[i].v, pageCorners[i].v) << "corner " << i;
      changed = changed || after[i].x != before[i].x || after[i].y != before[i].y ||
                !(after[i].color == before[i].color) || after[i].u != before[i].u;
    }
    EXPECT_TRUE(changed);
    scene->removeChild(parent);
  }
}

// An unchanged sprite takes a short way through the walk while it has no
// children: one given a child after a drawn frame draws it in the next one,
// and one that lost it draws alone.
TEST_F(SpriteDrawing, AStillSpriteGivenOrRidOfAChildShowsItInTheNextFrame) {
  Sprite* s = Sprite::createWithSpriteFrameName("a.png");
  s->setPosition(50, 50);
  scene->addChild(s);
  Sprite* child = Sprite::createWithSpriteFrameName("b.png");
  const RefPtr<Sprite> keep(child);
  world.step();
  const auto drawnVertices = [this] {
    uint32_t vertices = 0;
    for (const auto& draw : renderer.getDraws()) vertices += draw.vertexCount;
    return vertices;
  };
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    EXPECT_EQ(drawnVertices(), 4u);
    s->addChild(child);
    world.step();
    EXPECT_EQ(drawnVertices(), 8u);
    s->removeChild(child);
    world.step();
  }
  EXPECT_EQ(drawnVertices(), 4u);
}

// The drawing state is kept with the quad too: a change of picture, blend,
// program or global z after a drawn frame shows in the next one.
TEST_F(SpriteDrawing, AChangeOfDrawingStateAfterADrawnFrameShowsInTheNextFrame) {
  writePicture("other.png", 8, 8, 255, 0, 0);
  writePicture("sibling.png", 4, 4, 0, 0, 255);
  Program* alphaTest = Program::getStandard(Program::Standard::AlphaTest);
  struct Case {
    const char* name;
    std::function<void(Sprite* sprite)> change;
    std::function<bool(const HeadlessRenderer::Draw& sprite, bool drawnFirst)> shows;
  } cases[] = {
      {"other picture", [](Sprite* s) { s->setTexture("other.png"); },
       [](const HeadlessRenderer::Draw& d, bool) {
         // Drawn from its atlas page, at its place there.
         Texture2D* other = TextureCache::instance().getTextureForKey("other.png");
         if (!other) return false;  // not loaded yet
         V3F_C4B_T2F corner = d.vertices[0];
         corner.u = 0.f;  // the bottom-left corner of the whole picture
         mapToAtlasPage(*other, &corner, 1);
         return d.texture == atlasBatchTexture(other) && d.vertices[0].u == corner.u;
       }},
      {"additive", [](Sprite* s) { s->setBlendFunc(BlendFunc::additive()); },
       [](const HeadlessRenderer::Draw& d, bool) { return d.blendFunc == BlendFunc::additive(); }},
      {"own program", [alphaTest](Sprite* s) { s->setProgram(alphaTest); },
       [alphaTest](const HeadlessRenderer::Draw& d, bool) { return d.program == alphaTest; }},
      {"behind its sibling", [](Sprite* s) { s->setGlobalZOrder(-1.f); },
       [](const HeadlessRenderer::Draw&, bool drawnFirst) { return drawnFirst; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Sprite* s = Sprite::createWithSpriteFrameName("a.png");
    Sprite* sibling = Sprite::create("sibling.png");
    sibling->getTexture()->setAliasTexParameters();  // drawn from its own texture: never batched with the sprite
    scene->addChild(sibling);
    scene->addChild(s);
    world.step();
    ASSERT_EQ(renderer.getDraws().size(), 2u);
    EXPECT_FALSE(c.shows(renderer.getDraws()[1], false));
    c.change(s);
    world.step();
    ASSERT_EQ(renderer.getDraws().size(), 2u);
    // The sibling's draw is the one 4 wide.
    const bool drawnFirst = renderer.getDraws()[0].vertices[1].x - renderer.getDraws()[0].vertices[0].x != 4.f;
    EXPECT_TRUE(c.shows(renderer.getDraws()[drawnFirst ? 0 : 1], drawnFirst));
    scene->removeChild(s);
    scene->removeChild(sibling);
  }
}

// A sprite keeps its world quad in place between frames and hands the
// renderer that place. Within one frame the quad must stay as it was handed
// over: a second draw of a changed sprite, or a sprite made after another
// went, must not rewrite what the frame already holds.
TEST_F(SpriteDrawing, AQuadHandedToAFrameStaysAsItWasUntilTheFrameEnds) {
  Sprite* s = Sprite::createWithSpriteFrameName("a.png");
  s->setPosition(100, 100);
  scene->addChild(s);
  world.step();
  // The left edge of every quad of the frame, which must be one draw call.
  const auto leftEdges = [this] {
    std::vector<float> edges;
    if (renderer.getDraws().size() != 1u) return edges;
    const std::vector<V3F_C4B_T2F>& v = renderer.getDraws()[0].vertices;
    for (size_t i = 0; i + 3 < v.size(); i += 4) edges.push_back(v[i].x);
    return edges;
  };

  // Drawn, moved, drawn again in the same frame: both places show.
  renderer.beginFrame();
  scene->visit(&renderer, Mat4::identity(), 0);
  s->setPosition(200, 100);
  scene->visit(&renderer, Mat4::identity(), 0);
  renderer.endFrame();
  EXPECT_EQ(leftEdges(), (std::vector<float>{92.f, 192.f}));
  world.step();
  EXPECT_EQ(leftEdges(), (std::vector<float>{192.f}));

  // Drawn, then gone, and a new sprite drawn in the same frame: the first quad still shows where it was.
  s->setPosition(300, 100);
  world.step();
  renderer.beginFrame();
  scene->visit(&renderer, Mat4::identity(), 0);
  scene->removeChild(s);
  Sprite* newcomer = Sprite::createWithSpriteFrameName("a.png");
  newcomer->setPosition(50, 100);
  scene->addChild(newcomer);
  newcomer->visit(&renderer, Mat4::identity(), FLAGS_TRANSFORM_DIRTY);
  renderer.endFrame();
  EXPECT_EQ(leftEdges(), (std::vector<float>{292.f, 42.f}));
  world.step();
  EXPECT_EQ(leftEdges(), (std::vector<float>{42.f}));
}

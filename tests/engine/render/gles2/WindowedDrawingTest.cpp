// Draws real frames with OpenGL ES 2 (Mesa's software renderer under a private
// Xvfb) and reads pixels back at known places.

#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/director/Director.h"
#include "engine/director/DirectorRendering.h"
#include "engine/director/Transition.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Image.h"
#include "engine/render/Mesh.h"
#include "engine/render/Program.h"
#include "engine/render/ProgramState.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shaders.h"
#include "engine/render/TextureCache.h"
#include "engine/render/gles2/GLES2Renderer.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "host/desktop/EngineCheckScene.h"
#include "host/desktop/Window.h"
#include "tests/support/ContentFolders.h"
#include "tests/support/LogCapture.h"
#include "tests/support/world/HeadlessWorld.h"
#include "tests/support/xvfb/XvfbDisplay.h"

using namespace engine;

namespace {

using testing_support::builtContentDir;

class WindowedDrawing : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(display.ok()) << display.error();
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    ASSERT_TRUE(window.open("windowed test", 800, 480, false));
    int w = 0, h = 0;
    window.drawableSize(&w, &h);
    ASSERT_EQ(w, 800);
    ASSERT_EQ(h, 480);
    renderer = std::make_unique<GLES2Renderer>();
    renderer->setSurfaceSize(w, h);
    world.director()->setFrameSize(Size(800, 480));
    world.director()->setDesignResolutionSize(800, 480, ResolutionPolicy::FIXED_HEIGHT);
    attachRendererToDirector(renderer.get());
  }
  void TearDown() override {
    world.director()->end();
    SpriteFrameCache::instance().removeSpriteFrames();
    TextureCache::instance().removeAllTextures();
    attachRendererToDirector(nullptr);
    renderer.reset();
  }
  Color4B pixel(int x, int y) { return renderer->readPixel(nullptr, x, y); }
  static bool near(const Color4B& a, const Color4B& b, int tolerance = 3) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
  }
  // The brightest pixel of a rectangle, by its sum of channels.
  Color4B brightest(int x0, int y0, int x1, int y1) {
    std::vector<uint8_t> rgba;
    int w = 0, h = 0;
    EXPECT_TRUE(renderer->readScreen(&rgba, &w, &h));
    Color4B best(0, 0, 0, 0);
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) {
        const uint8_t* p = &rgba[((h - 1 - y) * w + x) * 4];  // readScreen rows start at the top
        if (p[0] + p[1] + p[2] > best.r + best.g + best.b) best = Color4B(p[0], p[1], p[2], p[3]);
      }
    return best;
  }

  static xvfb::XvfbDisplay display;
  testing_support::LogCapture logs;
  testing_support::HeadlessWorld world{builtContentDir()};
  host::Window window;
  std::unique_ptr<GLES2Renderer> renderer;
};

xvfb::XvfbDisplay WindowedDrawing::display;

}  // namespace

TEST_F(WindowedDrawing, SpritesLabelClippedSpriteAndParticlesShowAtTheirPlaces) {
  world.run(host::createEngineCheckScene());
  world.step(20);
  const Color4B background(20, 24, 40, 255);
  struct Probe {
    int x, y;
    Color4B expected;
  } probes[] = {
      {150, 360, {255, 0, 0, 255}},   {400, 360, {0, 255, 0, 255}}, {650, 360, {0, 0, 255, 255}},
      {150, 130, {255, 255, 0, 255}},  // inside the clipping circle
      {230, 130, background},          // the clipped square's corner, outside the circle
      {400, 250, background},
  };
  for (const Probe& p : probes) {
    Color4B got = pixel(p.x, p.y);
    EXPECT_TRUE(near(got, p.expected)) << p.x << "," << p.y << " is " << int(got.r) << " " << int(got.g) << " "
                                       << int(got.b);
  }
  Color4B text = brightest(300, 110, 500, 150);
  EXPECT_GT(text.r + text.g + text.b, 600) << "no label ink";
  Color4B sparks = brightest(620, 90, 680, 200);
  EXPECT_GT(sparks.r + sparks.g + sparks.b, 300) << "no particles";
}

TEST_F(WindowedDrawing, ASpriteStencilWithAnAlphaThresholdClipsToItsPicture) {
  // A 100 x 100 stencil whose left half is transparent.
  Image half = Image::filled(100, 100, 255, 255, 255, 255);
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 50; ++x) half.rgba[(y * 100 + x) * 4 + 3] = 0;
  Scene* scene = Scene::create();
  for (bool inverted : {false, true}) {
    auto* clip = ClippingNode::create(Sprite::createWithTexture(Texture2D::createWithImage(half, "half")));
    clip->setAlphaThreshold(0.05f);
    clip->setInverted(inverted);
    clip->setPosition(inverted ? 600 : 200, 240);
    clip->addChild(LayerColor::create(Color4B(255, 0, 255, 255), 300, 300), 0);
    clip->getChildren()[0]->setPosition(-150, -150);
    scene->addChild(clip);
  }
  world.run(scene);
  EXPECT_TRUE(near(pixel(225, 240), Color4B(255, 0, 255, 255)));  // opaque half: drawn
  EXPECT_TRUE(near(pixel(175, 240), Color4B(0, 0, 0, 255)));      // transparent half: clipped
  EXPECT_TRUE(near(pixel(320, 240), Color4B(0, 0, 0, 255)));      // outside the stencil
  EXPECT_TRUE(near(pixel(625, 240), Color4B(0, 0, 0, 255)));      // inverted: the opaque half is the hole
  EXPECT_TRUE(near(pixel(575, 240), Color4B(255, 0, 255, 255)));
  EXPECT_TRUE(near(pixel(720, 240), Color4B(255, 0, 255, 255)));
}

TEST_F(WindowedDrawing, ARenderTextureReadsOnePixelBack) {
  Scene* scene = Scene::create();
  world.run(scene);
  RenderTexture* rt = RenderTexture::create(64, 64);
  ASSERT_NE(rt, nullptr);
  Node* content = LayerColor::create(Color4B(0, 255, 0, 255), 32, 64);
  rt->renderNode(content, Color4F(0, 0, 0, 0));
  Color4B inside = rt->readPixel(10, 10), outside = rt->readPixel(50, 10);
  EXPECT_EQ(inside, Color4B(0, 255, 0, 255));
  EXPECT_EQ(outside.a, 0);
  EXPECT_EQ(rt->readPixel(64, 0), Color4B(0, 0, 0, 0));  // outside the texture
  // Shown as a sprite, the texture stands the right way up.
  rt->setPosition(400, 240);
  scene->addChild(rt);
  world.step();
  EXPECT_TRUE(near(pixel(380, 240), Color4B(0, 255, 0, 255)));
  EXPECT_TRUE(near(pixel(420, 240), Color4B(0, 0, 0, 255)));
}

// A picture of the pack drawn stretched from its atlas page shows the same
// pixels as the same picture drawn from a texture of its own, borders
// included, and so does an untextured layer batched with it; so does a
// picture packed after the page was first uploaded.
TEST_F(WindowedDrawing, AnAtlasPictureDrawsAsItsOwnTextureWould) {
  auto standalone = [](const char* file) {
    auto data = FileUtils::instance().getDataFromFile(file);
    Image image;
    EXPECT_TRUE(data && image.decode(data->data(), data->size())) << file;
    return Texture2D::createWithImage(image, std::string(file) + " alone");
  };
  // Pairs of sprites 6 times the picture's size, the packed one on the left.
  Scene* scene = Scene::create();
  auto showPair = [&](const char* file, float y) {
    Sprite* packed = Sprite::create(file);
    ASSERT_NE(packed, nullptr);
    ASSERT_NE(packed->getTexture()->getAtlasPage(), nullptr) << file;
    Sprite* alone = Sprite::createWithTexture(standalone(file));
    for (Sprite* s : {packed, alone}) {
      const float x = s == packed ? 200.f : 600.f;
      s->setScale(6.f);
      s->setPosition(x, y);
      scene->addChild(s);
      // Untextured, half transparent over the picture's right end: on the
      // left it joins the page's batch through the white block.
      LayerColor* shade = LayerColor::create(Color4B(0, 96, 0, 128), 60, 80);
      shade->setPosition(x + 100.f, y - 40.f);
      scene->addChild(shade);
    }
  };
  showPair("ui/blood_hp.png", 120.f);
  world.run(scene);
  world.step();
  showPair("ui/blood_frame1.png", 360.f);
  world.step();

  std::vector<uint8_t> rgba;
  int w = 0, h = 0;
  ASSERT_TRUE(renderer->readScreen(&rgba, &w, &h));
  int compared = 0, inked = 0, different = 0;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < 400; ++x) {
      const uint8_t* left = &rgba[(static_cast<size_t>(y) * w + x) * 4];
      const uint8_t* right = left + 400 * 4;
      ++compared;
      if (left[0] + left[1] + left[2] > 60) ++inked;
      for (int c = 0; c < 3; ++c)
        if (std::abs(left[c] - right[c]) > 1) {
          ++different;
          break;
        }
    }
  }
  EXPECT_GT(inked, 2000);  // both pictures show
  EXPECT_EQ(different, 0) << "of " << compared;
  // Eight pictures and layers: each packed one with the untextured layers around it is one draw.
  EXPECT_EQ(renderer->getFrameStats().drawCalls, 5u);
}

TEST_F(WindowedDrawing, AProgressTransitionUncoversTheNewSceneFromTheMiddleOutwards) {
  auto filled = [](const Color4B& color) {
    Scene* scene = Scene::create();
    scene->addChild(LayerColor::create(color));
    return scene;
  };
  const Color4B red(255, 0, 0, 255), green(0, 255, 0, 255);
  world.run(filled(red));
  world.step();
  Director::instance()->replaceScene(TransitionProgressInOut::create(1.f, filled(green)));
  world.step();
  EXPECT_TRUE(near(pixel(400, 240), red)) << "the new scene showed at once";
  world.stepSeconds(0.5f);
  // Half way: the middle half of each side shows the new scene, the edges the old.
  EXPECT_TRUE(near(pixel(400, 240), green));
  EXPECT_TRUE(near(pixel(250, 150), green));
  EXPECT_TRUE(near(pixel(550, 330), green));
  for (auto [x, y] : {std::pair{10, 10}, {790, 470}, {150, 240}, {400, 60}}) {
    SCOPED_TRACE(testing::Message() << x << "," << y);
    EXPECT_TRUE(near(pixel(x, y), red));
  }
  world.stepSeconds(0.6f);
  for (auto [x, y] : {std::pair{10, 10}, {790, 470}, {400, 240}}) EXPECT_TRUE(near(pixel(x, y), green));
}

TEST_F(WindowedDrawing, ShaderFilesDrawAndABrokenProgramFallsBackToTheStandardOne) {
  Scene* scene = Scene::create();
  auto* grey = Sprite::createWithTexture(Texture2D::createSolid(50, 50, 255, 0, 0, 255, "red"));
  grey->setProgram(Program::createWithFragmentFile("greyScale.fsh"));
  grey->setPosition(200, 240);
  auto* broken = Sprite::createWithTexture(Texture2D::createSolid(50, 50, 255, 0, 0, 255, "red"));
  broken->setProgram(Program::create(Program::getStandard(Program::Standard::PositionTextureColorNoMvp)
                                         ->getVertexSource(),
                                     "this is not GLSL", "broken.fsh"));
  broken->setPosition(400, 240);
  scene->addChild(grey);
  scene->addChild(broken);
  world.run(scene);
  EXPECT_TRUE(near(pixel(200, 240), Color4B(76, 76, 76, 255), 4));
  EXPECT_TRUE(near(pixel(400, 240), Color4B(255, 0, 0, 255)));
  EXPECT_TRUE(logs.contains("fragment shader of broken.fsh does not compile"));
}

namespace {

// A 100 x 100 square drawn as a mesh with the beam shaders, as the jittered beam binds it.
class BeamSquare : public Node {
 public:
  static BeamSquare* create(Texture2D* texture) {
    auto* b = new BeamSquare();
    b->init();
    b->m_mesh = Mesh::create({0, 0, 0, 100, 0, 0, 100, 100, 0, 0, 100, 0}, {}, {0, 0, 1, 0, 1, 1, 0, 1},
                             {0, 1, 2, 0, 2, 3});
    b->m_state = ProgramState::create(Program::createFromFiles("LightLineRender.vsh", "LightLineRender.fsh"));
    b->m_state->setUniformTexture("u_texture", texture);
    size_t offset = 0;
    for (const Mesh::VertexAttribute& a : b->m_mesh->getVertexAttributes()) {
      b->m_state->setVertexAttribute(a.name, a.components, kTypeFloat, false, b->m_mesh->getVertexSizeInBytes(),
                                     offset);
      offset += static_cast<size_t>(a.sizeInBytes);
    }
    b->autorelease();
    return b;
  }
  void draw(Renderer* renderer, const Mat4& transform, uint32_t) override {
    m_command.init(getGlobalZOrder(), m_state.get(), m_mesh.get(), BlendFunc::additive(), transform);
    m_command.displayColor = Color4F(10 / 255.f, 10 / 255.f, 10 / 255.f, 1.f);
    renderer->addCommand(&m_command);
  }

 private:
  RefPtr<Mesh> m_mesh;
  RefPtr<ProgramState> m_state;
  MeshCommand m_command;
};

}  // namespace

TEST_F(WindowedDrawing, AMeshDrawsWithItsOwnProgramUniformsAndAttributes) {
  Scene* scene = Scene::create();
  BeamSquare* beam = BeamSquare::create(Texture2D::createSolid(16, 16, 255, 0, 0, 255, "red beam"));
  beam->setPosition(300, 200);
  scene->addChild(beam);
  world.run(scene);
  // Texture plus the mesh colour, added onto the black background.
  EXPECT_TRUE(near(pixel(350, 250), Color4B(255, 10, 10, 255)));
  EXPECT_TRUE(near(pixel(420, 250), Color4B(0, 0, 0, 255)));
  EXPECT_FALSE(logs.contains("does not compile"));
  EXPECT_FALSE(logs.contains("does not link"));
}

TEST_F(WindowedDrawing, TheWholeCheckFrameMatchesItsExpectedPicture) {
  world.run(host::createEngineCheckScene());
  world.step(5);
  std::vector<uint8_t> rgba;
  int w = 0, h = 0;
  ASSERT_TRUE(renderer->readScreen(&rgba, &w, &h));
  ASSERT_EQ(w, 800);
  // The expected colour at a point (y up), or nothing where the picture is not fixed:
  // glyph and particle areas and the anti-aliased rim of the circle.
  auto expected = [](int x, int y) -> std::optional<Color4B> {
    if (x >= 250 && x < 550 && y >= 100 && y < 160) return std::nullopt;  // the label
    if (x >= 600 && x < 700 && y >= 60 && y < 320) return std::nullopt;   // the sparks
    float d = std::hypot(x + 0.5f - 150.f, y + 0.5f - 130.f);
    if (std::fabs(d - 60.f) < 2.f) return std::nullopt;
    if (d < 60.f) return Color4B(255, 255, 0, 255);
    if (y >= 310 && y < 410) {
      if (x >= 100 && x < 200) return Color4B(255, 0, 0, 255);
      if (x >= 350 && x < 450) return Color4B(0, 255, 0, 255);
      if (x >= 600 && x < 700) return Color4B(0, 0, 255, 255);
    }
    return Color4B(20, 24, 40, 255);
  };
  int checked = 0, wrong = 0;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      auto want = expected(x, y);
      if (!want) continue;
      const uint8_t* p = &rgba[(static_cast<size_t>(h - 1 - y) * w + x) * 4];
      ++checked;
      if (!near(Color4B(p[0], p[1], p[2], 255), *want, 8)) ++wrong;
    }
  }
  EXPECT_GT(checked, 300000);
  EXPECT_EQ(wrong, 0);
}

// Content cut to a rectangle mask square to the screen shows the very pixels
// the stencil shows: the same scene is drawn once with rectangle masks and
// once with each mask given a fifth corner on its bottom edge, which keeps the
// stencil and covers the same area. Two groups are cut; the turned mask and
// the group whose content has a slanted edge over the mask's edge keep the
// stencil both times, and the turned one still clips.
TEST_F(WindowedDrawing, ContentCutToARectangleMaskShowsThePixelsOfTheStencil) {
  const float w = 211.4f, h = 150.6f;
  struct Group {
    Vec2 place;
    float turn;
    bool slanted;  // the picture over the left edge turned
  } groups[] = {{{40.3f, 60.7f}, 0.f, false}, {{300.45f, 250.2f}, 0.f, false}, {{540.f, 150.f}, 25.f, false},
                {{300.2f, 20.3f}, 0.f, true}};
  Vec2 turned[4];  // the turned mask's corners on the screen
  auto frame = [&](bool fifthCorner, std::vector<uint8_t>* rgba) {
    Scene* scene = Scene::create();
    scene->addChild(LayerColor::create(Color4B(20, 24, 40, 255)));
    ClippingNode* turnedClip = nullptr;
    for (const Group& g : groups) {
      std::vector<Vec2> corners = {{0, 0}, {w, 0}, {w, h}, {0, h}};
      if (fifthCorner) corners.insert(corners.begin() + 1, Vec2(w * 0.37f, 0));
      auto* mask = DrawNode::create();
      mask->drawSolidPoly(corners.data(), static_cast<int>(corners.size()), Color4F(0, 0, 0, 1));
      auto* clip = ClippingNode::create(mask);
      clip->setPosition(g.place);
      clip->setRotation(g.turn);
      if (g.turn != 0.f) turnedClip = clip;
      // A tinted picture of the pack over the left and bottom edges, an
      // additive one over the right edge, a see-through layer over the top
      // and a turned picture inside.
      Sprite* picture = Sprite::create("ui/blood_hp.png");
      ASSERT_NE(picture, nullptr);
      picture->setScale(4.3f, 3.7f);
      picture->setRotation(g.slanted ? 31.f : 0.f);
      picture->setColor(Color3B(255, 200, 120));
      picture->setPosition(13.7f, 5.9f);
      clip->addChild(picture);
      Sprite* glow = Sprite::create("ui/blood_frame1.png");
      ASSERT_NE(glow, nullptr);
      glow->setScale(3.1f, 2.2f);
      glow->setBlendFunc(BlendFunc::additive());
      glow->setPosition(w - 9.3f, h * 0.45f);
      clip->addChild(glow);
      auto* veil = LayerColor::create(Color4B(0, 160, 90, 140), 120.5f, 60.25f);
      veil->setPosition(40.6f, h - 30.1f);
      clip->addChild(veil);
      Sprite* inside = Sprite::create("ui/blood_frame1.png");
      inside->setScale(1.5f);
      inside->setRotation(31.f);
      inside->setPosition(w * 0.5f, h * 0.5f);
      clip->addChild(inside);
      scene->addChild(clip);
    }
    world.run(scene);
    world.step();
    const Mat4 toWorld = turnedClip->getNodeToWorldTransform();
    const Vec2 local[4] = {{0, 0}, {w, 0}, {w, h}, {0, h}};
    for (int c = 0; c < 4; ++c) turned[c] = toWorld.transformPoint(local[c]);
    int width = 0, height = 0;
    ASSERT_TRUE(renderer->readScreen(rgba, &width, &height));
    ASSERT_EQ(width, 800);
    EXPECT_EQ(renderer->getFrameStats().stencilGroups, fifthCorner ? 4u : 2u);
  };
  std::vector<uint8_t> cut, stencilled;
  frame(false, &cut);
  frame(true, &stencilled);
  ASSERT_EQ(cut.size(), stencilled.size());
  int inked = 0, different = 0;
  for (size_t p = 0; p + 3 < cut.size(); p += 4) {
    if (cut[p] + cut[p + 1] + cut[p + 2] > 20 + 24 + 40 + 30) ++inked;
    if (std::memcmp(&cut[p], &stencilled[p], 3) != 0) ++different;
  }
  EXPECT_GT(inked, 20000);
  EXPECT_EQ(different, 0);
  // The turned mask clips: around it (2 pixels off its edges) only the background shows, inside it the content.
  auto inside = [&](float x, float y, float margin) {
    for (int c = 0; c < 4; ++c) {
      const Vec2 a = turned[c], b = turned[(c + 1) % 4];
      const float cross = (b.x - a.x) * (y - a.y) - (b.y - a.y) * (x - a.x);
      if (cross / std::hypot(b.x - a.x, b.y - a.y) < margin) return false;
    }
    return true;
  };
  int outsideInked = 0, insideInked = 0;
  for (int y = 0; y < 480; ++y)
    for (int x = 525; x < 800; ++x) {
      const uint8_t* p = &cut[(static_cast<size_t>(479 - y) * 800 + x) * 4];
      const bool ink = p[0] != 20 || p[1] != 24 || p[2] != 40;
      if (!inside(x + 0.5f, y + 0.5f, -2.f) && ink) ++outsideInked;
      if (inside(x + 0.5f, y + 0.5f, 2.f) && ink) ++insideInked;
    }
  EXPECT_EQ(outsideInked, 0);
  EXPECT_GT(insideInked, 1000);
}

// Overlapping meteors of the pack (an additive glow, a (ONE, ONE) lamp, a
// tinted body and additive dust, each over the others) share one draw call in
// the window and show the pixels of the same scene drawn blend by blend: there
// every picture draws with a program of the standard sources that is not the
// standard one, which never shares a draw. The additive blend's product is
// rounded by the blender in one case and by the shader in the other, which
// may differ by one in a channel; nothing else may differ. A render texture
// cleared transparent holds the same meteors and is shown on the right half:
// there the blends keep their own draws (sharing would change its alpha, and
// so its picture), so that half shows the very same pixels.
TEST_F(WindowedDrawing, BlendsSharingADrawShowThePixelsOfTheirOwnDraws) {
  auto meteors = [](Program* program) {
    Node* group = Node::create();
    for (int i = 0; i < 12; ++i) {
      const Vec2 at(45.3f + 24.3f * i, 120.6f + 23.7f * (i % 5));
      struct Part {
        const char* file;
        BlendFunc blend;
        float scale;
        uint8_t opacity;
      } parts[] = {{"barrier/meteo_light.png", BlendFunc::additive(), 2.3f, 128},
                   {"barrier/meteo_lamp.png", BlendFunc{blend::ONE, blend::ONE}, 1.4f, 200},
                   {"barrier/meteo1.png", BlendFunc::alphaPremultiplied(), 1.1f, 230},
                   {"barrier/meteo_dust.png", BlendFunc::additive(), 0.7f, 255}};
      for (const Part& part : parts) {
        Sprite* s = Sprite::create(part.file);
        EXPECT_NE(s, nullptr) << part.file;
        if (!s) return group;
        s->setBlendFunc(part.blend);
        if (program) s->setProgram(program);
        s->setScale(part.scale);
        s->setOpacity(part.opacity);
        s->setColor(Color3B(255, static_cast<uint8_t>(150 + 9 * i), static_cast<uint8_t>(255 - 17 * i)));
        s->setRotation(13.f * i);
        s->setPosition(at);
        group->addChild(s);
      }
    }
    return group;
  };
  auto frame = [&](Program* program, std::vector<uint8_t>* rgba, uint32_t* drawCalls) {
    Scene* scene = Scene::create();
    world.run(scene);
    scene->addChild(LayerColor::create(Color4B(20, 24, 40, 255)));
    scene->addChild(meteors(program));
    RenderTexture* rt = RenderTexture::create(400, 480);
    ASSERT_NE(rt, nullptr);
    rt->renderNode(meteors(program), Color4F(0, 0, 0, 0));
    rt->setPosition(600, 240);
    scene->addChild(rt);
    world.step();
    *drawCalls = renderer->getFrameStats().drawCalls;
    int width = 0, height = 0;
    ASSERT_TRUE(renderer->readScreen(rgba, &width, &height));
    ASSERT_EQ(width, 800);
  };
  RefPtr<Program> ownDraws = Program::create(shaders::kPositionTextureColorNoMvpVert,
                                             shaders::kPositionTextureColorFrag, "the standard sources, another program");
  std::vector<uint8_t> shared, apart;
  uint32_t sharedCalls = 0, apartCalls = 0;
  frame(nullptr, &shared, &sharedCalls);
  frame(ownDraws.get(), &apart, &apartCalls);
  ASSERT_EQ(shared.size(), apart.size());
  // Per half of the window: pixels inked, pixels differing, the largest difference of a channel.
  int inked[2] = {0, 0}, different[2] = {0, 0}, largest[2] = {0, 0}, alphaDifferent = 0;
  for (size_t p = 0; p + 3 < shared.size(); p += 4) {
    const int half = (p / 4) % 800 < 400 ? 0 : 1;
    if (shared[p] + shared[p + 1] + shared[p + 2] > 20 + 24 + 40 + 30) ++inked[half];
    int off = 0;
    for (int c = 0; c < 4; ++c) off = std::max(off, std::abs(shared[p + c] - apart[p + c]));
    if (off > 0) ++different[half];
    if (shared[p + 3] != apart[p + 3]) ++alphaDifferent;
    largest[half] = std::max(largest[half], off);
  }
  EXPECT_GT(inked[0], 30000);
  EXPECT_GT(inked[1], 30000);
  EXPECT_LE(largest[0], 1) << different[0] << " pixels differ";
  EXPECT_EQ(different[1], 0) << "largest difference " << largest[1];
  EXPECT_EQ(alphaDifferent, 0);
  // The meteors join the background's draw (through the page's white block); the render texture's picture follows.
  EXPECT_EQ(sharedCalls, 2u);
  EXPECT_GT(apartCalls, 30u);
}

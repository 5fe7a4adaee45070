// The renderer rearranges a run of commands for fewer draw calls only where
// the picture cannot change: a command moves back to an earlier batch of its
// state past draws it does not touch, never past one it touches.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/render/headless/HeadlessRenderer.h"
#include "tests/engine/render/UnitQuad.h"

using namespace engine;

namespace {

// One unit quad of a run: its sheet ('a' or 'b') and where it lies.
struct Placed {
  char sheet;
  float x, y;
};

class BatchOrderTest : public ::testing::Test {
 protected:
  void TearDown() override { AutoreleasePool::instance().clear(); }

  // Submits the quads in order (quad i is named by the digit i) and returns
  // the draws, each as the names of its quads in drawing order.
  std::vector<std::string> draw(const std::vector<Placed>& run) {
    renderer.beginFrame();
    for (size_t i = 0; i < run.size(); ++i) {
      quads[i].init(run[i].sheet == 'a' ? sheetA.get() : sheetB.get(), BlendFunc::alphaPremultiplied(), run[i].x,
                    run[i].y);
      renderer.addCommand(&quads[i].command);
    }
    renderer.endFrame();
    std::vector<std::string> draws;
    for (const auto& d : renderer.getDraws()) {
      std::string names;
      for (size_t q = 0; q < d.vertices.size(); q += 4)
        for (size_t i = 0; i < run.size(); ++i)
          if (d.vertices[q].x == run[i].x && d.vertices[q].y == run[i].y) names += static_cast<char>('0' + i);
      draws.push_back(names);
    }
    return draws;
  }

  HeadlessRenderer renderer;
  RefPtr<Texture2D> sheetA = Texture2D::createSolid(4, 4, 255, 0, 0, 255, "a");
  RefPtr<Texture2D> sheetB = Texture2D::createSolid(4, 4, 0, 255, 0, 255, "b");
  std::vector<testing_support::UnitQuad> quads = std::vector<testing_support::UnitQuad>(10);
};

}  // namespace

TEST_F(BatchOrderTest, ACommandMovesBackOnlyPastDrawsItDoesNotTouch) {
  struct Case {
    const char* name;
    std::vector<Placed> run;
    std::vector<std::string> draws;
  } cases[] = {
      {"apart, the sheets interleaved: one draw a sheet",
       {{'a', 0, 0}, {'b', 2, 0}, {'a', 4, 0}, {'b', 6, 0}, {'a', 8, 0}, {'b', 10, 0}, {'a', 12, 0}, {'b', 14, 0}},
       {"0246", "1357"}},
      {"each touching the next (sharing an edge counts): the order stands",
       {{'a', 0, 0}, {'b', 1, 0}, {'a', 2, 0}, {'b', 3, 0}, {'a', 4, 0}, {'b', 5, 0}, {'a', 6, 0}, {'b', 7, 0}},
       {"0", "1", "2", "3", "4", "5", "6", "7"}},
      {"touching only at a corner: the order stands",
       {{'a', 0, 0}, {'b', 1, 1}, {'a', 2, 2}, {'b', 3, 3}, {'a', 4, 4}, {'b', 5, 5}, {'a', 6, 6}, {'b', 7, 7}},
       {"0", "1", "2", "3", "4", "5", "6", "7"}},
      {"quad 6 lies over quad 3: it stays after it, the rest still merge",
       {{'a', 0, 0}, {'b', 2, 0}, {'a', 4, 0}, {'b', 6, 0}, {'a', 8, 0}, {'b', 10, 0}, {'a', 6.5f, 0.5f}, {'b', 14, 0}},
       {"024", "1357", "6"}},
      {"quad 4 lies over quad 2: it moves back only to the batch of quad 2 (5 and 7 further)",
       {{'a', 0, 0}, {'b', 2, 0}, {'a', 2.5f, 0}, {'b', 3, 0.5f}, {'a', 1.5f, -0.5f}, {'b', 10, 0}, {'a', 12, 0},
        {'b', 14, 0}},
       {"06", "157", "24", "3"}},
      {"objects alike apart, each a picture, one of the other sheet over it and one more over both: a draw a part",
       {{'a', 0, 0}, {'b', 0.2f, 0}, {'a', 0.4f, 0}, {'a', 4, 0}, {'b', 4.2f, 0}, {'a', 4.4f, 0}, {'a', 8, 0},
        {'b', 8.2f, 0}, {'a', 8.4f, 0}},
       {"036", "147", "258"}},
      {"saving fewer than three draws is not worth it",
       {{'a', 0, 0}, {'b', 2, 0}, {'a', 4, 0}, {'b', 6, 0}},
       {"0", "1", "2", "3"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(draw(c.run), c.draws);
  }
}

TEST_F(BatchOrderTest, TheCommandStreamKeepsTheSubmissionOrder) {
  const std::vector<Placed> apart = {{'a', 0, 0}, {'b', 2, 0}, {'a', 4, 0}, {'b', 6, 0},
                                     {'a', 8, 0}, {'b', 10, 0}, {'a', 12, 0}, {'b', 14, 0}};
  ASSERT_EQ(draw(apart).size(), 2u);
  const auto& commands = renderer.getCommands();
  ASSERT_EQ(commands.size(), apart.size());
  for (size_t i = 0; i < apart.size(); ++i) EXPECT_EQ(commands[i], &quads[i].command) << i;
  EXPECT_EQ(renderer.getFrameStats().commands, apart.size());
}

// Where screen positions depend on depth, world rectangles that lie apart may
// meet on the screen; turned on the screen, rectangles a hair apart may share
// a pixel once the GPU rounds their corners: nothing moves under either.
TEST_F(BatchOrderTest, UnderAProjectionThatLooksAtDepthOrTurnsTheOrderStands) {
  Mat4 leaning = Mat4::identity();
  leaning.m[8] = 0.5f;  // x moves with z
  const std::vector<Placed> apart = {{'a', 0, 0}, {'b', 2, 0}, {'a', 4, 0}, {'b', 6, 0},
                                     {'a', 8, 0}, {'b', 10, 0}, {'a', 12, 0}, {'b', 14, 0}};
  for (const Mat4& projection : {leaning, Mat4::rotationZ(0.3f)}) {
    renderer.setProjection(projection);
    EXPECT_EQ(draw(apart).size(), 8u);
  }
}

// A clipping group kept on the stencil, or a mesh, ends a run: nothing moves across it.
TEST_F(BatchOrderTest, AStencilGroupBetweenIsAWall) {
  StencilCommand mask, content, end;
  mask.phase = StencilCommand::Phase::BeginMask;
  content.phase = StencilCommand::Phase::BeginContent;
  end.phase = StencilCommand::Phase::End;
  testing_support::UnitQuad picture;  // a textured mask keeps the stencil
  picture.init(sheetA.get(), BlendFunc::alphaPremultiplied(), 100, 100);
  renderer.beginFrame();
  const float xs[] = {0, 2, 4, 6, 8, 10, 12, 14};
  for (int i = 0; i < 8; ++i) {
    if (i == 4) {
      renderer.pushGroup();
      renderer.addCommand(&mask);
      renderer.addCommand(&picture.command);
      renderer.addCommand(&content);
      renderer.addCommand(&end);
      renderer.popGroup();
    }
    quads[i].init(i % 2 ? sheetB.get() : sheetA.get(), BlendFunc::alphaPremultiplied(), xs[i], 0);
    renderer.addCommand(&quads[i].command);
  }
  renderer.endFrame();
  // Four draws before the group, its mask, four after.
  EXPECT_EQ(renderer.getDraws().size(), 9u);
  EXPECT_EQ(renderer.getFrameStats().stencilGroups, 1u);
}

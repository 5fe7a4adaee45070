// The hit passes visit only the targets the grid names for a bullet, in list
// order, so the grid must name every target the bullet's boxes touch, each
// once, ascending: then the pass hits what testing every pair would hit.

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "engine/base/Random.h"
#include "game/battle/scene/TargetGrid.h"
#include "tests/support/battle/BattleFixture.h"

namespace {

using TargetGridTest = WaitingBattleFixture;

struct Layout {
  const char* name;
  int targets, bullets;
  float spread;        // targets and bullets lie in a square of this side
  float largestTarget; // box sides up to this
  bool oddTargets;     // one target far off, one huge, one of no size, one at no number
};

TEST_F(TargetGridTest, NamesEveryTouchedTargetOnceInListOrder) {
  const Layout layouts[] = {
      {"spread out", 300, 400, 800.f, 60.f, false},
      {"crowded", 200, 300, 120.f, 40.f, false},
      {"one target", 1, 200, 200.f, 50.f, false},
      {"odd targets", 60, 300, 400.f, 40.f, true},
  };
  engine::Random48 random;
  random.seed(5);
  auto roll = [&random](float range) { return float(random.nextDouble()) * range; };
  for (const Layout& layout : layouts) {
    SCOPED_TRACE(layout.name);
    std::vector<FightEnemy*> enemies;
    CFightScene::ObjectList targets, bullets;
    for (int i = 0; i < layout.targets; ++i) {
      FightEnemy* enemy = enemyIn(battle, roll(layout.spread), roll(layout.spread));
      enemy->setBox(4.f + roll(layout.largestTarget), 4.f + roll(layout.largestTarget));
      enemy->setRotation(roll(360.f));
      enemies.push_back(enemy);
      targets.push_back(enemy);
    }
    if (layout.oddTargets) {
      targets[3]->setPosition(5000.f, -4000.f);
      enemies[7]->setBox(2000.f, 10.f);
      targets[11]->setScale(0.f);
      targets[13]->setPositionX(std::numeric_limits<float>::quiet_NaN());
    }
    for (int i = 0; i < layout.bullets; ++i) {
      FightBullet* bullet = bulletIn(battle, hero, roll(layout.spread), roll(layout.spread), 1.f);
      bullet->setRotation(roll(360.f));
      bullets.push_back(bullet);
    }
    for (CFSObject* o : targets) o->updateOBB(0.f), o->updateABB(0.f);
    for (CFSObject* o : bullets) o->updateOBB(0.f), o->updateABB(0.f);

    TargetGrid grid;
    grid.build(targets);
    size_t touching = 0, named = 0;
    for (size_t b = 0; b < bullets.size(); ++b) {
      const std::vector<uint32_t> candidates = grid.candidates(bullets[b]);
      named += candidates.size();
      for (size_t k = 1; k < candidates.size(); ++k) ASSERT_LT(candidates[k - 1], candidates[k]) << "bullet " << b;
      for (uint32_t t = 0; t < targets.size(); ++t) {
        SOBBResult result;
        if (!bullets[b]->isCollide(targets[t], result, false)) continue;
        ++touching;
        EXPECT_TRUE(std::binary_search(candidates.begin(), candidates.end(), t)) << "bullet " << b << " target " << t;
      }
    }
    EXPECT_GT(touching, 0u);
    // Far fewer pairs than every bullet against every target, except where all crowd together.
    if (layout.spread >= 400.f) {
      EXPECT_LT(named, bullets.size() * targets.size() / 4);
    }
    for (CFSObject* o : targets) o->removeFromParent();
    for (CFSObject* o : bullets) o->removeFromParent();
  }
}

}  // namespace

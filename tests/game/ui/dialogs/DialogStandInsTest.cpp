// The guided level-up as the battle uses it: it shows only a record of the
// tutorial table and closes on Enter.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "game/data/NewbieTable.h"
#include "game/data/Singleton.h"
#include "game/ui/dialogs/CNewbiLevelup.h"
#include "tests/support/world/HeadlessWorld.h"

namespace {

// Writes a table with a single record, loads it into the shared manager and creates the guided
// level-up from it. The table must be loaded before the overlay is created, since an id without a
// record gives no overlay.
class Dialogs : public ::testing::Test {
 protected:
  // The manager outlives a test unless it is reset. This body runs before the members are
  // destroyed, so the world still exists while the singletons go.
  ~Dialogs() override { resetSingletons(); }

  // A callback that records its name when called.
  std::function<void()> record(const std::string& name) {
    return [this, name] { m_calls.push_back(name); };
  }

  testing_support::HeadlessWorld world;
  std::vector<std::string> m_calls;
};

TEST_F(Dialogs, TheGuidedLevelUpShowsOnlyARecordOfTheTable) {
  world.writeContent("xml/newbie.xml", "<Levelup><TID>4</TID></Levelup>");
  CTNewbieManager::instance()->loadXml("xml/newbie.xml");
  // The table holds only record 4, so asking for 5 returns null.
  EXPECT_EQ(CNewbiLevelup::create(5), nullptr);
  CNewbiLevelup* overlay = CNewbiLevelup::create(4);
  ASSERT_NE(overlay, nullptr);
  ASSERT_NE(overlay->getRecord(), nullptr);
  EXPECT_EQ(overlay->getRecord()->TID, 4u);
}

TEST_F(Dialogs, TheGuidedLevelUpClosesOnEnter) {
  world.writeContent("xml/newbie.xml", "<Levelup><TID>4</TID></Levelup>");
  CTNewbieManager::instance()->loadXml("xml/newbie.xml");
  CNewbiLevelup* overlay = CNewbiLevelup::create(4);
  ASSERT_NE(overlay, nullptr);
  engine::Scene* scene = engine::Scene::create();
  scene->addChild(overlay);
  world.run(scene);
  // Back must leave the overlay in the scene, so the removal below is due to Enter alone.
  world.pressKey(engine::KeyCode::KEY_BACK);
  EXPECT_EQ(scene->getChildrenCount(), 1u);
  world.pressKey(engine::KeyCode::KEY_KP_ENTER);
  EXPECT_EQ(scene->getChildrenCount(), 0u);
}

}  // namespace

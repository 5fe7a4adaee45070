// The shop on the content pack, driven by injected keys and touches: its two
// forms, the tiles it builds from the game-items table, buying, the key
// focus and its page moves, and the strip's drag, flick and snap.

#include "game/ui/dialogs/CMall.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/input/KeyCodes.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Sprite.h"
#include "engine/text/LabelAtlas.h"
#include "game/profile/Item.h"
#include "game/ui/screens/CLobby.h"
#include "tests/game/ui/dialogs/DialogFixture.h"

using engine::KeyCode;
using engine::Vec2;
namespace pad = engine::ControllerKey;

namespace {

std::string analytics() {
  auto& files = engine::FileUtils::instance();
  auto text = files.getStringFromFile(files.getWritablePath() + engine::Analytics::kFileName);
  return text ? *text : std::string();
}

// One goods record of the game-items table.
struct Goods {
  unsigned key;
  int type;
  int price;
  int buyType;
  const char* sid;
};

class Shop : public DialogTest {
 protected:
  // The table holds exactly these goods.
  void goods(const std::vector<Goods>& records) {
    CXmlTableMap<CTGameitemInfo>& map = CTGameitemInfoManager::instance()->m_gameitemMap;
    map = CXmlTableMap<CTGameitemInfo>();
    for (const Goods& g : records) {
      auto record = std::make_unique<CTGameitemInfo>();
      record->TID = record->m_TID = g.key;
      record->m_type = g.type;
      record->m_counts = g.price;
      record->m_buyType = g.buyType;
      record->m_SID = g.sid;
      record->m_name = "shop/name_bean.png";
      record->m_icon = "item/item3.png";
      record->m_desc = "A goods of the test";
      map.insert(std::move(record));
    }
  }
  CMall* openPopup() {
    shop = open(CMall::create([this] { ++refreshes; }));
    m_held = shop;
    takeEffects();
    return shop;
  }
  const std::vector<CMall::Iteminfo>& tiles() const { return shop->getGoods(); }
  engine::Sprite* buy(int i) const { return CMall::buyButton(tiles()[i].m_tile); }
  float x(int i) const { return tiles()[i].m_tile->getPositionX(); }
  float home() const {
    return std::trunc(-shop->getWindowWidth() / 2 + tiles()[0].m_tile->getContentSize().width / 2 + 10);
  }
  // A point of the drag area off every buy button, high in the window (whose
  // origin is its centre), dx design units to the right.
  Vec2 dragPoint(float dx = 0.f) const { return shop->getWindow()->convertToWorldSpace(Vec2(0, 100)) + Vec2(dx, 0); }
  int held(unsigned type) const {
    const CItem* item = user()->getItem(type);
    return item ? item->getCount() : 0;
  }

  CMall* shop = nullptr;
  engine::RefPtr<CMall> m_held;  // the open one, looked at after it closes
  int refreshes = 0;
};

TEST_F(Shop, TilesComeFromKeysOneTwoThreeAndFiveSoldForCrystals) {
  struct Case {
    const char* name;
    std::vector<Goods> table;
    std::vector<int> types, prices;
  } cases[] = {
      {"the pack's own", {}, {-1, 3, 1, 4}, {20000, 2000, 5000, 1500}},
      {"key 1 missing", {{2, 3, 700, 0, "b"}, {3, 1, 800, 0, "w"}, {5, 4, 900, 0, "a"}}, {3, 1, 4}, {700, 800, 900}},
      {"keys 2, 3 and 5 missing: the fallbacks", {{1, -1, 100, 0, "chest"}}, {-1, 3, 1, 4}, {100, 5000, 2000, 1500}},
      {"not for crystals, or another key", {{1, 3, 10, 1, "x"}, {2, 3, 20, 2, "y"}, {4, 4, 30, 0, "z"}},
       {1, 4}, {2000, 1500}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    freshProfile();
    if (!c.table.empty()) goods(c.table);
    openPopup();
    ASSERT_EQ(tiles().size(), c.types.size());
    for (size_t i = 0; i < tiles().size(); ++i) {
      EXPECT_EQ(tiles()[i].m_type, c.types[i]) << i;
      EXPECT_EQ(tiles()[i].m_price, c.prices[i]) << i;
      // The price shown is the price charged.
      engine::LabelAtlas* label = nullptr;
      for (engine::Node* child : tiles()[i].m_tile->getChildren())
        if (auto* atlas = dynamic_cast<engine::LabelAtlas*>(child)) label = atlas;
      ASSERT_NE(label, nullptr);
      EXPECT_EQ(label->getString(), std::to_string(c.prices[i])) << i;
    }
    // Ten apart from the window's left edge on.
    const float W = shop->getWindowWidth();
    EXPECT_FLOAT_EQ(x(0), -W / 2 + tiles()[0].m_tile->getContentSize().width / 2 + 10);
    for (size_t i = 1; i < tiles().size(); ++i) EXPECT_FLOAT_EQ(x(i) - x(i - 1), 230.f);
    shop->removeFromParent();
    m_held.reset();
    shop = nullptr;
  }
}

TEST_F(Shop, TheTwoFormsDifferInBackgroundCrystalsAndFramePlace) {
  openPopup();
  EXPECT_TRUE(shop->isPopup());
  EXPECT_EQ(shop->getCrystalFrame(), nullptr);
  const engine::Size visible = world.director()->getVisibleSize();
  EXPECT_FLOAT_EQ(shop->getFrame()->getPositionY(), visible.height / 2 + 5);
  ASSERT_NE(shop->getReturnButton(), nullptr);
  EXPECT_FALSE(shop->getReturnButton()->isVisible());
  world.run(CMall::scene());
  auto* screen = showing<CMall>();
  ASSERT_NE(screen, nullptr);
  EXPECT_FALSE(screen->isPopup());
  ASSERT_NE(screen->getCrystalFrame(), nullptr);
  EXPECT_FLOAT_EQ(screen->getFrame()->getPositionY(), visible.height / 2 - 7);
  EXPECT_FALSE(screen->getReturnButton()->isVisible());
  // A purchase shows the crystals left.
  user()->setCrystal(2500);
  world.pressKey(KeyCode::KEY_RIGHT_ARROW);
  world.pressKey(KeyCode::KEY_KP_ENTER);
  auto* count = dynamic_cast<engine::LabelAtlas*>(screen->getCrystalFrame()->getChildByTag(11));
  ASSERT_NE(count, nullptr);
  EXPECT_EQ(count->getString(), "500");
  EXPECT_TRUE(screen->getSuccessPicture(0)->isVisible());
}

// Buying the goods of one tile (by the confirm key, focus moved there first).
TEST_F(Shop, BuyingChargesGrantsAndRecordsOnlyWhatIsSold) {
  struct Case {
    const char* name;
    int tile;
    unsigned crystals;
    int heldBefore;     // of the granted item
    unsigned crystalsAfter;
    int heldAfter;
    const char* record;  // the analytics purchase, or "" for none
  } cases[] = {
      {"enough", 1, 2500, 0, 500, 1, "\"bean\""},
      {"exactly the price", 1, 2000, 0, 0, 1, "\"bean\""},
      {"short", 1, 1999, 0, 1999, 0, ""},
      {"the gift chest: fifty holy waters", 0, 20000, 3, 0, 53, ""},
      {"a full stack is not sold to", 2, 9000, 65535, 9000, 65535, ""},
      {"a stack one short of full", 2, 9000, 65534, 4000, 65535, "\"superwater\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    freshProfile();
    user()->setCrystal(c.crystals);
    openPopup();
    const unsigned type = tiles()[c.tile].m_type == -1 ? 1u : unsigned(tiles()[c.tile].m_type);
    if (c.heldBefore > 0) {
      user()->addItem(type, 1);
      user()->getItem(type)->setCount(static_cast<unsigned short>(c.heldBefore));
    }
    for (int i = 0; i < c.tile; ++i) world.pressKey(KeyCode::KEY_RIGHT_ARROW);
    const std::string before = analytics();
    world.pressKey(KeyCode::KEY_KP_ENTER);
    EXPECT_EQ(user()->getCrystal(), c.crystalsAfter);
    EXPECT_EQ(held(type), c.heldAfter);
    const bool bought = c.crystalsAfter != c.crystals;
    EXPECT_EQ(refreshes, bought ? 1 : 0);
    EXPECT_EQ(shop->getSuccessPicture(0)->isVisible(), bought);
    const std::string added = analytics().substr(before.size());
    if (*c.record) {
      EXPECT_NE(added.find("\"buy\""), std::string::npos) << added;
      EXPECT_NE(added.find(c.record), std::string::npos) << added;
    } else {
      EXPECT_EQ(added.find("\"buy\""), std::string::npos) << added;
    }
    shop->removeFromParent();
    m_held.reset();
    shop = nullptr;
    refreshes = 0;
  }
}

TEST_F(Shop, AnItemTheProfileCannotGrantTakesNoCrystals) {
  goods({{2, 5, 100, 0, "pill"}});  // the profile takes no awake item from a purchase
  user()->setCrystal(1000);
  openPopup();
  ASSERT_EQ(tiles()[0].m_type, 5);
  world.pressKey(KeyCode::KEY_KP_ENTER);
  EXPECT_EQ(user()->getCrystal(), 1000u);
  EXPECT_EQ(refreshes, 0);
}

TEST_F(Shop, ATouchBuysOnlyOnTheBuyButtonItPressed) {
  user()->setCrystal(10000);
  openPopup();
  // Pressed on tile 2's button and released there: bought, with the beep.
  world.touchBegan(1, centreOf(buy(2)));
  EXPECT_EQ(takeEffects(), std::vector<std::string>{"sound/Beep.mp3"});
  world.touchEnded(1, centreOf(buy(2)));
  EXPECT_EQ(held(1), 1);
  // Begun off every button and released on the focused, pulsing one: nothing.
  world.stepSeconds(0.3f);
  ASSERT_GT(buy(0)->getScaleX(), 1.f);
  world.touchBegan(2, dragPoint());
  world.touchEnded(2, centreOf(buy(0)));
  EXPECT_EQ(user()->getCrystal(), 5000u);
  // Pressed, dragged off and back: let go of.
  world.touchBegan(3, centreOf(buy(1)));
  world.touchMoved(3, dragPoint());
  world.touchMoved(3, centreOf(buy(1)));
  world.touchEnded(3, centreOf(buy(1)));
  EXPECT_EQ(held(3), 0);
  EXPECT_EQ(touchesBehind, 0) << "the popup swallows its touches";
}

TEST_F(Shop, TheKeyFocusPagesOnlyWithMoreThanThreeTiles) {
  // Four tiles (the pack's): right to index 3 pages 150 left once; back left to 2 pages back.
  openPopup();
  const float start = x(0);
  world.pressKey(KeyCode::KEY_RIGHT_ARROW);
  world.controllerKeyDown(pad::BUTTON_DPAD_RIGHT);
  EXPECT_EQ(shop->getFocusIndex(), 2);
  world.stepSeconds(0.6f);
  EXPECT_FLOAT_EQ(x(0), start);
  world.pressKey(KeyCode::KEY_RIGHT_ARROW);
  EXPECT_EQ(shop->getFocusIndex(), 3);
  world.stepSeconds(0.6f);
  EXPECT_NEAR(x(0), start - 150.f, 0.01f);
  EXPECT_EQ(shop->getPageIndex(), 1);
  world.pressKey(KeyCode::KEY_RIGHT_ARROW);  // the last tile: nothing moves
  world.stepSeconds(0.6f);
  EXPECT_EQ(shop->getFocusIndex(), 3);
  EXPECT_NEAR(x(0), start - 150.f, 0.01f);
  world.pressKey(KeyCode::KEY_LEFT_ARROW);
  world.stepSeconds(0.6f);
  EXPECT_EQ(shop->getFocusIndex(), 2);
  EXPECT_NEAR(x(0), start, 0.01f);
  EXPECT_EQ(shop->getPageIndex(), 0);
  // The focus glow follows: only the focused tile's button shows it.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(buy(i)->getChildByName("animation")->isVisible(), i == 2) << i;
  EXPECT_EQ(keysBehind, 0);

  // Three tiles: the focus stops at index 2 and the strip never pages.
  shop->removeFromParent();
  m_held.reset();
  goods({{2, 3, 1, 0, "a"}, {3, 1, 2, 0, "b"}, {5, 4, 3, 0, "c"}});
  openPopup();
  const float three = x(0);
  for (int i = 0; i < 5; ++i) world.pressKey(KeyCode::KEY_RIGHT_ARROW);
  world.stepSeconds(0.6f);
  EXPECT_EQ(shop->getFocusIndex(), 2);
  EXPECT_FLOAT_EQ(x(0), three);
}

TEST_F(Shop, AKeyPageMoveCutShortByADragStillLetsTheKeysPageAgain) {
  openPopup();
  for (int i = 0; i < 3; ++i) world.pressKey(KeyCode::KEY_RIGHT_ARROW);
  world.step(2);  // the page move has begun
  world.touchBegan(1, shop->getArrow(true)->convertToWorldSpace(Vec2(24, 32)));  // the left arrow stops it
  world.touchEnded(1, shop->getArrow(true)->convertToWorldSpace(Vec2(24, 32)));
  world.stepSeconds(1.f);
  const float rest = x(0);
  world.pressKey(KeyCode::KEY_LEFT_ARROW);  // to index 2, with a page move back
  world.stepSeconds(0.6f);
  EXPECT_EQ(shop->getFocusIndex(), 2);
  world.pressKey(KeyCode::KEY_RIGHT_ARROW);  // and it pages again
  world.stepSeconds(0.6f);
  EXPECT_NE(x(0), rest);
}

TEST_F(Shop, TheStripFollowsADragFlicksOnAndSnapsBackHome) {
  openPopup();
  const float start = x(0);
  ASSERT_NEAR(start, home(), 1.f);  // built a fraction left of the whole-number home
  // The strip counts the finger in the drag area's space: 0.92 x 1.25 design units to one.
  const float k = 0.92f * 1.25f;
  const float from = -300.f;  // near the drag area's left end
  world.touchBegan(1, dragPoint(from));
  world.touchMoved(1, dragPoint(from + 0.05f * k));  // below 0.1: nothing moves, the last point stays
  EXPECT_FLOAT_EQ(x(0), start);
  world.touchMoved(1, dragPoint(from + 20.f * k));  // 20 from where the touch began
  EXPECT_NEAR(x(0), start + 20.f, 0.01f);
  EXPECT_NEAR(x(3) - x(0), 690.f, 0.01f) << "the tiles move together";
  world.step();
  // Once the first tile is past a quarter of the window the strip follows at a tenth.
  const float quarter = shop->getWindowWidth() / 4;
  float finger = 20.f + (quarter - x(0)) + 1.f;
  world.touchMoved(1, dragPoint(from + finger * k));
  const float atQuarter = x(0);
  ASSERT_GT(atQuarter, quarter);
  finger += 30.f;
  world.touchMoved(1, dragPoint(from + finger * k));
  EXPECT_NEAR(x(0) - atQuarter, 3.f, 0.01f);
  // Held still, then released: no flick; the left edge pulls the strip home.
  world.stepSeconds(0.2f);
  world.touchEnded(1, dragPoint(from + finger * k));
  world.stepSeconds(0.5f);
  EXPECT_NEAR(x(0), home(), 0.01f);
  // Released within 0.1 s of a move of 3 to the left: it flies 60 further in 0.5 s and stays.
  world.touchBegan(3, dragPoint());
  world.touchMoved(3, dragPoint(-20.f * k));
  world.step();
  world.touchMoved(3, dragPoint(-23.f * k));
  world.touchEnded(3, dragPoint(-23.f * k));
  world.stepSeconds(0.5f);
  EXPECT_NEAR(x(0), home() - 83.f, 0.01f);
  world.stepSeconds(0.5f);
  EXPECT_NEAR(x(0), home() - 83.f, 0.01f) << "inside both edges nothing snaps";
  // Dragged far left and held still before the release: no flick, and the
  // right edge pulls the strip back until the last tile stands 10 in from it.
  world.touchBegan(2, dragPoint(200.f));
  for (int i = 1; i <= 10; ++i) {
    world.touchMoved(2, dragPoint(200.f - 40.f * i));
    world.step();
  }
  world.stepSeconds(0.2f);
  const float held = x(3);
  world.touchEnded(2, dragPoint(-200.f));
  world.step(2);
  EXPECT_GT(x(3), held) << "the snap moves right";
  world.stepSeconds(1.f);
  const float W = shop->getWindowWidth();
  EXPECT_NEAR(x(3), W / 2 - tiles()[3].m_tile->getContentSize().width / 2 - 10, 0.01f);
}

TEST_F(Shop, BackOrTheHiddenReturnButtonClosesEitherForm) {
  openPopup();
  world.pressKey(KeyCode::KEY_UP_ARROW);  // not the shop's: still handled
  EXPECT_EQ(keysBehind, 0);
  world.controllerKeyDown(pad::BUTTON_BACK);
  EXPECT_EQ(shop->getParent(), nullptr);
  EXPECT_EQ(takeEffects(), std::vector<std::string>{"sound/touch.mp3"});
  m_held.reset();
  openPopup();
  world.tap(centreOf(shop->getReturnButton()));
  EXPECT_EQ(shop->getParent(), nullptr);
  // The scene form fades back to the lobby.
  world.run(CMall::scene());
  CMall* screen = showing<CMall>();
  ASSERT_NE(screen, nullptr);
  world.tap(centreOf(screen->getReturnButton()));
  world.stepSeconds(0.5f);
  EXPECT_NE(showing<CLobby>(), nullptr);
}

}  // namespace

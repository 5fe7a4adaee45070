// The pre-battle item dialog on the built content pack: its rows, buying,
// starting and closing, the tutorial's purchase, the focus keys and the
// dragged, flung and snapped list.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/text/LabelAtlas.h"
#include "game/profile/Item.h"
#include "game/ui/dialogs/CItemSelectUI.h"
#include "game/ui/tutorial/CNewbiUI.h"
#include "tests/game/app/FrontEndFixture.h"

using engine::KeyCode;
using engine::Vec2;

namespace front_end_test {
namespace {

class ItemDialog : public FrontEnd {
 protected:
  // Opens the dialog alone on a scene at the tutorial status, with the crystals,
  // holding a tutorial overlay at that dialog step when one is given.
  CItemSelectUI* open(int status = 8, unsigned crystals = 10000, int overlayStep = 0) {
    user()->setUInewbieStatus(status);
    user()->setCrystal(crystals);
    scene = engine::Scene::create();
    world.run(scene);
    dialog =
        CItemSelectUI::create([this] { calls.push_back("crystals"); },
                              [this] { calls.push_back("start at " + std::to_string(user()->getUInewbieStatus())); });
    held = dialog;  // readable after it has closed
    if (overlayStep > 0) {
      overlay = CNewbiUI::create();
      overlay->setDialogStep(overlayStep);
      scene->addChild(overlay);
      dialog->setNewbie(overlay);
    }
    scene->addChild(dialog);
    world.step();
    takeEffects();
    return dialog;
  }
  // Replaces the game-items table by these rows.
  static void useGoods(const char* xml) {
    TiXmlDocument doc;
    doc.Parse(xml, nullptr, TIXML_ENCODING_UTF8);
    CTGameitemInfoManager::instance()->m_gameitemMap = CXmlTableMap<CTGameitemInfo>();
    CTGameitemInfoManager::instance()->load(&doc);
  }

  static Vec2 centreOf(const engine::Node* node) {
    const engine::Size s = node->getContentSize();
    return node->convertToWorldSpace(Vec2(s.width / 2, s.height / 2));
  }
  engine::Node* buyButton(int row) const { return dialog->getItems()[row].row->getChildByTag(55); }
  std::string countText(int row) const { return dialog->getItems()[row].countLabel->getString(); }
  float rowY(int row) const { return dialog->getItems()[row].row->getPositionY(); }
  bool onStage() const { return dialog->getParent() != nullptr; }
  // A touch offset of the given units of the list (the panel is drawn at 0.9).
  Vec2 along(float units) const { return Vec2(0, units * dialog->getListArea()->getParent()->getScale()); }
  // A new profile, with nothing of the old one on the stage.
  void restart() {
    world.run(engine::Scene::create());
    world.step();
    freshProfile();
    calls.clear();
  }

  engine::Scene* scene = nullptr;
  CItemSelectUI* dialog = nullptr;
  CNewbiUI* overlay = nullptr;
  engine::RefPtr<CItemSelectUI> held;
  std::vector<std::string> calls;
};

TEST_F(ItemDialog, RowsShowTheGoodsOfKeysThreeTwoAndFiveWithTheCountsOwned) {
  user()->addItem(3, 2);
  open();
  const auto& items = dialog->getItems();
  ASSERT_EQ(items.size(), 3u);
  const CXmlTableMap<CTGameitemInfo>& goods = CTGameitemInfoManager::instance()->m_gameitemMap;
  const unsigned keys[] = {3, 2, 5};
  for (int i = 0; i < 3; ++i) {
    const CTGameitemInfo* record = goods.find(keys[i]);
    ASSERT_NE(record, nullptr) << keys[i];
    EXPECT_EQ(items[i].type, record->m_type) << i;
    EXPECT_EQ(items[i].price, record->m_counts) << i;
    EXPECT_EQ(countText(i), std::to_string(items[i].count)) << i;
    ASSERT_NE(buyButton(i), nullptr);
  }
  EXPECT_EQ(items[1].count, 2);  // key 2 sells item 3, of which the profile holds two
  EXPECT_EQ(items[0].count, 0);
  // They hang from the window's top, 10 apart, and reach below it: the list scrolls.
  EXPECT_FALSE(dialog->listFits());
  EXPECT_NEAR(rowY(0) - rowY(1), items[0].row->getContentSize().height + 10, 0.01f);
  EXPECT_EQ(dialog->getFocused(), dialog->getStartButton());
}

TEST_F(ItemDialog, AMissingGoodsRecordShowsItsBuiltInRowThatCannotBeBought) {
  useGoods(
      "<gameitem><TID>3</TID><type>4</type><name>shop/name_armor.png</name><counts>1500</counts></gameitem>"
      "<gameitem><TID>5</TID><type>1</type><name>shop/name_superwater.png</name><counts>5000</counts></gameitem>");
  open(8, 10000);
  const auto& items = dialog->getItems();
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(items[1].type, 0);
  EXPECT_EQ(items[1].price, 10);
  EXPECT_EQ(countText(1), "0");
  const engine::Sprite* word = nullptr;
  for (engine::Node* child : items[1].row->getChildren())
    if (auto* s = dynamic_cast<engine::Sprite*>(child))
      if (s->getTexture() == engine::TextureCache::instance().addImage("superwaterword.png")) word = s;
  EXPECT_NE(word, nullptr);
  // The built-in row grants nothing, so it charges nothing.
  dialog->buy(1);
  EXPECT_EQ(user()->getCrystal(), 10000u);
  EXPECT_TRUE(calls.empty());
  EXPECT_FALSE(dialog->getSuccessFront()->isVisible());
}

TEST_F(ItemDialog, BuyingChargesOnlyForAnItemTheProfileTakes) {
  struct Case {
    const char* what;
    unsigned crystals;
    int row;
    unsigned left;  // crystals afterwards
    int owned;      // count of the row's item afterwards
  } cases[] = {
      {"enough", 10000, 0, 5000, 1},
      {"exactly the price", 5000, 0, 0, 1},
      {"short by one", 4999, 0, 4999, 0},
      {"another row", 2000, 1, 0, 1},
  };
  for (const Case& c : cases) {
    restart();
    open(8, c.crystals);
    const CItemSelectUI::Iteminfo& row = dialog->getItems()[c.row];
    dialog->buy(c.row);
    EXPECT_EQ(user()->getCrystal(), c.left) << c.what;
    const CItem* item = user()->getItem(unsigned(row.type));
    EXPECT_EQ(item ? item->getCount() : 0, c.owned) << c.what;
    EXPECT_EQ(countText(c.row), std::to_string(c.owned)) << c.what;
    const bool bought = c.owned > 0;
    EXPECT_EQ(calls, bought ? std::vector<std::string>{"crystals"} : std::vector<std::string>{}) << c.what;
    EXPECT_EQ(dialog->getSuccessFront()->isVisible(), bought) << c.what;
    EXPECT_EQ(dialog->getSuccessBack()->isVisible(), bought) << c.what;
  }
}

TEST_F(ItemDialog, AnItemTheProfileRefusesIsNotCharged) {
  // Item 5 is never kept by the profile.
  useGoods("<gameitem><TID>3</TID><type>5</type><name>a.png</name><counts>100</counts></gameitem>");
  open(8, 500);
  dialog->buy(0);
  EXPECT_EQ(user()->getCrystal(), 500u);
  EXPECT_EQ(user()->getItem(5), nullptr);
  EXPECT_TRUE(calls.empty());
}

TEST_F(ItemDialog, TheSuccessBurstPlaysAndStartsAgainOnASecondPurchase) {
  open(8, 10000);
  dialog->buy(0);
  world.stepSeconds(0.5f);
  engine::Sprite* front = dialog->getSuccessFront();
  engine::Sprite* back = dialog->getSuccessBack();
  EXPECT_NEAR(front->getScale(), 1.3f, 0.01f);
  EXPECT_GT(back->getScale(), 2.f);
  dialog->buy(0);
  EXPECT_FLOAT_EQ(front->getScale(), 1.f);
  EXPECT_EQ(front->getOpacity(), 255);
  world.stepSeconds(1.3f);
  EXPECT_FALSE(front->isVisible());  // its end resets it
  EXPECT_EQ(user()->getItem(unsigned(dialog->getItems()[0].type))->getCount(), 2);
}

TEST_F(ItemDialog, StartRunsTheCallbackAndMovesTheGuidedStatusOn) {
  for (int status : {4, 8}) {
    calls.clear();
    open(status);
    world.pressKey(KeyCode::KEY_KP_ENTER);
    EXPECT_EQ(calls, std::vector<std::string>{"start at " + std::to_string(status == 4 ? 5 : 8)}) << status;
    EXPECT_FALSE(onStage()) << status;
  }
}

TEST_F(ItemDialog, TouchingTheStartButtonStartsOnlyWhenReleasedOnIt) {
  open();
  const Vec2 start = centreOf(dialog->getStartButton());
  world.touchBegan(0, start);
  EXPECT_FLOAT_EQ(dialog->getStartButton()->getScale(), 0.7f);
  world.touchMoved(0, start + Vec2(0, 200));
  EXPECT_FLOAT_EQ(dialog->getStartButton()->getScale(), 0.65f);
  world.touchEnded(0, start);
  EXPECT_TRUE(calls.empty());
  world.tap(start);
  EXPECT_EQ(calls, std::vector<std::string>{"start at 8"});
  EXPECT_FALSE(onStage());
}

TEST_F(ItemDialog, ClosingCallsNothingAndLeavesTheProfileAlone) {
  struct Case {
    const char* how;
  } cases[] = {{"back key"}, {"controller back"}, {"hidden close button"}};
  for (const Case& c : cases) {
    restart();
    open(4, 3000);
    const std::string how = c.how;
    if (how == "back key") world.pressKey(KeyCode::KEY_BACK);
    if (how == "controller back") world.controllerKeyDown(engine::ControllerKey::BUTTON_BACK);
    if (how == "hidden close button") {
      ASSERT_FALSE(dialog->getCloseButton()->isVisible());
      world.tap(centreOf(dialog->getCloseButton()));
    }
    EXPECT_FALSE(onStage()) << how;
    EXPECT_TRUE(calls.empty()) << how;
    EXPECT_EQ(user()->getCrystal(), 3000u) << how;
    EXPECT_EQ(user()->getUInewbieStatus(), 4) << how;
  }
}

TEST_F(ItemDialog, KeysMoveTheFocusRoundTheStartButtonAndTheRows) {
  open();
  auto focusName = [this] {
    if (dialog->getFocused() == dialog->getStartButton()) return std::string("start");
    for (int i = 0; i < 3; ++i)
      if (dialog->getFocused() == dialog->getItems()[i].row) return "row " + std::to_string(i);
    return std::string("none");
  };
  const char* downs[] = {"row 0", "row 1", "row 2", "start"};
  for (const char* want : downs) {
    world.pressKey(KeyCode::KEY_DOWN_ARROW);
    EXPECT_EQ(focusName(), want);
  }
  world.controllerKeyDown(engine::ControllerKey::BUTTON_DPAD_UP);
  EXPECT_EQ(focusName(), "row 2");
  EXPECT_FLOAT_EQ(dialog->getStartButton()->getScale(), 0.65f);
  EXPECT_FALSE(dialog->getStartButton()->getChildByName("animation")->isVisible());
  // Confirm on a row buys it.
  world.pressKey(KeyCode::KEY_KP_ENTER);
  EXPECT_EQ(calls, std::vector<std::string>{"crystals"});
  EXPECT_TRUE(onStage());
  world.pressKey(KeyCode::KEY_UP_ARROW);
  world.pressKey(KeyCode::KEY_UP_ARROW);
  world.pressKey(KeyCode::KEY_UP_ARROW);
  EXPECT_EQ(focusName(), "start");
  EXPECT_TRUE(dialog->getStartButton()->getChildByName("animation")->isVisible());
}

TEST_F(ItemDialog, AtTheGuidedPurchaseOnlyItemFourSellsByTouchAndTheOverlayIsTold) {
  open(4, 10000, 6);
  const auto& items = dialog->getItems();
  int armourRow = -1, otherRow = -1;
  for (int i = 0; i < 3; ++i) (items[i].type == 4 ? armourRow : otherRow) = i;
  ASSERT_GE(armourRow, 0);
  world.tap(centreOf(buyButton(otherRow)));
  EXPECT_TRUE(calls.empty());
  world.tap(centreOf(buyButton(armourRow)));
  EXPECT_EQ(calls, std::vector<std::string>{"crystals"});
  EXPECT_TRUE(user()->getUInewbieisbuyedItem());
  EXPECT_EQ(overlay->getEndCalls(), 1);
  // The burst plays on the overlay, not on the dialog.
  EXPECT_TRUE(overlay->getChildByName("getsucceed1")->isVisible());
  EXPECT_FALSE(dialog->getSuccessFront()->isVisible());
}

TEST_F(ItemDialog, TheListDragsOnlyOnceTheTutorialIsOver) {
  open(4);
  const Vec2 area = centreOf(dialog->getListArea());
  const float was = rowY(0);
  world.touchBegan(0, area);
  world.touchMoved(0, area + along(20));
  EXPECT_FLOAT_EQ(rowY(0), was);
  world.touchEnded(0, area + along(20));
  // The hidden up arrow's area still scrolls it by 50, and the down arrow's back.
  world.tap(centreOf(dialog->getUpArrow()));
  world.stepSeconds(0.5f);
  EXPECT_NEAR(rowY(0), was + 50, 0.5f);
  world.tap(centreOf(dialog->getDownArrow()));
  world.stepSeconds(0.5f);
  EXPECT_NEAR(rowY(0), was, 0.5f);
}

TEST_F(ItemDialog, ADragMovesTheRowsAndAQuickReleaseFlingsThem) {
  open(8);
  const Vec2 area = centreOf(dialog->getListArea());
  const float top = rowY(0);
  world.touchBegan(0, area);
  world.touchMoved(0, area + along(0.05f));  // under 0.1: nothing moves
  EXPECT_FLOAT_EQ(rowY(0), top);
  world.touchMoved(0, area + along(10));
  EXPECT_NEAR(rowY(0), top + 10, 0.01f);
  world.step();
  world.touchMoved(0, area + along(12));
  EXPECT_NEAR(rowY(0), top + 12, 0.01f);
  // Released at once: flung by 20 times the last step (2) over 0.5 s, and left there.
  world.touchEnded(0, area + along(12));
  world.stepSeconds(0.25f);
  EXPECT_GT(rowY(0), top + 20);
  world.stepSeconds(0.5f);
  EXPECT_NEAR(rowY(0), top + 52, 0.5f);
}

TEST_F(ItemDialog, AStoppedDragIsNotFlungAndPullingPastTheEndIsDampedThenSnapped) {
  open(8);
  const Vec2 area = centreOf(dialog->getListArea());
  const float top = rowY(0);
  const float H = dialog->getListWindow()->getContentSize().height;
  world.touchBegan(0, area);
  // Down until the first row passes the lower quarter line; then it moves at a tenth.
  float y = 0;
  while (rowY(0) > -H / 4) {
    y -= 10;
    world.touchMoved(0, area + along(y));
  }
  const float at = rowY(0);
  world.touchMoved(0, area + along(y - 10));
  EXPECT_NEAR(rowY(0), at - 1, 0.01f);
  world.stepSeconds(0.15f);  // held still before the release
  world.touchEnded(0, area + along(y - 10));
  world.step();
  EXPECT_LT(rowY(0), at + 20);  // no fling of 20 x 10 upwards
  world.stepSeconds(0.3f);
  EXPECT_NEAR(rowY(0), std::trunc(top), 0.01f);  // snapped back to its top rest, a whole number
}

}  // namespace
}  // namespace front_end_test

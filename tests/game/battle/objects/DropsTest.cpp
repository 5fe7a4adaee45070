// Drops made from drop records: which kind an "exps" text gives, with its
// values, boxes and looks.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/battle/objects/CFSDropKinds.h"
#include "game/data/DropTable.h"
#include "game/data/GoldTable.h"
#include "game/data/ItemTable.h"
#include "game/data/Singleton.h"
#include "tests/game/battle/objects/BarrierContent.h"
#include "tests/support/battle/BattleFixture.h"

namespace {

// The outcome a case expects. None stands both for no drop at all and for a drop of none of the
// five classes.
enum class Kind { None, HP, EN, PE, Gold, Item };

Kind kindOf(const CFSDrop* drop) {
  if (!drop) return Kind::None;
  if (dynamic_cast<const CFSDropHP*>(drop)) return Kind::HP;
  if (dynamic_cast<const CFSDropEN*>(drop)) return Kind::EN;
  if (dynamic_cast<const CFSDropPE*>(drop)) return Kind::PE;
  if (dynamic_cast<const CFSDropGold*>(drop)) return Kind::Gold;
  if (dynamic_cast<const CFSDropItem*>(drop)) return Kind::Item;
  return Kind::None;
}

// Provides exactly one coin record, TID 2, and one item record, TID 3, so texts such as "gold(9)"
// and "item(9)" name records that do not exist.
class DropRecords : public FieldBattleFixture {
 protected:
  void SetUp() override {
    FieldBattleFixture::SetUp();
    objects_test::writePicture(world, "d.png", 40, 40);
    objects_test::writePicture(world, "glow.png", 60, 60);
    objects_test::writePicture(world, "coin.png", 24, 24);
    objects_test::writePicture(world, "item.png", 30, 30);
    world.writeContent("xml/gold.xml",
                       "<gold><TID>2</TID><TextureFilePath>coin.png</TextureFilePath><Value>5</Value>"
                       "<CollidesExps>obb(0,0,28,28)</CollidesExps></gold>");
    world.writeContent("xml/item.xml", "<item><TID>3</TID><Image>item.png</Image></item>");
    ASSERT_TRUE(CTGoldManager::instance()->loadXml("xml/gold.xml"));
    ASSERT_TRUE(CTItemManager::instance()->loadXml("xml/item.xml"));
  }
  // The tables live in singletons, so they are reset to keep one test's records out of the next.
  void TearDown() override { resetSingletons(); }

  // Loads a drop table whose record i + 1 has the i-th "exps" text.
  void loadDrops(const std::vector<std::string>& exps) {
    std::string xml;
    for (size_t i = 0; i < exps.size(); ++i) {
      // The text goes into the XML unescaped, so it must not contain "<" or "&". Apart from TID
      // and "exps" the records are identical, so differences between drops come from the text.
      xml += "<drop><TID>" + std::to_string(i + 1) + "</TID><exps>" + exps[i] +
             "</exps><CollidesExps>obb(0,0,40,40)</CollidesExps><survivalTime>8</survivalTime>"
             "<mutualCollide>1</mutualCollide><speed>40</speed></drop>";
    }
    world.writeContent("xml/drop.xml", xml);
    ASSERT_TRUE(CTDropManager::instance()->loadXml("xml/drop.xml"));
  }
};

}  // namespace

// The order of the names decides, not their order in the text: "en" wins although "hp" is written
// first. A name that yields nothing, because it is unknown or its record is missing, passes the
// turn to the next one; with none left there is no drop.
TEST_F(DropRecords, ExpsTextsGiveTheFirstKindInNameOrder) {
  struct Case {
    const char* exps;
    Kind kind;
  };
  const Case cases[] = {
      {"hp(d.png,glow.png,100)", Kind::HP},
      {"hp(d.png,glow.png,100)en(d.png,glow.png,50)", Kind::EN},  // "en" sorts first
      {"pe(d.png,glow.png)", Kind::PE},
      {"gold(2)", Kind::Gold},
      {"gold(9)pe(d.png,glow.png)", Kind::PE},  // a missing coin is skipped
      {"item(3)", Kind::Item},
      {"item(9)", Kind::None},
      {"aw(1)", Kind::None},
      {"aw(1)hp(d.png,glow.png,5)", Kind::HP},
      {"", Kind::None},
  };
  std::vector<std::string> texts;
  for (const Case& c : cases) texts.push_back(c.exps);
  loadDrops(texts);
  for (size_t i = 0; i < texts.size(); ++i) {
    SCOPED_TRACE(texts[i]);
    EXPECT_EQ(kindOf(CFSDrop::create(unsigned(i + 1))), cases[i].kind);
  }
  // The ten cases fill TIDs 1 to 10, so TID 11 has no record and gives null.
  EXPECT_EQ(CFSDrop::create(unsigned(texts.size() + 1)), nullptr);
}

TEST_F(DropRecords, EachKindCarriesItsValuesAndAFreshDropStillDrifts) {
  loadDrops({"hp(d.png,glow.png,100.5)", "gold(2)", "item(3)"});
  auto* hp = dynamic_cast<CFSDropHP*>(CFSDrop::create(1));
  ASSERT_NE(hp, nullptr);
  EXPECT_FLOAT_EQ(hp->getAmount(), 100.5f);
  EXPECT_TRUE(hp->isDrifting());
  // A fresh drop counts as drifting although its velocity is still zero, so the flag cannot be
  // derived from the velocity.
  EXPECT_EQ(hp->getVelocity(), engine::Vec2());
  EXPECT_FLOAT_EQ(hp->getSurvivalTime(), 8.f);
  EXPECT_TRUE(hp->isMutualCollide());
  EXPECT_FLOAT_EQ(hp->baseSpeed(), 40.f);
  // The glowing look makes the drop 1.1 times its picture; the radius is half that.
  EXPECT_FLOAT_EQ(hp->_radius(), 22.f);
  EXPECT_EQ(hp->getChildrenCount(), 2u);
  EXPECT_EQ(hp->getCollideCount(), 1);

  auto* gold = dynamic_cast<CFSDropGold*>(CFSDrop::create(2));
  ASSERT_NE(gold, nullptr);
  EXPECT_EQ(gold->getValue(), 5);
  // A coin is measured by its plain picture, 24 / 2 = 12, without the 1.1 factor of the glowing
  // look.
  EXPECT_FLOAT_EQ(gold->_radius(), 12.f);
  // The coin's own boxes, not the drop record's.
  ASSERT_EQ(gold->getCollideCount(), 1);
  EXPECT_FLOAT_EQ(gold->getCollide(0)->getSize().width, 28.f);

  auto* item = dynamic_cast<CFSDropItem*>(CFSDrop::create(3));
  ASSERT_NE(item, nullptr);
  ASSERT_NE(item->getTItem(), nullptr);
  EXPECT_EQ(item->getTItem()->m_Image, "item.png");
}

TEST_F(DropRecords, LooksPulseForEver) {
  loadDrops({"en(d.png,glow.png,5)"});
  CFSDrop* drop = CFSDrop::create(1);
  ASSERT_NE(drop, nullptr);
  field->addObject(drop, engine::Vec2(400, 240));
  engine::Node* picture = drop->getChildren()[0];
  // The first rise starts at scale 1, below the 1.05 the pulse later returns to. Sampling from the
  // beginning would make the smallest value 1 and miss the real lower bound.
  frames(40);  // from 1 up to the pulse's first peak
  // Both start outside the range of the pulse, so the first sample replaces each of them.
  float smallest = 10.f, largest = 0.f;
  // 120 frames are 3 s, long enough to see the pulse at both of its ends and still running.
  for (int i = 0; i < 120; ++i) {
    frames(1);
    smallest = std::min(smallest, picture->getScale());
    largest = std::max(largest, picture->getScale());
  }
  EXPECT_NEAR(smallest, 1.05f, 0.02f);
  EXPECT_NEAR(largest, 1.2f, 0.02f);
}

/*
 * Tests how a level file becomes a CTGameCopy, how CTCopyManager gathers the levels under their
 * paths, and how the fight background table sets its defaults. Each test writes small XML texts
 * through the fixture, loads them and reads the public fields. The cases centre on what happens to
 * absent, repeated or unusable input: defaults, empty levels, dropped rows and log lines.
 */
#include "game/data/CopyTable.h"

#include <gtest/gtest.h>

#include "game/data/FightBackCellTable.h"
#include "tests/game/data/TableFixture.h"
#include "tests/support/LogCapture.h"

namespace {

// Two batches share the plan wave, a third names a plan without rows, and one wave TID appears
// twice. The batches are out of TID order on purpose of lookup by id.
const char* kLevel = R"xml(
<BatchSpeed>1.5</BatchSpeed>
<Background><TID>1</TID><filePath>bg1.png</filePath><position>0,240</position><speed>30</speed></Background>
<Batch><TID>2</TID><ObjectPlan>wave</ObjectPlan><AppearDelay>2</AppearDelay></Batch>
<Batch><TID>1</TID><ObjectPlan>wave</ObjectPlan></Batch>
<Batch><TID>3</TID><ObjectPlan>empty</ObjectPlan></Batch>
<BatchLinked>batch(1)batch(2)</BatchLinked>
<wave><TID>1</TID><ObjectExps>enemy(1)</ObjectExps><AI>ai(2)</AI><MvoeSpeed>80</MvoeSpeed><NotHovering>1</NotHovering></wave>
<wave><TID>1</TID><ObjectExps>enemy(9)</ObjectExps></wave>
<wave><TID>2</TID><ObjectExps>barrier_meteo(3)</ObjectExps></wave>
)xml";

class CopyTableTest : public TableFixture {};

}  // namespace

TEST_F(CopyTableTest, LevelReadsEachPlanOnce) {
  write("xml/copy/copy0.xml", kLevel);
  CTGameCopy level;
  ASSERT_TRUE(level.loadXml("xml/copy/copy0.xml"));
  EXPECT_FLOAT_EQ(level.m_BatchSpeed, 1.5f);
  EXPECT_FLOAT_EQ(level.m_BaseHPScale, 1.0f);
  EXPECT_EQ(level.m_BatchLinked, "batch(1)batch(2)");
  EXPECT_EQ(level.m_backgroundMap.find(1)->m_position.y, 240);
  // Three batches name two different plans, so wave is stored once although batches 1 and 2 both
  // ask for it.
  EXPECT_EQ(level.m_objectPlans.size(), 2u);
  const CXmlTableMap<CTCopyObject>* wave = level.findObjectMap("wave");
  ASSERT_NE(wave, nullptr);
  ASSERT_EQ(wave->size(), 2u);
  EXPECT_EQ(wave->find(1)->m_ObjectExps, "enemy(1)");  // the duplicate TID is dropped
  EXPECT_TRUE(wave->find(1)->m_NotHovering);
  EXPECT_FLOAT_EQ(wave->find(1)->m_MvoeSpeed, 80.0f);
  // A plan named by a batch but without rows gives an empty table, while a name that no batch uses
  // gives null. Callers have to handle both.
  EXPECT_TRUE(level.findObjectMap("empty")->empty());
  EXPECT_EQ(level.findObjectMap("other"), nullptr);
}

TEST_F(CopyTableTest, AnUnusableHitPointFactorIsTakenAsOneWithALogLine) {
  struct Case {
    const char* text;
    float expected;
    bool logged;
  } cases[] = {
      {"-2", 1.f, true}, {"nan", 1.f, true}, {"inf", 1.f, true}, {"1e39", 1.f, true},
      {"0.5", 0.5f, false}, {"0", 0.f, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // Hides the fixture's capture of the same name and starts anew for each case, so the line of
    // an earlier case can't satisfy a later one.
    testing_support::LogCapture logs;
    write("xml/copy/copy0.xml", std::string("<BaseHPScale>") + c.text + "</BaseHPScale>");
    CTGameCopy level;
    ASSERT_TRUE(level.loadXml("xml/copy/copy0.xml"));
    EXPECT_FLOAT_EQ(level.m_BaseHPScale, c.expected);
    EXPECT_EQ(logs.contains("BaseHPScale"), c.logged);
  }
}

TEST_F(CopyTableTest, ManagerReadsTheSpecialAndThirtyNumberedLevels) {
  write("xml/copy/copy000.xml", "<BaseHPScale>0.5</BaseHPScale>");
  write("xml/copy/copy999.xml", "<BaseHPScale>3</BaseHPScale>");
  write("xml/copy/copy1.xml", kLevel);
  write("xml/copy/copy30.xml", kLevel);
  CTCopyManager* copies = CTCopyManager::instance();
  EXPECT_TRUE(copies->loadXml());
  // 2 special levels plus copy0 to copy29 make 32. The file copy30 is written above to show that
  // the range ends before it.
  EXPECT_EQ(copies->m_copies.size(), 32u);
  EXPECT_FLOAT_EQ(copies->findGameCopy("xml/copy/copy000.xml")->m_BaseHPScale, 0.5f);
  EXPECT_FLOAT_EQ(copies->findGameCopy("xml/copy/copy999.xml")->m_BaseHPScale, 3.0f);
  EXPECT_EQ(copies->findGameCopy("xml/copy/copy1.xml")->m_batchMap.size(), 3u);
  // Levels the pack does not ship are empty, without a log line.
  const CTGameCopy* absent = copies->findGameCopy("xml/copy/copy29.xml");
  // Callers get an empty level here, not null; null is for a path outside the set, such as copy30.
  ASSERT_NE(absent, nullptr);
  EXPECT_TRUE(absent->m_batchMap.empty());
  EXPECT_FALSE(logs.contains("copy29"));
  EXPECT_EQ(copies->findGameCopy("xml/copy/copy30.xml"), nullptr);
  // A second call keeps the levels battles hold.
  const CTGameCopy* first = copies->findGameCopy("xml/copy/copy1.xml");
  EXPECT_TRUE(copies->loadXml());
  // The same address proves that the level object was not rebuilt, so pointers held by a running
  // battle stay valid.
  EXPECT_EQ(copies->findGameCopy("xml/copy/copy1.xml"), first);
}

TEST_F(CopyTableTest, MissingSpecialLevelIsLogged) {
  CTCopyManager::instance()->loadXml();
  EXPECT_TRUE(logs.contains("xml/copy/copy000.xml"));
  EXPECT_TRUE(logs.contains("xml/copy/copy999.xml"));
  // Even with its file missing, the special level can be looked up; the log line is the sign that
  // something is wrong.
  EXPECT_NE(CTCopyManager::instance()->findGameCopy("xml/copy/copy000.xml"), nullptr);
}

TEST_F(CopyTableTest, BackgroundCellsKeepTheirKindsDefaultScale) {
  write("xml/fight_back_cell.xml",
        "<back><TID>1</TID><imageName>sky.png</imageName></back>"
        "<cell><TID>1</TID><imageName>rock.png</imageName></cell>"
        "<cell><TID>2</TID><toTableScale>0.5</toTableScale></cell>");
  CTFBCellManager* cells = CTFBCellManager::instance();
  ASSERT_TRUE(cells->loadXml("xml/fight_back_cell.xml"));
  // Both rows leave the scale out, yet a back gets 1 and a cell gets 0, so the default depends on
  // the element kind.
  EXPECT_FLOAT_EQ(cells->m_backMap.find(1)->m_toTableScale, 1.0f);
  EXPECT_FLOAT_EQ(cells->m_cellMap.find(1)->m_toTableScale, 0.0f);
  EXPECT_FLOAT_EQ(cells->m_cellMap.find(2)->m_toTableScale, 0.5f);
  EXPECT_EQ(cells->m_cellMap.find(1)->m_imageName, "rock.png");
}

/*
 * Checks the loading layer below the tables: how elements become records keyed by TID, and how a
 * manager reads a path, registers with CXmlManager and copes with missing, broken or forbidden
 * files. Two small local types stand in for real tables; one can refuse a record, the other counts
 * its loads and can report failure. A successful load registers the path, which decides whether a
 * later call reads it again, so the order of the loadXml calls matters within a test.
 */
#include "game/data/XmlTable.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "game/data/MatrixRecords.h"
#include "game/data/XmlManager.h"
#include "tests/game/data/TableFixture.h"

namespace {

struct CTSample : CXmlTable {
  bool load(const TiXmlNode* node) override {
    LoadXmlNode(node, "Name", m_Name);
    // Returning false keeps the record out of the map. A record without a Name is still accepted,
    // because the result of LoadXmlNode is not looked at and the empty name differs from refuse.
    return m_Name != "refuse";
  }
  std::string m_Name;
};

// Counts how often its load runs; keeps the records "sample".
struct SampleManager : CXmlTableManager {
  bool load(const TiXmlNode* document) override {
    ++loads;
    LoadXmlNode(document, "Title", m_Title);
    LoadXmlNode(document, "sample", m_samples);
    return result;
  }
  int loads = 0;
  // Set to false, it makes load report failure even though the fields have been read.
  bool result = true;
  std::string m_Title;
  CXmlTableMap<CTSample> m_samples;
};

class XmlTableTest : public TableFixture {};

}  // namespace

TEST_F(XmlTableTest, RecordsAreKeyedByTidAndTheFirstOfADuplicateStays) {
  TiXmlDocument doc;
  parsed(doc,
         "<sample><TID>3</TID><Name>first</Name></sample>"
         "<sample><TID>3</TID><Name>second</Name></sample>"
         "<sample><Name>no tid</Name></sample>"
         "<sample><TID>1</TID><Name>refuse</Name></sample>"
         "<other><TID>9</TID></other>"
         "<sample><TID>2</TID><Name>two</Name></sample>");
  CXmlTableMap<CTSample> map;
  EXPECT_TRUE(LoadXmlNode(&doc, "sample", map));
  // Six elements leave two records: the second TID 3 is a duplicate, one sample has no TID, TID 1
  // is refused by its load, and other does not match the name.
  ASSERT_EQ(map.size(), 2u);
  EXPECT_EQ(map.find(3)->m_Name, "first");
  EXPECT_EQ(map.find(2)->m_Name, "two");
  EXPECT_EQ(map.find(1), nullptr);
  EXPECT_EQ(map.find(9), nullptr);
  // Reading again adds nothing new.
  EXPECT_FALSE(LoadXmlNode(&doc, "sample", map));
  // The document has 3 before 2, so the order below comes from the sort by TID.
  std::vector<CTSample*> sorted;
  EXPECT_EQ(map.getAllAscendingSort(sorted), 2u);
  EXPECT_EQ(sorted[0]->TID, 2u);
  EXPECT_EQ(sorted[1]->TID, 3u);
  // A copy shares the records.
  CXmlTableMap<CTSample> copy = map;
  EXPECT_EQ(copy.find(3), map.find(3));
}

TEST_F(XmlTableTest, LoadingAPathTwiceReadsItOnce) {
  write("xml/sample.xml", "<Title>hello</Title><sample><TID>1</TID></sample>");
  SampleManager manager;
  EXPECT_TRUE(manager.loadXml("xml/sample.xml"));
  // The second call succeeds without running load again, which is why loads stays at 1.
  EXPECT_TRUE(manager.loadXml("xml/sample.xml"));
  EXPECT_EQ(manager.loads, 1);
  EXPECT_EQ(manager.m_Title, "hello");
  EXPECT_EQ(manager.getPath(), "xml/sample.xml");
  EXPECT_EQ(CXmlManager::instance()->findDocument("xml/sample.xml"), &manager);
  // A second manager reads the file itself; the first registration stays.
  SampleManager other;
  EXPECT_TRUE(other.loadXml("xml/sample.xml"));
  EXPECT_EQ(other.loads, 1);
  EXPECT_EQ(CXmlManager::instance()->findDocument("xml/sample.xml"), &manager);
  // An empty path and a null manager are turned down with false and not treated as an empty table.
  EXPECT_FALSE(manager.loadXml(""));
  EXPECT_FALSE(CXmlManager::instance()->loadXml(nullptr, "xml/sample.xml"));
}

TEST_F(XmlTableTest, AFailedLoadIsNotRemembered) {
  write("xml/sample.xml", "<Title>hello</Title>");
  SampleManager manager;
  manager.result = false;
  EXPECT_FALSE(manager.loadXml("xml/sample.xml"));
  // A failed load leaves neither a registration nor a path behind, so this call runs load again
  // and loads reaches 2.
  EXPECT_FALSE(manager.loadXml("xml/sample.xml"));
  EXPECT_EQ(manager.loads, 2);
  EXPECT_EQ(CXmlManager::instance()->findDocument("xml/sample.xml"), nullptr);
  EXPECT_TRUE(manager.getPath().empty());
}

TEST_F(XmlTableTest, AManagerThatGoesAwayIsForgotten) {
  write("xml/sample.xml", "<Title>hello</Title>");
  {
    // The block ends the life of the manager while CXmlManager lives on. An entry left there would
    // point to a destroyed object.
    SampleManager gone;
    EXPECT_TRUE(gone.loadXml("xml/sample.xml"));
  }
  EXPECT_EQ(CXmlManager::instance()->findDocument("xml/sample.xml"), nullptr);
}

TEST_F(XmlTableTest, MissingFileGivesAnEmptyTableAndOneLogLine) {
  SampleManager manager;
  // A missing file is not a failure: load still runs once, finds nothing, and the fields keep
  // their defaults.
  EXPECT_TRUE(manager.loadXml("xml/none.xml"));
  EXPECT_EQ(manager.loads, 1);
  EXPECT_TRUE(manager.m_samples.empty());
  EXPECT_EQ(logs.count("xml/none.xml"), 1u);
  EXPECT_TRUE(logs.contains("is missing"));
}

TEST_F(XmlTableTest, UnparsableFileGivesAnEmptyTableAndNamesTheError) {
  // XML names are case-sensitive, so </Tid> does not close <TID>. In the third line <sample> takes
  // columns 1 to 8, <TID> 9 to 13 and the digit 14, so the error is reported at column 15.
  write("xml/broken.xml", "<Title>hello</Title>\n<sample><TID>1</TID></sample>\n<sample><TID>2</Tid>");
  SampleManager manager;
  EXPECT_TRUE(manager.loadXml("xml/broken.xml"));
  // Nothing of what came before the error is kept.
  EXPECT_TRUE(manager.m_Title.empty());
  EXPECT_TRUE(manager.m_samples.empty());
  ASSERT_EQ(logs.count("xml/broken.xml"), 1u);
  EXPECT_TRUE(logs.contains("row 3, column 15: Error reading end tag."));
}

TEST_F(XmlTableTest, PathsOutsideTheContentRootAreNotRead) {
  testing_support::TempDir outside, writable;
  // This file and the next exist and hold a Title. An empty m_Title after loading their full paths
  // therefore means that the path was refused, not that there was nothing to read.
  outside.write("secret.xml", "<Title>secret</Title>");
  writable.write("tmp4_1.5.0.dt", "<Title>profile</Title>");
  engine::FileUtils::instance().setWritablePath(writable.path());
  // The writable file again, named through the content folder and back up.
  std::string climb = content.path();
  // The path starts and ends with a slash, so the slashes less one give its depth: /a/b/ has three
  // slashes and needs two steps up to reach the root.
  for (size_t depth = std::count(climb.begin(), climb.end(), '/') - 1; depth > 0; --depth) climb += "../";
  // The leading slash is cut off because climb already ends in one.
  climb += writable.path().substr(1) + "tmp4_1.5.0.dt";
  SampleManager manager;
  for (const std::string& path : {std::string("../secret.xml"), outside.path() + "secret.xml",
                                  writable.path() + "tmp4_1.5.0.dt", content.path() + "../x.xml", climb}) {
    // A refused path counts as an empty table, so loadXml gives true and the title is what tells
    // the cases apart.
    EXPECT_TRUE(manager.loadXml(path));
    EXPECT_TRUE(manager.m_Title.empty()) << path;
  }
  // An absolute name inside the content folder is fine.
  write("xml/inside.xml", "<Title>inside</Title>");
  EXPECT_TRUE(manager.loadXml(content.path() + "xml/inside.xml"));
  EXPECT_EQ(manager.m_Title, "inside");
}

TEST_F(XmlTableTest, MatrixRecordsReadOneOrASeries) {
  TiXmlDocument doc;
  parsed(doc,
         "<m><TID>1</TID><matrix>{1,2},{3,4}</matrix></m>"
         "<many><TID>1</TID><matrix0>{1}</matrix0><matrix1>{2,3}</matrix1><matrix3>{9}</matrix3></many>");
  CXmlTableMap<CTMatrix> one;
  CXmlTableMap<CTMatrixMany> many;
  ASSERT_TRUE(LoadXmlNode(&doc, "m", one));
  ASSERT_TRUE(LoadXmlNode(&doc, "many", many));
  EXPECT_EQ(one.find(1)->m_matrix.rows, 2);
  EXPECT_EQ(one.find(1)->m_matrix.columns, 2);
  const auto& series = many.find(1)->m_matrices;
  // The series is read by number from 0 and ends at the first gap: matrix2 is absent, so matrix3
  // is not taken.
  ASSERT_EQ(series.size(), 2u);
  EXPECT_EQ(series[1].values, (std::vector<std::vector<int>>{{2, 3}}));
}

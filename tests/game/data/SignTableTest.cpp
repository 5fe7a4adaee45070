/*
 * Loads one sign-in calendar from XML and checks how its parts link up: a year names month tables
 * and groups of packages, and lookups follow those names to day and package records. The fixture
 * loads the text before each test and keeps the manager in sign. The tests then go through the
 * manager or a year record, with attention to indexes out of range, names without records and
 * years without links.
 */
#include "game/data/SignTable.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/game/data/TableFixture.h"

namespace {

// The order and the gaps matter. Sign 2 stands before sign 1 of the same year, m2 is named by a
// year but has no element, and m4 has an element but no year names it.
const char* kSign = R"xml(
<package><TID>1</TID><price>10</price></package>
<package><TID>2</TID><price>20</price></package>
<package><TID>3</TID><price>30</price></package>
<sign><TID>2</TID><year>2026</year><expsYearLinked>m1,m2,,m3</expsYearLinked>
  <expsPackageLinked>setPackage(1,2)other(5)setPackage()setPackage(3,9)</expsPackageLinked></sign>
<sign><TID>1</TID><year>2026</year><expsYearLinked>m3</expsYearLinked></sign>
<sign><TID>3</TID><year>2027</year></sign>
<mon_repair_count>3</mon_repair_count>
<retroactive_crystal>50</retroactive_crystal>
<m1><TID>2</TID><day>1</day><expsGet>crystal(10)</expsGet></m1>
<m1><TID>1</TID><day>2</day></m1>
<m3><TID>1</TID><day>1</day><expsGet>item(3,1)</expsGet></m3>
<m4><TID>1</TID><day>1</day></m4>
)xml";

class SignTableTest : public TableFixture {
 protected:
  void SetUp() override {
    // The base step comes first because it resets the singletons and sets the content root; a
    // pointer fetched earlier would belong to the manager before the reset.
    TableFixture::SetUp();
    sign = CTSignManager::instance();
    write("xml/sign.xml", kSign);
    ASSERT_TRUE(sign->loadXml("xml/sign.xml"));
  }
  CTSignManager* sign = nullptr;
};

}  // namespace

TEST_F(SignTableTest, YearsMonthsAndPackageGroups) {
  EXPECT_EQ(sign->m_mon_repair_count, 3);
  EXPECT_EQ(sign->m_retroactive_crystal, 50);
  const CTSign* year = sign->yearToSign(2026);
  ASSERT_NE(year, nullptr);
  EXPECT_EQ(year->TID, 1u);  // the first by TID
  const CTSign* later = sign->m_signMap.find(2);
  // The empty piece in m1,m2,,m3 is dropped, so m3 gets index 2 and not 3.
  EXPECT_EQ(later->m_months, (std::vector<std::string>{"m1", "m2", "m3"}));
  // other(5) and the setPackage() without arguments make no group, so setPackage(3,9) becomes
  // group 1.
  EXPECT_EQ(later->m_packages, (std::vector<std::vector<unsigned>>{{1, 2}, {3, 9}}));
  EXPECT_EQ(sign->yearToSign(2030), nullptr);
  // Only month tables some year names are read; m2 names no element.
  EXPECT_TRUE(sign->canByDay("m1"));
  EXPECT_TRUE(sign->canByDay("m2"));
  EXPECT_FALSE(sign->canByDay("m4"));
}

TEST_F(SignTableTest, DaysByMonthNameOrIndex) {
  const CTSign* year = sign->m_signMap.find(2);
  // The second argument is the TID and not the day: in m1 the record with TID 2 is the one for day
  // 1.
  EXPECT_EQ(year->findDay(0, 2)->m_expsGet, "crystal(10)");
  EXPECT_EQ(year->findDay(7, 2)->m_day, 1);  // beyond the months: the first
  EXPECT_EQ(year->findDay(-1, 1)->m_day, 2);
  EXPECT_EQ(year->findDay(2, 1)->m_expsGet, "item(3,1)");
  // Index 1 is m2, which is within the list, so there is no fallback to the first month; it has no
  // records and the result is null.
  EXPECT_EQ(year->findDay(1, 1), nullptr);
  EXPECT_EQ(sign->findDay("m9", 1), nullptr);
  std::vector<const CTSignDay*> days;
  EXPECT_EQ(year->getDay(0, days), 2u);
  EXPECT_EQ(days[0]->TID, 1u);
  // The records come in TID order 1, 2, which are days 2 and 1; the comparator orders them by day
  // and so puts TID 2 first.
  std::sort(days.begin(), days.end(), _user_sign_day_sort);
  EXPECT_EQ(days[0]->TID, 2u);
  days.clear();
  EXPECT_EQ(sign->getDay("absent", days), 0u);
  const CTSign* empty = sign->yearToSign(2027);
  // This year names no months, so even the fallback to the first month finds nothing.
  EXPECT_EQ(empty->findDay(0, 1), nullptr);
  EXPECT_EQ(empty->getDay(0, days), 0u);
}

TEST_F(SignTableTest, PackagesOfAGroupSkipUnknownTids) {
  const CTSign* year = sign->m_signMap.find(2);
  std::vector<const CTSignPackage*> packages;
  EXPECT_EQ(year->getPackage(1, packages), 1u);  // 9 names no package
  EXPECT_EQ(packages[0]->m_price, 30);
  packages.clear();
  EXPECT_EQ(year->getPackage(5, packages), 2u);  // beyond the groups: group 0
  EXPECT_EQ(packages[1]->m_price, 20);
  packages.clear();
  EXPECT_EQ(sign->yearToSign(2027)->getPackage(0, packages), 0u);
}

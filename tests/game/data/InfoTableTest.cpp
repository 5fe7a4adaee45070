/*
 * Tests the program's basic configuration: values read from xml/info.xml, defaults for what the
 * file leaves out, and the singleton's life across a reset. Each test writes its own file first,
 * then loads it through CTInfo::instance().
 */
#include "game/data/InfoTable.h"

#include <gtest/gtest.h>

#include "tests/game/data/TableFixture.h"

class InfoTableTest : public TableFixture {};

TEST_F(InfoTableTest, ReadsEveryValue) {
  write("xml/info.xml",
        "<win_width>1024</win_width><win_heght>600</win_heght><versionId>2.0</versionId>"
        "<isDebug>1</isDebug><isShowDamage>true</isShowDamage><isShowUI>1</isShowUI>"
        "<PC_IMEI>7</PC_IMEI><serverAddress>http://example.invalid/t</serverAddress>");
  CTInfo* info = CTInfo::instance();
  EXPECT_TRUE(info->loadXml("xml/info.xml"));
  EXPECT_FLOAT_EQ(info->m_win_width, 1024.0f);
  EXPECT_FLOAT_EQ(info->m_win_heght, 600.0f);
  EXPECT_EQ(info->m_versionId, "2.0");
  EXPECT_EQ(info->m_isDebug, 1);
  EXPECT_EQ(info->m_isShowDamage, 0);  // a word is not a switch
  EXPECT_EQ(info->m_isShowUI, 1);
  // Not in the file above, so this is the default.
  EXPECT_FLOAT_EQ(info->m_loadingTime, 2.0f);
  EXPECT_EQ(info->m_PC_IMEI, 7);
  EXPECT_EQ(info->m_serverAddress, "http://example.invalid/t");
  // A usable design size is taken without a complaint; the next test covers the other side.
  EXPECT_FALSE(logs.contains("win_"));
}

TEST_F(InfoTableTest, MissingDesignSizeFallsBackWithALogLine) {
  // The width is present but zero and the height is absent. Both count as missing, so each gets
  // its default and its own log line, while the valid loading time is still read.
  write("xml/info.xml", "<win_width>0</win_width><loadingTime>3.5</loadingTime>");
  CTInfo* info = CTInfo::instance();
  EXPECT_TRUE(info->loadXml("xml/info.xml"));
  EXPECT_FLOAT_EQ(info->m_win_width, 800.0f);
  EXPECT_FLOAT_EQ(info->m_win_heght, 480.0f);
  EXPECT_FLOAT_EQ(info->m_loadingTime, 3.5f);
  EXPECT_EQ(info->m_versionId, "1.5.0");
  EXPECT_TRUE(logs.contains("\"win_width\""));
  EXPECT_TRUE(logs.contains("\"win_heght\""));
}

TEST_F(InfoTableTest, ResetGivesAFreshConfiguration) {
  write("xml/info.xml", "<isDebug>1</isDebug>");
  CTInfo::instance()->loadXml("xml/info.xml");
  EXPECT_EQ(CTInfo::instance()->m_isDebug, 1);
  resetSingletons();
  // existing() does not create the manager, so it has to be asked before the next instance() call
  // builds a new one.
  EXPECT_EQ(CTInfo::existing(), nullptr);
  // The new manager starts from defaults; the 1 read earlier must not carry over.
  EXPECT_EQ(CTInfo::instance()->m_isDebug, 0);
  // The fresh manager reads the file again.
  EXPECT_TRUE(CTInfo::instance()->loadXml("xml/info.xml"));
  EXPECT_EQ(CTInfo::instance()->m_isDebug, 1);
}

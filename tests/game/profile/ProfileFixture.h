#pragma once
// A content folder with small tables, an empty writable folder, a fixed
// calendar day and a fresh profile per test.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>

#include "engine/platform/CipherKey.h"
#include "engine/platform/Clock.h"
#include "engine/platform/EncipheredFile.h"
#include "engine/platform/FileUtils.h"
#include "game/data/GamelevelTable.h"
#include "game/data/HeroTable.h"
#include "game/data/ItemTable.h"
#include "game/data/NewbieTable.h"
#include "game/data/SignTable.h"
#include "game/data/Singleton.h"
#include "game/data/SkillTable.h"
#include "game/profile/User.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace profile_test {

// Dragon 1 has level rows 1 to 20, dragon 2 rows 1 to 5, dragon 3 one row of
// values a float cannot hold exactly; row L of the first two gives HP 100 L,
// attack 10 L, awake 1.5 L, sidewalk 0.5 L, skill power 1 + 0.25 L, energy
// count L, and prices HP 10 L, attack 20 L, awake 30 L, sidewalk 40 L, skill 50 L.
inline std::string heroTable() {
  std::ostringstream xml;
  xml << "<ENMax>100,200,300</ENMax>"
      << "<hero><TID>1</TID><InitPlan>long_plan</InitPlan><Attr>0</Attr><Name>Fire</Name>"
         "<UnlockCrystal>0</UnlockCrystal><UplevelOnce>500</UplevelOnce></hero>"
      << "<hero><TID>2</TID><InitPlan>short_plan</InitPlan><Attr>1</Attr><Name>Thunder</Name>"
         "<UnlockCrystal>3000</UnlockCrystal></hero>"
      << "<hero><TID>3</TID><InitPlan>big_plan</InitPlan><Attr>2</Attr><Name>Ice</Name></hero>"
      << "<big_plan><TID>1</TID><Lv>1~1</Lv><HP>2147483647</HP><Attackpower>16777217</Attackpower></big_plan>";
  auto rows = [&](const char* plan, int count) {
    for (int l = 1; l <= count; ++l) {
      xml << "<" << plan << "><TID>" << l << "</TID><Lv>" << l << "~" << l << "</Lv><HP>" << 100 * l
          << "</HP><Attackpower>" << 10 * l << "</Attackpower><Ball>" << 1.5 * l << "</Ball><PEDuration>" << 0.5 * l
          << "</PEDuration><Skillpower>" << 1 + 0.25 * l << "</Skillpower><ENCount>" << l << "</ENCount>"
          << "<HpUPCrystal>" << 10 * l << "</HpUPCrystal><AttackUPCrystal>" << 20 * l << "</AttackUPCrystal>"
          << "<AwakeUPCrystal>" << 30 * l << "</AwakeUPCrystal><SidewalkUPCrystal>" << 40 * l
          << "</SidewalkUPCrystal><SkillUPCrystal>" << 50 * l << "</SkillUPCrystal><HPInfo>hp " << l
          << "</HPInfo><AttackInfo>attack " << l << "</AttackInfo><AwakeInfo>awake " << l
          << "</AwakeInfo><RageInfo>rage " << l << "</RageInfo><SkillInfo>skill " << l << "</SkillInfo></" << plan
          << ">";
    }
  };
  rows("long_plan", 20);
  rows("short_plan", 5);
  return xml.str();
}

inline std::string signTable() {
  // 2026: the months of the year are twelve copies of one table of five days
  // (listed out of "day" order); packages 1 and 2 in every month's group.
  std::string months;
  for (int m = 0; m < 12; ++m) months += std::string(m ? "," : "") + "days2026";
  return "<package><TID>1</TID><price>10</price></package><package><TID>2</TID><price>20</price></package>"
         "<sign><TID>1</TID><year>2026</year><expsYearLinked>" + months +
         "</expsYearLinked><expsPackageLinked>setPackage(1,2)</expsPackageLinked></sign>"
         "<mon_repair_count>3</mon_repair_count>"
         "<days2026><TID>13</TID><day>3</day></days2026><days2026><TID>11</TID><day>1</day></days2026>"
         "<days2026><TID>12</TID><day>2</day></days2026><days2026><TID>14</TID><day>4</day></days2026>"
         "<days2026><TID>15</TID><day>5</day></days2026>";
}

class ProfileFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    unsetenv("DRAGON_SHMUP_PROFILE_KEY");
    engine::CipherKey::setSettingsFile(save.path() + "no-settings.ini");
    engine::Clock::setFixedTime(engine::Clock::fromUtc(2026, 6, 15, 12));
    std::string stages;
    for (int i = 1; i <= 16; ++i) stages += "<info><TID>" + std::to_string(i) + "</TID></info>";
    std::string items;
    for (int i = 1; i <= 5; ++i) items += "<item><TID>" + std::to_string(i) + "</TID><Name>item" + std::to_string(i) + "</Name></item>";
    content.write("xml/hero.xml", heroTable());
    content.write("xml/skill.xml",
                  "<Skill><TID>1</TID><Name>Flame</Name><NeedEN>100</NeedEN><Param><a>0.5</a><b>2</b></Param></Skill>"
                  "<Skill><TID>2</TID><Name>Laser</Name></Skill><Skill><TID>3</TID><Name>Storm</Name></Skill>");
    content.write("xml/item.xml", items);
    content.write("xml/gameLevelInfo.xml", stages);
    content.write("xml/newbie.xml",
                  "<Levelup><TID>1</TID><expsNeed>oneEnterLevelup()</expsNeed></Levelup>"
                  "<Levelup><TID>2</TID><expsNeed>oneAppearGold()</expsNeed></Levelup>"
                  "<Levelup><TID>3</TID><expsNeed>oneAppearBatch(3)</expsNeed></Levelup>");
    content.write("xml/sign.xml", signTable());
    restart();
  }
  void TearDown() override {
    resetSingletons();
    engine::FileUtils::instance().reset();
    engine::Clock::setFixedTime(std::nullopt);
    engine::CipherKey::setSettingsFile("");
  }

  // A fresh process as far as the profile is concerned: new tables, and the
  // profile read again from the files on the next user() call.
  void restart() {
    resetSingletons();
    engine::FileUtils& files = engine::FileUtils::instance();
    files.reset();
    files.setContentRoot(content.path());
    files.setWritablePath(save.path());
    CTHeroManager::instance()->loadXml("xml/hero.xml");
    CTSkillHeroManager::instance()->loadXml("xml/skill.xml");
    CTItemManager::instance()->loadXml("xml/item.xml");
    CTGamelevelInfoManager::instance()->loadXml("xml/gameLevelInfo.xml");
    CTNewbieManager::instance()->loadXml("xml/newbie.xml");
    CTSignManager::instance()->loadXml("xml/sign.xml");
  }
  CUser* user() { return CUser::instance(); }

  // The plain bytes of a profile file, "" when it cannot be read.
  std::string plain(const std::string& name) {
    auto bytes = engine::readEncipheredFile(name);
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
  }
  void writePlain(const std::string& name, const std::string& bytes) {
    ASSERT_TRUE(engine::writeEncipheredFile(name, bytes.data(), bytes.size()));
  }
  bool exists(const std::string& name) { return access((save.path() + name).c_str(), F_OK) == 0; }
  void setToday(int year, int month, int day) { engine::Clock::setFixedTime(engine::Clock::fromUtc(year, month, day, 12)); }

  testing_support::TempDir content, save;
  testing_support::LogCapture logs;
};

// Little-endian pieces of a hand-built file.
inline std::string le32(uint32_t v) {
  return std::string{static_cast<char>(v), static_cast<char>(v >> 8), static_cast<char>(v >> 16),
                     static_cast<char>(v >> 24)};
}
inline std::string le16(uint16_t v) { return std::string{static_cast<char>(v), static_cast<char>(v >> 8)}; }
inline std::string byte(int v) { return std::string(1, static_cast<char>(v)); }
inline uint32_t at32(const std::string& s, size_t offset) {
  return static_cast<uint8_t>(s[offset]) | static_cast<uint8_t>(s[offset + 1]) << 8 |
         static_cast<uint8_t>(s[offset + 2]) << 16 | static_cast<uint32_t>(static_cast<uint8_t>(s[offset + 3])) << 24;
}

}  // namespace profile_test

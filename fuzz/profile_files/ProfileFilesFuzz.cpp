// Arbitrary bytes as the plain contents of a profile file: the first byte
// picks the file, the rest is read into the profile as at start. No input may
// crash the reader or leave the profile without an equipped dragon.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <string>

#include "engine/base/Log.h"
#include "engine/platform/Clock.h"
#include "engine/platform/FileUtils.h"
#include "game/data/GamelevelTable.h"
#include "game/data/HeroTable.h"
#include "game/data/ItemTable.h"
#include "game/data/NewbieTable.h"
#include "game/data/SignTable.h"
#include "game/data/SkillTable.h"
#include "game/profile/OSStream.h"
#include "game/profile/User.h"

namespace {

std::string g_root;

void writeFile(const std::string& path, const std::string& text) { std::ofstream(path) << text; }

std::string rows(const char* plan, int count) {
  std::string xml;
  for (int l = 1; l <= count; ++l) {
    const std::string n = std::to_string(l);
    xml += std::string("<") + plan + "><TID>" + n + "</TID><Lv>" + n + "~" + n + "</Lv><HP>" + n + "00</HP><ENCount>" +
           n + "</ENCount></" + plan + ">";
  }
  return xml;
}

// A content folder with small tables, and a writable folder, both temporary.
void setUpTables() {
  char pattern[] = "/tmp/dragon-fuzz-XXXXXX";
  const std::string root = std::string(mkdtemp(pattern)) + "/";
  g_root = root;
  std::atexit([] { std::filesystem::remove_all(g_root); });
  mkdir((root + "xml").c_str(), 0755);
  std::string stages, items, days;
  for (int i = 1; i <= 16; ++i) stages += "<info><TID>" + std::to_string(i) + "</TID></info>";
  for (int i = 1; i <= 5; ++i) items += "<item><TID>" + std::to_string(i) + "</TID></item>";
  for (int i = 1; i <= 5; ++i) days += "<d><TID>" + std::to_string(10 + i) + "</TID><day>" + std::to_string(i) + "</day></d>";
  writeFile(root + "xml/hero.xml", "<ENMax>1,2,3</ENMax><hero><TID>1</TID><InitPlan>p</InitPlan></hero>"
                                   "<hero><TID>2</TID><InitPlan>p</InitPlan></hero>" + rows("p", 6));
  writeFile(root + "xml/skill.xml", "<Skill><TID>1</TID></Skill><Skill><TID>2</TID></Skill>");
  writeFile(root + "xml/item.xml", items);
  writeFile(root + "xml/gameLevelInfo.xml", stages);
  writeFile(root + "xml/newbie.xml", "<Levelup><TID>1</TID><expsNeed>oneAppearGold()</expsNeed></Levelup>");
  writeFile(root + "xml/sign.xml", "<package><TID>1</TID></package><sign><TID>1</TID><year>2026</year>"
                                   "<expsYearLinked>d</expsYearLinked><expsPackageLinked>setPackage(1)"
                                   "</expsPackageLinked></sign>" + days);
  engine::FileUtils& files = engine::FileUtils::instance();
  files.setContentRoot(root);
  files.setWritablePath(root + "save");
  CTHeroManager::instance()->loadXml("xml/hero.xml");
  CTSkillHeroManager::instance()->loadXml("xml/skill.xml");
  CTItemManager::instance()->loadXml("xml/item.xml");
  CTGamelevelInfoManager::instance()->loadXml("xml/gameLevelInfo.xml");
  CTNewbieManager::instance()->loadXml("xml/newbie.xml");
  CTSignManager::instance()->loadXml("xml/sign.xml");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::setLogToStderr(false);
  // A fixed day in the sign-in table's year, so that read calendars of that month are counted on.
  engine::Clock::setFixedTime(engine::Clock::fromUtc(2026, 6, 15));
  setUpTables();
  CUser::instance();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const auto file = static_cast<EProfileFile>(data[0] % 8);
  COSStream in;
  in.beginRead(reinterpret_cast<const char*>(data + 1), static_cast<unsigned>(size - 1));
  CUser* user = CUser::instance();
  user->readProfileData(file, in);
  // What the rest of the game relies on after a read.
  if (!user->getequipedHero() || user->m_highestStage < -1 || user->m_highestStage >= user->m_stageCount) std::abort();
  user->getequipedHero()->getHPUpToTopCrystal();
  user->initSign();
  int available = 0, taken = 0;
  user->getSignToMonCount(available, taken);
  user->getSignDays();
  return 0;
}

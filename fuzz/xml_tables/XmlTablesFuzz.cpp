// Arbitrary bytes parsed as a table file and handed to every table's load,
// then the lookups that walk what was loaded.

#include <tinyxml.h>

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/platform/XmlText.h"
#include "game/data/ActorTable.h"
#include "game/data/AiTable.h"
#include "game/data/BarrierTable.h"
#include "game/data/BulletTable.h"
#include "game/data/CopyTable.h"
#include "game/data/DropTable.h"
#include "game/data/EnemySkillTable.h"
#include "game/data/EnemyTable.h"
#include "game/data/FightBackCellTable.h"
#include "game/data/GameitemTable.h"
#include "game/data/GamelevelTable.h"
#include "game/data/GoldTable.h"
#include "game/data/HeroTable.h"
#include "game/data/InfoTable.h"
#include "game/data/ItemTable.h"
#include "game/data/MatrixRecords.h"
#include "game/data/NewbieTable.h"
#include "game/data/PlotTable.h"
#include "game/data/ScreenInfo.h"
#include "game/data/SignTable.h"
#include "game/data/SkillTable.h"
#include "game/data/SpeedLineTable.h"
#include "game/data/TextTable.h"

namespace {

// Every value reader on every top-level element name.
void readValues(const TiXmlNode* document) {
  // The names come from the input itself, so the readers are called with names that do occur in
  // the document. Comments and text at the top level are nodes too, and their value is tried as a
  // name like any other.
  for (const TiXmlNode* node = document->FirstChild(); node; node = node->NextSibling()) {
    const char* name = node->Value();
    bool b;
    int i;
    unsigned u;
    float f;
    std::string s;
    CXmlPoint p;
    CXmlPointF pf;
    CXmlScope scope;
    std::vector<int> list;
    CXmlMatrix matrix;
    LoadXmlNode(document, name, b);
    LoadXmlNode(document, name, i);
    LoadXmlNode(document, name, u);
    LoadXmlNode(document, name, f);
    LoadXmlNode(document, name, s);
    LoadXmlNode(document, name, p);
    LoadXmlNode(document, name, pf);
    LoadXmlNode(document, name, scope);
    LoadXmlNode(document, name, list);
    LoadXmlNode(document, name, matrix);
    // This is the one rule checked on a value that was read: a scope must never end up reversed,
    // whatever the input says. A minimum of 5 with a maximum of 2, for example, stops the run
    // here.
    if (scope.min > scope.max) __builtin_trap();
    // Asking each row for its size touches every row that the matrix reader built.
    for (const auto& row : matrix.values) (void)row.size();
  }
  std::map<std::string, std::string> texts;
  LoadXmlNode(document, texts);
  // Both maps are read under the name "m", so the same elements go through both record types.
  CXmlTableMap<CTMatrix> one;
  CXmlTableMap<CTMatrixMany> many;
  LoadXmlNode(document, "m", one);
  LoadXmlNode(document, "m", many);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The design size of 800 by 480 and the visible size of 1280 by 720 are set before any table
  // loads and are the same on every run, so the outcome does not vary with a real screen.
  setScreenInfo({800.0f, 480.0f, 1280.0f, 720.0f});
  const std::string text = engine::xmlParseText(reinterpret_cast<const char*>(data), size);
  TiXmlDocument document;
  document.Parse(text.c_str(), nullptr, TIXML_ENCODING_UTF8);
  // After a parse error TinyXML can still hold the nodes built up to that point. Clearing them
  // means that the loaders get either a whole document or an empty one, never a partial tree.
  if (document.Error()) document.Clear();
  readValues(&document);

  // The managers are local objects and not the shared instances, so each input starts with empty
  // tables and nothing loaded from one input reaches the next.
  CTInfo info;
  CTLanguage language;
  CTFBCellManager cells;
  CTBarrierManager barriers;
  CTDropManager drops;
  CTBulletManager bullets;
  CTEnemyManager enemies;
  CTActorManager actors;
  CTSkillHeroManager skills;
  CTHeroManager heroes;
  CTGamelevelInfoManager stages;
  CTGameitemInfoManager goods;
  CTAIManager ai;
  CTGameCopy level;
  CTSpeedLineManager lines;
  CTEnemySkillManager enemySkills;
  CTGoldManager gold;
  CTItemManager items;
  CTPlotManager plot;
  CTNewbieManager newbie;
  CTSignManager sign;
  CXmlTableManager* all[] = {&info,  &language, &cells, &barriers, &drops, &bullets, &enemies, &actors,
                             &skills, &heroes,  &stages, &goods,   &ai,    &level,   &lines,   &enemySkills,
                             &gold,  &items,    &plot,  &newbie,   &sign};
  // Every load has to report success, even for an empty document or one that holds none of the
  // table's elements. A loader that returns false for such input stops the run here.
  for (CXmlTableManager* manager : all)
    if (!manager->load(&document)) __builtin_trap();

  // The arguments run past both ends on purpose. Level -1 lies below any real level and 29 above
  // what a small table holds, so findHeroInit has to cope with a level that has no row; the same
  // goes for the indexes -1 to 7 below.
  for (const auto& hero : heroes.m_heroMap)
    for (int level = -1; level < 30; ++level) heroes.findHeroInit(hero.first, level);
  for (int n = -1; n < 8; ++n) heroes.getENMax(n);
  for (const auto& entry : ai.m_aiMap) {
    // An entry may have no path, so the pointer is checked before its point set is used. The call
    // after it is made either way, so findPathPoint must handle a missing path itself.
    if (entry.second->m_path) ai.findPath(entry.second->m_path->m_pointSet);
    entry.second->findPathPoint(1);
  }
  for (const auto& entry : sign.m_signMap) {
    // The year looked up is taken from an entry of the same map, which is why the result is used
    // without a null check.
    const CTSign* year = sign.yearToSign(entry.second->m_year);
    // Months from -1 to 12 take in a whole year whether it is counted from 0 or from 1, together
    // with values outside it. The two lists are made anew for each month, so results do not pile
    // up.
    for (int month = -1; month < 13; ++month) {
      std::vector<const CTSignDay*> days;
      std::vector<const CTSignPackage*> packages;
      year->findDay(month, 1);
      year->getDay(month, days);
      year->getPackage(month, packages);
    }
  }
  std::vector<const CTNewbieLevelup*> steps;
  newbie.getAllLevelup(steps);
  CTNewbieManager::Talks talks;
  newbie.getlobbytalks(talks);
  newbie.getDragonselecttalks(talks);
  // The plan named by a batch comes from the input, so the lookup is made both for plans that
  // exist and for plans that do not.
  for (const auto& entry : level.m_batchMap) level.findObjectMap(entry.second->m_ObjectPlan);
  language.getLanguage("ok");
  return 0;
}

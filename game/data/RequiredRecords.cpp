/*
 * Looks up the few records a new profile depends on and logs each one that is absent. No check
 * ends the run early, so one call reports every gap; the tables must be loaded first, as an empty
 * one counts as lacking its records.
 */
#include "game/data/RequiredRecords.h"

#include "engine/base/Log.h"
#include "game/data/HeroTable.h"
#include "game/data/ItemTable.h"
#include "game/data/SkillTable.h"

int logMissingRequiredRecords() {
  int missing = 0;
  auto require = [&](bool present, const char* what) {
    if (present) return;
    engine::log("APP", "required record missing: %s", what);
    ++missing;
  };
  const CTHeroManager* heroes = CTHeroManager::instance();
  // The level row is looked up only when hero 1 exists, so an absent hero gives one log line and
  // not two.
  if (!heroes->m_heroMap.find(1))
    require(false, "hero 1 in xml/hero.xml");
  else
    require(heroes->findHeroInit(1u, 1) != nullptr, "a level row of hero 1 covering level 1 in xml/hero.xml");
  require(CTSkillHeroManager::instance()->m_skillMap.find(1) != nullptr, "skill 1 in xml/skill.xml");
  const CXmlTableMap<CTItem>& items = CTItemManager::instance()->m_itemMap;
  require(items.find(1) != nullptr, "item 1 in xml/item.xml");
  require(items.find(3) != nullptr, "item 3 in xml/item.xml");
  require(items.find(4) != nullptr, "item 4 in xml/item.xml");
  return missing;
}

/*
 * Fills the table singletons one after another, passing nearly every manager the path of its XML
 * file. Everything runs in sequence on the calling thread, so the tables are ready for lookups
 * once the function returns. Later code reaches the data through the same instance() calls.
 */
#include "game/data/GameTables.h"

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
#include "game/data/ItemTable.h"
#include "game/data/NewbieTable.h"
#include "game/data/PlotTable.h"
#include "game/data/SignTable.h"
#include "game/data/SkillTable.h"
#include "game/data/SpeedLineTable.h"
#include "game/data/TextTable.h"

// A further table needs its header included above and its own call here, since there is no list
// that registers managers.
void loadGameTables() {
  CTLanguage::instance()->loadXml("xml/language.xml");
  CTLoadingTips::instance()->loadXml("xml/tips.xml");
  CTFBCellManager::instance()->loadXml("xml/fight_back_cell.xml");
  CTBarrierManager::instance()->loadXml("xml/barrier.xml");
  CTDropManager::instance()->loadXml("xml/drop.xml");
  CTBulletManager::instance()->loadXml("xml/bullet.xml");
  CTEnemyManager::instance()->loadXml("xml/enemy.xml");
  CTActorManager::instance()->loadXml("xml/actor.xml");
  CTSkillHeroManager::instance()->loadXml("xml/skill.xml");
  // Hero rows keep just the TID of their bullet and look the bullet up when getHurt is called. The
  // bullet table must therefore be filled before the first getHurt, which would otherwise return
  // 0.
  CTHeroManager::instance()->loadXml("xml/hero.xml");
  CTGamelevelInfoManager::instance()->loadXml("xml/gameLevelInfo.xml");
  CTGameitemInfoManager::instance()->loadXml("xml/gameitem.xml");
  CTAIManager::instance()->loadXml("xml/ai.xml");
  // The one call that passes no path.
  CTCopyManager::instance()->loadXml();
  CTSpeedLineManager::instance()->loadXml("xml/speed_line.xml");
  CTEnemySkillManager::instance()->loadXml("xml/enemy_skill.xml");
  CTGoldManager::instance()->loadXml("xml/gold.xml");
  CTItemManager::instance()->loadXml("xml/item.xml");
  CTPlotManager::instance()->loadXml("xml/plot.xml");
  CTNewbieManager::instance()->loadXml("xml/newbie.xml");
  CTSignManager::instance()->loadXml("xml/sign.xml");
}

#pragma once
// Loads every table and level of a content folder in the launch order; the
// table headers come along for the tests that look into the tables.

#include <string>

#include "engine/platform/FileUtils.h"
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
#include "game/data/GameTables.h"
#include "game/data/GamelevelTable.h"
#include "game/data/GoldTable.h"
#include "game/data/HeroTable.h"
#include "game/data/InfoTable.h"
#include "game/data/ItemTable.h"
#include "game/data/NewbieTable.h"
#include "game/data/PlotTable.h"
#include "game/data/SignTable.h"
#include "game/data/SkillTable.h"
#include "game/data/SpeedLineTable.h"
#include "game/data/TextTable.h"
#include "tests/support/ContentFolders.h"

using testing_support::builtContentDir;
using testing_support::sourceContentDir;

inline void loadContentPack() {
  CTInfo::instance()->loadXml("xml/info.xml");
  loadGameTables();
}

#include "game/ui/dialogs/CNewbiLevelup.h"

#include <cstdio>

#include "engine/base/Create.h"
#include "game/data/NewbieTable.h"

CNewbiLevelup* CNewbiLevelup::create(unsigned id) {
  const CTNewbieLevelup* record = CTNewbieManager::instance()->m_Levelup.find(id);
  if (!record) return nullptr;
  CNewbiLevelup* dialog = engine::create<CNewbiLevelup>();
  if (!dialog) return nullptr;
  dialog->m_record = record;
  char line[200];
  std::snprintf(line, sizeof line, "Guide %u: %s\nEnter: go on", id, record->m_expsNeed.first.c_str());
  dialog->setUp(line, [] {}, {});
  return dialog;
}

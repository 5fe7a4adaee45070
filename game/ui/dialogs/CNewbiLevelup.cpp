#include "game/ui/dialogs/CNewbiLevelup.h"

#include "game/data/NewbieTable.h"
#include "engine/base/Create.h"

CNewbiLevelup* CNewbiLevelup::create(unsigned id) {
  const CTNewbieLevelup* record = CTNewbieManager::instance()->m_Levelup.find(id);
  if (!record) return nullptr;
  CNewbiLevelup* dialog = engine::create<CNewbiLevelup>();
  if (dialog) dialog->m_record = record;
  return dialog;
}

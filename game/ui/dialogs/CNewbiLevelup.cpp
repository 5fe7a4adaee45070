#include "game/ui/dialogs/CNewbiLevelup.h"

#include "game/data/NewbieTable.h"
#include "game/ui/dialogs/DialogCreate.h"

CNewbiLevelup* CNewbiLevelup::create(unsigned id) {
  const CTNewbieLevelup* record = CTNewbieManager::instance()->m_Levelup.find(id);
  if (!record) return nullptr;
  CNewbiLevelup* dialog = createDialog(new CNewbiLevelup());
  if (dialog) dialog->m_record = record;
  return dialog;
}

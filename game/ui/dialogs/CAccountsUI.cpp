#include "game/ui/dialogs/CAccountsUI.h"

#include "engine/base/Create.h"

CAccountsUI* CAccountsUI::create(int treasurePercent, int treasureResult, int score, int scoreResult, int seconds,
                                 int timeResult, int crystals, int stars, std::function<void()> back) {
  CAccountsUI* dialog = engine::create<CAccountsUI>();
  if (!dialog) return nullptr;
  dialog->m_values = {treasurePercent, treasureResult, score, scoreResult, seconds, timeResult, crystals, stars};
  dialog->m_back = std::move(back);
  return dialog;
}

void CAccountsUI::leave() {
  if (m_back) m_back();
}

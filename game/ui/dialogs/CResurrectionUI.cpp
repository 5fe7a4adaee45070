#include "game/ui/dialogs/CResurrectionUI.h"

#include "engine/base/Create.h"

CResurrectionUI* CResurrectionUI::create(std::function<void()> revive, std::function<void()> giveUp,
                                         std::function<void()> levelUp, int kind, bool fromBattle) {
  CResurrectionUI* dialog = engine::create<CResurrectionUI>();
  if (!dialog) return nullptr;
  dialog->m_revive = std::move(revive);
  dialog->m_giveUp = std::move(giveUp);
  dialog->m_levelUp = std::move(levelUp);
  dialog->m_kind = kind;
  dialog->m_fromBattle = fromBattle;
  return dialog;
}

void CResurrectionUI::revive() {
  if (m_revive) m_revive();
}

void CResurrectionUI::giveUp() {
  if (m_giveUp) m_giveUp();
}

void CResurrectionUI::levelUp() {
  if (m_levelUp) m_levelUp();
}

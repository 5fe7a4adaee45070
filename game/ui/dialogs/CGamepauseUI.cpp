#include "game/ui/dialogs/CGamepauseUI.h"

#include "game/ui/dialogs/DialogCreate.h"

CGamepauseUI* CGamepauseUI::create(std::function<void()> resume, std::function<void()> back) {
  CGamepauseUI* dialog = createDialog(new CGamepauseUI());
  if (!dialog) return nullptr;
  dialog->m_resume = std::move(resume);
  dialog->m_back = std::move(back);
  return dialog;
}

void CGamepauseUI::resumeGame() {
  if (m_resume) m_resume();
}

void CGamepauseUI::backOut() {
  if (m_back) m_back();
}

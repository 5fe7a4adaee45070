#include "game/ui/dialogs/CGamepauseUI.h"

#include "engine/base/Create.h"

CGamepauseUI* CGamepauseUI::create(std::function<void()> resume, std::function<void()> back) {
  CGamepauseUI* dialog = engine::create<CGamepauseUI>();
  if (!dialog) return nullptr;
  dialog->m_resume = std::move(resume);
  dialog->m_back = std::move(back);
  dialog->setUp("Paused\nEnter: back to the battle    Escape: back to the battle", [dialog] { dialog->resumeGame(); },
                [dialog] { dialog->backOut(); });
  return dialog;
}

void CGamepauseUI::resumeGame() {
  if (m_resume) m_resume();
}

void CGamepauseUI::backOut() {
  if (m_back) m_back();
}

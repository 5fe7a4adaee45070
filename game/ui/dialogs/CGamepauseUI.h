#pragma once
// The pause dialog. For now a stand-in panel: Enter or confirm goes back to
// the battle, Escape or back leaves it the other way; both close the dialog.

#include <functional>

#include "game/ui/dialogs/CStandInDialog.h"

class CGamepauseUI : public CStandInDialog {
 public:
  static CGamepauseUI* create(std::function<void()> resume, std::function<void()> back);

  // The player goes back to the battle (the keys also close the dialog).
  void resumeGame();
  // The player leaves the dialog the other way.
  void backOut();

 private:
  friend class engine::Creator;
  CGamepauseUI() = default;
  std::function<void()> m_resume, m_back;
};

#pragma once
// The pause dialog. For now it keeps the battle's two callbacks and calls the
// one of the player's choice.

#include <functional>

#include "game/ui/common/CUIBaseLayer.h"

class CGamepauseUI : public CUIBaseLayer {
 public:
  static CGamepauseUI* create(std::function<void()> resume, std::function<void()> back);

  // The player goes back to the battle.
  void resumeGame();
  // The player leaves the dialog the other way.
  void backOut();

 private:
  friend class engine::Creator;
  CGamepauseUI() = default;
  std::function<void()> m_resume, m_back;
};

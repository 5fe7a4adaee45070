#pragma once
// The results dialog of a won battle. For now a stand-in panel with what the
// battle passes (treasure share and result, score and result, time and
// result, crystal reward, stars): Enter or confirm, Escape or back leave it
// and call the battle back.

#include <array>
#include <functional>

#include "game/ui/dialogs/CStandInDialog.h"

class CAccountsUI : public CStandInDialog {
 public:
  typedef std::array<int, 8> Values;

  static CAccountsUI* create(int treasurePercent, int treasureResult, int score, int scoreResult, int seconds,
                             int timeResult, int crystals, int stars, std::function<void()> back);

  const Values& getValues() const { return m_values; }
  // The player leaves the dialog.
  void leave();

 private:
  friend class engine::Creator;
  CAccountsUI() = default;
  Values m_values{};
  std::function<void()> m_back;
};

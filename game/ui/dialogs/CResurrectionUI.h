#pragma once
// The revive dialog of a lost battle. For now a stand-in panel showing the
// revive items at hand: Enter or confirm revives, Escape or back gives up, L
// goes to the dragon upgrades; each closes the dialog.

#include <functional>

#include "game/ui/dialogs/CStandInDialog.h"

class CResurrectionUI : public CStandInDialog {
 public:
  static CResurrectionUI* create(std::function<void()> revive, std::function<void()> giveUp,
                                 std::function<void()> levelUp, int kind, bool fromBattle);

  int getKind() const { return m_kind; }
  bool isFromBattle() const { return m_fromBattle; }
  void revive();
  void giveUp();
  void levelUp();

 private:
  friend class engine::Creator;
  CResurrectionUI() = default;
  std::function<void()> m_revive, m_giveUp, m_levelUp;
  int m_kind = 0;
  bool m_fromBattle = false;
};

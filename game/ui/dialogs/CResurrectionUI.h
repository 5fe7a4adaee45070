#pragma once
// The revive dialog of a lost battle. For now it keeps what the battle passes
// and calls back the choice the player makes: revive, give up or level up.

#include <functional>

#include "game/ui/common/CUIBaseLayer.h"

class CResurrectionUI : public CUIBaseLayer {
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

#include "game/ui/dialogs/CResurrectionUI.h"

#include <cstdio>

#include "engine/base/Create.h"
#include "game/profile/Item.h"
#include "game/profile/User.h"

namespace {
constexpr unsigned kReviveItem = 1;
}  // namespace

CResurrectionUI* CResurrectionUI::create(std::function<void()> revive, std::function<void()> giveUp,
                                         std::function<void()> levelUp, int kind, bool fromBattle) {
  CResurrectionUI* dialog = engine::create<CResurrectionUI>();
  if (!dialog) return nullptr;
  dialog->m_revive = std::move(revive);
  dialog->m_giveUp = std::move(giveUp);
  dialog->m_levelUp = std::move(levelUp);
  dialog->m_kind = kind;
  dialog->m_fromBattle = fromBattle;
  const CItem* item = CUser::instance()->getItem(kReviveItem);
  char line[160];
  std::snprintf(line, sizeof line, "The dragon has fallen (revive items: %d)\nEnter: revive    Escape: give up    L: level up",
                item ? int(item->getCount()) : 0);
  dialog->setUp(line, [dialog] { dialog->revive(); }, [dialog] { dialog->giveUp(); },
                [dialog] { dialog->levelUp(); });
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

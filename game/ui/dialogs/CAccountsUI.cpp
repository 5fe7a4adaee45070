#include "game/ui/dialogs/CAccountsUI.h"

#include <cstdio>

#include "engine/base/Create.h"

CAccountsUI* CAccountsUI::create(int treasurePercent, int treasureResult, int score, int scoreResult, int seconds,
                                 int timeResult, int crystals, int stars, std::function<void()> back) {
  CAccountsUI* dialog = engine::create<CAccountsUI>();
  if (!dialog) return nullptr;
  dialog->m_values = {treasurePercent, treasureResult, score, scoreResult, seconds, timeResult, crystals, stars};
  dialog->m_back = std::move(back);
  const char* star[] = {"", " *"};
  auto mark = [&](int result) { return star[result > 0 ? 1 : 0]; };
  char line[256];
  std::snprintf(line, sizeof line,
                "Stage cleared: %d stars\nTreasure %d%%%s   Score %d%s   Time %d s%s   Crystals %d\nEnter: continue",
                stars, treasurePercent, mark(treasureResult), score, mark(scoreResult), seconds, mark(timeResult),
                crystals);
  dialog->setUp(line, [dialog] { dialog->leave(); }, [dialog] { dialog->leave(); });
  return dialog;
}

void CAccountsUI::leave() {
  if (m_back) m_back();
}

#pragma once
// The enemies a level makes, kept through the battle's "enemy" kind so a
// played level's kills can be counted at its end.

#include <algorithm>
#include <vector>

#include "engine/base/RefPtr.h"
#include "game/battle/objects/CFSEnemy.h"
#include "game/battle/scene/FightKinds.h"

namespace counted_enemies {

inline std::vector<engine::RefPtr<CFSEnemy>>& all() {
  static std::vector<engine::RefPtr<CFSEnemy>> made;
  return made;
}

inline CFSObject* makeCounted(int id) {
  CFSEnemy* enemy = id < 0 ? nullptr : CFSEnemy::create(unsigned(id));
  if (enemy) all().emplace_back(enemy);
  return enemy;
}

// From now on the battle's enemies are kept; before the battle starts
// (resetFightKinds restores the plain kind).
inline void install() {
  all().clear();
  registerFightKind("enemy", makeCounted, FightKindForm::Id);
}

inline bool shotDown(const CFSEnemy& enemy) { return enemy.isDead() && enemy.getCurHP() < 1; }

inline int kills() {
  return int(std::count_if(all().begin(), all().end(), [](const auto& enemy) { return shotDown(*enemy); }));
}

inline int killedScore() {
  int score = 0;
  for (const auto& enemy : all()) score += shotDown(*enemy) ? enemy->getScore() : 0;
  return score;
}

inline bool bossShotDown() {
  return std::any_of(all().begin(), all().end(), [](const auto& enemy) { return enemy->isBoss() && shotDown(*enemy); });
}

}  // namespace counted_enemies

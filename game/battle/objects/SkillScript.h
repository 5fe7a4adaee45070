#pragma once
// An enemy's skill scripts: each a weighted chain of steps with an optional
// cooldown, read from the AI plan's "effect" items, and the weighted draw
// that picks the next one.

#include <memory>
#include <vector>

#include "game/battle/objects/SkillEffect.h"

class CFSBattleField;

// min(a, b) plus a non-negative draw modulo |b - a|: in [min, max); a when a equals b.
int RandomInt(int a, int b);

// One script.
class _CSELinked {
 public:
  virtual ~_CSELinked() = default;
  // Whether every step lets the script be drawn now.
  virtual bool canCallEnemy(const CFSBattleField* field) const;

  // Appends the steps of the script text; unknown items are skipped.
  void _init(const char* script);
  // The step at the index; null past the last.
  _CSkillEffect* getCurSkillEffect() const;
  int getStepCount() const { return int(m_effects.size()); }
  bool hasSteps() const { return m_index < getStepCount(); }
  // Jumps to the nearest attack step: index + 1, index, index - 1, index + 2, index + 3.
  void resumeAtk();
  bool hasShield() const;
  bool isReady() const { return m_cdCounter >= m_cd; }

  float m_weight = 0.f;
  float m_cd = 0.f;
  float m_cdCounter = 0.f;
  bool m_running = false;
  std::vector<std::unique_ptr<_CSkillEffect>> m_effects;
  int m_index = 0;
  std::string m_actionName;
  bool m_actionExists = false;
};

class _CSELinkedManager {
 public:
  virtual ~_CSELinkedManager() = default;
  // Replaces the scripts by the "effect" items of the list.
  void init(const char* list);
  void clear();
  // The weighted draw among the candidates (scripts without a shield step
  // unless withShield): the first whose running weight sum reaches the draw
  // and that is ready and allowed; the default script when none is.
  _CSELinked* randGet(bool withShield, bool, const CFSBattleField* field);
  // The empty script that stands for none.
  _CSELinked* getDefault() { return &m_default; }
  // Cooldown counters of the scripts not running move on, up to their cooldown.
  void updateCooldowns(float dt);
  const std::vector<std::unique_ptr<_CSELinked>>& getLinkeds() const { return m_linkeds; }

 private:
  _CSELinked m_default;
  std::vector<std::unique_ptr<_CSELinked>> m_linkeds;
  std::vector<_CSELinked*> m_candidates;  // reused draw after draw
};

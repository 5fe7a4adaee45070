#pragma once
// A meteor ("barrier_meteo"): a body running its table actions, glows under
// it and an optional particle trail; it puffs dust behind it as it drifts and
// cannot be destroyed. A meteor launched by a warning takes the warning's
// marker with it when it leaves.

#include <utility>
#include <vector>

#include "game/battle/objects/CFSBaseBarrier.h"

namespace engine {
class Creator;
}

class CTMeteo;

class CFSMeteo : public CFSBaseBarrier {
 public:
  // Null when the barrier table has no meteor of that id.
  static CFSMeteo* create(unsigned tid);

  bool isMeteo() const override { return true; }
  bool canHeroAtkTo() const override { return false; }
  void onEnter() override;
  // A dust puff once the meteor has drifted far enough since the last one.
  void update(float dt) override;
  // The warning marker goes with it.
  void removeFromParentAndCleanup(bool cleanup) override;

  void setWarnMarkerId(unsigned id) { m_markerId = id; }
  const CTMeteo* getTable() const { return m_record; }
  // The y ranges of the dust puffs about the centre, used in turn.
  const std::vector<std::pair<float, float>>& getDustRanges() const { return m_dustRanges; }

 private:
  friend class engine::Creator;
  CFSMeteo() = default;
  void _addGlows();
  void _puffDust();

  const CTMeteo* m_record = nullptr;
  float m_lastDustMove = 0.f;
  std::vector<std::pair<float, float>> m_dustRanges;
  int m_dustIndex = 0;
  unsigned m_markerId = 0;
};

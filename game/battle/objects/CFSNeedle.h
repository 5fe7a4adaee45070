#pragma once
// A needle ("barrier_needle"): a block with hit points that the dragon can
// shoot down for its score.

#include "game/battle/objects/CFSBaseBarrier.h"

namespace engine {
class Creator;
}

class CTNeedle;

class CFSNeedle : public CFSBaseBarrier {
 public:
  // Null when the barrier table has no needle of that id.
  static CFSNeedle* create(unsigned tid);

  bool canHeroAtkTo() const override { return getBaseHP() > 0 && isScreenInner(); }
  void onEnter() override;
  const CTNeedle* getTable() const { return m_record; }

 private:
  friend class engine::Creator;
  CFSNeedle() = default;

  const CTNeedle* m_record = nullptr;
};

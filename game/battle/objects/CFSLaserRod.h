#pragma once
// A laser rod ("barrier_laserRod"): a fixed beam between two heads. Its beam
// boxes follow the beam, its head boxes the heads.

#include <vector>

#include "game/battle/objects/CFSBaseBarrier.h"

namespace engine {
class Creator;
}

class CLightLine;
class CTLaserRod;

class CFSLaserRod : public CFSBaseBarrier {
 public:
  // Null when the barrier table has no laser rod of that id.
  static CFSLaserRod* create(unsigned tid);

  bool canHeroAtkTo() const override { return getCurHP() > 0 && isScreenInner(); }
  void onEnter() override;
  void updateOBB(float dt) override;

  CLightLine* getBeam() const { return m_beam; }
  const std::vector<engine::Node*>& getHeads() const { return m_heads; }

 private:
  friend class engine::Creator;
  CFSLaserRod() = default;

  const CTLaserRod* m_record = nullptr;
  CLightLine* m_beam = nullptr;
  std::vector<engine::Node*> m_heads;
};

#pragma once
// A laser net ("barrier_laserNet"): beams between endpoints that warn by
// blinking, then burn for a while, then rest, for ever. Its beam boxes take
// part in collisions only while the net burns; its endpoint boxes always do.

#include <vector>

#include "game/battle/objects/CFSBaseBarrier.h"

namespace engine {
class Creator;
}

class CLightLine;
class CTLaserNet;

class CFSLaserNet : public CFSBaseBarrier {
 public:
  struct _SEndpoint {
    engine::Node* m_normal = nullptr;
    engine::Node* m_warning = nullptr;
  };

  // Null when the barrier table has no laser net of that id.
  static CFSLaserNet* create(unsigned tid);

  bool canHeroAtkTo() const override { return getCurHP() > 0 && isScreenInner(); }
  void onEnter() override;
  void updateOBB(float dt) override;

  // The next warning after t seconds (the record's begin delay when t <= 0).
  void effect(float t);
  void _warning();
  void _startLaserNet();
  void _endLaserNet();

  bool isBurning() const;
  const std::vector<CLightLine*>& getLines() const { return m_lines; }
  const std::vector<_SEndpoint>& getEndpoints() const { return m_endpoints; }

 private:
  friend class engine::Creator;
  CFSLaserNet() = default;
  void _addLine(const engine::Vec2& from, const engine::Vec2& to, int z);

  const CTLaserNet* m_record = nullptr;
  std::vector<_SEndpoint> m_endpoints;
  engine::Node* m_net = nullptr;
  std::vector<CLightLine*> m_lines;  // in the order they were added
  std::vector<float> m_lineBoxHeights;
};

#pragma once
// A laser gun ("barrier_laserGun"): a head whose ports each run the table's
// script of waits, particles and beams, starting over at its end. A port's
// beam box follows its beam while it fires and takes no part otherwise.

#include <cstddef>
#include <vector>

#include "game/battle/objects/CFSBaseBarrier.h"

namespace engine {
class Creator;
class ParticleSystem;
}

class CLightLine;
class CTLaserGun;

class CFSLaserGun : public CFSBaseBarrier {
 public:
  struct _SPort {
    engine::Node* m_node = nullptr;
    engine::ParticleSystem* m_particle = nullptr;
    CLightLine* m_beam = nullptr;
  };

  // Null when the barrier table has no laser gun of that id.
  static CFSLaserGun* create(unsigned tid);

  void onEnter() override;
  void updateOBB(float dt) override;

  // Runs port i's script from the step until a wait or its end.
  void _callLinked(size_t port, size_t step);
  // The port's particles stopped and its beam gone; its script starts over.
  void _backLinked(size_t port);
  const std::vector<_SPort>& getPorts() const { return m_ports; }

 private:
  friend class engine::Creator;
  CFSLaserGun() = default;
  void _addPort(float rotation, const engine::Vec2& at);

  std::vector<_SPort> m_ports;
  const CTLaserGun* m_record = nullptr;
  std::vector<float> m_beamBoxHeights;
};

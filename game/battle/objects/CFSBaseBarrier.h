#pragma once
// The base of the obstacles of a level: meteors, needles, the turret, the
// decorative pieces and the laser barriers. The dragon fires at a barrier
// while it is inside the battle area.

#include <string>
#include <vector>

#include "game/battle/objects/CFSObject.h"

class CFSBaseBarrier : public CFSObject {
 public:
  bool isBarrier() const override { return true; }
  int toScenetOrder() const override { return 0; }
  bool canHeroAtkTo() const override { return isScreenInner(); }
  // Refused while shielded; at 0 hit points the barrier dies: dead bit, its
  // actions and callbacks stopped, then its explosion.
  bool toHP(int delta) override;

 protected:
  CFSBaseBarrier() = default;
  // The combat values of a barrier row.
  void _initValues(float hurt, int hp, const std::string& blood, const std::string& explode, int score, float deadEN,
                   float absorbEN);
  // Beam boxes (tag 1, letting the dragon's bullets through) of the
  // descriptor, their heights appended to heights.
  void _addBeamBoxes(const std::string& descriptor, std::vector<float>& heights);
};

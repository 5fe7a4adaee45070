#pragma once
// The fan launcher ("bullet_shot"): on entering the battle it fires "Count"
// bullets of "BulletExps" spread "Atgle" degrees apart around "InitAtgle",
// alternating sides (0, +1, -1, +2, -2 steps), then vanishes.

#include "game/battle/objects/CFSBaseBullet.h"

class CTBulletShot;

class CFSBulletShot : public CFSBaseBullet {
 public:
  static CFSBulletShot* create(unsigned tid);
  void onEnter() override;

  // Step of the i-th bullet of a fan (i from 0): 0, +1, -1, +2, -2, ...
  static int fanStep(int i);

 private:
  const CTBulletShot* m_record = nullptr;
};

#pragma once
// The straight bullet ("bullet_common"): flies in a straight line, turned
// along its way, until it has left the battle field.

#include "game/battle/objects/CFSBaseBullet.h"

class CTBulletCommon;

class CFSBulletCommon : public CFSBaseBullet {
 public:
  // Null when the bullet table has no "common" record of that id.
  static CFSBulletCommon* create(unsigned tid);

  bool isPenetrate() const override;
  float getSpeed() const override;
  void onEnter() override;

 private:
  bool _initWith(const CTBulletCommon* record);

  const CTBulletCommon* m_record = nullptr;
};

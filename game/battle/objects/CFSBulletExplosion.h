#pragma once
// The bursting bullet ("bullet_explosion"): flies for a while, then bursts
// into a picture and a particle effect and releases the bullets of its
// "BulletExps". It leaves once the burst picture's actions and the release
// have both ended (at the release when it has no burst picture).

#include "game/battle/objects/CFSBaseBullet.h"

class CTBulletExplosion;

class CFSBulletExplosion : public CFSBaseBullet {
 public:
  // Null when the bullet table has no "explosion" record of that id.
  static CFSBulletExplosion* create(unsigned tid);

  void onEnter() override;
  // Hides the bullet's dressing and shows the burst.
  void _explosion();
  // Releases "BulletExps" at the bullet's position.
  void _explosionBack(float);
  // One of the endings the bullet waits for.
  void _explosionActionRemove();
  bool isPenetrate() const override;
  float getSpeed() const override;

  int getPending() const { return m_pending; }

 private:
  friend class engine::Creator;
  CFSBulletExplosion() = default;
  bool init(const CTBulletExplosion* record);

  const CTBulletExplosion* m_record = nullptr;
  int m_pending = 0;
};

#pragma once
// The circling bullet ("bullet_spiral"): turns round a centre at "Radius"
// points, "RotateSpeed" points per second along the circle, while the centre
// flies straight at "Speed"; it goes through everything it meets.

#include "game/battle/objects/CFSBaseBullet.h"

class CTBulletSpiral;

class CFSBulletSpiral : public CFSBaseBullet {
 public:
  static CFSBulletSpiral* create(unsigned tid);

  bool isPenetrate() const override { return true; }
  void onEnter() override;
  void onExit() override;
  void update(float dt) override;

  float getPhase() const { return float(m_phase); }
  const engine::Vec2& getCentre() const { return m_centre; }

 private:
  bool _initWith(const CTBulletSpiral* record);

  const CTBulletSpiral* m_record = nullptr;
  engine::Vec2 m_centre;
  double m_phase = 0.0;  // degrees
};

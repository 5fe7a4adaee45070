#pragma once
// The curved bullet ("bullet_bezier"): flies a cubic curve through the target
// point the factory gives it and on beyond it, about a field width across.

#include "game/battle/objects/CFSBaseBullet.h"

class CTBulletBezier;

class CFBulletBezier : public CFSBaseBullet {
 public:
  // Null when the bullet table has no "bezier" record of that id.
  static CFBulletBezier* create(unsigned tid);

  void setAtkTargetPosition(const engine::Vec2& point) override { m_targetPoint = point; }
  float getSpeed() const override;
  void onEnter() override;

 private:
  friend class engine::Creator;
  CFBulletBezier() = default;
  bool init(const CTBulletBezier* record);

  const CTBulletBezier* m_record = nullptr;
  engine::Vec2 m_targetPoint;
};

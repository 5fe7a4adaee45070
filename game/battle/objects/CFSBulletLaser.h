#pragma once
// The beam bullet ("bullet_laser"): a light beam that grows from its launch
// point to the battle field's width at "Speed", shortens to whatever it is
// reported to touch and shows a flickering flare there, and may darken the
// battle behind it with the shared black layer.

#include <string>

#include "game/battle/objects/CFSBaseBullet.h"

namespace engine {
class Sprite;
}

class CLightLine;
class CTBulletLaser;

class CFSBulletLaser : public CFSBaseBullet {
 public:
  // The battle's shared darkening layer.
  static constexpr const char* kBlackName = "ShockWaveColorBlack";

  // Null when the bullet table has no "laser" record of that id.
  static CFSBulletLaser* create(unsigned tid);

  bool isLaser() const override { return true; }
  bool isPenetrate() const override;
  float getSpeed() const override;
  void onEnter() override;
  void update(float dt) override;
  // Places the flare at the contact, or takes it away without one.
  void _lightEffectUpdate(float dt);
  // Boxes follow the beam: the body stretches to the length, head and flare ride its end.
  void updateOBB(float dt) override;
  void collideSuccess(CFSObject* other, SOBBResult& result) override;
  void collideLose() override;
  void removeFromParentAndCleanup(bool cleanup) override;
  float getCurLenth() const;

  float getLength() const { return m_curLength; }
  engine::Node* getFlare() const { return m_flare; }
  engine::Sprite* getHead() const { return m_head; }

 private:
  friend class engine::Creator;
  CFSBulletLaser() = default;
  bool init(const CTBulletLaser* record);
  // A sprite of the first picture of list (adopting the dragon's clock),
  // animated through all of them at delay; null without a picture.
  engine::Sprite* _framesSprite(const std::string& list, float delay);
  void _addFlare();

  const CTBulletLaser* m_record = nullptr;
  float m_curLength = 0.f;
  float m_maxLength = 0.f;
  CLightLine* m_light = nullptr;
  engine::Sprite* m_head = nullptr;
  engine::Node* m_flare = nullptr;
  unsigned m_hitTarget = 0;
  engine::Vec2 m_hitPoint;
};

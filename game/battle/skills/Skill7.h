#pragma once
// The default skill: the dragon dashes to the middle, whirls round it faster
// and faster while fading out, and leaves a spinning wheel that ricochets off
// the screen edges, shaking the screen at every bounce and spraying mirrored
// pairs of sword trails. The launch angle goes round a table of eight, one
// entry per cast, over the whole run of the program.

#include "game/battle/skills/SkillCast.h"

class Skill7 : public SkillCast {
 public:
  explicit Skill7(CFSBaseHero* hero);

  void start() override;
  void Fly() override;
  void FlyBack() override;

  // The wheel's launch, 3.5 s into the cast.
  void _startFly();
  void _createSwordTrail(float dt);
  void updateWheel(float dt);

  // The wheel of the current cast while it is in the battle, or null.
  CFSObject* getWheel() const { return _find(m_wheel); }
  const engine::Vec2& getWheelVelocity() const { return m_wheelVelocity; }
  // The launch table's position and the trail timer, shared by every Skill7.
  static int launchIndex();
  static void resetShared();

  static constexpr int kWheelMoveTag = 0x5717;

 protected:
  void _step(float dt) override;

 private:
  void _moveWheel(CFSObject* wheel);

  float m_orbitAngle = 0.f;  // radians
  float m_orbitSpeed = 0.f;  // degrees per second
  unsigned m_wheel = 0;
  engine::Vec2 m_wheelVelocity;
};

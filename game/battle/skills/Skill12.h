#pragma once
// The thunder-ball skill: three thunder balls fly in from the left and take
// their places on a circle; joined by lightning beams, the triangle spins once
// a second, sweeps left and back, then shrinks to a point. Every 0.2 s one
// ball in turn strikes a random enemy on the screen with a bolt, with the
// dragon's critical hits; at the end the balls vanish in one thunder blast.

#include "game/battle/skills/SkillCast.h"

class Skill12 : public SkillCast {
 public:
  explicit Skill12(CFSBaseHero* hero);

  void start() override;
  void Fly() override;
  // The beams, when the third ball arrives.
  void _createLaserInBall();
  void _ballAround();
  // One strike.
  void fight();
  // The blast, once per cast.
  void _explore();

  CFSObject* getBall(int i) const { return _find(m_balls[i]); }
  CFSObject* getBeam(int i) const { return _find(m_beams[i]); }
  CFSObject* getBolt(int i) const { return _find(m_bolts[i]); }
  const engine::Vec2& getCentre() const { return m_centre; }
  float getRadius() const { return m_radius; }
  bool isExploded() const { return m_exploded; }
  int getTarget(int i) const { return m_targets[i]; }
  // The ball that strikes next, shared by every Skill12.
  static int strikingBall();
  static void resetShared();
  // The numbers of this skill, for the older thunder-ball skill to start from.
  static Shape thunderShape();

 protected:
  // blastKind: what the balls vanish in, removed after blastLife seconds.
  Skill12(CFSBaseHero* hero, Shape shape, const char* blastKind, float blastLife);
  void _step(float dt) override;

 private:
  void _layBeam(CFSObject* beam, const CFSObject* a, const CFSObject* b) const;

  float m_strikeTimer = 0.f;
  float m_radius = 200.f;
  engine::Vec2 m_centre;
  float m_direction = -1.f;
  bool m_exploded = false;
  unsigned m_balls[3] = {0, 0, 0};
  unsigned m_beams[3] = {0, 0, 0};
  unsigned m_bolts[3] = {0, 0, 0};
  int m_targets[3] = {-1, -1, -1};
  float m_angles[3] = {0.f, 0.f, 0.f};
  const char* m_blastKind;
  float m_blastLife;
};

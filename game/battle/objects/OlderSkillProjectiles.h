#pragma once
// The damaging objects of the older dragon skills: the thunder blast, the
// ice skill's hail and shockwave, the darkness skill's black hole and dragon
// tracks, and the fire skill's wall, fireballs and their explosions. Like the
// other skill projectiles, their skills place, move and remove them.

#include "game/battle/objects/SkillProjectiles.h"

// The thunder blast (damage 500): small at first, the whole screen from 0.32 s
// to 0.56 s, small again after.
class CFSThunderExplore : public CFSSkillProjectile {
 public:
  static CFSThunderExplore* create();

 protected:
  void _dress() override;

 private:
  friend class engine::Creator;
  CFSThunderExplore() : CFSSkillProjectile(500.f, "obb(0,0,200.0f,200.0f)") {}
};

// A hailstone (damage 10): flies straight at the speed its creator gave it
// and, unlike the other projectiles, is spent on the first thing it hits.
class CFSHailstone : public CFSSkillProjectile {
 public:
  static CFSHailstone* create();
  bool isPenetrate() const override { return false; }
  // The icy trail behind it.
  void setTail();

 protected:
  void _dress() override;

 private:
  friend class engine::Creator;
  CFSHailstone() : CFSSkillProjectile(10.f, "obb(0,-30,36.0,80.0)") {}
};

// The ice shockwave (damage 500): a band of snow and cold air that starts
// blowing 7 s after it enters.
class CFSIceShockwave : public CFSSkillProjectile {
 public:
  static CFSIceShockwave* create();

 protected:
  void _dress() override;

 private:
  friend class engine::Creator;
  CFSIceShockwave() : CFSSkillProjectile(500.f, "obb(350,0,900.0,100.0)") {}
};

// The black hole (damage 100): a turning vortex.
class CFSBlackHole : public CFSSkillProjectile {
 public:
  static CFSBlackHole* create();

 protected:
  void _dress() override;

 private:
  friend class engine::Creator;
  CFSBlackHole() : CFSSkillProjectile(100.f, "obb(0,0,150.0,150.0)") {}
};

// A black dragon's head (damage 20) that faces the way it moves.
class CFSBlackDragonTrack : public CFSSkillProjectile {
 public:
  static CFSBlackDragonTrack* create();
  // Turns the head along its movement since the last frame.
  void sceneToUpdate(float dt, CFSObject* launcher) override;

 protected:
  void _dress() override;

 private:
  friend class engine::Creator;
  CFSBlackDragonTrack() : CFSSkillProjectile(20.f, "obb(0,0,100.0,100.0)") {}

  engine::Vec2 m_lastPos;
};

// The fire wall (damage 5): a band of flames along its foot.
class CFSFileWall : public CFSSkillProjectile {
 public:
  static CFSFileWall* create();

 protected:
  void _dress() override;

 private:
  friend class engine::Creator;
  CFSFileWall() : CFSSkillProjectile(5.f, "obb(0,75,800.0,50.0)") {}
};

// A flashing fireball (damage 10).
class CFSFileBall : public CFSSkillProjectile {
 public:
  static CFSFileBall* create();

 protected:
  void _dress() override;

 private:
  friend class engine::Creator;
  CFSFileBall() : CFSSkillProjectile(10.f, "obb(0,0,70.0,70.0)") {}
};

// A fire explosion (damage 20), burning until its skill removes it.
class CFSFileExplore : public CFSSkillProjectile {
 public:
  static CFSFileExplore* create();

 protected:
  void _dress() override;

 private:
  friend class engine::Creator;
  CFSFileExplore() : CFSSkillProjectile(20.f, "obb(0,0,100.0,100.0)") {}
};

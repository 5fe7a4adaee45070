#pragma once
// The damaging objects the dragon's skills and the thunder status put into
// the battle: each a bullet with fixed pictures, effects, boxes and a default
// damage set on entering (a skill that sets its own after adding it keeps
// that). Their skills place, move and remove them; only the sword trail flies
// and ends by itself.

#include <string>
#include <vector>

#include "game/battle/objects/CFSBaseBullet.h"

class WaveFragment;

namespace engine {
class ParticleSystem;
}

// The projectiles' common set-up: the default damage and the "idle" boxes on
// entering, and penetrating everything.
class CFSSkillProjectile : public CFSBaseBullet {
 public:
  bool isPenetrate() const override { return true; }
  void onEnter() override;

 protected:
  CFSSkillProjectile(float hurt, const char* boxes) : m_defaultHurt(hurt), m_boxes(boxes) {}
  // The dressing of each kind, once, when it first enters.
  virtual void _dress() = 0;
  // A sprite of the first picture, animated through all of them at delay,
  // for ever or once; null when the first picture is missing.
  static engine::Sprite* _frames(const std::vector<std::string>& pictures, float delay, bool additive, bool forever);
  // For ever with additive blending.
  static engine::Sprite* _additiveFrames(const std::vector<std::string>& pictures, float delay) {
    return _frames(pictures, delay, true, true);
  }
  // The names the printf pattern gives each number.
  static std::vector<std::string> _numbered(const char* pattern, const std::vector<int>& numbers);
  // A particle effect of file at (0, 0), additive, scaled, added as a child;
  // null when missing.
  engine::ParticleSystem* _additiveParticle(const char* file, float scale, bool removeWhenDone);
  // Flies straight at the velocity initBase gave it until it has left the
  // widened field, turned along its flight when asked; without a velocity it
  // leaves at once.
  void _flyStraight(bool turn);

 private:
  float m_defaultHurt;
  const char* m_boxes;
  bool m_dressed = false;
};

// The tornado of the tornado skill (damage 20).
class CFSTornado : public CFSSkillProjectile {
 public:
  static CFSTornado* create();

 protected:
  void _dress() override;

 private:
  friend class engine::Creator;
  CFSTornado() : CFSSkillProjectile(20.f, "obb(0,-18,180,400)") {}
};

// A lightning bolt to look at: a jittered beam from the bolt to its length
// along its angle (no boxes, no damage).
class CFSThunder : public CFSSkillProjectile {
 public:
  static CFSThunder* create();

  void setAngle(float degrees);
  void setLenth(float length);
  void setTargetPoint(const engine::Vec2& point) { m_target = point; }
  // Turns and stretches the bolt to its target point (its skill calls it each frame).
  void update(float dt) override;

  float getAngle() const { return m_angle; }
  float getLength() const { return m_length; }
  WaveFragment* getBeam() const { return m_beam; }

 protected:
  void _dress() override;

 private:
  friend class engine::Creator;
  CFSThunder() : CFSSkillProjectile(0.f, "") {}

  float m_angle = 0.f;
  float m_length = 100.f;
  WaveFragment* m_beam = nullptr;
  engine::Vec2 m_target;
};

// A thunder ball (damage 10); every second flash over all balls shows.
class CFSThunderBall : public CFSSkillProjectile {
 public:
  static CFSThunderBall* create();
  void flash();
  // The flashes asked of all balls so far.
  static unsigned getFlashCount();
  static void resetFlashCount();

 protected:
  void _dress() override;

 private:
  friend class engine::Creator;
  CFSThunderBall() : CFSSkillProjectile(10.f, "obb(0,0,120.0f,120.0f)") {}
};

// The arc between two thunder balls (no boxes, no damage).
class CFSThunderFrame : public CFSSkillProjectile {
 public:
  static CFSThunderFrame* create();

 protected:
  void _dress() override;

 private:
  friend class engine::Creator;
  CFSThunderFrame() : CFSSkillProjectile(0.f, "") {}
};

// The spinning wheel (damage 100): fades in after a second and stays in place
// on screen while the field scrolls.
class CFSWheel : public CFSSkillProjectile {
 public:
  static CFSWheel* create();

 protected:
  void _dress() override;

 private:
  friend class engine::Creator;
  CFSWheel() : CFSSkillProjectile(100.f, "obb(0,0,162.0,162.0)") {}
};

// A sword trail (damage 20): flies straight at the speed its creator gave it
// until it has left the widened field.
class CFSSwordTrail : public CFSSkillProjectile {
 public:
  static CFSSwordTrail* create();

 protected:
  void _dress() override;

 private:
  friend class engine::Creator;
  CFSSwordTrail() : CFSSkillProjectile(20.f, "obb(0,43,110.0,80.0)") {}
};

// A spread-shot burst (damage 20).
class CFSSanDanBo : public CFSSkillProjectile {
 public:
  static CFSSanDanBo* create();

 protected:
  void _dress() override;

 private:
  friend class engine::Creator;
  CFSSanDanBo() : CFSSkillProjectile(20.f, "obb(0,0,100.0,100.0)") {}
};

// An energy bomb (damage 20).
class CFSYuanQiDan : public CFSSkillProjectile {
 public:
  static CFSYuanQiDan* create();

 protected:
  void _dress() override;

 private:
  friend class engine::Creator;
  CFSYuanQiDan() : CFSSkillProjectile(20.f, "obb(0,0,20.0,20.0)") {}
};

// The lightning flash of the thunder status (damage 100).
class ThunderFlash : public CFSSkillProjectile {
 public:
  static ThunderFlash* create();

 protected:
  void _dress() override;

 private:
  friend class engine::Creator;
  ThunderFlash() : CFSSkillProjectile(100.f, "obb(0,0,50.0,50.0)") {}
};

#pragma once
// The base of every projectile: its damage and the energy it gives, who fired
// it, its velocity, the operations that dress it with a picture, frames, a
// particle effect or an action list, and the time it needs to leave the field.
// Bullets fired on the factory's time flag run on the dragon's own clock, so
// they keep their speed while the battle is slowed.

#include <string>

#include "game/battle/objects/CFSObject.h"
#include "game/battle/objects/FightRoles.h"

namespace engine {
class ActionManager;
class Scheduler;
}  // namespace engine

class CFSBaseBullet : public CFSObject, public IFightBullet {
 public:
  // Tag of the picture that _initTexture adds.
  static constexpr int kTextureTag = 233;

  bool isBullet() const override { return true; }
  // The dragon's bullets are drawn below the others.
  int toScenetOrder() const override { return isHeroOut() ? 1 : 2; }
  float getHurt() const override { return m_hurt; }

  virtual bool isLaser() const { return false; }
  bool isPenetrate() const override { return false; }
  // Velocity from speed and angle (degrees, plus the base rotation); the start
  // offset moves distance points along that direction.
  virtual void initBase(float speed, float angle, float distance);
  void collideSuccess(CFSObject*, SOBBResult&) override {}
  void collideLose() override {}
  virtual float getSpeed() const { return 1.f; }
  // Keeps a bullet that follows its launch point on the dragon's launch point.
  void sceneToUpdate(float dt, CFSObject* launcher) override;

  unsigned getCreatorID() const override { return m_creatorID; }
  void setCreatorID(unsigned id) override { m_creatorID = id; }
  void setTimeFlag(bool on) override { m_timeFlag = on; }
  void setAtkTargetPosition(const engine::Vec2&) override {}
  // The object that fired it: the dragon, another registered object, or null
  // when none was named or it has left the battle.
  CFSObject* getCreator() const;
  bool isHeroOut() const;

  void setHeroLaunchInfo(int info) { m_launchInfo = info; }
  int getHeroLaunchInfo() const { return m_launchInfo; }
  void setBaseRotateAt(float degrees) { m_baseRotate = degrees; }
  float getBaseRotate() const { return m_baseRotate; }
  void setLaunchSet(bool set) { m_launchSet = set; }
  void setLaunchType(int type) { m_launchType = type; }
  int getLaunchType() const { return m_launchType; }
  int getEffect() const { return m_effect; }
  const engine::Vec2& getVelocity() const { return m_velocity; }
  bool isTimeFlag() const { return m_timeFlag; }

  // Seconds until the bullet, at its velocity, leaves the battle field widened
  // by 800 points on every side; 0 when it does not move.
  float _speedToDuration() const;
  // A point on the line from a through b well outside the visible rectangle.
  static engine::Vec2 getScreenOuterPoint(const engine::Vec2& a, const engine::Vec2& b);

  void onEnter() override;

 protected:
  CFSBaseBullet() = default;

  // Dressing; a null or empty text does nothing.
  virtual void _initTexture(const char* path);
  virtual void _initFrames(const char* list, float delay);
  virtual void _initParticle(const char* path, int z, float scale);
  virtual void _initScaleTo(float scale);
  virtual void _initRotateTo(float seconds);
  virtual void _initActionTo(const char* exps);

  // Leaves the battle at the next action step: a launcher that is done while
  // it enters must not pull its holder out of the battle's own add.
  void _removeSoon();
  // The record values every table-driven kind starts from.
  void _initRecord(float hurt, float absorbEN, const std::string& collides, const std::string& list, int tag,
                   const engine::Vec2& anchor);

  unsigned m_creatorID = 0;
  engine::Vec2 m_velocity;
  float m_speed = 0.f;
  bool m_launchSet = false;
  bool m_followLauncher = false;
  int m_launchInfo = 0;
  int m_launchType = 0;
  int m_effect = 0;
  float m_baseRotate = 0.f;
  bool m_timeFlag = false;
  // The dragon's own ones, adopted on entering (the node keeps them alive).
  engine::ActionManager* m_heroActionManager = nullptr;
  engine::Scheduler* m_heroScheduler = nullptr;
};

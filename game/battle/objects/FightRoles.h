#pragma once
// What the battle asks of the object kinds that bring their own behaviour: the
// dragon, bullets and enemies. Each kind's class implements its role
// beside CFSObject; the battle finds the role with a dynamic cast, so a kind
// without it simply takes no part in the step that needs it.

#include "engine/base/Geometry.h"

class CFSObject;
class CTEnemy;
class CTHero;
struct SOBBResult;

// The player's dragon.
class IFightHero {
 public:
  // The dragon's table record (critical chance and range).
  virtual const CTHero* getTHero() const = 0;
  // Places the dragon and its body.
  virtual void SetDragonPostion(const engine::Vec2& position) = 0;
  // Starts the death show; returns its length in seconds.
  virtual float Dead() = 0;
  // Whether touches steer the dragon.
  virtual void setTouchEnble(bool on) = 0;
  // Back to life after a revive: alive, briefly invincible, firing again.
  virtual void Revive() = 0;

 protected:
  virtual ~IFightHero() = default;
};

// A bullet.
class IFightBullet {
 public:
  // Unique object id of whoever fired it (1 when nobody did).
  virtual unsigned getCreatorID() const = 0;
  virtual void setCreatorID(unsigned id) = 0;
  // Set: the bullet runs on the dragon's own clock once it is in the battle.
  virtual void setTimeFlag(bool on) = 0;
  virtual void setAtkTargetPosition(const engine::Vec2& point) = 0;
  // Whether it flies on through what it hits.
  virtual bool isPenetrate() const = 0;
  virtual void collideSuccess(CFSObject* target, SOBBResult& result) = 0;
  // Tested this frame and touched nothing.
  virtual void collideLose() = 0;
  // Follows its launcher (null when the launcher is not the dragon).
  virtual void sceneToUpdate(float dt, CFSObject* owner) = 0;

 protected:
  virtual ~IFightBullet() = default;
};

// An enemy.
class IFightEnemy {
 public:
  virtual const CTEnemy* getTEnemy() const = 0;
  // The hit-point animation of a change by delta, lasting duration seconds.
  virtual void _delHpAnim(int delta, float duration) = 0;
  virtual void collideSuccess(CFSObject* bullet, SOBBResult& result, float damage) = 0;

 protected:
  virtual ~IFightEnemy() = default;
};

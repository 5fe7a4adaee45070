#pragma once
// What enemies and the battle's contact pass ask of the player's dragon beyond
// the base object: its awake flag, energy, hurt show and weak point. The
// dragon implements it beside CFSObject.

#include "engine/base/Geometry.h"

class IHeroContact {
 public:
  // Set while the dragon is in awake mode.
  virtual bool isAwake() const = 0;
  // Adds energy, kept within its bounds; whether it changed.
  virtual bool toEN(int delta) = 0;
  // Current over maximum energy.
  virtual float getENPer() const = 0;
  // Tints the body in blinks cycles over duration seconds.
  virtual void _collideHpAnim(int delta, float duration, int blinks) = 0;
  virtual void playHurtParticalSystem() = 0;
  // Centre of the weak box, in battle coordinates.
  virtual engine::Vec2 getWeakWorldPosition() const = 0;

 protected:
  virtual ~IHeroContact() = default;
};

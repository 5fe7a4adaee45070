#pragma once
// The turret ("barrier_emitter", emitter record 1): an armature that sweeps
// its scope and, while the dragon is in view, turns towards it; once it is
// on target it may play its "attack", and sweeps on when that ends.

#include <string>

#include "game/battle/objects/CFSBaseBarrier.h"

namespace engine {
class Creator;
class Armature;
class ArmatureBone;
enum class MovementEventType;
}

class CTEmitter;

class CFSEmitter : public CFSBaseBarrier {
 public:
  static constexpr const char* kArmatureFile = "skeleton/emitter/paoAnimation.ExportJson";

  static CFSEmitter* create();

  void onEnter() override;
  void onExit() override;
  void update(float dt) override;

  // Emitter record 1, or null.
  static const CTEmitter* getTable();
  // The turn one frame ahead and back, at the lock or the seek speed, within [0, 360).
  float _mathAtAdd(const CTEmitter& record, float angle, float dt) const;
  float _mathAtDel(const CTEmitter& record, float angle, float dt) const;
  // Stores the rotation clamped to the scope; reaching an end flips the direction.
  void _setAt(float angle);
  // Plays "attack" (and stops the update) when the record's chance comes up.
  void _atk(const CTEmitter& record);
  void _backFrameEvent(engine::ArmatureBone* bone, const std::string& event, int origin, int current);
  // The end of "attack" starts the update again.
  void _backMovementEvent(engine::Armature* armature, engine::MovementEventType type, const std::string& id);

  float getRotationNow() const { return m_rotation; }
  float getCurAngle() const { return m_curAngle; }
  bool isClockwise() const { return m_clockwise; }
  bool isLocked() const { return m_locked; }
  engine::Armature* getArmature() const { return m_armature; }

 private:
  friend class engine::Creator;
  CFSEmitter() = default;
  void _turnTo(float rotation);
  void _lock(const CTEmitter& record, float target);

  engine::Armature* m_armature = nullptr;
  float m_rotation = 0.f;  // the armature's rotation, not held to the scope
  float m_curAngle = 0.f;
  bool m_clockwise = false;
  bool m_locked = false;
};

#pragma once
// The skeletal bullet ("bullet_armature"): an armature animation, loaded in
// the background when it is not loaded yet, whose "attack" frame events make
// the box list of the event's name current. It has no ending of its own.

#include <string>

#include "game/battle/objects/CFSBaseBullet.h"

namespace engine {
class Armature;
class ArmatureBone;
}  // namespace engine

class CTBulletArmature;

class CFSBulletArmature : public CFSBaseBullet {
 public:
  // Null when the bullet table has no "armature" record of that id.
  static CFSBulletArmature* create(unsigned tid);

  bool isPenetrate() const override { return true; }
  void onEnter() override;
  // The animation file is loaded: the armature joins the bullet and plays.
  void _loadEnter(float);
  // Events naming "attack" or "atk" switch to the box list of that name.
  void _backFrameEvent(engine::ArmatureBone* bone, const std::string& event, int originFrame, int currentFrame);

  engine::Armature* getArmature() const { return m_armature; }

 private:
  friend class engine::Creator;
  CFSBulletArmature() = default;
  bool init(const CTBulletArmature* record);

  const CTBulletArmature* m_record = nullptr;
  engine::Armature* m_armature = nullptr;
};

#pragma once
// The sweeping launcher ("bullet_strafe"): one or two invisible launchers
// turn back and forth through an arc and fire the bullets of "expsBullet"
// along their current angle at a fixed rate, from its creator (the dragon's
// head or pearls when the dragon fired it). It leaves after its sweeps.

#include <vector>

#include "game/battle/objects/CFSBaseBullet.h"

class CTBulletStrafe;

class CFSBulletStrafe : public CFSBaseBullet {
 public:
  // Null when the bullet table has no "strafe" record of that id.
  static CFSBulletStrafe* create(unsigned tid);

  void onEnter() override;
  // One shot from every visible launcher.
  void _intervalOut(float);
  // One sweep of a launcher ended; the strafe of that object id counts it.
  void _strafeCount(unsigned id);
  void setStrafeInterval(float seconds) { m_strafeInterval = seconds; }

  const std::vector<engine::Node*>& getLaunchers() const { return m_launchers; }
  int getSweepCount() const { return m_sweepCount; }

 private:
  friend class engine::Creator;
  CFSBulletStrafe() = default;
  bool init(const CTBulletStrafe* record);
  // A launcher at rotation start running sweeps for ever (turn by sweep and back).
  void _addLauncher(float start, float sweep, bool countEachWay);
  // Fires the bullets of one launch code at angle.
  void _launch(CFSObject* creator, int code, float angle);

  const CTBulletStrafe* m_record = nullptr;
  std::vector<engine::Node*> m_launchers;
  int m_sweepCount = 0;
  float m_strafeInterval = 0.f;
};

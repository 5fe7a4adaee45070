#pragma once
// The homing bullet ("bullet_tracking"): flies straight or aimed at a target,
// then turns to it again a number of times at a fixed interval. The dragon's
// homing bullets pick an enemy by type weights; everyone else's home on the
// dragon. A hit on a body ends the homing and it flies on to its removal.

#include "engine/base/RefPtr.h"
#include "game/battle/objects/CFSBaseBullet.h"
#include "game/battle/objects/TrackingFlight.h"

namespace engine {
class FiniteTimeAction;
}

class CTBulletTracking;

class CFSBulletTracking : public CFSBaseBullet {
 public:
  // The tag of the flight action (move and its turn).
  static constexpr int kFlightTag = 100;

  // Null when the bullet table has no "tracking" record of that id.
  static CFSBulletTracking* create(unsigned tid);

  void onEnter() override;
  // Picks a target when it has none and turns to it; then re-aims at intervals.
  void _selectTarget(float);
  // Turns to the target and flies on past it; false when the target has gone.
  bool _reviseTarget();
  // One re-aim of the interval.
  void reviseUpdate(float);
  void collideSuccess(CFSObject* other, SOBBResult& result) override;
  // Only once its re-aims are used up may it be dropped off screen.
  bool isOutScreenDead() const override { return m_trackCount <= 0; }
  bool isPenetrate() const override;
  float getSpeed() const override;

  unsigned getTarget() const { return m_target; }
  int getTrackCount() const { return m_trackCount; }

 private:
  friend class engine::Creator;
  CFSBulletTracking() = default;
  bool init(const CTBulletTracking* record);
  unsigned _chooseTarget() const;
  // The flight to the battle field point to, then removal, as one action.
  engine::FiniteTimeAction* _flightTo(const engine::Vec2& to) const;
  void _scheduleRevise();
  void _stopRevise();

  const CTBulletTracking* m_record = nullptr;
  unsigned m_target = 0;
  int m_trackCount = 0;
  engine::RefPtr<TrackingFlight> m_flight;  // the re-aimed flight, made at the first re-aim
};

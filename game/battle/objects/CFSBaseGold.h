#pragma once
// A gold coin: scattered from where it appeared, then drawn at high speed to a
// random box of the dragon, whose contact collects it. Coins a level script
// places keep their entered flag and count as treasure when collected; coins
// released by kills have it cleared as soon as they are in the battle.

#include "engine/base/Geometry.h"
#include "game/battle/objects/CFSObject.h"

class CFSBattleField;
class CTGold;

class CFSBaseGold : public CFSObject {
 public:
  // Speed of a coin flying to the dragon, points per second.
  static constexpr float kAttractSpeed = 1200.f;
  // How long a scattered coin drifts away before it flies in, seconds.
  static constexpr float kScatterTime = 1.2f;

  // A coin of gold record id; null when there is none.
  static CFSBaseGold* create(unsigned id);
  // A coin of record id, made by the field's "gold" kind, released at p:
  // added to the field, its entered flag cleared, then scattered (one after
  // another when takeTurns). Null when no coin could be made.
  static CFSObject* spill(CFSBattleField* field, unsigned id, const engine::Vec2& p, bool takeTurns);

  bool isGold() const override { return true; }
  int toScenetOrder() const override { return 0; }

  int getValue() const;
  unsigned getTID() const;
  bool isEntered() const { return m_entered; }
  void setEntered(bool entered) { m_entered = entered; }
  bool isAttracted() const { return m_attracted; }
  // The dragon's box the coin flies to (1 to 6), 0 before it is attracted.
  unsigned getTarget() const { return m_target; }

  // Drifts up to 200 points away in a random direction for 1.2 s, invincible,
  // then flies to the dragon.
  void DelayAttract();
  // The same after a random wait of up to 2 s.
  void DelayAttract_taketurns();
  // Starts the flight to the dragon; with a range other than 0 only when the
  // dragon's body segment of the chosen number lies within it.
  void BeAttracted(float range);

  void onEnter() override;
  void update(float dt) override;

 private:
  friend class engine::Creator;
  CFSBaseGold() = default;
  bool init(const CTGold* record);
  // direction and distance: uniform draws; wait: seconds before the drift.
  void _scatter(float direction, float distance, float wait);

  bool m_entered = false;
  const CTGold* m_record = nullptr;
  unsigned m_target = 0;
  bool m_attracted = false;
};

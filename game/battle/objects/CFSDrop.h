#pragma once
// The base of the pick-ups that killed objects leave behind: it carries the
// drop record and the drift velocity its spawner gives it.

#include "game/battle/objects/CFSObject.h"

class CTDrop;

class CFSDrop : public CFSObject {
 public:
  bool isDrop() const override { return true; }
  int toScenetOrder() const override { return 1; }

  // The record's "speed"; 0 without record.
  float baseSpeed() const;
  void setVelocity(const engine::Vec2& velocity) { m_velocity = velocity; }
  const engine::Vec2& getVelocity() const { return m_velocity; }

 protected:
  explicit CFSDrop(const CTDrop* record) : m_record(record) {}

  engine::Vec2 m_velocity;  // points per second
  const CTDrop* m_record = nullptr;
};

#pragma once
// The base of the pick-ups that killed objects leave behind: it carries the
// drop record, the drift velocity its spawner gives it, the seconds it still
// bounces about the battle and whether the battle still drifts it.

#include <string>

#include "game/battle/objects/CFSObject.h"

class CTDrop;

class CFSDrop : public CFSObject {
 public:
  // The drop of drop record id: the first item of its "exps", in name order,
  // that makes one ("aw" items never do); null when none does.
  static CFSDrop* create(unsigned tid);

  bool isDrop() const override { return true; }
  int toScenetOrder() const override { return 1; }

  // Half the content width.
  float _radius() const { return getContentSize().width / 2.f; }
  // The record's "speed" and "mutualCollide"; 0 and false without record.
  float baseSpeed() const;
  bool isMutualCollide() const;
  void setVelocity(const engine::Vec2& velocity) { m_velocity = velocity; }
  const engine::Vec2& getVelocity() const { return m_velocity; }
  float getSurvivalTime() const { return m_survivalTime; }
  void setSurvivalTime(float seconds) { m_survivalTime = seconds; }
  bool isDrifting() const { return m_drifting; }
  void setDrifting(bool drifting) { m_drifting = drifting; }
  const CTDrop* getRecord() const { return m_record; }
  // Keeps the record and starts its survival time.
  bool init(const CTDrop* record);

  // The picture as child and content size, pulsing between 0.9 and 1.
  void setTextureFrame(const std::string& picture);
  // The picture pulsing up to 1.2 (content size 1.1 times its size) over a
  // glow that pulses, flickers and turns.
  void setTextureFrame2(const std::string& picture, const std::string& glow);

 protected:
  CFSDrop() = default;

  engine::Vec2 m_velocity;  // points per second
  float m_survivalTime = 0.f;
  bool m_drifting = true;
  const CTDrop* m_record = nullptr;
};

#pragma once
// The statuses an elemental hit of the dragon's bullets leaves on an enemy: a
// node added under the enemy whose life is the status's. Ice freezes the
// enemy (its actions, skeleton and timers halt) from entering to leaving;
// thunder strikes it with a bolt from the top of the field and a flash that
// hits what it touches as the dragon's.

#include "engine/scene/Node.h"

class CFSEnemy;

class AttackAtt : public engine::Node {
 public:
  // The node's tag and z order under the enemy.
  static constexpr int kTag = 101;
  static constexpr int kZOrder = 1;

  CFSEnemy* getEnemy() const { return m_enemy; }

 protected:
  friend class engine::Creator;
  AttackAtt() = default;
  bool init(CFSEnemy* enemy);

  CFSEnemy* m_enemy = nullptr;  // not retained: the node is the enemy's child
};

class IceAtt : public AttackAtt {
 public:
  static IceAtt* create(CFSEnemy* enemy);
  void onEnter() override;
  void onExit() override;

 private:
  friend class engine::Creator;
  IceAtt() = default;
};

class ThunderAtt : public AttackAtt {
 public:
  static ThunderAtt* create(CFSEnemy* enemy);
  void onEnter() override;
  void onExit() override;

 private:
  friend class engine::Creator;
  ThunderAtt() = default;
};

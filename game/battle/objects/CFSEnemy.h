#pragma once
// An enemy of the battle, built from one record of the enemy table and drawn
// by a Spine skeleton: hit points (the sum of its "HP" bars), contact damage,
// energy and score values and its collision boxes. Bosses ("Type" 4 or 5)
// drop gold coins on death and an item for every 7,000 points of damage.

#include <string>

#include "game/battle/objects/CFSObject.h"
#include "game/battle/objects/FightRoles.h"

namespace engine {
class SkeletonAnimation;
}

class CTEnemy;

class CFSEnemy : public CFSObject, public IFightEnemy {
 public:
  // Null when the enemy table has no record of that id.
  static CFSEnemy* create(unsigned tid);

  bool isEnemy() const override { return true; }
  bool isBoss() const override;
  int toScenetOrder() const override { return 0; }
  bool canHeroAtkTo() const override;
  // Whether the dragon's homing shots may pick it.
  bool canLockTarget() const;
  bool toHP(int delta) override;
  void setOpacityZenq(engine::Node* node, int depth) override;
  void setFadeIn(float duration, engine::Node* node, int depth) override;
  void setFadeOut(float duration, engine::Node* node, int depth) override;

  const CTEnemy* getTEnemy() const override { return m_table; }
  const CTEnemy* getTable() const { return m_table; }
  void _delHpAnim(int delta, float duration) override;
  void collideSuccess(CFSObject* bullet, SOBBResult& result, float damage) override;

  // (Re)builds the skeleton: "idle" looping on track 0.
  virtual void initSpine();
  engine::SkeletonAnimation* getSkeleton() const { return m_skeleton; }
  // Maximum and current hit points scaled by k (truncated); 0 changes nothing.
  void ScaleBaseHP(float k);
  void hpToMax();
  // Shows or hides the transformation parts of the skeleton.
  void transformTo(bool shown);
  bool _beArmatureAction(const char* name) const;

  void onEnter() override;

 protected:
  friend class engine::Creator;
  CFSEnemy() = default;

  void _toHPDead(float fade);
  void _dead(float);
  void _EnemyExploreDrop();
  void _checkIsHpDrop(int damage);

  const CTEnemy* m_table = nullptr;
  engine::SkeletonAnimation* m_skeleton = nullptr;
  engine::Node* m_shieldCap = nullptr;  // the shield picture while a shield is up
  int m_damageForDrop = 0;
};

#pragma once
// The timed group ("bullet_set"): plays its "expsBulletLinked" list in order,
// launching each item's bullets at its creator and waiting at each
// "delayTime(t)", then vanishes. Items whose creator has gone launch nothing.

#include <vector>

#include "game/battle/objects/CFSBaseBullet.h"
#include "game/data/Expressions.h"

class CTBulletSet;

class CFSBulletSet : public CFSBaseBullet {
 public:
  static CFSBulletSet* create(unsigned tid);
  void onEnter() override;

 private:
  // Walks the list from item index on.
  void _moveTo(size_t index);
  void _launch(const std::string& kind, const ExpArgs& args);

  const CTBulletSet* m_record = nullptr;
  std::vector<CFSObject*> m_made;  // reused for every item
};

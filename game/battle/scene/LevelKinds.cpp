#include "game/battle/scene/LevelKinds.h"

#include "game/battle/objects/CFSBulletCommon.h"
#include "game/battle/objects/CFSBulletSet.h"
#include "game/battle/objects/CFSBulletShot.h"
#include "game/battle/objects/CFSBulletSpiral.h"
#include "game/battle/objects/CFSEnemy.h"
#include "game/battle/scene/FightKinds.h"

namespace {

template <class T>
CFSObject* make(int id) {
  return id < 0 ? nullptr : T::create(unsigned(id));
}

}  // namespace

void registerLevelKinds() {
  registerFightKind("bullet_common", make<CFSBulletCommon>, FightKindForm::Bullet);
  registerFightKind("bullet_shot", make<CFSBulletShot>, FightKindForm::Bullet);
  registerFightKind("bullet_set", make<CFSBulletSet>, FightKindForm::Bullet);
  registerFightKind("bullet_spiral", make<CFSBulletSpiral>, FightKindForm::Bullet);
  registerFightKind("enemy", make<CFSEnemy>, FightKindForm::Id);
}

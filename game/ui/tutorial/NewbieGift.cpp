/*
 * Marks the tutorial finished, then adds the gift's items and crystals to the user and, on
 * request, equips its skill and dragon.
 */
#include "game/ui/tutorial/NewbieGift.h"

#include "game/profile/Skill.h"
#include "game/profile/User.h"

namespace {

constexpr int kFinished = 8;
constexpr unsigned kGiftSkill = 1;
constexpr unsigned kGiftDragon = 2;

}  // namespace

void grantNewbieGift(bool equipRewards) {
  CUser* user = CUser::instance();
  // The new total is worked out from this earlier balance: 250 crystals become 1250.
  const unsigned crystals = user->getCrystal();
  user->setUInewbieStatus(kFinished);
  for (const SNewbieGiftItem& item : kNewbieGiftItems) user->addItem(item.id, item.count);
  user->setCrystal(crystals + kNewbieGiftCrystals);
  if (equipRewards) {
    // The old skill is taken off first, so that if it is the gift skill itself it still ends up
    // equipped.
    if (CSkill* equipped = user->findSkillWithTID(user->getequipedskillId())) equipped->setEquiped(false);
    if (CSkill* gift = user->findSkillWithTID(kGiftSkill)) gift->setEquiped(true);
    user->setequipedskillId(kGiftSkill);
    user->setequipedRoleId(kGiftDragon);
  }
}

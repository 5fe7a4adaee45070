// The tutorial's explanations inside a battle: the "Levelup" records whose
// trigger the profile has not yet seen are listed at the start, fire once
// when the battle reports their trigger (after their delay), show their
// overlay and mark the trigger seen once the last record of its name is shown.

#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "game/app/ScreenFlow.h"
#include "game/battle/objects/CFSObject.h"
#include "game/battle/objects/IHeroContact.h"
#include "game/battle/scene/BatchLinked.h"
#include "game/battle/scene/CFightScene.h"
#include "game/data/ExpressionArgs.h"
#include "game/data/NewbieTable.h"
#include "game/profile/BattleGuide.h"
#include "game/profile/User.h"

namespace {

// Each listed record goes through three states: waiting, fired while its delay runs, and gone once
// its overlay has been shown. _initNewbieLevelup fills the list from the table and the profile's
// flags, _enterNewbieLevelup fires matching entries, and _backNewbieLevelup removes them. The flag
// and the profile file are written only when no entry with that trigger is left.
constexpr int kOverlayZ = 1000;

const SBattleGuide* guideOf(const std::string& trigger) {
  for (const SBattleGuide& guide : kBattleGuides)
    if (trigger == guide.trigger) return &guide;
  return nullptr;
}

}  // namespace

void CFightScene::_initNewbieLevelup() {
  m_newbieTriggers.clear();
  std::vector<const CTNewbieLevelup*> records;
  CTNewbieManager::instance()->getAllLevelup(records);
  CUser* user = CUser::instance();
  for (const CTNewbieLevelup* record : records) {
    // A trigger unknown to kBattleGuides has no profile flag that could mark it seen, so its
    // records are left out.
    const SBattleGuide* guide = guideOf(record->m_expsNeed.first);
    if (guide && !(user->*guide->flag)) m_newbieTriggers.push_back(SNewbieLevelup{false, record});
  }
}

bool CFightScene::_isNewbieLevelup(const SNewbieLevelup* trigger) const {
  const ExpItem& need = trigger->m_record->m_expsNeed;
  if (need.second.empty()) return true;
  const int count = argInt(need.second, 0);
  ObjectList found;
  if (need.first == "oneAppearENEnemy") {
    auto* contact = dynamic_cast<const IHeroContact*>(m_hero);
    // The enemy count matters only while the energy is full. With a count of 3, energy at 0.9
    // passes with no enemy about, while full energy needs three.
    return !(contact && contact->getENPer() >= 1.f) || int(getAllEnemy(found)) >= count;
  }
  if (need.first == "oneAppearBulletMany") return int(getAllEnemyBullet(found)) >= count;
  // Without a main script no batch has been reached, so the answer is no.
  if (need.first == "oneAppearBatch") return m_mainScript && m_mainScript->m_index >= count;
  return true;
}

void CFightScene::_enterNewbieLevelup(const std::string& trigger) {
  for (SNewbieLevelup& entry : m_newbieTriggers) {
    if (entry.m_fired || entry.m_record->m_expsNeed.first != trigger || !_isNewbieLevelup(&entry)) continue;
    // Set before the delay starts, so a trigger reported again meanwhile does not queue the
    // overlay twice. The entry stays listed until it is shown, because _backNewbieLevelup counts
    // what remains.
    entry.m_fired = true;
    // The callback keeps the record and not the entry, since entries are removed from the list
    // while other delays may still run.
    const CTNewbieLevelup* record = entry.m_record;
    runAction(engine::Sequence::create({engine::DelayTime::create(record->m_NeedToDelay),
                                        engine::CallFunc::create([this, record] { _backNewbieLevelup(record); })}));
  }
}

void CFightScene::_backNewbieLevelup(const CTNewbieLevelup* record) {
  // An overlay that cannot be made still counts as shown, and the steps below run as usual.
  if (engine::Node* overlay = screenFlow().createNewbieLevelupDialog(record->TID)) addUI(overlay, kOverlayZ);
  const std::string trigger = record->m_expsNeed.first;
  m_newbieTriggers.remove_if([record](const SNewbieLevelup& e) { return e.m_record->TID == record->TID; });
  for (const SNewbieLevelup& e : m_newbieTriggers)
    if (e.m_record->m_expsNeed.first == trigger) return;
  CUser* user = CUser::instance();
  if (const SBattleGuide* guide = guideOf(trigger)) user->*guide->flag = true;
  user->saveUserInfoToLocalFile();
}

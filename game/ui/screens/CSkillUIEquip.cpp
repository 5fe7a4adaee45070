// The skill screen's rules: the one button unlocks the selected skill for
// crystals while it is locked and equips it once it is owned; the stamp and
// star that answer it; the tutorial's demonstration; the way back.

#include <algorithm>

#include "engine/actions/ActionManager.h"
#include "engine/actions/ColorActions.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/TransformActions.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/text/LabelAtlas.h"
#include "game/app/SceneChange.h"
#include "game/profile/User.h"
#include "game/services/CThreadAudio.h"
#include "game/ui/screens/CLobby.h"
#include "game/ui/screens/CSkillUI.h"
#include "game/ui/screens/ui_StageSelect.h"
#include "game/ui/tutorial/CNewbiUI.h"

using namespace engine;

namespace {

constexpr int kSkillTutorialStatus = 6;
constexpr float kFadeSeconds = 0.3f;

}  // namespace

// Ends a stamp's display. The stamp actions leave the sprites enlarged and transparent, so scale
// and opacity go back to 1 and 255 here for the next run to start from. It runs both as the last
// action of the first stamp and at the start of _stamp.
void CSkillUI::onActionOver3() {
  for (Sprite* stamp : m_stamps) {
    if (!stamp) continue;
    stamp->setScale(1.f);
    stamp->setOpacity(255);
    stamp->setVisible(false);
  }
  m_stampReady = true;
}

// Restarts the stamp from its resting state. The running actions are stopped as well as reset, or
// the callback of an earlier run would hide the new stamp halfway. m_stampReady then stays false
// until the first stamp's sequence calls onActionOver3.
void CSkillUI::_stamp(const char* picture) {
  onActionOver3();
  for (Sprite* stamp : m_stamps)
    if (stamp) stamp->stopAllActions();
  m_stampReady = false;
  for (Sprite* stamp : m_stamps) {
    if (!stamp) continue;
    stamp->setTexture(picture);
    stamp->setVisible(true);
  }
  // The first stamp carries the callback because it lasts longer: 0.2 + 0.3 + 0.7 = 1.2 seconds
  // against 0.2 + 0.4 = 0.6 for the second. Both have therefore finished when onActionOver3 resets
  // them.
  if (m_stamps[0])
    m_stamps[0]->runAction(Sequence::create({ScaleTo::create(0.2f, 1.3f), DelayTime::create(0.3f),
                                             FadeOut::create(0.7f), CallFunc::create([this] { onActionOver3(); })}));
  if (m_stamps[1])
    m_stamps[1]->runAction(Sequence::create({ScaleTo::create(0.2f, 1.3f), DelayTime::create(0.f),
                                             Spawn::create({ScaleTo::create(0.4f, 2.4f), FadeOut::create(0.4f)})}));
  if (m_star) {
    m_star->setVisible(true);
    m_star->setAnimation(0, "idle", false);
  }
}

// The icon's tag is its TID. A locked icon without a record does nothing, while an unlocked one is
// equipped even without a record. The touch and key handlers call setSkillLockorEquip afterwards,
// since the button's display is not refreshed here.
void CSkillUI::equip() {
  if (!m_centre) return;  // no skill records: nothing to unlock or equip
  const unsigned tid = m_centre->getTag();
  const CTSkillHero* record = _record(tid);
  if (_isLocked(m_centre)) {
    if (record) _unlock(*record);
  } else {
    _equipCentre(tid);
  }
}

void CSkillUI::_unlock(const CTSkillHero& record) {
  if (record.m_UnlockType != 0) return;  // unlocked elsewhere, not for crystals
  CUser* user = CUser::instance();
  // A negative price counts as 0; cast directly to unsigned it would become a huge number that no
  // balance could meet.
  const unsigned price = static_cast<unsigned>(std::max(record.m_UnlockCrystal, 0));
  // A balance equal to the price is enough: 100 crystals for a price of 100 leaves 0. The test
  // must come before the subtraction, which could otherwise pass below zero.
  if (user->getCrystal() < price) return;  // too few crystals: nothing changes
  user->setCrystal(user->getCrystal() - price);
  setUserCrystlsInfo();
  if (!user->findSkillWithTID(record.TID)) {
    user->Addskill(CSkill::create(record.TID, 0));
    if (user->getUInewbieStatus() == kSkillTutorialStatus) user->setUInewbieisbuyedSkill(true);
  }
  CThreadAudio::playEffect("sound/equip.mp3");
  if (Node* lock = m_centre->getChildByTag(kLockTag)) lock->setVisible(false);
  // Left out while an earlier stamp is still running, whereas pressing equip on the already
  // equipped skill restarts the stamp each time.
  if (m_stampReady) _stamp("unlocksucceed.png");
  ChangeSkillend();
}

// Moves the equipped state from the old skill to the selected one, in the profile and on the
// icons. For the skill already equipped it only replays the stamp.
void CSkillUI::_equipCentre(unsigned tid) {
  CThreadAudio::playEffect("sound/button.mp3");
  if (tid == m_equippedTid) {
    _stamp("equiped.png");
    return;
  }
  CUser* user = CUser::instance();
  // The old skill and its icon are found through m_equippedTid, so both must be cleared before
  // that field takes the new TID. Either may be absent, and is then skipped.
  if (CSkill* old = user->findSkillWithTID(m_equippedTid)) {
    old->setEquiped(false);
    old->setskillslot(0);
  }
  if (Sprite* oldIcon = getSkillSprite(m_equippedTid))
    if (Node* ep = oldIcon->getChildByName(kEpName)) ep->setVisible(false);
  if (Node* ep = m_centre->getChildByName(kEpName)) ep->setVisible(true);
  m_equippedTid = static_cast<uint16_t>(tid);
  if (CSkill* skill = user->findSkillWithTID(tid)) {
    skill->setEquiped(true);
    skill->setskillslot(1);
  }
  user->setequipedskillId(tid);  // saves the skills file with both equip flags
  // Without a record the role equipped before stays as it was.
  if (const CTSkillHero* record = _record(tid)) user->setequipedRoleId(record->m_ActorID);
  if (m_stampReady) _stamp("equiped.png");
  ChangeSkillend();
}

// With the delays added up, the steps start at 1, 2.5 and 4 seconds and the end comes at 5. The
// gaps must outlast a step and its snap, because ChangeSkillRight and ChangeSkillLeft do nothing
// while the carousel is busy.
void CSkillUI::ChangeSkill() {
  runAction(Sequence::create({DelayTime::create(1.f), CallFunc::create([this] { ChangeSkillRight(); }),
                              DelayTime::create(1.5f), CallFunc::create([this] { ChangeSkillLeft(); }),
                              DelayTime::create(1.5f), CallFunc::create([this] { ChangeSkillRight(); }),
                              DelayTime::create(1.f), CallFunc::create([this] { ChangeSkillend(); })}));
}

// Unlocking, equipping and the demonstration all end here without checking the tutorial
// themselves; outside its status, or with no overlay among the children, nothing happens.
void CSkillUI::ChangeSkillend() {
  if (CUser::instance()->getUInewbieStatus() != kSkillTutorialStatus) return;
  if (auto* overlay = dynamic_cast<CNewbiUI*>(getChildByTag(CNewbiUI::kTag))) overlay->callbackEnd();
}

void CSkillUI::_back() {
  if (m_leaving || (m_sceneId != 0 && m_sceneId != 1)) return;
  CUser* user = CUser::instance();
  // Read before the status moves on to 7, because the choice of the next scene still needs it: a
  // guided player goes to the stage map even when m_sceneId is 0.
  const bool guided = user->getUInewbieStatus() == kSkillTutorialStatus;
  if (guided) user->setUInewbieStatus(7);
  Scene* next = m_sceneId == 0 && !guided ? CLobby::scene() : ui_StageSelect::scene(0);
  // If the fade is refused, m_leaving stays false and the screen keeps answering.
  m_leaving = fadeToScene(next, kFadeSeconds);
}

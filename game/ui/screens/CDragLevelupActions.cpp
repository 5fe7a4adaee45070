// What the dragon screen does: unlock, ride, the upgrade dialog, the stamps,
// the tutorial's demonstration and leaving.

#include <string>

#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/scene/Sprite.h"
#include "engine/text/LabelAtlas.h"
#include "engine/ui/Menu.h"
#include "game/app/SceneChange.h"
#include "game/profile/User.h"
#include "game/services/CThreadAudio.h"
#include "game/ui/common/SuccessBurst.h"
#include "game/ui/dialogs/CLevelupUI.h"
#include "game/ui/screens/CDragLevelup.h"
#include "game/ui/screens/CLobby.h"
#include "game/ui/screens/ui_StageSelect.h"
#include "game/ui/tutorial/CNewbiUI.h"

using namespace engine;

namespace {
constexpr float kFadeSeconds = 0.3f;
constexpr int kNewbieStatus = 2;
}  // namespace

// The burst gets both sprites of the pair and a callback to onActionOver2(), where the ready flags
// cleared by unlock2() and equipButton() are set again.
void CDragLevelup::_playStamp(StampPair pair) {
  playSuccessBurst(m_stamps[pair][0], m_stamps[pair][1], [this] { onActionOver2(); });
}

// Puts all three pairs at rest, not just the one that finished, so openUpgrade() can also use it
// as a reset before a new stamp.
void CDragLevelup::onActionOver2() {
  for (auto& pair : m_stamps)
    for (Sprite* stamp : pair) resetSuccessBurst(stamp);
  m_rideReady = m_unlockReady = true;
}

void CDragLevelup::unlock2(ui::Menu* menu) {
  const int t = getCurrentHeroId();
  const CTHero* record = _record(t);
  CUser* user = CUser::instance();
  // Only a dragon of the table sold for crystals, not owned yet, at its price.
  if (!record || record->m_UnlockType != 0 || user->findHeroWithTID(static_cast<unsigned>(t))) return;
  const unsigned price = static_cast<unsigned>(record->m_UnlockCrystal);
  // A negative price would become a huge unsigned one, so the sign is tested on the record itself.
  // The balance test keeps the subtraction below from wrapping: at a price of 300, 500 crystals
  // leave 200 and 299 buy nothing.
  if (record->m_UnlockCrystal < 0 || user->getCrystal() < price) return;
  user->setCrystal(user->getCrystal() - price);
  setLevelInfo();
  user->AddHero(CHero::create(static_cast<unsigned>(t), 1));
  CThreadAudio::playEffect("sound/equip.mp3");
  // A tapped lock is hidden directly; the ride button and the confirm key pass null, so
  // unlockButton() has to hide the page's lock.
  if (menu) {
    menu->setVisible(false);
  } else {
    unlockButton();
  }
  if (m_ridingWord) m_ridingWord->setTexture("notridingword.png");
  changeRidingword2(false);
  changelevelstring();
  if (m_unlockReady) {
    m_unlockReady = false;
    _playStamp(UNLOCK_STAMP);
  }
}

void CDragLevelup::equipButton() {
  const int t = getCurrentHeroId();
  CUser* user = CUser::instance();
  if (!user->findHeroWithTID(static_cast<unsigned>(t))) return;
  user->setequipedHero(static_cast<unsigned short>(t));
  if (m_ridingWord) m_ridingWord->setTexture("ridingword.png");
  if (m_stateWord) m_stateWord->setTexture("ridingword.png");
  CThreadAudio::playEffect("sound/button.mp3");
  changeRidingword2(true);
  // Riding has already taken effect here. A ride or unlock stamp still playing only holds back
  // this stamp, not the change of dragon.
  if (m_rideReady && m_unlockReady) {
    m_rideReady = false;
    _playStamp(RIDE_STAMP);
  }
}

void CDragLevelup::openUpgrade() {
  if (currentHeroLocked()) {
    // No ready flag guards the locked stamp, so the reset comes first and repeated taps start it
    // from rest.
    onActionOver2();
    _playStamp(LOCKED_STAMP);
    return;
  }
  CLevelupUI* dialog = CLevelupUI::create([this] { setLevelInfo(); }, getCurrentHeroId());
  if (!dialog) return;
  addChild(dialog, kUpgradeDialogZ);
  if (CUser::instance()->getUInewbieStatus() != kNewbieStatus) return;
  // The dialog gets the overlay before callbackEnd() runs; with no overlay among the children it
  // simply opens without one.
  if (auto* overlay = dynamic_cast<CNewbiUI*>(getChildByTag(CNewbiUI::kTag))) {
    dialog->setNewbie(overlay);
    overlay->callbackEnd();
  }
}

void CDragLevelup::back() {
  if (m_leaving) return;
  if (m_sceneId == 0) {
    if (CUser::instance()->getUInewbieStatus() == kNewbieStatus) CUser::instance()->setUInewbieStatus(3);
    // The flag takes the result of fadeToScene(), so if that returns false the screen goes on
    // answering input.
    m_leaving = fadeToScene(CLobby::scene(), kFadeSeconds);
  } else if (m_sceneId == 1) {
    m_leaving = fadeToScene(ui_StageSelect::scene(0), kFadeSeconds);
  }
}

void CDragLevelup::ChangeDragonPic() {
  // Counted from the start: forward at 1 s, back at 1.5 s, ChangeDragonPicend() at 2.5 s.
  runAction(Sequence::create({DelayTime::create(1.f), CallFunc::create([this] { ChangeDragonPicRight(); }),
                              DelayTime::create(0.5f), CallFunc::create([this] { ChangeDragonPicLeft(); }),
                              DelayTime::create(1.f), CallFunc::create([this] { ChangeDragonPicend(); })}));
}

void CDragLevelup::ChangeDragonPicend() {
  if (auto* overlay = dynamic_cast<CNewbiUI*>(getChildByTag(CNewbiUI::kTag))) overlay->callbackEnd();
}

// The upgrade dialog's rules: prices, crystals, the raise, the saved profile
// and the success burst.

#include "engine/scene/Sprite.h"
#include "game/profile/User.h"
#include "game/services/CThreadAudio.h"
#include "game/ui/common/CVisibleRect.h"
#include "game/ui/common/SuccessBurst.h"
#include "game/ui/dialogs/CLevelupUI.h"
#include "game/ui/tutorial/CNewbiUI.h"

using namespace engine;

namespace {

// Raises the attribute selected in the dialog and charges crystals for it, one level or up to the
// top. The small helpers look the attribute up in a table of member function pointers and call the
// entry on the hero, so the two purchase methods hold no case per attribute. Both follow one
// order: check the hero and level, read the price, charge, raise, refresh the button, show the
// burst. A guided upgrade shows its burst on the overlay, through pictures that setNewbie must
// have added there.
constexpr int kNewbieStatus = 2;
constexpr int kNewbieUpgradeStep = 4;  // the overlay's step that asks for an upgrade
constexpr int kNewbieBurstZ = 1000;
constexpr const char* kNewbieBurst[2] = {"attacklevelup1", "attacklevelup4"};

// A null overlay gives null here, so the reset can run whether or not an overlay is set.
Node* newbieBurst(CNewbiUI* overlay, int k) { return overlay ? overlay->getChildByName(kNewbieBurst[k]) : nullptr; }

void resetNewbieBursts(CNewbiUI* overlay) {
  resetSuccessBurst(newbieBurst(overlay, 0));
  resetSuccessBurst(newbieBurst(overlay, 1));
}

}  // namespace

// A null hero answers false, not true, so callers test the hero as well before they go on.
bool CLevelupUI::isTopLevel(CHero* hero) const {
  return hero && (hero->*levelupAttribute(getSelectedAttribute()).isTopLevel)();
}

// A null hero is priced at 0, which any balance covers; levelupOnce therefore returns on a null
// hero before it asks.
int CLevelupUI::getUpToLvCrystal(CHero* hero) const {
  return hero ? (hero->*levelupAttribute(getSelectedAttribute()).oneLevelPrice)() : 0;
}

int CLevelupUI::getUpToTopCrystal(CHero* hero) const {
  return hero ? (hero->*levelupAttribute(getSelectedAttribute()).toTopPrice)() : 0;
}

void CLevelupUI::levelUptoNext(CHero* hero) const {
  if (hero) (hero->*levelupAttribute(getSelectedAttribute()).levelUpToNext)(true);
}

void CLevelupUI::levelUptoTop(CHero* hero) const {
  if (hero) (hero->*levelupAttribute(getSelectedAttribute()).levelUpToTop)();
}

void CLevelupUI::levelupOnce() {
  CThreadAudio::playEffect("sound/button.mp3");
  CHero* hero = _hero();
  if (!hero || isTopLevel(hero)) return;
  CUser* user = CUser::instance();
  const int price = getUpToLvCrystal(hero);
  const unsigned crystals = user->getCrystal();
  // The sign is tested before the cast, since -1 as a 32-bit unsigned is 4294967295 and no longer
  // reads as a negative price.
  const bool affordable = price >= 0 && crystals >= static_cast<unsigned>(price);
  // The guided upgrade is free while the overlay asks for it; any other one costs its price.
  const bool guided = user->getUInewbieStatus() == kNewbieStatus && m_newbieUI &&
                      m_newbieUI->getDialogStep() == kNewbieUpgradeStep;
  if (!affordable && !guided) return;
  // Deducting only when the balance covers the price keeps the unsigned subtraction from wrapping.
  // A guided raise with 30 crystals at a price of 50 still goes through and leaves 30.
  if (affordable) user->setCrystal(crystals - static_cast<unsigned>(price));
  levelUptoNext(hero);
  user->setUInewbieisLevelUped(true);
  changeButton();
  const char* picture = levelupAttribute(getSelectedAttribute()).successPicture;
  for (Sprite* success : {m_successFront, m_successBack})
    if (success) success->setTexture(picture);
  if (user->getUInewbieStatus() == kNewbieStatus && m_newbieUI) {
    newbieUIDoAction();
    return;
  }
  // The pictures are reset before the burst as well as after it, so a second purchase made during
  // a burst starts from the same state.
  onActionOver2();
  playSuccessBurst(m_successFront, m_successBack, [this] { onActionOver2(); });
}

void CLevelupUI::leveluptoTop() {
  CThreadAudio::playEffect("sound/equip.mp3");
  CHero* hero = _hero();
  if (!hero || isTopLevel(hero)) return;
  CUser* user = CUser::instance();
  // The discount is applied before the check, so the amount tested is the amount charged. The
  // overlay grants no exemption on this path.
  const int price = discountedToTopPrice(getUpToTopCrystal(hero));
  if (price < 0 || user->getCrystal() < static_cast<unsigned>(price)) return;
  user->setCrystal(user->getCrystal() - static_cast<unsigned>(price));
  levelUptoTop(hero);
  changeButton();
  const char* picture = levelupAttribute(getSelectedAttribute()).successPicture;
  for (Sprite* success : {m_successFront, m_successBack})
    if (success) success->setTexture(picture);
  onActionOver2();
  playSuccessBurst(m_successFront, m_successBack, [this] { onActionOver2(); });
}

void CLevelupUI::onActionOver2() {
  resetSuccessBurst(m_successFront);
  resetSuccessBurst(m_successBack);
}

// Null detaches the overlay and ends guided behaviour. Call it once per overlay, as each call adds
// a pair of pictures under the same two names.
void CLevelupUI::setNewbie(CNewbiUI* overlay) {
  m_newbieUI = overlay;
  if (!overlay) return;
  for (const char* name : kNewbieBurst) {
    Sprite* picture = Sprite::create("attacklevelup.png");
    if (!picture) continue;
    picture->setVisible(false);
    picture->setPosition(CVisibleRect::center());
    overlay->addChild(picture, kNewbieBurstZ, name);
  }
}

void CLevelupUI::onNewbieUIActionOver() {
  resetNewbieBursts(m_newbieUI);
}

void CLevelupUI::newbieUIDoAction() {
  onNewbieUIActionOver();
  if (!m_newbieUI) return;
  // The overlay outlives the dialog: its burst must not call back into a closed dialog.
  CNewbiUI* overlay = m_newbieUI;
  playSuccessBurst(newbieBurst(overlay, 0), newbieBurst(overlay, 1), [overlay] { resetNewbieBursts(overlay); });
}

// What the item dialog's buttons do: buying a row's goods, starting the
// battle, closing, the purchase's burst and the dialog's part in the tutorial.

#include <utility>

#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/platform/Analytics.h"
#include "engine/scene/Sprite.h"
#include "game/profile/Item.h"
#include "game/profile/User.h"
#include "game/ui/common/CVisibleRect.h"
#include "game/ui/common/ChildSprite.h"
#include "game/ui/common/DigitLabel.h"
#include "game/ui/common/SuccessBurst.h"
#include "game/ui/dialogs/CItemSelectUI.h"
#include "game/ui/tutorial/CNewbiUI.h"

namespace {

constexpr int kTutorialStatus = 4;
constexpr int kTutorialBuyStep = 6;
constexpr int kTutorialItem = 4;
constexpr int kNoItem = -1;  // goods that grant nothing
constexpr const char* kOverlayBursts[] = {"getsucceed1", "getsucceed4"};

int ownedCount(int type) {
  const CItem* item = CUser::instance()->getItem(static_cast<unsigned>(type));
  return item ? item->getCount() : 0;
}

}  // namespace

// The overlay is kept as a plain pointer without a reference, so it must stay alive for as long as
// it is set here; passing null lets go of it. The burst pictures are its children and are found
// again by name, which is why each needs its own.
void CItemSelectUI::setNewbie(CNewbiUI* overlay) {
  m_newbieUI = overlay;
  if (!overlay) return;
  for (const char* name : kOverlayBursts) {
    if (engine::Sprite* picture = addChildSprite(overlay, "getsucceed.png", CVisibleRect::center(), 1000, name))
      picture->setVisible(false);
  }
}

int CItemSelectUI::_newbieStep() const { return m_newbieUI ? m_newbieUI->getDialogStep() : 0; }

bool CItemSelectUI::_newbieAtBuyStep() const { return m_newbieUI && _newbieStep() == kTutorialBuyStep; }

void CItemSelectUI::buy(int row) {
  if (row < 0 || row >= static_cast<int>(m_items.size())) return;
  CUser* user = CUser::instance();
  const Iteminfo& info = m_items[row];
  const unsigned crystals = user->getCrystal();
  // A negative price has to be refused before the cast, which would turn it into a huge unsigned
  // number. An exact match is enough: 3000 crystals buy goods for 3000.
  if (info.price < 0 || crystals < static_cast<unsigned>(info.price)) return;
  const bool tutorial = user->getUInewbieStatus() == kTutorialStatus;
  if (info.type != kNoItem) {
    // Crystals are charged only for an item the profile really took.
    const int before = ownedCount(info.type);
    // The purchase is judged by the count before and after: 2 turning into 3 goes through, 2
    // staying 2 ends here with the crystals untouched.
    user->addItem(static_cast<unsigned>(info.type), 1);
    if (ownedCount(info.type) <= before) {
      engine::log("APP", "item dialog: the profile takes no item %d; nothing is charged", info.type);
      return;
    }
    if (tutorial && _newbieAtBuyStep() && info.type == kTutorialItem) user->setUInewbieisbuyedItem(true);
    // Must come before setUserCrystlsInfo(), whose callback shows the new total. 5000 crystals
    // less a price of 3000 leave 2000.
    user->setCrystal(crystals - static_cast<unsigned>(info.price));
    setUserCrystlsInfo();
    showNumber(info.countLabel, ownedCount(info.type));
    // The report needs the table entry, which a row does not keep, so it is searched by type; the
    // first match is reported and the search ends.
    for (const auto& entry : m_gameItems) {
      if (entry.second->m_type != info.type) continue;
      engine::Analytics::instance().buy(entry.second->m_SID, 1, double(entry.second->m_counts));
      break;
    }
  }
  // Goods of type kNoItem also get here: they cost nothing and grant nothing, yet the burst still
  // plays. In the tutorial it plays on the overlay, which is then told that the step is over.
  if (tutorial) {
    _newbieUIDoAction();
    if (m_newbieUI) m_newbieUI->callbackEnd();
  } else {
    _successEffect();
  }
}

void CItemSelectUI::_successEffect() {
  // Resets both pictures first, so a purchase made while a burst is still running starts it
  // afresh.
  onActionOver2();
  for (engine::Sprite* picture : {m_successFront, m_successBack})
    if (picture) picture->setTexture("getsucceed.png");
  playSuccessBurst(m_successFront, m_successBack, [this] { onActionOver2(); });
}

void CItemSelectUI::onActionOver2() {
  resetSuccessBurst(m_successFront);
  resetSuccessBurst(m_successBack);
}

void CItemSelectUI::_newbieUIDoAction() {
  onNewbieUIActionOver();
  if (!m_newbieUI) return;
  playSuccessBurst(m_newbieUI->getChildByName(kOverlayBursts[0]), m_newbieUI->getChildByName(kOverlayBursts[1]),
                   [this] { onNewbieUIActionOver(); });
}

void CItemSelectUI::onNewbieUIActionOver() {
  if (!m_newbieUI) return;
  for (const char* name : kOverlayBursts) resetSuccessBurst(m_newbieUI->getChildByName(name));
}

void CItemSelectUI::start() {
  if (m_closed) return;
  // Set before the callback runs, so a call to start() or close() from inside it returns at once.
  m_closed = true;
  CUser* user = CUser::instance();
  // The status moves on before the battle starts, so the callback already sees 5. That is also the
  // status at which the pause dialog's back button skips its confirmation.
  if (user->getUInewbieStatus() == kTutorialStatus) user->setUInewbieStatus(5);
  // The start may replace the scene: the dialog stays alive until it has left.
  engine::RefPtr<CItemSelectUI> keep(this);
  // Runs from a copy, so the function stays whole even if the member changes during the call.
  const std::function<void()> startBattle = m_startCallback;
  if (startBattle) startBattle();
  // The callback may already have removed the dialog, which then has no parent left.
  if (getParent()) removeFromParentAndCleanup(true);
}

void CItemSelectUI::close() {
  if (m_closed) return;
  m_closed = true;
  if (getParent()) removeFromParentAndCleanup(true);
}

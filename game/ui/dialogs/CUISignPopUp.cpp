// The calendar's reward pop-ups: what a sign-in or the packages earned give,
// each kind once with its summed amount, and the button that takes them.
#include <algorithm>
#include <string>

#include "engine/actions/CompositeActions.h"
#include "engine/actions/TransformActions.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/text/LabelAtlas.h"
#include "engine/ui/MenuItemImage.h"
#include "engine/ui/Scale9Sprite.h"
#include "game/data/ItemTable.h"
#include "game/data/TextTable.h"
#include "game/ui/common/AddPicture.h"
#include "game/ui/common/CUILabel.h"
#include "game/ui/common/DigitLabel.h"
#include "game/ui/dialogs/CUISign.h"

using namespace engine;

namespace {

// The three layers have to keep this order: the dark layer above the calendar's ordinary parts,
// the pop-up above the dark layer, and the star and title above the pop-up.
constexpr int kPopUpZ = 100;
constexpr int kDarkZ = 99;
constexpr int kAboveZ = 101;
constexpr const char* kStarName = "PopUpStar";

void addPanel(Node* parent, const char* file, const Size& size, const Vec2& position) {
  if (auto* panel = ui::Scale9Sprite::create(file)) {
    panel->setPreferredSize(size);
    panel->setPosition(position);
    parent->addChild(panel);
  }
}

// Null means crystals or an id missing from the item map; the callers draw the crystal picture for
// both.
const CTItem* itemOf(const SSignReward& reward) {
  return reward.crystal ? nullptr : CTItemManager::instance()->m_itemMap.find(reward.itemId);
}

// The text with its first "%d" replaced by the number; the text is never used
// as a format, so whatever else it holds is shown as it stands.
std::string withNumber(const std::string& text, int number) {
  const size_t at = text.find("%d");
  if (at == std::string::npos) return text;
  // Only the first mark is replaced: "a%db%d" with 7 becomes "a7b%d".
  return text.substr(0, at) + std::to_string(number) + text.substr(at + 2);
}

}  // namespace

// Opens one pop-up at a time; with no rewards, or with one already open, it returns before
// changing anything. The daily flag picks the title and node name, and is passed on to _sign2 with
// the pop-up.
void CUISign::_createPopUpSign(const std::vector<SSignReward>& rewards, bool daily, int value) {
  if (rewards.empty() || m_popUp) return;
  Node* popUp = Node::create();
  if (!popUp) return;
  addChild(popUp, kPopUpZ, daily ? "PopUpSign1" : "PopUpSign2");
  m_popUp = popUp;
  // Raising the dark layer dims the calendar behind the pop-up.
  if (m_dark) m_dark->setLocalZOrder(kDarkZ);

  const int above = getLocalZOrder() + kAboveZ;
  if (auto* star = SkeletonAnimation::createWithFile("spine/star/star.json", "spine/star/star.atlas")) {
    star->setPosition(Vec2(0, 50));
    star->setAnimation(0, "idle", false);
    // The star hangs on the calendar, not on the pop-up, so _removePopUp has to remove it
    // separately by its name.
    addChild(star, above, kStarName);
  }
  if (Sprite* title = addPicture(this, daily ? "ui/sign_get_reward_text.png" : "ui/sign_collar_packs_text.png",
                                 Vec2(0, daily ? 170.f : 200.f), 0.f, above)) {
    title->setName("hint_text");
    // The title is added at scale 0 and grows to full size in 0.3 seconds.
    title->runAction(ScaleTo::create(0.3f, 1.f));
  }

  const int m = static_cast<int>(rewards.size());
  // A single reward gets a large picture over a turning glow; two or more are listed in rows.
  if (m == 1) {
    const SSignReward& reward = rewards.front();
    const CTItem* item = itemOf(reward);
    addPanel(popUp, "giftpanel0.png", Size(200, 260), Vec2(0, 0));
    addPanel(popUp, "ui/sign_frame.png", Size(150, 150), Vec2(0, 30));
    if (Sprite* glow = addPicture(popUp, "gifteffect.png", Vec2(0, 40)))
      glow->runAction(RepeatForever::create(RotateBy::create(2.f, 45.f)));
    addPicture(popUp, item ? item->m_Image : "crystal2.png", Vec2(0, 40), 1.6f);
    addDigitLabel(popUp, "/" + std::to_string(reward.count), "itemnums.png", 11, '/', Vec2(0, -15), Vec2(0.5f, 0.5f));
  } else {
    // Up to three rows fit the fixed panel. Beyond that both panels grow with the count: four rows
    // give heights of 300 and 180, five give 340 and 210.
    const bool tall = m >= 4;
    addPanel(popUp, "giftpanel0.png", Size(350, tall ? 40.f * m + 140 : 260), Vec2(0, 0));
    addPanel(popUp, "ui/sign_frame.png", Size(300, tall ? 30.f * m + 60 : 150), Vec2(0, 30));
    for (int k = 0; k < m; ++k) {
      const SSignReward& reward = rewards[k];
      const CTItem* item = itemOf(reward);
      // Rows are 42 apart. Three start at 70 and end at -14; four start at 70 + 22 = 92 and end at
      // -34.
      const float y = (tall ? 70.f + 22 * (m - 3) : 70.f) - 42.f * k;
      addPicture(popUp, item ? item->m_Image : "crystal2.png", Vec2(-110, y), 0.6f);
      addPicture(popUp, item ? item->m_NameImage : "dragoncrystalword.png", Vec2(-20, y), 0.8f);
      // Anchored at the right edge, so counts of different lengths line up at x = 140.
      addDigitLabel(popUp, "/" + std::to_string(reward.count), "itemnums.png", 11, '/', Vec2(140, y), Vec2(1, 0.5f));
    }
  }

  m_popUpConfirm = ui::MenuItemImage::create("paygreebutton.png", "paygreebutton.png",
                                             [this, popUp, daily](Ref*) { _sign2(popUp, daily); });
  if (m_popUpConfirm) {
    for (Sprite* picture : {m_popUpConfirm->getNormalImage(), m_popUpConfirm->getSelectedImage()})
      addPicture(picture, "confirmword.png", Vec2(60, 23));
    m_popUpConfirm->getSelectedImage()->setPosition(Vec2(0, -1));
    // The button moves down as the list grows: y is -82 for up to three rewards and -122 for five.
    m_popUpConfirm->setPosition(Vec2(0, -20.f * std::max(m, 3) - 22));
    popUp->addChild(m_popUpConfirm, 10);
  }
  // The confirm key runs this, and it makes the same call as the button. It holds plain pointers
  // to the calendar and the pop-up, so it must not outlive them; _removePopUp clears it.
  m_pendingConfirm = [this, popUp, daily] { _sign2(popUp, daily); };

  if (!daily) {
    // The badge sits near the panel's upper right and rises with the list: (80, 120) for one
    // reward, (110, 160) for five.
    const Vec2 place(m == 1 ? 80.f : 110.f, 20.f * std::max(m, 3) + 60);
    addPicture(popUp, "ui/sign_labeling2.png", place, 1.f, 10);
    const std::string text = withNumber(CTLanguage::instance()->getLanguage("sign_price"), value);
    if (CUILabel* label = CUILabel::create(text, 16)) {
      label->setPosition(place);
      popUp->addChild(label, 11);
    }
  }
}

// Undoes what _createPopUpSign set up, and copes with there being no pop-up. The button belongs to
// the pop-up and goes with it, so the pointers to it are cleared first.
void CUISign::_removePopUp() {
  m_pendingConfirm = nullptr;
  m_popUpConfirm = nullptr;
  // A finger may still be on the button, and the touch that follows must not find a removed node.
  m_pressed = nullptr;
  // Back to the z order that _build gave it, behind the calendar's parts.
  if (m_dark) m_dark->setLocalZOrder(-1);
  removeChildByName(kStarName);
  if (m_popUp) removeChild(m_popUp, true);
  m_popUp = nullptr;
}

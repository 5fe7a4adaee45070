// The item dialog's construction: the panel, the start button, the clipped
// list and its rows.

#include "game/ui/dialogs/CItemSelectUI.h"

#include <cstdio>
#include <utility>

#include "engine/base/Create.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"
#include "engine/text/LabelAtlas.h"
#include "engine/ui/Scale9Sprite.h"
#include "game/data/TextTable.h"
#include "game/profile/Item.h"
#include "game/profile/User.h"
#include "game/ui/common/ButtonGlow.h"
#include "game/ui/common/CUILabel.h"
#include "game/ui/common/CVisibleRect.h"
#include "game/ui/common/ChildSprite.h"
#include "game/ui/common/DigitLabel.h"

using namespace engine;

namespace {

constexpr int kTouchPriority = -20000;
constexpr int kKeyboardPriority = -10;
constexpr float kPanelWidth = 650.f;
constexpr float kPanelHeight = 380.f;
constexpr int kListAreaTag = 50;
constexpr int kBuyButtonTag = 55;

// The rows in the order shown, and what a row shows when its goods are not in the table.
struct FallbackRow {
  // Looked up in the goods table; the other fields serve only when that finds nothing.
  unsigned key;
  const char* word;
  const char* icon;
  const char* description;  // language key
  const char* priceText;
};
const FallbackRow kRows[] = {
    {3, "beanword.png", "bean.png", "mailbean", "1000"},
    {2, "superwaterword.png", "superwater.png", "mailsuperwater", "5000"},
    {5, "armourword.png", "armour.png", "mailarmor", "3000"},
};
constexpr int kFallbackType = 0;
constexpr int kFallbackPrice = 10;

}  // namespace

// Only stores the callbacks and wires the input; the pictures and rows wait for onEnter(). Both
// devices translate their codes to the same Key values, and even an unmapped code is passed to
// _key() as KEY_OTHER, so that _key() sees every press. Left and right share KEY_SIDE.
CItemSelectUI* CItemSelectUI::create(std::function<void()> crystals, std::function<void()> start) {
  return createWith<CItemSelectUI>([&](CItemSelectUI& dialog) {
    if (!dialog.init()) return false;
    dialog.m_crystalsCallback = std::move(crystals);
    dialog.m_startCallback = std::move(start);
    CItemSelectUI* self = &dialog;
    CUIListeners& l = dialog.m_listeners;
    l.touch().onTouchBegan = [self](Touch* t, Event*) { return self->_touchBegan(t); };
    l.touch().onTouchMoved = [self](Touch* t, Event*) { self->_touchMoved(t); };
    l.touch().onTouchEnded = [self](Touch* t, Event*) { self->_touchEnded(t); };
    l.keyboard().onKeyPressed = [self](KeyCode key, Event* e) {
      switch (key) {
        case KeyCode::KEY_KP_ENTER: return self->_key(KEY_CONFIRM, e);
        case KeyCode::KEY_BACK: return self->_key(KEY_CLOSE, e);
        case KeyCode::KEY_UP_ARROW: return self->_key(KEY_UP, e);
        case KeyCode::KEY_DOWN_ARROW: return self->_key(KEY_DOWN, e);
        case KeyCode::KEY_LEFT_ARROW:
        case KeyCode::KEY_RIGHT_ARROW: return self->_key(KEY_SIDE, e);
        default: return self->_key(KEY_OTHER, e);
      }
    };
    l.controller().onKeyDown = [self](Controller*, int key, Event* e) {
      switch (key) {
        case ControllerKey::BUTTON_CONFIRM: return self->_key(KEY_CONFIRM, e);
        case ControllerKey::BUTTON_BACK: return self->_key(KEY_CLOSE, e);
        case ControllerKey::BUTTON_DPAD_UP: return self->_key(KEY_UP, e);
        case ControllerKey::BUTTON_DPAD_DOWN: return self->_key(KEY_DOWN, e);
        case ControllerKey::BUTTON_DPAD_LEFT:
        case ControllerKey::BUTTON_DPAD_RIGHT: return self->_key(KEY_SIDE, e);
        default: return self->_key(KEY_OTHER, e);
      }
    };
    return true;
  });
}

void CItemSelectUI::onEnter() {
  CUIBaseLayer::onEnter();
  m_listeners.attach(this, kTouchPriority, kKeyboardPriority);
  // Entering again only attaches the listeners, which onExit() detached. Without this check the
  // panel, the rows and the burst pictures would be added a second time.
  if (m_built) return;
  m_built = true;
  m_focused = nullptr;
  m_snapping = 0;
  m_listRestBottom = 0.f;
  m_listFits = false;
  // Must be filled before _buildRows(), which looks the goods up here; buy() searches the same
  // table later for its report.
  m_gameItems = CTGameitemInfoManager::instance()->m_gameitemMap;
  // _build() has to come before _buildRows(), since the rows hang in the clipped window it makes.
  // It also sets the first focus, so m_focused must be cleared before it and not after.
  _build();
  _buildRows();
  const Vec2 centre = CVisibleRect::center();
  // The two pictures of the purchase burst wait hidden in the centre until _successEffect() plays
  // them. Either may be null when its picture cannot be made.
  for (Sprite** picture : {&m_successFront, &m_successBack}) {
    *picture = addChildSprite(this, "getsucceed.png", centre, 1000);
    if (*picture) (*picture)->setVisible(false);
  }
  scheduleUpdate();
}

void CItemSelectUI::onExit() {
  CUIBaseLayer::onExit();
  m_listeners.detach();
}

// Builds from the back to the front. Without the dim layer or the panel it stops early,
// m_listWindow stays null, and AddItem() then adds no rows. Other missing pictures are mostly just
// left out.
void CItemSelectUI::_build() {
  const Size visible = CVisibleRect::getVisibleRect().size;
  m_dimLayer = LayerColor::create(Color4B(5, 5, 5, 180), visible.width, visible.height);
  if (!m_dimLayer) return;
  addChild(m_dimLayer);
  if (Sprite* hint = Sprite::create("tvlead.png")) {
    const Size s = hint->getContentSize();
    hint->setPosition(Vec2(visible.width - s.width / 2, s.height / 2));
    addChild(hint, 1001);
  }
  m_panel = ui::Scale9Sprite::create("giftpanel0.png", Rect(20, 20, 20, 20));
  if (!m_panel) return;
  const float W = kPanelWidth, H = kPanelHeight;
  m_panel->setPreferredSize(Size(W, H));
  m_panel->setPosition(Vec2(visible.width / 2, visible.height / 2));
  // Children are still placed in the unscaled 650 by 380 panel; on screen it measures 585 by 342.
  m_panel->setScale(0.9f);
  m_dimLayer->addChild(m_panel);

  m_closeButton = addChildSprite(m_panel, "cancelbutton.png", Vec2(W - 20, H - 20), 1);
  if (m_closeButton) {
    m_closeButton->setTag(2);
    m_closeButton->setVisible(false);  // hidden, yet its corner still closes the dialog
  }
  // Order 4 puts the frame above the list window, which is added to the panel without an order of
  // its own. The start button is a child of this frame, so the frame must exist before
  // _buildStartButton() runs.
  m_bottomFrame = addChildSprite(m_panel, "freambotton.png", Vec2(W / 2 + 12, 35), 4);
  _buildStartButton();
  if (Sprite* top = Sprite::create("freamtop.png")) {
    const Size s = top->getContentSize();
    top->setPosition(Vec2(W / 2, H - s.height / 2));
    // Stretches the band to the panel's width: a picture 325 wide gets a scale of 2. The check
    // avoids dividing by zero for a picture without width.
    if (s.width > 0.f) top->setScaleX(W / s.width);
    m_panel->addChild(top);
  }
  if (Sprite* title = Sprite::create("itemselectword.png")) {
    const Size s = title->getContentSize();
    title->setPosition(Vec2(s.width / 2 + 20, H - s.height / 2 - 5));
    m_panel->addChild(title);
  }
  m_upArrow = addChildSprite(m_panel, "rightselect1.png", Vec2(W / 2, H - 40), 4);
  m_downArrow = addChildSprite(m_panel, "rightselect1.png", Vec2(W / 2, 30), 4);
  for (Sprite* arrow : {m_upArrow, m_downArrow}) {
    if (!arrow) continue;
    // Both arrows use the same picture, turned a quarter circle in opposite directions.
    arrow->setRotation(arrow == m_upArrow ? 90.f : -90.f);
    arrow->setVisible(false);
  }
  _buildList(Size(W, H));
}

// The button is also the dialog's first focus. Without the bottom frame or the button's picture
// nothing is focused and m_focused stays null.
void CItemSelectUI::_buildStartButton() {
  if (!m_bottomFrame) return;
  const Size frame = m_bottomFrame->getContentSize();
  m_startButton = addChildSprite(m_bottomFrame, "ball.png", Vec2(frame.width - 61, frame.height / 2));
  if (!m_startButton) return;
  m_startButton->setScale(0.65f);
  addButtonGlow(m_startButton, 1.18f, true);
  const Size s = m_startButton->getContentSize();
  if (Sprite* word = addChildSprite(m_startButton, "startfight.png", Vec2(s.width / 2, s.height / 2), 2)) {
    word->setTag(8);
    // Scales multiply down the tree: 1.2 here, 0.65 on the button and 0.9 on the panel leave the
    // word at about 0.7 of its picture size.
    word->setScale(1.2f);
  }
  m_focused = m_startButton;
  m_focusIndex = 0;
  CUIBase::scaleEffect(m_startButton, 1.1f, 0.5f, 0.f);
}

// Makes the visible background and, at the same point, the window that clips the rows. For the 650
// by 380 panel that point is (325, 185), and the background measures 630 by about 293.
void CItemSelectUI::_buildList(const Size& panel) {
  const Vec2 at(panel.width / 2, panel.height / 2 - 5);
  if (auto* area = ui::Scale9Sprite::create("insidepanel.png", Rect(10, 10, 40, 40))) {
    area->setPreferredSize(Size(panel.width - 20, 2 * panel.height / 3 + 40));
    area->setPosition(at);
    m_panel->addChild(area, 0, kListAreaTag);
  }
  Sprite* stencil = Sprite::create("giftpanel.png");
  if (!stencil) return;  // without its stencil the list has no window and no rows
  stencil->setScaleX(1.1f);
  stencil->setScaleY(0.678f);
  m_listWindow = ClippingNode::create(stencil);
  if (!m_listWindow) return;
  m_listWindow->setAlphaThreshold(0.f);
  const Size s = stencil->getContentSize();
  // A node's content size leaves out its scale, so the stencil's factors are applied again here. A
  // picture 500 by 400 gives a window of 550 by 271.2. These factors must stay equal to the
  // stencil's, because _windowHeight() and the row layout rely on this size.
  m_listWindow->setContentSize(Size(s.width * 1.1f, s.height * 0.678f));
  m_listWindow->setPosition(at);
  m_panel->addChild(m_listWindow);
}

// The background is kept in no field, so it is found by its tag.
Node* CItemSelectUI::getListArea() const { return m_panel ? m_panel->getChildByTag(kListAreaTag) : nullptr; }

float CItemSelectUI::_windowHeight() const { return m_listWindow ? m_listWindow->getContentSize().height : 0.f; }

// Adds a row for each entry of kRows, with the table's goods where the key is found and the
// fallback otherwise, then works out whether the whole list fits the window.
void CItemSelectUI::_buildRows() {
  const CTLanguage* language = CTLanguage::instance();
  for (const FallbackRow& fallback : kRows) {
    if (const CTGameitemInfo* goods = m_gameItems.find(fallback.key)) {
      const CItem* owned = CUser::instance()->getItem(static_cast<unsigned>(goods->m_type));
      // m_counts is the price here: it is passed once as the label's text and once as the number
      // that buy() charges. The owned count comes from the profile and is 0 when the profile has
      // no such item.
      AddItem("itemselectfream.png", goods->m_name, goods->m_icon, goods->m_desc, std::to_string(goods->m_counts),
              goods->m_counts, owned ? owned->getCount() : 0, goods->m_type);
    } else {
      AddItem("itemselectfream.png", fallback.word, fallback.icon, language->getLanguage(fallback.description),
              fallback.priceText, kFallbackPrice, 0, kFallbackType);
    }
  }
  if (m_rows.empty()) return;
  const Sprite* last = m_rows.back();
  const float H = _windowHeight();
  // Row positions are measured from the window's centre, so its lower edge is at -H / 2. With H =
  // 270 and rows 70 high the last row stands at -70 and ends at -105, above -135, so the list fits
  // and rests at -70. Rows 80 high end exactly at -135, which does not count as fitting.
  if (last->getPositionY() - last->getContentSize().height / 2 > -H / 2) {
    m_listRestBottom = last->getPositionY();
    m_listFits = true;
  }
}

// Appends one row below the last and records it in m_rows and m_items. Both grow together or not
// at all, so an index means the same row in both. A row whose picture is missing takes no index,
// and the rows after it move up by one.
void CItemSelectUI::AddItem(const std::string& rowPicture, const std::string& wordPicture,
                            const std::string& iconPicture, const std::string& description,
                            const std::string& priceText, int price, int count, int type) {
  if (!m_listWindow) return;
  Sprite* row = Sprite::create(rowPicture);
  if (!row) return;
  const float H = _windowHeight();
  const Size size = row->getContentSize();
  const float w = size.width, h = size.height;
  // The first row's top edge lies 10 below the window's upper edge, and each later row 10 below
  // the one before. With H = 270 and rows 80 high the centres are at 85, -5 and -95. The previous
  // row's own height is used, so row pictures may differ in height.
  float y = H / 2 - h / 2 - 10;
  if (!m_rows.empty()) {
    const Sprite* previous = m_rows.back();
    y = previous->getPositionY() - previous->getContentSize().height / 2 - h / 2 - 10;
  }
  row->setPosition(Vec2(-30, y));
  m_listWindow->addChild(row);
  m_rows.push_back(row);

  if (Sprite* icon = addChildSprite(row, iconPicture, Vec2(40, h / 2))) icon->setScale(0.8f);
  if (Sprite* word = addChildSprite(row, wordPicture, Vec2(140, h - 15))) word->setScaleY(1.05f);
  addChildSprite(row, "hasnums.png", Vec2(w / 2, h - 15));
  if (LabelAtlas* times = createDigitLabel("/", "itemnums.png")) {
    times->setPosition(Vec2(w / 2 + 35, h - 25));
    row->addChild(times);
  }
  // Kept in the row's Iteminfo, because buy() writes the new count into this label.
  LabelAtlas* countLabel = createDigitLabel(std::to_string(count), "itemnums.png");
  if (countLabel) {
    countLabel->setPosition(Vec2(w / 2 + 60, h - 25));
    row->addChild(countLabel);
  }
  if (Sprite* crystal = addChildSprite(row, "crystal.png", Vec2(w - 115, h - 15))) crystal->setScale(0.8f);
  if (LabelAtlas* priceLabel = createDigitLabel(priceText, "mallnum2.png")) {
    priceLabel->setPosition(Vec2(w - 85, h - 27));
    row->addChild(priceLabel);
  }
  if (Sprite* buy = Sprite::create("mailbutton.png")) {
    const Size b = buy->getContentSize();
    buy->setPosition(Vec2(w - b.width / 2 - 10, 26));
    // The tag lets the button be found again through its row, as Iteminfo holds no pointer to it.
    row->addChild(buy, 1, kBuyButtonTag);
    addChildSprite(buy, "itemgetword2.png", Vec2(b.width / 2, b.height / 2));
  }
  if (CUILabel* text = CUILabel::create(description, 18, Size(300, 50), TextHAlignment::LEFT, TextVAlignment::TOP)) {
    text->setColor(Color3B(55, 55, 55));
    text->enableBold(Size(1, 0), 1.f, Color3B(55, 55, 55));
    text->setPosition(Vec2(w / 2 - 25, 25));
    row->addChild(text, 5);
  }
  m_items.push_back(Iteminfo{type, price, count, row, countLabel});
}

void CItemSelectUI::setUserCrystlsInfo() {
  // Calling an empty std::function would throw, so an opener that passes no callback is simply
  // skipped.
  if (m_crystalsCallback) m_crystalsCallback();
}

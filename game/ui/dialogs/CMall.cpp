// The shop's screen: its two forms, the frame and the goods window, and the
// goods tiles built from the game-items table.

#include "game/ui/dialogs/CMall.h"

#include <cstdio>
#include <utility>

#include "engine/base/Create.h"
#include "engine/input/Event.h"
#include "engine/input/KeyCodes.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/text/LabelAtlas.h"
#include "engine/ui/Scale9Sprite.h"
#include "game/data/TextTable.h"
#include "game/ui/common/CUILabel.h"
#include "game/ui/common/CVisibleRect.h"
#include "game/ui/common/CrystalFrame.h"
#include "game/ui/common/ScreenScene.h"

using engine::Event;
using engine::KeyCode;
using engine::Size;
using engine::Sprite;
using engine::Vec2;

namespace {

// Builds the shop in its two forms and connects its input. The init method stores the form and the
// callbacks, while onEnter does the building, so a shop that is entered again starts from cleared
// state and new children. The order there matters: the frame creates the clipped window that tiles
// are added to, the popup's return button hangs on the frame, and the first focus needs tiles.
// Each tile is stored at the same index as its goods, which is how a touch or key finds what to
// sell.
constexpr int kTouchPriority = -20000;
constexpr int kKeyboardPriority = -2000;
constexpr float kFrameWidth = 770.f;
constexpr float kFrameHeight = 400.f;
constexpr int kDragAreaTag = 50;
constexpr int kBuyTag = 55;
constexpr int kParticleTag = 555;
constexpr const char* kPricePicture = "mallnum2.png";  // eleven glyphs from "/"
const engine::Color3B kInk(0, 28, 88);

// A goods key the table may lack, and what its tile shows then: the price
// text is also what the tile charges, and it grants the item it pictures.
struct Fallback {
  unsigned key;
  const char* word;
  const char* icon;
  const char* text;  // language key of the description
  int price;
  int type;
};
// clang-format off
const Fallback kFallbacks[] = {
    {2, "superwaterword.png", "superwater.png", "mailsuperwater", 5000, 3},
    {3, "beanword.png",       "bean.png",       "mailbean",       2000, 1},
    {5, "armourword.png",     "armour.png",     "mailarmor",      1500, 4},
};
// clang-format on
constexpr unsigned kGoodsKeys[] = {1, 2, 3, 5};

// Returns null when the picture cannot be made and adds nothing, so a caller that goes on to use
// the result must test it. The parent must not be null.
Sprite* addSprite(engine::Node* parent, const std::string& file, const Vec2& at, int z = 0) {
  Sprite* sprite = Sprite::create(file);
  if (!sprite) return nullptr;
  sprite->setPosition(at);
  parent->addChild(sprite, z);
  return sprite;
}

}  // namespace

// The empty callback is deliberate: this form shows the balance in its own crystal frame, and
// setUserCrystlsInfo skips a callback that is not set.
engine::Scene* CMall::scene() { return screenScene(engine::create<CMall>(false, std::function<void()>())); }

CMall* CMall::create(std::function<void()> refresh) { return engine::create<CMall>(true, std::move(refresh)); }

CMall::~CMall() = default;

bool CMall::init(bool popup, std::function<void()> refresh) {
  if (!CUIBaseLayer::init()) return false;
  m_popup = popup;
  m_refresh = std::move(refresh);
  CUIListeners& l = m_listeners;
  // The popup keeps touches from what lies under it; the scene form lets them pass.
  l.touch().setSwallowTouches(popup);
  l.touch().onTouchBegan = [this](engine::Touch* t, Event*) { return _touchBegan(t); };
  l.touch().onTouchMoved = [this](engine::Touch* t, Event*) { _touchMoved(t); };
  l.touch().onTouchEnded = [this](engine::Touch* t, Event*) { _touchEnded(t); };
  // Keys without a role are still passed on as NONE, because _key stops the event before it looks
  // at the role.
  l.keyboard().onKeyPressed = [this](KeyCode key, Event* e) {
    Role role = Role::NONE;
    if (key == KeyCode::KEY_KP_ENTER) role = Role::BUY;
    if (key == KeyCode::KEY_BACK) role = Role::BACK;
    if (key == KeyCode::KEY_RIGHT_ARROW) role = Role::RIGHT;
    if (key == KeyCode::KEY_LEFT_ARROW) role = Role::LEFT;
    _key(role, e);
  };
  // The controller is mapped to the same roles as the keyboard, so both devices share _key and
  // cannot drift apart in behaviour.
  l.controller().onKeyDown = [this](engine::Controller*, int key, Event* e) {
    Role role = Role::NONE;
    if (key == engine::ControllerKey::BUTTON_CONFIRM) role = Role::BUY;
    if (key == engine::ControllerKey::BUTTON_BACK) role = Role::BACK;
    if (key == engine::ControllerKey::BUTTON_DPAD_RIGHT) role = Role::RIGHT;
    if (key == engine::ControllerKey::BUTTON_DPAD_LEFT) role = Role::LEFT;
    _key(role, e);
  };
  return true;
}

// Runs before the old children are removed, so that no pointer to an arrow or a pressed node
// survives them. The frame, window, drag area, return button and success pictures are not cleared
// here because their building steps assign them anew. A new field that holds state for one visit
// belongs in this list.
void CMall::_resetState() {
  m_pressed = nullptr;
  m_pressedBuy = -1;
  m_snapping = false;
  m_leftArrow = m_rightArrow = nullptr;
  m_crystalFrame = nullptr;
  // Both snap values must be cleared here, as _addTiles sets them only for a strip that fits the
  // window.
  m_rightSnap = 0.f;
  m_fits = false;
  m_particleTime = 0.f;
  m_focus = 0;
  m_page = 0;
  m_pageMovesDone = 0;
  m_pagingAllowed = true;
  m_dragging = m_moved = m_moving = false;
  m_sinceMove = m_lastDelta = 0.f;
  m_leaving = false;
}

void CMall::onEnter() {
  CUIBaseLayer::onEnter();
  _resetState();
  m_listeners.attach(this, kTouchPriority, kKeyboardPriority);
  // The whole shop is built afresh on every entry.
  removeAllChildrenWithCleanup(true);
  // These hold plain pointers to tiles that were just removed, so both lists are emptied together
  // before anything reads them.
  m_tiles.clear();
  m_goods.clear();
  // Tiles are built from this member copy, so a later change of the manager's table does not alter
  // a shop that is already open.
  m_table = CTGameitemInfoManager::instance()->m_gameitemMap;
  const Size visible = CVisibleRect::getVisibleRect().size;
  const float w = visible.width, h = visible.height;
  if (!m_popup) _addBackgrounds(w, h);
  if (Sprite* guide = Sprite::create("tvlead.png")) {
    const Size size = guide->getContentSize();
    guide->setPosition(Vec2(w - size.width / 2, size.height / 2));
    addChild(guide, 1500);
  }
  if (!m_popup) {
    m_crystalFrame = createCrystalFrame(1);
    if (m_crystalFrame) {
      const Size size = m_crystalFrame->getContentSize();
      m_crystalFrame->setPosition(Vec2(w - size.width / 2, h - size.height / 2 - 5));
      addChild(m_crystalFrame, 100);
    }
  }
  _addFrame(w, h);
  _addTiles();
  _addReturnButton(h);
  // The two pictures wait hidden above the other children until _buy plays them; their z order
  // exceeds the others used on this layer.
  for (Sprite*& picture : m_success) {
    picture = addSprite(this, "buysucceed.png", CVisibleRect::center(), 10000000);
    if (picture) picture->setVisible(false);
  }
  // Must follow _addTiles. With an empty strip the index is out of range and _focusTile does
  // nothing.
  _focusTile(0, true);
  scheduleUpdate();
}

// Pairs with the attach in onEnter, so the listeners are connected only while the shop is on
// stage.
void CMall::onExit() {
  m_listeners.detach();
  CUIBaseLayer::onExit();
}

void CMall::_addBackgrounds(float w, float h) {
  if (Sprite* back = Sprite::create("Default.jpg")) {
    back->setPosition(Vec2(w / 2, h / 2));
    addChild(back);
  }
  // Each band is laid out three times side by side from its bottom left corner. A picture 1000
  // wide gets copies at -1000, 0 and 1000. The second band is added later and so draws over the
  // first.
  for (const char* band : {"Default2.png", "Default1.png"}) {
    for (int i = -1; i <= 1; ++i) {
      Sprite* copy = Sprite::create(band);
      // One failed load gives up this band only; the loop goes on with the next one.
      if (!copy) break;
      copy->setAnchorPoint(Vec2(0, 0));
      copy->setPosition(Vec2(i * copy->getContentSize().width, 0));
      addChild(copy);
    }
  }
}

void CMall::_addFrame(float w, float h) {
  // Cleared first because the method can return early at several points. The code that follows
  // reads null as "not built": AddItem adds nothing and the window width is 0.
  m_frame = m_window = m_dragArea = nullptr;
  engine::Node* parent = this;
  Vec2 at(w / 2, h / 2 - 7);
  // In the popup the frame becomes a child of the dimming layer, so it is drawn with that layer at
  // z order 500, above what the shop adds at lower orders.
  if (m_popup) {
    engine::LayerColor* dim = engine::LayerColor::create(engine::Color4B(49, 49, 49, 160), 2 * w, 2 * h);
    if (!dim) return;
    addChild(dim, 500);
    parent = dim;
    at = Vec2(w / 2, h / 2 + 5);
  }
  auto* frame = engine::ui::Scale9Sprite::create("mailfream.png");
  if (!frame) return;
  frame->setPreferredSize(Size(kFrameWidth, kFrameHeight));
  // Children are placed in the unscaled 770 by 400 space and shrink with the frame, which shows at
  // about 708 by 368.
  frame->setScale(0.92f);
  frame->setPosition(at);
  parent->addChild(frame);
  m_frame = frame;
  const float fw = kFrameWidth, fh = kFrameHeight;
  if (Sprite* top = Sprite::create("freamtop.png")) {
    const Size size = top->getContentSize();
    top->setPosition(Vec2(fw / 2, fh - size.height / 2 + 1));
    // Stretches the top strip to the frame's width: a picture 385 wide gets a factor of 2. The
    // test avoids a division by zero.
    if (size.width > 0.f) top->setScaleX(fw / size.width);
    frame->addChild(top);
  }
  m_leftArrow = addSprite(frame, "rightselect1.png", Vec2(10, fh / 2), 2);
  m_rightArrow = addSprite(frame, "rightselect1.png", Vec2(fw - 10, fh / 2), 2);
  for (Sprite* arrow : {m_leftArrow, m_rightArrow})
    if (arrow) arrow->setScale(0.8f);
  // Both arrows use the same picture, so the right one is turned half a circle.
  if (m_rightArrow) m_rightArrow->setRotation(-180.f);
  if (Sprite* area = Sprite::create("giftpanel.png")) {
    // The area is never drawn; it serves as the touch region and as the coordinate space in which
    // drags are measured.
    area->setVisible(false);
    area->setColor(engine::Color3B(80, 80, 80));
    area->setPosition(Vec2(fw / 2, fh / 2));
    area->setScaleX(1.25f);
    area->setScaleY(0.9f);
    frame->addChild(area, 0, kDragAreaTag);
    m_dragArea = area;
  }
  Sprite* stencil = Sprite::create("giftpanel.png");
  engine::ClippingNode* window = stencil ? engine::ClippingNode::create(stencil) : nullptr;
  if (!window) return;
  stencil->setScaleX(1.23f);
  stencil->setScaleY(0.9f);
  window->setAlphaThreshold(0.f);
  const Size size = stencil->getContentSize();
  // The scaled size is set by hand because scaling the stencil does not change the window's own
  // content size. A stencil 600 wide gives 738, and that width is the base for tile placement,
  // arrow visibility and snapping.
  window->setContentSize(Size(1.23f * size.width, 0.9f * size.height));
  window->setPosition(Vec2(fw / 2, fh / 2 - 15));
  frame->addChild(window);
  m_window = window;
}

float CMall::getWindowWidth() const { return m_window ? m_window->getContentSize().width : 0.f; }

void CMall::_addTiles() {
  for (unsigned key : kGoodsKeys) _addGoods(key);
  // A strip narrower than the window keeps its last tile where it was built.
  if (!m_tiles.empty()) {
    const Sprite* last = m_tiles.back();
    // With a window 700 wide and four tiles of 150, the centres are -265, -105, 55 and 215. The
    // last right edge, 290, lies inside 350, so 215 becomes the resting place that _snapBack uses
    // instead of 265.
    if (last->getPositionX() + last->getContentSize().width / 2 < getWindowWidth() / 2) {
      m_rightSnap = last->getPositionX();
      m_fits = true;
    }
  }
}

void CMall::_addGoods(unsigned key) {
  if (const CTGameitemInfo* record = m_table.find(key)) {
    // A record with another buy type hides the goods altogether; the fallback serves only a key
    // that has no record.
    if (record->m_buyType != 0) return;
    char price[16];
    // Sixteen characters hold any 32-bit int with its sign and terminator. The text and the charge
    // both come from m_counts, so they agree.
    std::snprintf(price, sizeof price, "%d", record->m_counts);
    AddItem("goodspanel.png", record->m_name, record->m_icon, record->m_desc, price, record->m_counts,
            record->m_type);
    return;
  }
  // Key 1 has no fallback row, so a table without it yields one tile fewer.
  for (const Fallback& f : kFallbacks) {
    if (f.key != key) continue;
    AddItem("goodspanel.png", f.word, f.icon, CTLanguage::instance()->getLanguage(f.text), std::to_string(f.price),
            f.price, f.type);
  }
}

void CMall::AddItem(const char* panel, const std::string& word, const std::string& icon,
                    const std::string& description, const std::string& priceText, int price, int type) {
  // Without a window there is nowhere to put the tile, so neither list grows.
  if (!m_window) return;
  Sprite* tile = Sprite::create(panel);
  if (!tile) return;
  const Size size = tile->getContentSize();
  const float tw = size.width, th = size.height;
  // The first tile's left edge lies 10 inside the window's left edge, and later ones leave a gap
  // of 10. Tiles 150 wide therefore stand 160 apart. Positions are centres, measured from the
  // middle of the window.
  float x = -getWindowWidth() / 2 + tw / 2 + 10;
  if (!m_tiles.empty()) {
    const Sprite* previous = m_tiles.back();
    x = previous->getPositionX() + previous->getContentSize().width / 2 + tw / 2 + 10;
  }
  tile->setPosition(Vec2(x, 0));
  m_window->addChild(tile);
  // Both lists grow together, right after the tile exists. Input code uses one index for both, so
  // pushing to only one would sell the wrong goods.
  m_tiles.push_back(tile);
  m_goods.push_back(Iteminfo{type, price, 1, tile});

  const Vec2 middle(tw / 2, th / 2 - 20);
  if (type == -1) {
    if (auto* light = engine::SkeletonAnimation::createWithFile("spine/lighting/xuanzhuanguang.json",
                                                                "spine/lighting/xuanzhuanguang.atlas", 1.f)) {
      light->setPosition(middle);
      light->setAnimation(0, "idle", true);
      tile->addChild(light);
    }
  }
  if (auto* sparkle = engine::ParticleSystem::create(type == -1 ? "UI_libao.plist"
                                                                : "particle/gifteffect/libao_shanguang.plist")) {
    // Grouped particles travel with their emitter, so the sparkle stays on its tile while the
    // strip moves. The tag lets update find it and restart it.
    sparkle->setPositionType(engine::ParticleSystem::PositionType::GROUPED);
    sparkle->setPosition(middle);
    tile->addChild(sparkle, 11111, kParticleTag);
  }
  addSprite(tile, icon, middle);
  addSprite(tile, word, Vec2(tw / 2, th - 30));
  if (Sprite* crystal = addSprite(tile, "crystal.png", Vec2(30, 68))) crystal->setScale(0.8f);
  if (engine::Texture2D* digits = engine::TextureCache::instance().addImage(kPricePicture)) {
    const Size sheet = digits->getContentSize();
    // The sheet is loaded first to work out the glyph size: a sheet 220 by 30 gives glyphs of 20
    // by 30. Glyphs follow character codes from '/', so '5' (53 - 47) is the one at index 6.
    if (auto* label = engine::LabelAtlas::create(priceText, kPricePicture, int(sheet.width / 11), int(sheet.height),
                                                 '/')) {
      label->setPosition(Vec2(50, 55));
      tile->addChild(label);
    }
  }
  if (Sprite* buy = Sprite::create("mailbutton.png")) {
    buy->setPosition(Vec2(tw / 2, 30));
    // The tag is how buyButton finds this child; without it a tile can be neither pressed nor
    // focused.
    tile->addChild(buy, 1, kBuyTag);
    const Size b = buy->getContentSize();
    if (auto* glow = engine::SkeletonAnimation::createWithFile("spine/buttoneffect/skeleton.json",
                                                               "spine/buttoneffect/skeleton.atlas", 1.f)) {
      glow->setPosition(Vec2(b.width / 2, b.height / 2));
      glow->setAnimation(0, "idle", true);
      // Hidden until _focusTile looks it up by the name "animation" and shows it for the focused
      // tile.
      glow->setVisible(false);
      buy->addChild(glow, 0, "animation");
    }
    addSprite(buy, "mailbuy.png", Vec2(b.width / 2, b.height / 2));
  }
  if (CUILabel* text = CUILabel::create(description, 16, Size(120, 100), engine::TextHAlignment::LEFT,
                                        engine::TextVAlignment::TOP)) {
    text->setTextColor(engine::Color4B(kInk.r, kInk.g, kInk.b, 255));
    text->enableBold(Size(1, 0), 1.f, kInk);
    text->setPosition(Vec2(tw / 2, th - 100));
    tile->addChild(text, 5);
  }
}

void CMall::_addReturnButton(float h) {
  m_return = Sprite::create("return.png");
  if (!m_return) return;
  m_return->setVisible(false);  // never drawn; its area still answers a touch
  const Size size = m_return->getContentSize();
  if (m_popup) {
    if (!m_frame) {
      // Without a frame the picture gets no parent to hold it, so the pointer is dropped rather
      // than kept for later touch tests.
      m_return = nullptr;
      return;
    }
    m_return->setPosition(Vec2(size.width / 2, kFrameHeight - size.height / 2 + 15));
    m_frame->addChild(m_return);
  } else {
    m_return->setPosition(Vec2(size.width / 2 + 3, h - 30));
    addChild(m_return, 1);
  }
  CUIBase::flickerEffect(m_return, engine::Color3B(200, 200, 200), engine::Color3B(255, 255, 255), 0.f, 1.f);
}

// Gives null for a null tile, for a tile whose button could not be made and for a child of another
// type.
Sprite* CMall::buyButton(const Sprite* tile) {
  return tile ? dynamic_cast<Sprite*>(tile->getChildByTag(kBuyTag)) : nullptr;
}

// Call it after the profile's balance has changed, as _buy does. The test matters because calling
// an empty std::function throws.
void CMall::setUserCrystlsInfo() {
  showCrystalCount(m_crystalFrame);
  if (m_refresh) m_refresh();
}

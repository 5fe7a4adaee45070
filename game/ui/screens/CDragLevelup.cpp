// The dragon screen's construction and its pages.

#include "game/ui/screens/CDragLevelup.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Sprite.h"
#include "engine/text/LabelAtlas.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "game/data/TextTable.h"
#include "game/profile/User.h"
#include "game/services/CThreadAudio.h"
#include "game/ui/common/ButtonGlow.h"
#include "game/ui/common/CUILabel.h"
#include "game/ui/common/ChildSprite.h"
#include "game/ui/common/CVisibleRect.h"
#include "game/ui/common/CloudRows.h"
#include "game/ui/common/CrystalFrame.h"
#include "game/ui/common/DigitLabel.h"
#include "game/ui/common/FrameClass.h"
#include "game/ui/common/ScreenScene.h"
#include "game/ui/tutorial/CNewbiUI.h"

using namespace engine;

namespace {

// Lower numbers are heard first: the screen at -200 gets a touch before the page view at 10, and
// can keep it for its buttons.
constexpr int kTouchPriority = -200;
constexpr int kKeyboardPriority = -1;
constexpr int kPageTouchPriority = 10;
constexpr int kNewbieStatus = 2;
constexpr int kMissingPrice = 10000;  // the price shown for a dragon the table lacks
constexpr int kRideWordTag = 20;
constexpr int kStampZ = 100001;
constexpr const char* kFrameFile = "picframe.jpg";
constexpr const char* kFocusGlow = "spine/buttoneffect/skeleton";
// A visible child of this name on a page picture is what marks the dragon as locked; see
// currentHeroLocked.
constexpr const char* kLockName = "lockbutton";
constexpr const char* kBadgeName = "ridingword2";
constexpr const char* kPriceDigits = "mallnum2.png";  // eleven glyphs from "/"

// Indexed by page, which is the dragon's TID less one, as is kTitles.
const char* const kPagePictures[CDragLevelup::kPageCount] = {"firedragonpic.png", "lightning1.png",
                                                            "lightdragonpic.png", "darkdragonpic.png"};
const char* const kTitles[CDragLevelup::kPageCount] = {"firedragon.png", "icedragon.png", "lightingdragon.png",
                                                      "darkdragon.png"};

Sprite* addCentred(Node* parent, const char* file, int z) {
  const Size s = parent ? parent->getContentSize() : Size();
  return addChildSprite(parent, file, Vec2(s.width / 2, s.height / 2), z);
}

}  // namespace

Scene* CDragLevelup::scene(int sceneId) {
  return screenScene(engine::createWith<CDragLevelup>([&](CDragLevelup& layer) {
    if (!layer.init()) return false;
    // The id is set during creation, so it is in place before the scene can enter the layer.
    layer.setSceneId(sceneId);
    return true;
  }));
}

CDragLevelup::~CDragLevelup() = default;

// The current dragon is not stored as a number but found by comparing m_currentFrame with the
// frames, whose index is the TID. With m_frames[3] current the result is 3, and _currentPage gives
// 2. Without a current frame the first dragon is assumed.
int CDragLevelup::getCurrentHeroId() const {
  for (int tid = 1; tid <= kPageCount; ++tid)
    if (m_currentFrame && m_currentFrame == m_frames[tid]) return tid;
  return 1;
}

int CDragLevelup::_currentPage() const { return getCurrentHeroId() - 1; }

Sprite* CDragLevelup::getPagePicture(int page) const {
  return page >= 0 && page < kPageCount ? m_pagePictures[page] : nullptr;
}

LabelAtlas* CDragLevelup::getCrystalLabel() const {
  // The cast gives null when the tagged child is missing or is not a LabelAtlas, so callers must
  // check the result.
  return m_crystalFrame ? dynamic_cast<LabelAtlas*>(m_crystalFrame->getChildByTag(kCrystalCountTag)) : nullptr;
}

// The pointer leads into m_heroRecords and becomes invalid when InitDragon fills that list again,
// so it should be used at once and not kept.
const CTHero* CDragLevelup::_record(int tid) const {
  auto it = std::find_if(m_heroRecords.begin(), m_heroRecords.end(),
                         [tid](const CTHero& r) { return static_cast<int>(r.TID) == tid; });
  return it == m_heroRecords.end() ? nullptr : &*it;
}

// Press state and listeners are set up on every entry, the nodes only on the first. The order of
// building matters: the frames come before the equipped dragon picks one of them, and the buttons
// and labels before InitDragon, whose page turn updates them.
void CDragLevelup::onEnter() {
  CUIBaseLayer::onEnter();
  m_pressed = nullptr;
  m_leaving = false;
  m_listeners.touch().setSwallowTouches(true);
  m_listeners.touch().onTouchBegan = [this](Touch* touch, Event*) { return _touchBegan(touch); };
  m_listeners.touch().onTouchMoved = [this](Touch* touch, Event*) { _touchMoved(touch); };
  m_listeners.touch().onTouchEnded = [this](Touch* touch, Event*) { _touchEnded(touch); };
  // Keyboard codes arrive as plain numbers beside the controller's codes, so _key has to cope with
  // both sets.
  m_listeners.keyboard().onKeyPressed = [this](KeyCode key, Event* e) { _key(static_cast<int>(key), e); };
  m_listeners.controller().onKeyDown = [this](Controller*, int key, Event* e) {
    engine::log("APP", "dragon screen controller key %d", key);
    _key(key, e);
  };
  m_listeners.attach(this, kTouchPriority, kKeyboardPriority);
  // On a later entry the nodes still exist, but onExit has taken the page view's listener out of
  // the dispatcher, so it is added again here.
  if (m_built) {
    if (m_pageTouch && getEventDispatcher())
      getEventDispatcher()->addEventListenerWithFixedPriority(m_pageTouch.get(), kPageTouchPriority);
    return;
  }
  m_built = true;

  const Rect visible = CVisibleRect::getVisibleRect();
  const float W = visible.size.width, H = visible.size.height;
  if (Sprite* background = Sprite::create("Default.jpg")) {
    background->setPosition(CVisibleRect::center());
    addChild(background);
  }
  createbackcloud();
  if (Sprite* guide = Sprite::create("tvlead.png")) {
    const Size s = guide->getContentSize();
    guide->setPosition(Vec2(W - s.width / 2, s.height / 2));
    addChild(guide, 1000);
  }
  m_levelupButton = Sprite::create("paygreebutton.png");
  if (m_levelupButton) {
    m_levelupButton->setPosition(Vec2(360, 25));
    addChild(m_levelupButton, 18);
    addButtonGlow(m_levelupButton, kFocusGlow, 1.f, false);
    addCentred(m_levelupButton, "uplevel.png", 1);
  }
  createHeroShow();
  createHeroInfo();
  if (Sprite* ribbon = Sprite::create("freamtop.png")) {
    const float w = ribbon->getContentSize().width;
    const FrameClass frame = frameClass();
    // Half the scaled width as x puts the ribbon's left edge at the screen's left side, with a
    // small shift for some frame classes. For a width of 400 that is 136.4 in the last case and
    // 137 - 2 = 135 in the first.
    const float x = frame == FrameClass::P || frame == FrameClass::NARROW ? w * 0.685f / 2 - 2
                    : frame == FrameClass::T                              ? w * 0.682f / 2 - 5
                                                                          : w * 0.682f / 2;
    ribbon->setScale(0.682f, 1.f);
    ribbon->setPosition(Vec2(x, H - 22));
    addChild(ribbon, 13);
  }
  _buildStamps();
  // createHeroShow has already made the first frame current; the equipped dragon replaces it only
  // when its TID has a frame, that is 1 to kPageCount.
  if (CHero* equipped = CUser::instance()->getequipedHero();
      equipped && equipped->getTid() >= 1 && equipped->getTid() <= kPageCount)
    m_currentFrame = m_frames[equipped->getTid()];
  if (m_currentFrame) m_currentFrame->setScale(1.f);
  _buildButtons(W, H);
  // This comes after the buttons because the page turn at its end leads to pageViewEvent, which
  // sets arrows, price and button pictures and passes over those that are null. Built later, they
  // would keep their starting look until the next turn.
  InitDragon();
  // The overlay comes last because its callback works on this screen, whose pages and frames must
  // exist by then.
  if (CUser::instance()->getUInewbieStatus() == kNewbieStatus) {
    if (CNewbiUI* overlay = CNewbiUI::create()) {
      overlay->setHostCallback([this] { ChangeDragonPic(); });
      addChild(overlay, CNewbiUI::kZOrder, CNewbiUI::kTag);
    }
  }
}

void CDragLevelup::onExit() {
  m_listeners.detach();
  // A listener with a fixed priority is not bound to a node's life, so it has to be removed by
  // hand. Left in place, it would go on passing touches to the page view. m_pageTouch keeps it for
  // the next entry.
  if (m_pageTouch && getEventDispatcher()) getEventDispatcher()->removeEventListener(m_pageTouch.get());
  CUIBaseLayer::onExit();
}

void CDragLevelup::createbackcloud() { createCloudRows(this, m_clouds2, m_clouds1); }

void CDragLevelup::_buildStamps() {
  // The order must match the stamp constants that index m_stamps, such as LOCKED_STAMP below.
  const char* const files[STAMP_PAIRS] = {"ridingword.png", "unlocksucceed.png", "unlockInfoword.png"};
  // Each kind gets two sprites, made in advance and hidden. One that fails to load leaves its slot
  // null, so users of m_stamps must check it.
  for (int pair = 0; pair < STAMP_PAIRS; ++pair)
    for (int k = 0; k < 2; ++k) {
      Sprite* stamp = Sprite::create(files[pair]);
      if (!stamp) continue;
      stamp->setPosition(CVisibleRect::center());
      stamp->setVisible(false);
      addChild(stamp, kStampZ);
      m_stamps[pair][k] = stamp;
    }
  if (m_stamps[LOCKED_STAMP][0]) m_stamps[LOCKED_STAMP][0]->setScale(1.1f);
}

void CDragLevelup::_buildButtons(float W, float H) {
  const bool small = frameClass() == FrameClass::P || frameClass() == FrameClass::NARROW;
  m_rightArrow = Sprite::create("rightselect1.png");
  if (m_rightArrow) {
    m_rightArrow->setRotation(180.f);
    m_rightArrow->setPosition(Vec2(W - 15, H / 2));
    addChild(m_rightArrow, 24);
  }
  m_leftArrow = Sprite::create("rightselect1.png");
  if (m_leftArrow) {
    // On a screen 960 wide the arrow stands at x 690 for the small frame classes and at 540 for
    // the others.
    m_leftArrow->setPosition(small ? Vec2(W - 270, H / 2) : Vec2(W / 2 + 60, H / 2));
    addChild(m_leftArrow, 24);
  }
  m_crystalFrame = createCrystalFrame(1);
  if (m_crystalFrame) {
    const Size s = m_crystalFrame->getContentSize();
    // Half the frame's own size away from both edges puts it exactly into the top right corner.
    m_crystalFrame->setPosition(Vec2(W - s.width / 2, H - s.height / 2));
    addChild(m_crystalFrame, 22);
  }
  m_backButton = Sprite::create("return.png");
  if (m_backButton) {
    m_backButton->setVisible(false);
    m_backButton->setScale(1.1f);
    m_backButton->setPosition(Vec2(40, H - 25));
    addChild(m_backButton, 14);
    CUIBase::flickerEffect(m_backButton, Color3B(200, 200, 200), Color3B(255, 255, 255), 0.f, 1.f);
  }
  _buildPricePanel();
  m_rideButton = Sprite::create("mailbutton.png");
  if (m_rideButton) {
    m_rideButton->setPosition(Vec2(360, 75));
    addChild(m_rideButton, 16);
    CUIBase::scaleEffect(m_rideButton, 1.15f, 0.5f, 0.f);
    // The tag lets changelevelstring find this word again and exchange it when the dragon shown is
    // locked.
    if (Sprite* word = addCentred(m_rideButton, "rideword.png", 1)) word->setTag(kRideWordTag);
    addButtonGlow(m_rideButton, kFocusGlow, 1.f, true);
  }
  // The focus starts on the ride button, in keeping with the true passed for its glow, where the
  // upgrade button's glow got false.
  m_focused = m_rideButton;
}

void CDragLevelup::_buildPricePanel() {
  Sprite* panel = Sprite::create("unlockpanel.png");
  if (!panel) return;
  panel->setScale(0.7f);
  panel->setPosition(Vec2(360, 125));
  // The panel itself is fully transparent and serves to place its children. Its scale applies to
  // them as well: the price label's 1.2 comes out as 1.2 x 0.7 = 0.84.
  panel->setOpacity(0);
  addChild(panel, 14);
  const Size s = panel->getContentSize();
  m_ridingWord = addCentred(panel, "ridingword.png", 3);
  m_priceIcon = Sprite::create("crystal.png");
  if (m_priceIcon) {
    m_priceIcon->setPosition(Vec2(36, s.height / 2 + 3));
    m_priceIcon->setVisible(false);
    panel->addChild(m_priceIcon, 3);
    const Size is = m_priceIcon->getContentSize();
    addCrystalGlints(m_priceIcon, Vec2(is.width - 8, is.height - 5), Vec2(5, is.height - 7), Vec2(is.width - 15, 12));
  }
  m_priceLabel = createDigitLabel("0", kPriceDigits);
  if (m_priceLabel) {
    m_priceLabel->setPosition(Vec2(s.width / 2 - 40, s.height / 2 - 12));
    m_priceLabel->setScale(1.2f);
    m_priceLabel->setVisible(false);
    panel->addChild(m_priceLabel, 3);
  }
  // A first state taken from the equipped dragon; changelevelstring decides the icon's visibility
  // again for the page that is turned to. Without an equipped dragon or a record the icon stays
  // hidden.
  const CHero* equipped = CUser::instance()->getequipedHero();
  const CTHero* record = equipped ? CTHeroManager::instance()->m_heroMap.find(equipped->getTid()) : nullptr;
  if (m_priceIcon && record && record->m_UnlockType == 0) m_priceIcon->setVisible(true);
}

void CDragLevelup::createHeroShow() {
  const Rect visible = CVisibleRect::getVisibleRect();
  // The cast drops fractions, so the corner lies on whole units: a width of 962 gives 240.5 + 22 -
  // 220 = 42.5, and x0 is 42.
  const int x0 = static_cast<int>(visible.size.width / 4 + 22 - 220);
  const int y0 = static_cast<int>(visible.size.height / 2 + 55 - 150);
  const Vec2 corner(static_cast<float>(x0), static_cast<float>(y0));
  // Slot 0 belongs to no dragon. It stays hidden, and the dragons' frames take slots 1 to
  // kPageCount.
  m_frames[0] = Sprite::create(kFrameFile);
  if (m_frames[0]) {
    m_frames[0]->setPosition(corner);
    m_frames[0]->setVisible(false);
    addChild(m_frames[0], 13, 5);
  }
  const bool small = frameClass() == FrameClass::P || frameClass() == FrameClass::NARROW;
  // The sequence affects only the order in which the windows are added at the same z. Each frame
  // is stored by its page, so page 2, though added second, still goes to m_frames[3].
  for (int page : {0, 2, 1, 3}) {
    Sprite* stencil = Sprite::create(kFrameFile);
    if (!stencil) continue;
    ClippingNode* window = ClippingNode::create();
    if (!window) continue;
    const Size s = stencil->getContentSize();
    window->setStencil(stencil);
    // With a threshold of 0, any part of the stencil that is not fully transparent lets the
    // window's content through.
    window->setAlphaThreshold(0.f);
    window->setContentSize(s);
    window->setPosition(corner);
    addChild(window, 13);
    // The stencil has the size of the frame but sits 28 units higher, so at scale 1 the frame's
    // lowest 28 units are cut off. For the small frame classes the shift of 17 also cuts its left
    // edge.
    stencil->setPosition(small ? Vec2(s.width / 2 + 17, s.height / 2 + 28) : Vec2(s.width / 2, s.height / 2 + 28));
    window->addChild(stencil);
    Sprite* frame = Sprite::create(kFrameFile);
    if (!frame) continue;
    frame->setPosition(Vec2(s.width / 2, s.height / 2));
    window->addChild(frame);
    m_frames[page + 1] = frame;
    // Only the first page's window starts visible; pageViewEvent switches them through
    // notShowFightscene and ShowFightscene.
    window->setVisible(page == 0);
    frame->setVisible(page == 0);
  }
  m_currentFrame = m_frames[1];
}

// The texts and pictures set here are starting values that changelevelstring replaces for the page
// turned to. If the panel cannot be loaded, the label, picture and state word inside it stay null,
// which is why later code checks each of them.
void CDragLevelup::createHeroInfo() {
  const Rect visible = CVisibleRect::getVisibleRect();
  Sprite* panel = Sprite::create("leveluppanel.png");
  if (panel) {
    const Size s = panel->getContentSize();
    panel->setPosition(Vec2(s.width / 2, 75));
    addChild(panel, 0);
    m_infoLabel = CUILabel::create(CTLanguage::instance()->getLanguage("fireinfo"), 16, Size(270, 160),
                                   TextHAlignment::LEFT, TextVAlignment::TOP);
    if (m_infoLabel) {
      m_infoLabel->setColor(Color3B(255, 255, 255));
      m_infoLabel->enableBold(Size(1, 0), 1.f, Color3B(255, 255, 255));
      m_infoLabel->setPosition(Vec2(s.width / 3 + 15, 40));
      panel->addChild(m_infoLabel);
    }
    m_infoPicture = Sprite::create("darkdragon.png");
    if (m_infoPicture) {
      m_infoPicture->setPosition(Vec2(150, s.height / 2 + 55));
      m_infoPicture->setScale(0.9f);
      panel->addChild(m_infoPicture);
    }
    m_stateWord = Sprite::create("unlockInfoword.png");
    if (m_stateWord) {
      m_stateWord->setVisible(false);
      m_stateWord->setScale(1.1f);
      m_stateWord->setPosition(Vec2(110, s.height / 2 + 50));
      panel->addChild(m_stateWord);
    }
  }
  m_title = Sprite::create("firedragon.png");
  if (m_title) {
    m_title->setPosition(Vec2(visible.size.width / 4 + 25, visible.size.height - 23));
    addChild(m_title, 15);
  }
}

// Builds the page view, its listener, the pages and the dots, and then turns to the equipped
// dragon. That turn has to come last, since pageViewEvent reads the records, page pictures and
// dots made here.
void CDragLevelup::InitDragon() {
  const Rect visible = CVisibleRect::getVisibleRect();
  const float W = visible.size.width, H = visible.size.height;
  m_pageView = ui::PageView::create();
  if (!m_pageView) return;
  m_pageView->setContentSize(Size(300, 370));
  m_pageView->setAnchorPoint(Vec2(0.5f, 0.5f));
  m_pageView->setPosition(Vec2(W / 2 + 225, H / 2 + 20));
  addChild(m_pageView, 12);
  m_pageView->removeAllPages();
  // The page view hears touches after the screen, which lets through those that begin on no button.
  m_pageView->setTouchEnabled(false);
  // The callbacks below hold the bare pointer, so the listener must be out of the dispatcher
  // before the page view goes; onExit sees to that.
  ui::PageView* view = m_pageView;
  m_pageTouch = EventListenerTouchOneByOne::create();
  m_pageTouch->setSwallowTouches(false);
  m_pageTouch->onTouchBegan = [view](Touch* t, Event* e) { return view->onTouchBegan(t, e); };
  m_pageTouch->onTouchMoved = [view](Touch* t, Event* e) { view->onTouchMoved(t, e); };
  m_pageTouch->onTouchEnded = [view](Touch* t, Event* e) { view->onTouchEnded(t, e); };
  m_pageTouch->onTouchCancelled = [view](Touch* t, Event* e) { view->onTouchCancelled(t, e); };
  if (getEventDispatcher()) getEventDispatcher()->addEventListenerWithFixedPriority(m_pageTouch.get(), kPageTouchPriority);
  // Registered before the turn at the end, so that the opening page also gets its title, texts and
  // arrows.
  m_pageView->addEventListener([this](Ref* sender, ui::PageView::EventType type) { pageViewEvent(sender, type); });

  m_heroRecords.clear();
  std::vector<CTHero*> records;
  CTHeroManager::instance()->m_heroMap.getAllAscendingSort(records);
  // The records are copied, so _record finds them in this screen's own list and not in the table.
  for (const CTHero* record : records) m_heroRecords.push_back(*record);

  // Pages are counted, not matched to TIDs: page i is taken as the dragon with TID i + 1
  // throughout this screen. The table's lowest TIDs must therefore run from 1 without gaps.
  // Records beyond kPageCount get no page.
  const int pages = std::min(static_cast<int>(m_heroRecords.size()), kPageCount);
  for (int i = 0; i < pages; ++i) {
    ui::Layout* page = ui::Layout::create();
    if (!page) continue;
    page->setContentSize(Size(300, 370));
    m_pageView->insertPage(page, i);
    Sprite* picture = Sprite::create(kPagePictures[i]);
    if (!picture) continue;
    picture->setPosition(Vec2(150, 185));
    page->addChild(picture);
    m_pagePictures[i] = picture;
    const Size ps = picture->getContentSize();
    if (Sprite* badge = Sprite::create("ridingword2.png")) {
      badge->setPosition(Vec2(ps.width / 2 + 100, ps.height - 60));
      picture->addChild(badge, 2, kBadgeName);
    }
    // The first dragon never gets a lock; the others get one only if the profile does not own
    // them.
    if (i > 0 && !CUser::instance()->findHeroWithTID(static_cast<unsigned>(i + 1))) _addPageLock(picture, i);
  }

  m_dotHolder = Sprite::create(kFrameFile);
  if (m_dotHolder) {
    // The holder is invisible and only gives the dots a common place.
    m_dotHolder->setOpacity(0);
    m_dotHolder->setPosition(Vec2(W / 2 + 225, H / 2 - 28));
    addChild(m_dotHolder, 13);
    const float w = m_dotHolder->getContentSize().width;
    for (int i = 0; i < pages; ++i) {
      Sprite* dot = Sprite::create("selectpoint1.png");
      if (!dot) continue;
      // The dots stand 25 apart: in a holder 400 wide they lie at 150, 175, 200 and 225. Each has
      // its page as its tag, by which pageViewEvent finds it.
      dot->setPosition(Vec2(w / 2 - 50 + 25.f * static_cast<float>(i), 32));
      m_dotHolder->addChild(dot, 13, i);
    }
  }

  const CHero* equipped = CUser::instance()->getequipedHero();
  const int tid = equipped ? static_cast<int>(equipped->getTid()) : 0;
  // An equipped dragon without a page, or none at all, opens the first page.
  _turnTo(tid >= 1 && tid <= pages ? tid - 1 : 0);
}

void CDragLevelup::_addPageLock(Sprite* picture, int page) {
  // This sprite is made only to measure the picture and is never added to the screen; without it
  // the size counts as zero.
  Sprite* frame = Sprite::create(kFrameFile);
  const Size fs = frame ? frame->getContentSize() : Size();
  ui::MenuItemImage* item = ui::MenuItemImage::create("lock2.png", "lock2.png", nullptr);
  ui::Menu* menu = item ? ui::Menu::createWithItem(item) : nullptr;
  if (!menu) return;
  // The callback is set only now because it hands the menu to unlock2, and the menu is made from
  // the item.
  item->setCallback([this, menu](Ref*) { unlock2(menu); });
  menu->alignItemsVerticallyWithPadding(10);
  menu->setPosition(page == 1 ? Vec2(fs.width / 2 - 50, fs.height / 2 + 20) : Vec2(fs.width / 2 - 60, fs.height / 2));
  picture->addChild(menu, 2, kLockName);
}

void CDragLevelup::_turnTo(int page) {
  if (m_pageView) m_pageView->scrollToPage(page);
}

// Brings the whole screen in line with the page just turned to, whether by swipe or arrow. The
// current frame and page picture must be set before changelevelstring runs: it takes the dragon
// from the one and the lock from the other.
void CDragLevelup::pageViewEvent(Ref*, ui::PageView::EventType type) {
  if (type != ui::PageView::EventType::TURNING || !m_pageView) return;
  // The index goes straight into the frame and picture arrays, so it is held to 0 to kPageCount -
  // 1.
  const int page = std::clamp(m_pageView->getCurrentPageIndex(), 0, kPageCount - 1);
  if (m_dotHolder) {
    // All dots are set back before one is marked, so the page left behind need not be known. Tags
    // without a dot give null and are passed over.
    for (int i = 0; i <= kPageCount; ++i)
      if (auto* dot = dynamic_cast<Sprite*>(m_dotHolder->getChildByTag(i))) dot->setTexture("selectpoint1.png");
    if (auto* dot = dynamic_cast<Sprite*>(m_dotHolder->getChildByTag(page))) dot->setTexture("selectpoint2.png");
  }
  if (m_currentFrame) m_currentFrame->setScale(1.f);
  for (int tid = 1; tid <= kPageCount; ++tid)
    if (tid != page + 1 && m_frames[tid]) notShowFightscene(m_frames[tid]);
  m_currentFrame = m_frames[page + 1];
  m_currentPagePicture = m_pagePictures[page];
  if (m_currentFrame) ShowFightscene(m_currentFrame);
  // Four pages give 3. With no pages the maximum of 1 keeps the result at 0, so the right arrow is
  // hidden.
  const int lastPage = std::max(1, static_cast<int>(m_pageView->getPages().size())) - 1;
  if (m_leftArrow) m_leftArrow->setVisible(page > 0);
  if (m_rightArrow) m_rightArrow->setVisible(page < lastPage);
  if (m_frames[0]) m_frames[0]->setVisible(false);
  changelevelstring();
}

// Rewrites title, state word, price, ride button and description for the current dragon. A locked
// one shows its price and the unlock button, an owned one shows whether it is being ridden. It has
// to run again after anything that changes the lock or the equipped dragon.
void CDragLevelup::changelevelstring() {
  const int t = getCurrentHeroId();
  const CTHero* record = _record(t);
  if (m_title) m_title->setTexture(kTitles[t - 1]);
  const bool locked = currentHeroLocked();
  if (locked) {
    if (m_stateWord) m_stateWord->setTexture("unlockInfoword.png");
    if (m_ridingWord) m_ridingWord->setVisible(false);
    changeRidingword2(false);
    // A dragon without a record still gets a price to show, namely kMissingPrice.
    const int price = record ? record->m_UnlockCrystal : kMissingPrice;
    if (record && record->m_UnlockType == 0) {
      if (m_priceIcon) m_priceIcon->setVisible(true);
      if (m_priceLabel) m_priceLabel->setString(std::to_string(price));
    } else if (!record && m_priceLabel) {
      m_priceLabel->setString(std::to_string(price));
    }
    if (m_priceLabel) m_priceLabel->setVisible(true);
  } else {
    setLevelInfo();
    if (m_ridingWord) m_ridingWord->setVisible(true);
    const CHero* equipped = CUser::instance()->getequipedHero();
    const bool riding = equipped && static_cast<int>(equipped->getTid()) == t;
    const char* word = riding ? "ridingword.png" : "notridingword.png";
    if (m_stateWord) m_stateWord->setTexture(word);
    if (m_ridingWord) m_ridingWord->setTexture(word);
    changeRidingword2(riding);
    if (m_priceLabel) m_priceLabel->setVisible(false);
    if (m_priceIcon) m_priceIcon->setVisible(false);
  }
  if (m_rideButton) {
    // One button serves both purposes: its picture and word change between riding and unlocking.
    m_rideButton->setTexture(locked ? "mailbutton2.png" : "mailbutton.png");
    if (auto* word = dynamic_cast<Sprite*>(m_rideButton->getChildByTag(kRideWordTag))) {
      word->setTexture(locked ? "unlockword3.png" : "rideword.png");
      word->setScale(1.f);
    }
  }
  if (m_infoLabel) m_infoLabel->setString(record ? record->m_Explain : "");
  // An empty picture name leaves the previous picture in place, whereas the description above is
  // cleared when there is no record.
  if (m_infoPicture && record && !record->m_LevelInfo.empty()) m_infoPicture->setTexture(record->m_LevelInfo);
}

// The answer comes from the lock drawn on the page, not from the profile. After an unlock the lock
// must therefore be hidden before changelevelstring is called, or the dragon would still be shown
// as locked. The first dragon is never locked.
bool CDragLevelup::currentHeroLocked() const {
  if (getCurrentHeroId() == 1 || !m_currentPagePicture) return false;
  const Node* lock = m_currentPagePicture->getChildByName(kLockName);
  return lock && lock->isVisible();
}

void CDragLevelup::changeRidingword2(bool show) {
  // Badges on all pages are cleared first, since the one to remove may be on a page other than the
  // current one.
  for (Sprite* picture : m_pagePictures)
    if (Node* badge = picture ? picture->getChildByName(kBadgeName) : nullptr) badge->setVisible(false);
  if (Node* badge = m_currentPagePicture ? m_currentPagePicture->getChildByName(kBadgeName) : nullptr)
    badge->setVisible(show);
}

// Touches only the picture and the sound: hiding the lock is what makes currentHeroLocked answer
// false. No price is taken and the profile is not changed here.
void CDragLevelup::unlockButton() {
  if (getCurrentHeroId() == 1 || !m_currentPagePicture) return;
  if (Node* lock = m_currentPagePicture->getChildByName(kLockName)) lock->setVisible(false);
  CThreadAudio::playEffect("sound/equip.mp3");
}

// Despite its name this writes the profile's crystal count into the label at the top, and does
// nothing when there is no label.
void CDragLevelup::setLevelInfo() {
  if (LabelAtlas* label = getCrystalLabel()) label->setString(std::to_string(CUser::instance()->getCrystal()));
}

void CDragLevelup::setUserCrystlsInfo() { showCrystalCount(m_crystalFrame); }

// Only starts the turn; m_currentFrame and the texts follow in pageViewEvent. On the last page
// nothing happens.
void CDragLevelup::ChangeDragonPicRight() {
  const int page = _currentPage();
  if (page >= kPageCount - 1) return;
  if (m_currentFrame) m_currentFrame->setScale(1.f);
  // Frames are numbered by TID, so the next page's frame is at page + 2: from page 1 it is
  // m_frames[3].
  if (m_frames[page + 2]) m_frames[page + 2]->setScale(1.f);
  _turnTo(page + 1);
  m_listeners.touch().setSwallowTouches(true);
}

// The counterpart of ChangeDragonPicRight, with no effect on the first page.
void CDragLevelup::ChangeDragonPicLeft() {
  const int page = _currentPage();
  if (page <= 0) return;
  if (m_currentFrame) m_currentFrame->setScale(1.f);
  // The previous page's frame has the index page itself: from page 2 it is m_frames[2], the frame
  // of page 1.
  if (m_frames[page]) m_frames[page]->setScale(1.f);
  _turnTo(page - 1);
  m_listeners.touch().setSwallowTouches(true);
}

/*
 * Builds the skill screen and keeps its panels in step with the icon in the middle of the
 * carousel. The first onEnter creates the sprites from sorted copies of the skill records. An icon
 * carries its record's TID as its tag, and through that tag m_centre leads back to the record and
 * to the skill in the profile. After the centre icon changes, changeSkillShow, setskillInfo and
 * setSkillLockorEquip bring the picture, the name and power, and the price and button up to date.
 * The carousel has to be built before the price panel and these calls, since they depend on
 * m_centre.
 */
#include "game/ui/screens/CSkillUI.h"

#include <algorithm>
#include <string>

#include "engine/actions/CompositeActions.h"
#include "engine/actions/TransformActions.h"
#include "engine/base/Create.h"
#include "engine/director/Director.h"
#include "engine/director/Scheduler.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/text/LabelAtlas.h"
#include "game/profile/User.h"
#include "game/ui/common/CUILabel.h"
#include "game/ui/common/CVisibleRect.h"
#include "game/ui/common/CloudRows.h"
#include "game/ui/common/CrystalFrame.h"
#include "game/ui/common/FrameClass.h"
#include "game/ui/common/ScreenScene.h"
#include "game/ui/tutorial/CNewbiUI.h"

using namespace engine;

namespace {

constexpr int kSkillTutorialStatus = 6;
constexpr int kMissingPrice = 10000;  // shown for a skill without a record
constexpr float kIconY = -40.f;
const Color3B kDimmed(150, 150, 150);
const Color3B kWhite(255, 255, 255);

// Returns null and adds nothing when the picture cannot be loaded, so callers test the result
// before using it.
Sprite* addSprite(Node* parent, const std::string& file, const Vec2& position, int z = 0) {
  Sprite* sprite = Sprite::create(file);
  if (!sprite) return nullptr;
  sprite->setPosition(position);
  parent->addChild(sprite, z);
  return sprite;
}

// A digit label over a strip of equal glyphs beginning with `first`.
LabelAtlas* digitLabel(const std::string& text, const char* sheet, int glyphs, char first) {
  Texture2D* strip = TextureCache::instance().addImage(sheet);
  if (!strip) return nullptr;
  // The cell width is the strip's width divided by the glyph count: a strip 240 wide with 12
  // glyphs gives cells of 20. The count and the first character must match the picture, or the
  // digits are cut in the wrong places.
  const Size s = strip->getContentSize();
  return LabelAtlas::create(text, sheet, static_cast<int>(s.width / glyphs), static_cast<int>(s.height), first);
}

SkeletonAnimation* addSkeleton(Node* parent, const char* name, const Vec2& position, float scale, int z) {
  const std::string base = std::string("spine/") + name;
  auto* skeleton = SkeletonAnimation::createWithFile(base + ".json", base + ".atlas");
  if (!skeleton) return nullptr;
  skeleton->setPosition(position);
  skeleton->setScale(scale);
  parent->addChild(skeleton, z);
  return skeleton;
}

}  // namespace

Scene* CSkillUI::scene(int sceneId) {
  return screenScene(engine::createWith<CSkillUI>([&](CSkillUI& layer) {
    // When init fails, the scene id and the input are left unset and createWith is told so by the
    // false.
    if (!layer.init()) return false;
    layer.setSceneId(sceneId);
    layer._bindInput();
    return true;
  }));
}

// May run more than once for the same layer: the gesture state is reset on each entry, while
// m_built keeps the sprites from being created twice.
void CSkillUI::onEnter() {
  CUIBaseLayer::onEnter();
  m_spacing = 230;
  // A drag or step cut short by leaving the screen must not carry over into the next visit.
  m_busy = m_stepping = m_dragging = m_dragged = false;
  m_stepDistance = 0;
  m_stampReady = true;
  m_pressed = nullptr;
  m_listeners.attach(this, -200, -1);
  if (!m_built) _build();
}

void CSkillUI::onExit() {
  // Pairs with the attach in onEnter.
  m_listeners.detach();
  Director::instance()->getScheduler()->setTimeScale(1.f);  // the tutorial's speed button may have changed it
  CUIBaseLayer::onExit();
}

// The order matters. The records are filled and sorted before the carousel, which sets m_centre;
// the price panel and the refreshing calls near the end then read it. The sprites are optional: a
// picture that fails to load leaves its part out and the rest is still built.
void CSkillUI::_build() {
  m_built = true;
  const Rect visible = CVisibleRect::getVisibleRect();
  const float W = visible.size.width, H = visible.size.height;
  const Vec2 centre = CVisibleRect::center();
  const FrameClass frame = frameClass();

  if (Sprite* background = addSprite(this, "Default.jpg", centre)) background->setAnchorPoint(Vec2(0.5f, 0.5f));
  createCloudRows(this, m_clouds2, m_clouds1);
  if (Sprite* guide = Sprite::create("tvlead.png")) {
    const Size s = guide->getContentSize();
    guide->setPosition(Vec2(W - s.width / 2, s.height / 2));
    addChild(guide, 10000);
  }
  // The loop variable is a reference to the pointer, so the new sprite is stored in m_stamps
  // itself.
  for (Sprite*& stamp : m_stamps) {
    stamp = addSprite(this, "equiped.png", centre, 100000);
    if (stamp) stamp->setVisible(false);
  }
  m_records.clear();
  // The records are copied, so sorting does not touch the manager's map. _record hands out
  // pointers into this vector, which become invalid if it is refilled or resorted.
  for (const auto& entry : CTSkillHeroManager::instance()->m_skillMap) m_records.push_back(*entry.second);
  std::sort(m_records.begin(), m_records.end(), SortByTid2);

  _buildBigPicture(W, H, static_cast<int>(frame));
  if (Sprite* panel = Sprite::create("roleInfopanel.png")) {
    const Size s = panel->getContentSize();
    if (frame == FrameClass::T) {
      panel->setPosition(Vec2(s.width / 2 - 10, s.height / 2));
    } else if (frame == FrameClass::P) {
      panel->setPosition(Vec2(s.width / 2 - 35, s.height / 2));
      panel->setScaleX(0.88f);
    } else {
      panel->setPosition(Vec2(s.width / 2 + 5, s.height / 2 - 5));
    }
    addChild(panel);
    m_description = CUILabel::create("", 21, Size(450, 130), TextHAlignment::LEFT, TextVAlignment::TOP);
    if (m_description) {
      m_description->setColor(kWhite);
      m_description->enableBold(Size(1, 0), 1.f, kWhite);
      m_description->setPosition(Vec2(s.width / 2, s.height / 2 - 10));
      panel->addChild(m_description, 2, 2);
    }
  }
  _buildCarousel(W, H);
  m_crystalFrame = createCrystalFrame(1);
  if (m_crystalFrame) {
    const Size s = m_crystalFrame->getContentSize();
    m_crystalFrame->setPosition(Vec2(W - s.width / 2, H - s.height / 2));
    addChild(m_crystalFrame);
  }
  _buildPricePanel(W, static_cast<int>(frame));
  if (Sprite* ring = addSprite(this, "rollicon.png", Vec2(frame == FrameClass::P ? W - 40 : W - 65, 95), 3))
    ring->setScale(1.1f);
  _buildEquipButton(W, static_cast<int>(frame));
  m_star = addSkeleton(this, "stareffect/star", centre, 1.5f, 111110);
  if (m_star) {
    m_star->setTag(kStarTag);
    m_star->setVisible(false);
  }
  // The first record is also the one _buildCarousel puts in the middle, so the text matches the
  // icon shown there.
  _showDescription(m_records.empty() ? nullptr : &m_records.front());
  setSkillLockorEquip();
  setskillInfo();
  changeSkillShow(m_centre);
  scheduleUpdate();

  // The overlay is added last, after the parts of the screen it is laid over exist.
  if (CUser::instance()->getUInewbieStatus() == kSkillTutorialStatus) {
    if (CNewbiUI* overlay = CNewbiUI::create()) {
      overlay->setHostCallback([this] { ChangeSkill(); });
      addChild(overlay, CNewbiUI::kZOrder, CNewbiUI::kTag);
    }
  }
}

// Without the main picture this returns early, and the back button, the name, the power number and
// the add word are not created either. Apart from the add word, these parts are children of the
// picture, so they take its position and, in class P, its uneven scale.
void CSkillUI::_buildBigPicture(float, float H, int frameClass) {
  const FrameClass frame = static_cast<FrameClass>(frameClass);
  const bool p = frame == FrameClass::P;
  m_bigPicture = Sprite::create("skill/exfire.jpg");
  if (!m_bigPicture) return;
  const Size s = m_bigPicture->getContentSize();
  const float w = s.width, h = s.height;
  if (p) {
    m_bigPicture->setScaleX(0.9f);
    m_bigPicture->setScaleY(1.2f);
    m_bigPicture->setPosition(Vec2(w / 2 - 45, H / 2 + 70));
  } else {
    m_bigPicture->setPosition(Vec2(frame == FrameClass::T ? w / 2 - 10 : w / 2 + 5, H / 2 + 50));
  }
  float topH = 0.f;
  if (Sprite* top = Sprite::create("freamtop.png")) {
    const Size ts = top->getContentSize();
    topH = ts.height;
    // Stretches the top frame to 2% more than the picture's width: a picture 500 wide and a frame
    // 400 wide give 1.275. The test avoids a division by zero.
    if (ts.width > 0.f) top->setScaleX(w / ts.width * 1.02f);
    // Class P keeps the frame inside the picture's upper edge; the other classes centre it 10
    // above that edge.
    top->setPosition(p ? Vec2(w / 2, h - topH / 2) : Vec2(w / 2, h + 10));
    m_bigPicture->addChild(top);
  }
  m_back = Sprite::create("return.png");
  if (m_back) {
    const Size bs = m_back->getContentSize();
    m_back->setPosition(p ? Vec2(bs.width / 2 + 10, h - bs.height / 2) : Vec2(bs.width / 2 - 5, h + 10));
    m_back->setVisible(false);  // not drawn, yet a touch on it goes back
    m_bigPicture->addChild(m_back, 11);
    CUIBase::flickerEffect(m_back, Color3B(200, 200, 200), kWhite, 0.f, 1.f);
  }
  // The name and the power words share this height, which follows the placing of the top frame.
  const float rowY = p ? h - topH + 10 : h + 10;
  m_namePicture = addSprite(m_bigPicture, "skill/skill1word.png", Vec2(w / 2 - 80, rowY));
  addSprite(m_bigPicture, "fightwordbk.png", Vec2(w / 2 + 135, rowY));
  addSprite(m_bigPicture, "fightword.png", Vec2(w / 2 + 75, rowY));
  // Twelve glyphs from '.' on cover '.', '/' and the digits 0 to 9, which follow one another in
  // ASCII. The text here is replaced by setskillInfo.
  m_power = digitLabel("50000", "ui/hurt_number.png", 12, '.');
  if (m_power) {
    m_power->setScale(0.8f);
    m_power->setPosition(Vec2(w / 2 + 125, p ? h - topH : h));
    m_bigPicture->addChild(m_power);
  }
  addChild(m_bigPicture);
  m_addWord = Sprite::create("skill/add1.png");
  if (m_addWord) {
    // The word belongs to the layer and not to the picture, so this is a layer position. With w =
    // 600 and a word 100 wide its centre lies at 540 and its right edge at 590.
    m_addWord->setPosition(Vec2(w - m_addWord->getContentSize().width / 2 - 10, H / 2 - 50));
    addChild(m_addWord);
  }
}

// Builds the window that clips the icons, the icons themselves, one dot per record, and the
// arrows. Positions inside the window count from its middle, so the centre icon stands at x = 0
// and its neighbours at plus and minus m_spacing.
void CSkillUI::_buildCarousel(float W, float H) {
  m_area = Sprite::create("panel2.png");
  if (!m_area) return;
  const Size s = m_area->getContentSize();
  const Vec2 at(W - s.width * 0.56f / 2, H / 2 + 20);
  m_area->setScale(0.56f, 2.f);
  m_area->setPosition(at);
  m_area->setVisible(false);  // for hit tests only
  addChild(m_area);
  Sprite* stencil = Sprite::create("panel2.png");
  m_window = stencil ? ClippingNode::create(stencil) : nullptr;
  if (!m_window) return;
  // The same scale and position as m_area, so that the visible window and the area tested for
  // touches coincide.
  stencil->setScale(0.56f, 2.f);
  m_window->setAlphaThreshold(0.f);
  m_window->setContentSize(Size(0.56f * s.width, s.height));
  m_window->setPosition(at);
  addChild(m_window, 0);

  // Records 0, 1, 2... from the middle to the right, the last one to the left
  // of the middle, then the one at the right end moved round to the left end.
  // Two records or one stay as they are, record 0 in the middle.
  const int n = static_cast<int>(m_records.size());
  for (int i = 0; i < n; ++i) _addIcon(m_records[i], i);
  // With five records _addIcon leaves the order 4, 0, 1, 2, 3 at x = -230, 0, 230, 460, 690. Icon
  // 3 then moves to -230 - 230 = -460, which gives 3, 4, 0, 1, 2 from -460 to 460. The deque order
  // must stay the order from left to right.
  if (n >= 3) {
    Sprite* back = m_carousel.back();
    m_carousel.pop_back();
    back->setPosition(Vec2(m_carousel.front()->getPositionX() - m_spacing, kIconY));
    m_carousel.push_front(back);
  }
  // Looked up by TID and not by index, because record 0 is no longer at the front of the deque
  // after the move. Without records, or if its picture failed, the result can be null, and the
  // later methods allow for that.
  m_centre = getSkillSprite(n > 0 ? m_records.front().TID : 0);
  if (m_centre) {
    m_centre->setScale(1.f);
    m_centre->setColor(kWhite);
  }
  // The first dot gets the other picture because record 0 starts in the middle. The dots stand 20
  // apart: the first at -55, the fourth at 5.
  for (int i = 0; i < n; ++i) {
    if (Sprite* dot = addSprite(m_window, i == 0 ? "icon1.png" : "icon2.png", Vec2(20.f * i - 55, -115), 3)) {
      dot->setScale(1.3f);
      m_dots.push_back(dot);
    }
  }
  m_marker = addSprite(m_window, "unequiped.png", Vec2(-2, 2), 3);
  _pulseMarker();
  m_left = addSprite(this, "rightselect1.png", Vec2(W - 0.56f * s.width + 10, H / 2 + 20), 3);
  m_right = addSprite(this, "rightselect1.png", Vec2(W - 20, H / 2 + 20), 3);
  // Both arrows use the same picture, so the right one is turned round.
  if (m_right) m_right->setRotation(180.f);
}

// Icons start small and dimmed; _buildCarousel then enlarges and brightens the one in the middle.
// The icons must be added in record order, since the position follows from the index.
void CSkillUI::_addIcon(const CTSkillHero& record, int index) {
  Sprite* icon = Sprite::create(record.m_Image);
  if (!icon) return;
  icon->setScale(0.5f);
  icon->setColor(kDimmed);
  // With fewer than three records there is no wrap to the left, and the last icon keeps its place
  // on the right.
  const bool last = index == static_cast<int>(m_records.size()) - 1 && m_records.size() >= 3;
  icon->setPosition(Vec2(last ? -static_cast<float>(m_spacing) : static_cast<float>(m_spacing) * index, kIconY));
  // The TID as tag is what getSkillSprite and _centreRecord search by.
  m_window->addChild(icon, 2, static_cast<int>(record.TID));
  if (last)
    m_carousel.push_front(icon);
  else
    m_carousel.push_back(icon);

  const Size s = icon->getContentSize();
  // Null when the profile does not have the skill. That decides between the lock and the equipped
  // mark, so an icon never starts with both showing.
  const CSkill* owned = CUser::instance()->findSkillWithTID(record.TID);
  if (Sprite* ep = Sprite::create("EP.png")) {
    ep->setPosition(Vec2(s.width / 2 + 90, s.height / 2 + 150));
    // The mark is created for unequipped skills too, but hidden, so it can be found by name and
    // shown later.
    ep->setVisible(owned && owned->isUpEquip());
    icon->addChild(ep, 1, kEpName);
  }
  if (owned && owned->isUpEquip()) m_equippedTid = static_cast<uint16_t>(record.TID);
  if (!owned) {
    if (Sprite* lock = Sprite::create("lock2.png")) {
      lock->setScale(0.8f);
      lock->setPosition(Vec2(s.width / 2, s.height / 2 - 25));
      icon->addChild(lock, 0, kLockTag);
    }
  }
}

void CSkillUI::_buildPricePanel(float W, int frameClass) {
  const bool p = static_cast<FrameClass>(frameClass) == FrameClass::P;
  Sprite* panel = Sprite::create("unlockpanel.png");
  if (!panel) return;
  const Size s = panel->getContentSize();
  panel->setScaleY(0.9f);
  panel->setPosition(Vec2(p ? W - 0.9f * s.width + 25 : W - s.width + 10, 75));
  addChild(panel);
  m_stateWord = addSprite(panel, "unequiped.png", Vec2(p ? s.width / 2 - 20 : s.width / 2, s.height / 2), 3);
  m_priceCrystal = addSprite(panel, "crystal.png", Vec2(30, s.height / 2 + 3), 3);
  if (m_priceCrystal) {
    m_priceCrystal->setVisible(false);
    const Size cs = m_priceCrystal->getContentSize();
    addCrystalGlints(m_priceCrystal, Vec2(cs.width - 8, cs.height - 5), Vec2(5, cs.height - 7),
                     Vec2(cs.width - 15, 12));
  }
  // Reads the centre icon's record, which is why the carousel comes first. With no centre icon the
  // fallback price is used.
  const CTSkillHero* record = _centreRecord();
  // Eleven glyphs from '/' on: '/' itself and the digits 0 to 9.
  m_price = digitLabel(std::to_string(record ? record->m_UnlockCrystal : kMissingPrice), "mallnum2.png", 11, '/');
  if (m_price) {
    m_price->setScale(1.2f);
    m_price->setVisible(false);
    m_price->setPosition(Vec2(p ? s.width / 2 - 48 : s.width / 2 - 40, s.height / 2 - 12));
    panel->addChild(m_price, 3);
  }
  // A first state only: when there is a centre icon, setSkillLockorEquip sets the crystal and the
  // price again later in _build.
  if (m_priceCrystal && record && record->m_UnlockType == 0) m_priceCrystal->setVisible(true);
}

// The word and the glow are children of the button, so their scales multiply with its own: 1.5 for
// the word gives 0.62 * 1.5 = 0.93 on the layer.
void CSkillUI::_buildEquipButton(float W, int frameClass) {
  const bool p = static_cast<FrameClass>(frameClass) == FrameClass::P;
  m_equipButton = Sprite::create("ball2.png");
  if (!m_equipButton) return;
  const Size s = m_equipButton->getContentSize();
  m_equipButton->setScale(0.62f);
  m_equipButton->setPosition(Vec2(p ? W - s.width / 2 + 40 : W - s.width / 2 + 15, 95));
  addChild(m_equipButton, 5, 1);
  m_equipWord = addSprite(m_equipButton, "equipword.png", Vec2(s.width / 2, s.height / 2 - 10), 2);
  if (m_equipWord) {
    m_equipWord->setTag(kButtonWordTag);
    m_equipWord->setScale(1.5f);
    m_equipWord->setOpacity(200);
  }
  m_glow = addSkeleton(m_equipButton, "buttoneffect2/longzhu", Vec2(s.width / 2, s.height / 2), 1.2f, 0);
  if (m_glow) m_glow->addAnimation(0, "idle", true);
}

// A linear search through the sorted copies; null for an unknown TID. The pointer stays owned by
// m_records.
const CTSkillHero* CSkillUI::_record(unsigned tid) const {
  for (const CTSkillHero& record : m_records)
    if (record.TID == tid) return &record;
  return nullptr;
}

const CTSkillHero* CSkillUI::_centreRecord() const { return m_centre ? _record(m_centre->getTag()) : nullptr; }

// Locked means that a lock child exists and is visible, so hiding the lock is enough to make the
// icon count as unlocked. A null icon counts as not locked.
bool CSkillUI::_isLocked(const Sprite* icon) const {
  const Node* lock = icon ? icon->getChildByTag(kLockTag) : nullptr;
  return lock && lock->isVisible();
}

void CSkillUI::_showDescription(const CTSkillHero* record) {
  // A null record leaves the text as it was.
  if (m_description && record) m_description->setString(record->m_Name + ":" + record->m_Explain);
}

Node* CSkillUI::getGlow() const { return m_glow; }

// Searches the carousel and not the window's children, so an icon has to be in m_carousel to be
// found.
Sprite* CSkillUI::getSkillSprite(unsigned tid) const {
  for (Sprite* icon : m_carousel)
    if (static_cast<unsigned>(icon->getTag()) == tid) return icon;
  return nullptr;
}

// Changes the big picture and the add word only; the name, power, price and button have their own
// methods. An icon that is null or has no record leaves the old picture in place.
void CSkillUI::changeSkillShow(Sprite* icon) {
  const CTSkillHero* record = icon ? _record(icon->getTag()) : nullptr;
  if (!record) return;
  if (m_bigPicture) m_bigPicture->setTexture(record->m_ImageShow);
  if (m_addWord) {
    // A record without an add word hides the sprite and keeps its old texture, so no empty file
    // name is passed to setTexture.
    if (!record->m_Addword.empty()) m_addWord->setTexture(record->m_Addword);
    m_addWord->setVisible(!record->m_Addword.empty());
  }
}

void CSkillUI::setskillInfo() {
  const CTSkillHero* record = _centreRecord();
  if (!record) return;
  if (m_namePicture) m_namePicture->setTexture(record->m_NameImage);
  if (m_power) m_power->setString(record->m_power);
}

// Chooses between three states for the centre icon: locked shows the price, the unlock word and
// the glow; owned but not equipped shows the state word and the glow; equipped shows the state
// word without the glow. The state word and the price share the panel, so whichever is shown the
// other is hidden.
void CSkillUI::setSkillLockorEquip() {
  if (!m_centre) return;
  const CTSkillHero* record = _centreRecord();
  const bool locked = _isLocked(m_centre);
  if (m_equipButton) m_equipButton->setTexture("ball2.png");
  if (m_equipWord) m_equipWord->setTexture(locked ? "unlockword.png" : "equipword.png");
  if (locked) {
    if (m_glow) m_glow->setVisible(true);
    if (m_stateWord) m_stateWord->setVisible(false);
    if (m_price) {
      m_price->setString(std::to_string(record ? record->m_UnlockCrystal : kMissingPrice));
      m_price->setVisible(true);
    }
    // The crystal stands beside the price only for unlock type 0; the number itself is shown for
    // the other types as well.
    if (m_priceCrystal) m_priceCrystal->setVisible(record && record->m_UnlockType == 0);
    return;
  }
  // The equipped state is read from the profile and not from the icon's mark, so the profile must
  // be updated before this is called.
  const CSkill* owned = CUser::instance()->findSkillWithTID(m_centre->getTag());
  const bool equipped = owned && owned->isUpEquip();
  if (m_stateWord) {
    m_stateWord->setVisible(true);
    m_stateWord->setTexture(equipped ? "equiped.png" : "unequiped.png");
  }
  if (m_priceCrystal) m_priceCrystal->setVisible(false);
  if (m_price) m_price->setVisible(false);
  if (m_glow) m_glow->setVisible(!equipped);
}

void CSkillUI::setUserCrystlsInfo() { showCrystalCount(m_crystalFrame); }

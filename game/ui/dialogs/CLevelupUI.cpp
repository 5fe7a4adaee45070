// The upgrade dialog's construction and the refresh of what it shows.

#include "game/ui/dialogs/CLevelupUI.h"

#include <string>
#include <utility>

#include "engine/actions/CompositeActions.h"
#include "engine/actions/TransformActions.h"
#include "engine/base/Create.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/text/LabelAtlas.h"
#include "game/profile/User.h"
#include "game/ui/common/CUILabel.h"
#include "game/ui/common/ChildSprite.h"
#include "game/ui/common/DigitLabel.h"
#include "game/ui/common/CVisibleRect.h"

using namespace engine;

namespace {

constexpr int kTouchPriority = -20000;
constexpr int kKeyboardPriority = -1000;
// Puts the success pictures above the dimming layer and the dialog inside it.
constexpr int kSuccessZ = 1000;
constexpr int kPipCount = 5;
// The pips take tags 10 to 14, clear of the PanelTag values used on the same panel.
constexpr int kFirstPipTag = 10;
constexpr const char* kHighlight = "mianbaneffect";

enum PanelTag { ICON = 1, MAX_MARK = 2, TITLE = 3, VALUE = 4, ARROW = 5, NEXT_VALUE = 6 };
// These tag the icon's children, not the panel's, so they may repeat the numbers of PanelTag.
enum IconTag { LV_MARK = 1, LV_NUMBER = 2 };

engine::LabelAtlas* itemDigits(const std::string& text) { return createDigitLabel(text, "itemnums.png"); }

// A word picture centred on a button, tag 1.
void addButtonWord(Sprite* button, const char* word, float scaleX) {
  if (!button) return;
  const Size s = button->getContentSize();
  if (Sprite* w = addChildSprite(button, word, Vec2(s.width / 2, s.height / 2), 1)) {
    // changeButton finds the word by this tag when it swaps the picture.
    w->setTag(1);
    w->setScaleX(scaleX);
  }
}

// A missing parent or child is skipped silently, so callers may name parts whose picture failed to
// load.
void setShown(Node* parent, const char* name, bool shown) {
  if (Node* n = parent ? parent->getChildByName(name) : nullptr) n->setVisible(shown);
}

}  // namespace

CLevelupUI* CLevelupUI::create(std::function<void()> refresh, int heroTID) {
  return engine::createWith<CLevelupUI>([&](CLevelupUI& dialog) {
    // On a failed init() the callback and the dragon's id are not stored and creation is reported
    // as failed.
    if (!dialog.init()) return false;
    dialog.m_refreshCallback = std::move(refresh);
    dialog.m_heroTID = heroTID;
    return true;
  });
}

// The dragon is looked up at each call instead of being kept, so callers have to check for null
// each time.
CHero* CLevelupUI::_hero() const { return CUser::instance()->findHeroWithTID(static_cast<unsigned>(m_heroTID)); }

// Finds the attribute by comparing the selected panel with the stored ones. With nothing selected
// it answers ATTACK, and the null test keeps an empty selection from matching a panel that failed
// to load.
LevelupAttribute CLevelupUI::getSelectedAttribute() const {
  for (int a = 0; a < kLevelupAttributeCount; ++a)
    if (m_selectedPanel && m_selectedPanel == m_panels[a]) return static_cast<LevelupAttribute>(a);
  return LevelupAttribute::ATTACK;
}

void CLevelupUI::onEnter() {
  CUIBaseLayer::onEnter();
  m_pressedButton = nullptr;
  // An overlay stored before the dialog enters the stage is dropped here, so it has to be handed
  // over afterwards.
  m_newbieUI = nullptr;
  m_listeners.touch().onTouchBegan = [this](Touch* t, Event*) { return _touchBegan(t); };
  m_listeners.touch().onTouchMoved = [this](Touch* t, Event*) { _touchMoved(t); };
  m_listeners.touch().onTouchEnded = [this](Touch* t, Event*) { _touchEnded(t); };
  // Keyboard and controller codes both go to _key as plain ints and share one switch there.
  m_listeners.keyboard().onKeyPressed = [this](KeyCode key, Event* e) { _key(static_cast<int>(key), e); };
  // Releases are stopped too, so a listener further on does not get the second half of a key press
  // this dialog has handled.
  m_listeners.keyboard().onKeyReleased = [](KeyCode, Event* e) { e->stopPropagation(); };
  m_listeners.controller().onKeyDown = [this](Controller*, int key, Event* e) { _key(key, e); };
  m_listeners.attach(this, kTouchPriority, kKeyboardPriority);
  // Listeners are attached at every entry because onExit detaches them, but the nodes are built
  // only once.
  if (m_built) return;
  // Set before building, so a build that ends early on a missing picture is not tried again at the
  // next entry.
  m_built = true;
  _build();
}

void CLevelupUI::onExit() {
  CUIBaseLayer::onExit();
  m_listeners.detach();
}

void CLevelupUI::_build() {
  const Size visible = CVisibleRect::getVisibleRect().size;
  m_topPriceLabel = nullptr;
  m_dimLayer = LayerColor::create(Color4B(49, 49, 49, 160), visible.width, visible.height);
  if (!m_dimLayer) return;
  addChild(m_dimLayer);
  if (Sprite* guide = Sprite::create("tvlead.png")) {
    const Size s = guide->getContentSize();
    guide->setPosition(Vec2(visible.width - s.width / 2, s.height / 2));
    addChild(guide);
  }
  m_dialog = Sprite::create("levelupdialog.png");
  if (!m_dialog) return;
  m_dialog->setPosition(Vec2(visible.width / 2, visible.height / 2));
  // The children are placed in the dialog's unscaled size D and shrink with it, so their offsets
  // need no correction.
  m_dialog->setScale(0.85f);
  m_dimLayer->addChild(m_dialog);
  const Size D = m_dialog->getContentSize();

  m_closeButton = addChildSprite(m_dialog, "cancelbutton.png", Vec2(D.width - 20, D.height - 15), 1);
  if (m_closeButton) {
    m_closeButton->setTag(2);
    m_closeButton->setVisible(false);
  }
  if (Sprite* ribbon = Sprite::create("freamtop.png")) {
    const Size s = ribbon->getContentSize();
    ribbon->setPosition(Vec2(D.width / 2, D.height - s.height / 2 + 5));
    // Stretches the ribbon to the dialog's full width: a picture 400 wide in a dialog 600 wide
    // gets a horizontal scale of 1.5 and keeps its height.
    ribbon->setScale(D.width / s.width, 1.f);
    m_dialog->addChild(ribbon, 0);
  }
  // Ids 2, 3 and 4 have pictures of their own; every other id gets the fire one.
  const char* picture = m_heroTID == 2   ? "iceup.png"
                        : m_heroTID == 3 ? "lightingup.png"
                        : m_heroTID == 4 ? "darkup.png"
                                         : "fireup.png";
  m_dragonPicture = Sprite::create(picture);
  if (m_dragonPicture) {
    m_dragonPicture->setPosition(Vec2(D.width / 2, D.height - m_dragonPicture->getContentSize().height / 2));
    m_dialog->addChild(m_dragonPicture, 0);
  }
  // The bottom row is built first because _buildPanels focuses a panel, which refreshes the
  // attribute icon, its text and the buttons. In the other order that refresh would find nothing
  // to fill.
  _buildBottomRow(D);
  _buildPanels(D);
  // The loop takes the addresses of the two fields, so it fills both members. The pictures belong
  // to the layer and not to the dialog, hence the centre of the screen as their position.
  for (Sprite** success : {&m_successFront, &m_successBack}) {
    *success = Sprite::create("attacklevelup.png");
    if (!*success) continue;
    (*success)->setVisible(false);
    (*success)->setPosition(CVisibleRect::center());
    addChild(*success, kSuccessZ);
  }
  changeAttackLevelupInfo();
  changeSkillLevelupInfo();
  changeLifeLevelupInfo();
  changeSidewalkLevelupInfo();
  changeAwakeLevelupInfo();
  changeAttributeInfo();
  changeButton();
}

void CLevelupUI::_buildBottomRow(const Size& D) {
  m_oneLevelButton = Sprite::create("levelupbutton2.png");
  if (m_oneLevelButton) {
    m_oneLevelButton->setPosition(Vec2(D.width / 2 - m_oneLevelButton->getContentSize().width / 2 + 315, 55));
    // The close button, both upgrade buttons and the attribute icon all carry tag 2 in the dialog,
    // so they have to be reached through their fields and not by tag.
    m_dialog->addChild(m_oneLevelButton, 1, 2);
    addButtonWord(m_oneLevelButton, "leveluponeword.png", 1.f);
  }
  if (Sprite* mark = addChildSprite(m_dialog, "maxleveled.png", Vec2(D.width * 0.25f + 345, 55), 2)) {
    // changeButton looks up this mark and the other named parts by name, so a name changed here
    // has to change there too, including the spelling of LabelAlas1 and LabelAlas2.
    mark->setName("maxleveled1");
    mark->setVisible(false);
  }
  if (Sprite* icon = addChildSprite(m_dialog, "crystal.png", Vec2(400, 55), 1)) icon->setName("crystal");
  if (LabelAtlas* times = itemDigits("/")) {
    times->setPosition(Vec2(420, 45));
    m_dialog->addChild(times, 2, "LabelAlas1");
  }
  m_oneLevelPriceLabel = itemDigits("2");
  if (m_oneLevelPriceLabel) {
    // Anchored at its centre, the price stays centred at x 470 however many digits it has.
    m_oneLevelPriceLabel->setAnchorPoint(Vec2(0.5f, 0.5f));
    m_oneLevelPriceLabel->setPosition(Vec2(470, 55));
    m_dialog->addChild(m_oneLevelPriceLabel, 0);
  }
  m_topButton = Sprite::create("levelupbutton2.png");
  if (m_topButton) {
    m_topButton->setPosition(Vec2(D.width - m_topButton->getContentSize().width / 2 - 45, 45));
    // The button's own picture is transparent because the animation added below is meant to be
    // seen in its place; changeButton switches between the two.
    m_topButton->setOpacity(0);
    m_topButton->setVisible(false);
    m_dialog->addChild(m_topButton, 1, 2);
    addButtonWord(m_topButton, "levelupallword2.png", 1.f);
    if (auto* effect =
            SkeletonAnimation::createWithFile("spine/buttoneffect/skeleton.json", "spine/buttoneffect/skeleton.atlas")) {
      const Size s = m_topButton->getContentSize();
      effect->setPosition(Vec2(s.width / 2, s.height / 2));
      effect->setAnimation(0, "idle", true);
      effect->setScaleX(1.3f);
      // Tag 2 marks the animation among the button's children, next to the word with tag 1.
      m_topButton->addChild(effect, 2, 2);
      if (Sprite* word = Sprite::create("levelupallword2.png")) {
        // The scale multiplies with the 1.3 of the animation that carries it, so the word shows at
        // 0.91 of its width.
        word->setScaleX(0.7f);
        effect->addChild(word);
      }
    }
  }
  if (Sprite* mark = addChildSprite(m_dialog, "maxleveled.png", Vec2(D.width * 3 * 0.25f, 45), 2)) {
    mark->setName("maxleveled2");
    mark->setVisible(false);
  }
  if (Sprite* word = Sprite::create("discountword.png")) {
    word->setPosition(Vec2(D.width / 2 + word->getContentSize().width / 2 + 30, 76));
    word->setVisible(false);
    m_dialog->addChild(word, 2, "discountword");
  }
  if (Sprite* icon = addChildSprite(m_dialog, "crystal.png", Vec2(D.width / 2 + 35, 45), 1)) {
    icon->setName("crystal2");
    icon->setVisible(false);
  }
  if (LabelAtlas* times = itemDigits("/")) {
    times->setPosition(Vec2(D.width / 2 + 50, 35));
    times->setVisible(false);
    m_dialog->addChild(times, 2, "LabelAlas2");
  }
  m_topPriceLabel = itemDigits("2");
  if (m_topPriceLabel) {
    m_topPriceLabel->setAnchorPoint(Vec2(0.5f, 0.5f));
    m_topPriceLabel->setPosition(Vec2(D.width / 2 + 110, 45));
    m_topPriceLabel->setVisible(false);
    m_dialog->addChild(m_topPriceLabel, 0);
  }
  m_attributeIcon = Sprite::create("attackicon.png");
  // The text is built only together with the icon, since its place follows from the icon's width.
  // With an icon 80 wide, the icon covers x 36 to 116 and the text starts at 136.
  if (m_attributeIcon) {
    const Size is = m_attributeIcon->getContentSize();
    m_attributeIcon->setPosition(Vec2(is.width / 2 + 36, 52));
    m_dialog->addChild(m_attributeIcon, 1, 2);
    m_attributeInfo = CUILabel::create("test", 18, Size(180, 90), TextHAlignment::LEFT, TextVAlignment::TOP);
    if (m_attributeInfo) {
      // Anchored at its top left corner, the text keeps its first line in place whatever its
      // length.
      m_attributeInfo->setAnchorPoint(Vec2(0, 1));
      m_attributeInfo->setPosition(Vec2(is.width + 56, is.height / 2 + 50));
      m_attributeInfo->setColor(Color3B(255, 255, 255));
      m_attributeInfo->enableBold(Size(1, 0), 1.f, Color3B(255, 255, 255));
      m_attributeInfo->setString("");
      m_dialog->addChild(m_attributeInfo, 1);
    }
  }
}

void CLevelupUI::_buildPanels(const Size& D) {
  // This sprite only supplies the panel size and is not added to the dialog.
  Sprite* probe = Sprite::create("unselectedpanel.png");
  if (!probe) return;
  const Size P = probe->getContentSize();
  // With D.width 800 and P.width 300 the columns are centred at 242 and 558, which leaves a gap of
  // 16. The rows are P.height + 12 apart, a gap of 12.
  const float left = D.width / 2 - P.width / 2 - 8, right = D.width / 2 + P.width / 2 + 8;
  const float top = D.height / 2 + P.height - 3, bottom = D.height / 2 - 15;
  // Indexed by the attribute's number, so the order must follow LevelupAttribute. gridNeighbour in
  // the input code assumes the same layout and has to change with it.
  const Vec2 places[kLevelupAttributeCount] = {
      {left, top}, {right, top}, {left, bottom}, {right, bottom}, {right, D.height / 2 - P.height - 30}};
  for (int a = 0; a < kLevelupAttributeCount; ++a)
    m_panels[a] = _buildPanel(static_cast<LevelupAttribute>(a), places[a]);
  // _touchBegan skips this panel for as long as it is hidden.
  if (Sprite* awake = m_panels[static_cast<int>(LevelupAttribute::AWAKE)]) awake->setVisible(false);
  _focus(m_panels[0]);
}

void CLevelupUI::_focus(Sprite* panel) {
  // A panel that failed to load leaves the old selection in place.
  if (!panel) return;
  if (m_selectedPanel) {
    m_selectedPanel->setTexture("unselectedpanel.png");
    setShown(m_selectedPanel, kHighlight, false);
    // The pulse has to stop before the scale is reset, or it would go on changing the size of the
    // panel just left.
    m_selectedPanel->stopAllActions();
    m_selectedPanel->setScale(1.f);
  }
  // The new panel is stored before the two refreshes at the end, because they read the selection
  // through getSelectedAttribute.
  m_selectedPanel = panel;
  setShown(panel, kHighlight, true);
  // Swells the panel by 5 percent and back every 0.8 s until the focus leaves it.
  panel->runAction(RepeatForever::create(Sequence::create({ScaleTo::create(0.4f, 1.05f), ScaleTo::create(0.4f, 1.f)})));
  changeAttributeInfo();
  changeButton();
}

// Returns null when the panel picture is missing; any other missing part is just left out. The
// sample texts given to the labels last until _refreshPanel replaces them.
Sprite* CLevelupUI::_buildPanel(LevelupAttribute attribute, const Vec2& position) {
  Sprite* panel = Sprite::create("unselectedpanel.png");
  if (!panel) return nullptr;
  panel->setPosition(position);
  m_dialog->addChild(panel, 1);
  const LevelupAttributeInfo& info = levelupAttribute(attribute);
  const Size P = panel->getContentSize();
  // These flags pick the sample text and nudge the value, the arrow and the max mark sideways for
  // the attribute.
  const bool decimal = attribute == LevelupAttribute::RAGE || attribute == LevelupAttribute::AWAKE;
  const bool skill = attribute == LevelupAttribute::SKILL;
  const bool wide = attribute == LevelupAttribute::ATTACK || attribute == LevelupAttribute::LIFE;

  if (auto* highlight = SkeletonAnimation::createWithFile("spine/mianban/mianban.json", "spine/mianban/mianban.atlas")) {
    highlight->setPosition(Vec2(P.width / 2, P.height / 2));
    highlight->setAnimation(0, "animation", true);
    highlight->setVisible(false);
    panel->addChild(highlight, 1, kHighlight);
  }
  if (Sprite* icon = Sprite::create(info.icon)) {
    const Size I = icon->getContentSize();
    icon->setPosition(Vec2(I.width / 2 + 5, P.height / 2 + 2));
    panel->addChild(icon, 1, ICON);
    if (Sprite* lv = Sprite::create("lv.png")) {
      const Size L = lv->getContentSize();
      // The level mark and number are children of the icon, so they are placed in the icon's
      // coordinates and move with it.
      lv->setPosition(Vec2(I.width - L.width - 5, L.height / 2));
      lv->setScale(1.1f);
      icon->addChild(lv, 1, LV_MARK);
    }
    if (LabelAtlas* number = itemDigits("1")) {
      number->setPosition(Vec2(I.width - 18, 1));
      icon->addChild(number, 1, LV_NUMBER);
    }
  }
  if (Sprite* title = Sprite::create(info.titleWord)) {
    const Size T = title->getContentSize();
    title->setPosition(Vec2(T.width + 30, P.height / 2 + T.height / 2 + 5));
    panel->addChild(title, 1, TITLE);
  }
  if (LabelAtlas* value = createDigitLabel(decimal ? "2/" : "2002", "levelup1.png", 12, '.')) {
    value->setPosition(Vec2(P.width / 2 + (decimal ? 20 : 10), P.height / 2 + 7));
    panel->addChild(value, 1, VALUE);
  }
  if (Sprite* arrow = Sprite::create("arrow.png")) {
    const Size A = arrow->getContentSize();
    const float k = wide ? 67.f : skill ? 69.f : 65.f;
    arrow->setPosition(Vec2(P.width / 2 + A.width / 2 + k, P.height / 2 + A.height / 2 + 8));
    panel->addChild(arrow, 1, ARROW);
  }
  if (Sprite* max = Sprite::create("max.png")) {
    const Size M = max->getContentSize();
    max->setPosition(Vec2(P.width / 2 + (wide ? 50 : 40), P.height / 2 + M.height / 2 + 8));
    // Hidden until _refreshPanel finds the attribute at its top level, where it replaces the
    // current value and the arrow.
    max->setVisible(false);
    panel->addChild(max, 1, MAX_MARK);
  }
  if (LabelAtlas* next = createDigitLabel(decimal ? "3/" : "3300", "levelup2.png", 12, '.')) {
    next->setPosition(Vec2(P.width / 2 + 90, P.height / 2 + 7));
    panel->addChild(next, 1, NEXT_VALUE);
  }
  // The skill panel alone has percent signs: percent1 beside the current value and percent2 beside
  // the next one. At the top level only percent1 is hidden, since the next label stays in use.
  if (skill) {
    if (Sprite* percent = Sprite::create("percent1.png")) {
      const Size Q = percent->getContentSize();
      percent->setPosition(Vec2(P.width / 2 + Q.width / 2 + 50, P.height / 2 + Q.height / 2 + 5));
      percent->setScale(0.8f);
      panel->addChild(percent, 1, "percent1");
    }
    if (Sprite* percent = Sprite::create("percent2.png")) {
      const Size Q = percent->getContentSize();
      percent->setPosition(Vec2(P.width / 2 + 140, P.height / 2 + Q.height / 2 + 5));
      percent->setScale(0.8f);
      panel->addChild(percent, 1, "percent2");
    }
  }
  float x = 95;
  for (int k = 0; k < kPipCount; ++k) {
    // The first pip starts lit and the others dark; _refreshPanel lights more as the level calls
    // for it.
    Sprite* pip = Sprite::create(k == 0 ? "levelshow2.png" : "levelshow1.png");
    if (!pip) continue;
    pip->setPosition(Vec2(x, 20));
    panel->addChild(pip, 1, kFirstPipTag + k);
    // The step follows the picture's width: pips 20 wide stand at 95, 120, 145, 170 and 195. A pip
    // that fails to load leaves no gap.
    x += pip->getContentSize().width + 5;
  }
  return panel;
}

// --- refresh ---

void CLevelupUI::changeAttackLevelupInfo() { _refreshPanel(LevelupAttribute::ATTACK); }
void CLevelupUI::changeSkillLevelupInfo() { _refreshPanel(LevelupAttribute::SKILL); }
void CLevelupUI::changeLifeLevelupInfo() { _refreshPanel(LevelupAttribute::LIFE); }
void CLevelupUI::changeSidewalkLevelupInfo() { _refreshPanel(LevelupAttribute::RAGE); }
void CLevelupUI::changeAwakeLevelupInfo() { _refreshPanel(LevelupAttribute::AWAKE); }
// Refreshes the focused panel alone, which is enough after an upgrade because that changes just
// this attribute.
void CLevelupUI::changeAttributeLevelupInfo() { _refreshPanel(getSelectedAttribute()); }

void CLevelupUI::_refreshPanel(LevelupAttribute attribute) {
  Sprite* panel = m_panels[static_cast<int>(attribute)];
  CHero* hero = _hero();
  if (!panel || !hero) return;
  const LevelupAttributeInfo& info = levelupAttribute(attribute);
  // The table entry holds pointers to CHero's methods, so this one body serves all the attributes.
  const int level = (hero->*info.level)();
  if (Node* icon = panel->getChildByTag(ICON))
    if (auto* number = dynamic_cast<LabelAtlas*>(icon->getChildByTag(LV_NUMBER))) number->setString(std::to_string(level));
  // Pips are only lit here, not darkened, so a level that went down would still show its old
  // count. A level of 7 lights all five, while the number on the icon still reads 7.
  for (int i = 0; i < level && i < kPipCount; ++i)
    if (auto* pip = dynamic_cast<Sprite*>(panel->getChildByTag(kFirstPipTag + i))) pip->setTexture("levelshow2.png");
  auto* value = dynamic_cast<LabelAtlas*>(panel->getChildByTag(VALUE));
  auto* next = dynamic_cast<LabelAtlas*>(panel->getChildByTag(NEXT_VALUE));
  Node* arrow = panel->getChildByTag(ARROW);
  Node* max = panel->getChildByTag(MAX_MARK);
  // The flag passed to info.value chooses between the value at the present level (false) and the
  // one an upgrade would give (true).
  const std::string current = levelupValueText(attribute, info.value(*hero, false));
  const bool top = (hero->*info.isTopLevel)();
  if (value) value->setVisible(!top);
  if (arrow) arrow->setVisible(!top);
  if (max) max->setVisible(top);
  if (attribute == LevelupAttribute::SKILL) setShown(panel, "percent1", !top);
  if (top) {
    // At the top level there is no next value, so this label shows the current one beside the max
    // mark. It is not hidden like the value label.
    if (next) next->setString(current);
    return;
  }
  if (value) value->setString(current);
  if (next) next->setString(levelupValueText(attribute, info.value(*hero, true)));
}

void CLevelupUI::changeAttributeInfo() {
  const LevelupAttributeInfo& info = levelupAttribute(getSelectedAttribute());
  // The icon follows the focus even when the dragon is not found; the text then keeps its last
  // content.
  if (m_attributeIcon) m_attributeIcon->setTexture(info.icon);
  CHero* hero = _hero();
  if (m_attributeInfo && hero) m_attributeInfo->setString((hero->*info.levelInfo)());
}

void CLevelupUI::changeButton() {
  CHero* hero = _hero();
  if (!hero || !m_dialog) return;
  // Top level refers to the focused attribute, which is why _focus calls this method on every
  // change of panel.
  const bool top = isTopLevel(hero);
  auto setWord = [](Sprite* button, const char* word) {
    // A missing button or word gives null here and the change is skipped.
    if (auto* w = button ? dynamic_cast<Sprite*>(button->getChildByTag(1)) : nullptr) w->setTexture(word);
  };
  if (m_oneLevelButton) m_oneLevelButton->setTexture(top ? "levelupbutton3.png" : "levelupbutton2.png");
  setWord(m_oneLevelButton, top ? "leveluponeword2.png" : "leveluponeword.png");
  if (m_topButton) {
    m_topButton->setTexture(top ? "levelupbutton3.png" : "levelupbutton2.png");
    // Opacity and animation are set against each other: below the top level the picture is
    // transparent and the animation is on, at the top level the reverse.
    m_topButton->setOpacity(top ? 255 : 0);
    if (Node* effect = m_topButton->getChildByTag(2)) effect->setVisible(!top);
  }
  setWord(m_topButton, top ? "levelupallword2.png" : "levelupallword.png");
  // At the top level no price is computed; the 0 stays out of sight because the label is hidden
  // below.
  if (m_oneLevelPriceLabel) m_oneLevelPriceLabel->setString(top ? "0" : std::to_string(getUpToLvCrystal(hero)));
  if (m_topPriceLabel)
    m_topPriceLabel->setString(top ? "0" : std::to_string(discountedToTopPrice(getUpToTopCrystal(hero))));
  for (const char* name : {"crystal", "LabelAlas1"}) setShown(m_dialog, name, !top);
  if (m_oneLevelPriceLabel) m_oneLevelPriceLabel->setVisible(!top);
  if (m_oneLevelButton) m_oneLevelButton->setVisible(!top);
  setShown(m_dialog, "maxleveled1", top);
  setShown(m_dialog, "maxleveled2", false);
  // Below the top level the to-top parts are left as they are, hidden since _buildBottomRow. From
  // here on they are only hidden, not shown.
  if (!top) return;
  for (const char* name : {"discountword", "crystal2", "LabelAlas2"}) setShown(m_dialog, name, false);
  if (m_topPriceLabel) m_topPriceLabel->setVisible(false);
  if (m_topButton) m_topButton->setVisible(false);
}

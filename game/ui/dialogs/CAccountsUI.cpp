// The results dialog's construction: the dim background with the light, the
// wings and the hero, the panel with its three target rows (out of sight to
// the left until they slide in), the grade stamps, the reward and the
// receive button.

#include "game/ui/dialogs/CAccountsUI.h"

#include <utility>
#include <vector>

#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/TransformActions.h"
#include "engine/base/Create.h"
#include "engine/input/Event.h"
#include "engine/input/KeyCodes.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/text/LabelAtlas.h"
#include "engine/ui/Scale9Sprite.h"
#include "game/ui/common/CVisibleRect.h"
#include "game/ui/common/ChildSprite.h"
#include "game/ui/common/DigitLabel.h"

using namespace engine;

namespace {

constexpr int kTouchPriority = -20000;
constexpr int kKeyboardPriority = -1000;
// The sequence file has its own copies of these two sizes and places the percent sign and the
// reward by them, so both pairs must change together.
constexpr float kPanelWidth = 420.f;
constexpr float kPanelHeight = 220.f;
// Measured from the panel's left edge, so a row waits further out than the panel is wide.
constexpr float kOffPanel = -500.f;  // where the rows wait to slide in
constexpr const char* kDigits = "paynum.png";

}  // namespace

// Stores the values and fills in the listeners; the pictures are built, and the listeners
// attached, when the dialog first enters.
CAccountsUI* CAccountsUI::create(int treasurePercent, int treasurePassed, int score, int scorePassed, int time,
                                 int timePassed, int reward, int stars, std::function<void()> back) {
  return createWith<CAccountsUI>([&](CAccountsUI& dialog) {
    if (!dialog.init()) return false;
    dialog.m_treasurePercent = treasurePercent;
    dialog.m_treasurePassed = treasurePassed;
    dialog.m_score = score;
    dialog.m_scorePassed = scorePassed;
    dialog.m_time = time;
    dialog.m_timePassed = timePassed;
    dialog.m_reward = reward;
    dialog.m_stars = stars;
    dialog.m_callback = std::move(back);
    dialog.m_treasureLeft = treasurePercent;
    dialog.m_scoreLeft = score;
    dialog.m_rewardLeft = reward;
    // The handlers hold a plain pointer, which does not keep the dialog alive. The listeners are
    // its own member and onExit detaches them.
    CAccountsUI* self = &dialog;
    CUIListeners& l = dialog.m_listeners;
    l.touch().onTouchBegan = [self](Touch* t, Event*) { return self->_touchBegan(t); };
    l.touch().onTouchMoved = [self](Touch* t, Event*) { self->_touchMoved(t); };
    l.touch().onTouchEnded = [self](Touch* t, Event*) { self->_touchEnded(t); };
    // Other keys are passed on too, with false, because _key also stops their events.
    l.keyboard().onKeyPressed = [self](KeyCode key, Event* e) { self->_key(key == KeyCode::KEY_KP_ENTER, e); };
    l.controller().onKeyDown = [self](Controller*, int key, Event* e) {
      self->_key(key == ControllerKey::BUTTON_CONFIRM, e);
    };
    return true;
  });
}

void CAccountsUI::onEnter() {
  CUIBaseLayer::onEnter();
  // A press begun before the dialog left must not count as one after it comes back.
  m_pressedButton = nullptr;
  m_listeners.attach(this, kTouchPriority, kKeyboardPriority);
  // The dialog can enter more than once. The listeners are attached again each time, as onExit
  // detached them, but a second build would double the pictures and restart the sequence.
  if (m_built) return;
  m_built = true;
  _build();
  scheduleUpdate();
}

void CAccountsUI::onExit() {
  m_listeners.detach();
  CUIBaseLayer::onExit();
}

// Minutes are not split into hours: 125 s gives "2" with "05" from secondsText, and 3600 s gives
// "60" with "00".
std::string CAccountsUI::minutesText(int seconds) { return std::to_string(seconds / 60); }

std::string CAccountsUI::secondsText(int seconds) {
  const int s = seconds % 60;
  if (s == 0) return "00";
  return (s >= 1 && s <= 9 ? "0" : "") + std::to_string(s);
}

// The sign moves right as the number gets wider: 7 gives 70, 42 gives 84 and 100 gives 102.
float CAccountsUI::percentOffset(int shown) {
  if (shown == 100) return 102.f;
  return shown >= 10 && shown <= 99 ? 84.f : 70.f;
}

// Returns null when the strip or the parent is missing, so callers check the label before using
// it. The name is for numbers that are looked up later instead of being kept in a member.
LabelAtlas* CAccountsUI::_addNumber(Node* parent, const std::string& text, const Vec2& at, float scale,
                                    const char* name) {
  LabelAtlas* label = createDigitLabel(text, kDigits);
  if (!label || !parent) return nullptr;
  label->setPosition(at);
  label->setScale(scale);
  parent->addChild(label, 1, name);
  return label;
}

// Everything hangs on the dim layer. If that cannot be made, the panel, labels and buttons stay
// null, which is why the later steps test them.
void CAccountsUI::_build() {
  const Size visible = CVisibleRect::getVisibleRect().size;
  const float vw = visible.width, vh = visible.height;
  m_dimLayer = LayerColor::create(Color4B(49, 49, 49, 160), vw, vh);
  if (!m_dimLayer) return;
  addChild(m_dimLayer, 1000);
  if (Sprite* light = addChildSprite(m_dimLayer, "lighteffect.png", Vec2(vw / 2, vh / 2))) {
    light->setScale(2.f);
    // 45 degrees in 2 s, so a full turn takes 16 s.
    light->runAction(RepeatForever::create(RotateBy::create(2.f, 45.f)));
  }
  addChildSprite(m_dimLayer, "wing.png", Vec2(vw / 2, vh / 2 + 130));
  if (Sprite* hero = addChildSprite(m_dimLayer, "wukong.png", Vec2(vw / 2, vh / 2 + 120))) hero->setScale(0.8f);

  const float W = kPanelWidth, H = kPanelHeight;
  m_panel = ui::Scale9Sprite::create("giftpanel0.png", Rect(20, 20, 20, 30));
  if (m_panel) {
    m_panel->setPreferredSize(Size(W, H));
    m_panel->setPosition(Vec2(vw / 2, vh / 2 - 60));
    m_panel->setScale(0.2f);
    // The panel reaches full size after 0.2 s, just when the first row's delay ends and it starts
    // to slide.
    m_panel->runAction(ScaleTo::create(0.2f, 1.f));
    m_dimLayer->addChild(m_panel);
    m_closeButton = addChildSprite(m_panel, "cancelbutton.png", Vec2(W - 20, H - 15), 1);
    if (m_closeButton) {
      m_closeButton->setTag(2);
      m_closeButton->setVisible(false);
    }
    if (auto* inside = ui::Scale9Sprite::create("insidepanel.png", Rect(20, 20, 20, 20))) {
      inside->setPreferredSize(Size(370, 160));
      inside->setPosition(Vec2(W / 2, H / 2 + 30));
      m_panel->addChild(inside);
    }
    if (Sprite* bar = Sprite::create("colourbar.png")) {
      const Size b = bar->getContentSize();
      bar->setPosition(Vec2(W / 2, H - b.height / 2 + 20));
      // Stretches the bar to 1.2 panel widths, 504, whatever the picture's own width: one 252 wide
      // gets scale 2. The test avoids dividing by zero.
      if (b.width > 0.f) bar->setScaleX(1.2f * W / b.width);
      bar->setScaleY(1.15f);
      // _revealGrade finds the bar by this name, and the grade stamps are its children, so they
      // are stretched with it.
      m_panel->addChild(bar, 2, "colourbar");
      _buildGrade(bar);
    }
    if (Sprite* title = Sprite::create("accountward.png")) {
      title->setPosition(Vec2(W / 2, H - title->getContentSize().height / 2 + 20));
      m_panel->addChild(title, 3);
    }
    _buildRows(W, H);
  }
  // Outside the panel's block because the receive button belongs to the dim layer; it is what a
  // touch or the confirm key needs to close the dialog.
  _buildReward(H, visible);
}

// Puts the stamps on the bar unseen. Their names tell _revealGrade which grade to drop, so the
// names here and there must match.
void CAccountsUI::_buildGrade(Node* bar) {
  const Size b = bar->getContentSize();
  struct Stamp {
    const char* picture;
    const char* name;
    float x;
  };
  // clang-format off
  const Stamp grade[][3] = {
      {{"A.png", "LEVEL_A", 130}, {}, {}},
      {{"s.png", "LEVEL_S", 130}, {}, {}},
      {{"s.png", "LEVEL_S", 130}, {"s.png", "LEVEL_SS", 155}, {}},
      {{"s.png", "LEVEL_S", 130}, {"s.png", "LEVEL_SS", 155}, {"s.png", "LEVEL_SSS", 180}},
  };
  // clang-format on
  if (m_stars < 0 || m_stars > 3) return;
  // The stars pick the row: 0 is a single A, 1 to 3 are that many S. With 2 the bar gets LEVEL_S
  // at 130 and LEVEL_SS at 155 right of its middle; the empty slot has no picture and is skipped.
  for (const Stamp& stamp : grade[m_stars]) {
    if (!stamp.picture) continue;
    if (Sprite* sprite =
            addChildSprite(bar, stamp.picture, Vec2(b.width / 2 + stamp.x, b.height / 2 + 20), 1, stamp.name))
      sprite->setOpacity(0);
  }
}

// Two equal badges lie on the same spot: when the row is done the first stays, while the second
// grows and fades away above it.
void CAccountsUI::_addBadges(const char* first, const char* second, bool passed, const Vec2& at, int z) {
  for (const char* name : {first, second}) {
    if (Sprite* badge = addChildSprite(m_panel, passed ? "s.png" : "A.png", at, z, name)) {
      badge->setScale(0.45f);
      badge->setVisible(false);
    }
  }
}

// Looks the picture up by name, so it must already be on the panel. Delays count from the build,
// not from the end of the previous slide.
void CAccountsUI::_slideIn(const char* name, const Vec2& to, float delay, std::function<void()> then) {
  Node* node = m_panel ? m_panel->getChildByName(name) : nullptr;
  if (!node) {
    // Here then runs at once, still inside the build, so the labels and badges it uses must exist
    // before the first slide is set up.
    if (then) then();  // a missing picture does not hold the sequence up
    return;
  }
  std::vector<FiniteTimeAction*> steps{DelayTime::create(delay), MoveTo::create(0.2f, to)};
  if (then) steps.push_back(CallFunc::create(std::move(then)));
  node->runAction(Sequence::create(steps));
}

void CAccountsUI::_buildRows(float W, float H) {
  // With H at 220 the rows stand at 180, 135 and 90, which is 45 apart; the numbers are placed 10
  // lower than their row's icons.
  const float cx = W / 2, treasureY = H / 2 + 70, scoreY = H / 2 + 25, timeY = H / 2 - 20;
  addChildSprite(m_panel, "numword.png", Vec2(-555, treasureY), 0, "numword");
  if (Sprite* icon = addChildSprite(m_panel, "treasurebox.png", Vec2(kOffPanel, treasureY), 1, "treasurebox"))
    icon->setTag(2);
  _addBadges("scoreLevel1", "scoreLevel2", m_treasurePassed != 0, Vec2(cx + 150, treasureY), 2);
  // The counting labels do not slide: they wait hidden at their final place until the count
  // starts. They begin with the full value, and a value of 0 takes no counting step, so that first
  // text is what remains.
  m_treasureLabel = _addNumber(m_panel, std::to_string(m_treasurePercent), Vec2(cx + 42, H / 2 + 60), 0.8f);
  if (m_treasureLabel) m_treasureLabel->setVisible(false);
  // Placed for the final value at first; updateNumbers moves it as the shown number gains digits.
  if (Sprite* percent =
          addChildSprite(m_panel, "percent2.png", Vec2(cx + percentOffset(m_treasurePercent), treasureY), 1, "percent"))
    percent->setVisible(false);

  addChildSprite(m_panel, "totalscore.png", Vec2(-555, scoreY), 1, "totalscore");
  addChildSprite(m_panel, "goldicon.png", Vec2(kOffPanel, scoreY), 1, "goldicon");
  m_scoreLabel = _addNumber(m_panel, std::to_string(m_score), Vec2(cx + 43, H / 2 + 15), 0.8f);
  if (m_scoreLabel) m_scoreLabel->setVisible(false);
  _addBadges("killLevel1", "killLevel2", m_scorePassed != 0, Vec2(cx + 150, scoreY), 1);

  addChildSprite(m_panel, "timeword.png", Vec2(kOffPanel, timeY), 1, "timeword");
  addChildSprite(m_panel, "clockicon.png", Vec2(kOffPanel, timeY), 1, "clockicon");
  _addBadges("gametimeLevel1", "gametimeLevel2", m_timePassed != 0, Vec2(cx + 150, timeY), 1);
  // The time does not count up. Its minutes, colon and seconds are separate pieces that slide in
  // together, at offsets 43, 66 and 73 from the centre.
  _addNumber(m_panel, minutesText(m_time), Vec2(kOffPanel, H / 2 - 30), 0.8f, "gametime1");
  addChildSprite(m_panel, "colonicon.png", Vec2(kOffPanel, timeY), 1, "colonicon");
  _addNumber(m_panel, secondsText(m_time), Vec2(kOffPanel, H / 2 - 30), 0.8f, "gametime2");

  // The rows slide in one after the other; each count starts when its icon has arrived.
  _slideIn("numword", Vec2(115, treasureY), 0.2f);
  // Arrives at 0.4 s and starts the treasure count; the score's icon follows at 0.9 s and the time
  // row at 1.4 s. The callbacks may use this because the actions run on nodes the dialog itself
  // holds.
  _slideIn("treasurebox", Vec2(cx, treasureY), 0.2f, [this] { starNumbers(); });
  _slideIn("totalscore", Vec2(115, scoreY), 0.7f);
  _slideIn("goldicon", Vec2(cx, scoreY), 0.7f, [this] { starNumbers2(); });
  _slideIn("colonicon", Vec2(cx + 66, timeY), 1.2f);
  _slideIn("gametime1", Vec2(cx + 43, H / 2 - 30), 1.2f);
  _slideIn("gametime2", Vec2(cx + 73, H / 2 - 30), 1.2f);
  _slideIn("clockicon", Vec2(cx, timeY), 1.2f);
  // The word carries the time row's next step: 1.2 s wait, 0.2 s slide and 1 s pause, so
  // endeffect2 comes at 2.4 s.
  if (Node* word = m_panel->getChildByName("timeword")) {
    word->runAction(Sequence::create({DelayTime::create(1.2f), MoveTo::create(0.2f, Vec2(115, timeY)),
                                      DelayTime::create(1.f), CallFunc::create([this] { endeffect2(); })}));
  } else {
    // Without the word the dialog runs the same 2.4 s itself, since the grade and the reward both
    // depend on endeffect2.
    runAction(Sequence::create({DelayTime::create(2.4f), CallFunc::create([this] { endeffect2(); })}));
  }
}

// The plate is a carrier for the crystal, the times sign and the amount, so endeffect moves one
// node to bring in all three. It finds the word and the plate by their names.
void CAccountsUI::_buildReward(float H, const Size& visible) {
  if (Sprite* word = addChildSprite(m_panel, "rewardsword.png", Vec2(kOffPanel, H / 2 - 75), 1, "rewardsword"))
    word->setScale(0.8f);
  if (Sprite* plate = addChildSprite(m_panel, "levelupbutton2.png", Vec2(kOffPanel, 45), 1, "levelupbutton2222")) {
    plate->setOpacity(0);  // only what it carries shows
    const Size p = plate->getContentSize();
    if (Sprite* crystal = addChildSprite(plate, "crystal.png", Vec2(0, p.height / 2 - 5), 1)) {
      crystal->setTag(2);
      crystal->setScale(1.1f);
    }
    // The strip draws "/" as a times sign, so a reward of 50 reads as times 50.
    m_rewardSlash = _addNumber(plate, "/", Vec2(p.width / 2 - 45, p.height / 2 - 25), 1.f, "paynum1");
    if (m_rewardSlash) m_rewardSlash->setVisible(false);
    m_rewardLabel =
        _addNumber(plate, std::to_string(m_reward), Vec2(p.width / 2 - 15, p.height / 2 - 25), 1.2f, "paynum2");
    if (m_rewardLabel) m_rewardLabel->setVisible(false);
  }
  // Touches are tested against this sprite, and the confirm key also asks for it before it calls
  // receive.
  m_receiveButton = addChildSprite(m_dimLayer, "levelupbutton2.png", Vec2(visible.width / 2, 35));
  if (!m_receiveButton) return;
  m_receiveButton->setOpacity(0);  // the touch area; its word and glow show
  const Size r = m_receiveButton->getContentSize();
  addChildSprite(m_receiveButton, "receiveAward.png", Vec2(r.width / 2, r.height / 2));
  if (auto* glow =
          SkeletonAnimation::createWithFile("spine/buttoneffect/skeleton.json", "spine/buttoneffect/skeleton.atlas")) {
    glow->addAnimation(0, "idle", true);
    glow->setScaleX(1.3f);
    glow->setPosition(Vec2(r.width / 2, r.height / 2));
    m_receiveButton->addChild(glow);
    // The glow is stretched to 1.3 across and its children with it; 0.7 brings the word back to
    // about 0.91 of its own width.
    if (Sprite* word = addChildSprite(glow, "receiveAward.png", Vec2())) word->setScaleX(0.7f);
  }
}

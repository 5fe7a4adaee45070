// The pictures of the tutorial overlay: the dark mask with its hole, the glow,
// the guide figure and its speech panel, the arrow, the skip and speed buttons
// and the hidden gift.

#include "engine/actions/Actions.h"
#include "engine/director/Director.h"
#include "engine/director/Scheduler.h"
#include "engine/render/BlendFunc.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/text/LabelAtlas.h"
#include "engine/ui/Scale9Sprite.h"
#include "game/profile/User.h"
#include "game/ui/common/CUILabel.h"
#include "game/ui/common/CVisibleRect.h"
#include "game/ui/tutorial/CNewbiUI.h"
#include "game/ui/tutorial/NewbieGift.h"

using engine::Vec2;

namespace {

// The glow lies above the darkness, the figure above both, and the gift on top. The guide, the
// speech panel and the arrow share one level, where the order of adding decides, so the arrow
// comes out in front.
constexpr int kMaskZ = 100, kGlowZ = 101, kGuideZ = 102, kButtonZ = 103, kGiftZ = 112;
// The speech and gift pieces are found again by these names rather than through members. That
// suits the label, which is replaced for each further line.
constexpr const char* kPanelName = "plot_dialog";
constexpr const char* kLabelName = "plot";
constexpr const char* kGiftPanelName = "scale9Sprite";
constexpr const char* kGiftButtonName = "awardbutton";
// _buildGift() hides the pieces on this list and _showGiftPanel() shows them. A new piece needs
// its name both here and where it is added, or it would be visible from the start.
constexpr const char* kGiftPictures[] = {"lighteffect", "wing", "wukong", kGiftPanelName, kGiftButtonName};
// The cover is a child of the mask and moves with the hole. It must be large enough to darken the
// screen even while the hole waits three screen widths away.
constexpr float kCoverScale = 102.2f;
constexpr float kGuideScale = 1.6f;
constexpr float kGiftPanelWidth = 400.f, kGiftPanelHeight = 300.f;

// These two statuses use another picture for both the hole and the glow, and holeScale() gives
// them the largest scales.
bool wideHole(int status) { return status == 2 || status == 6; }

float holeScale(int status) {
  switch (status) {
    case 2: return 3.7f;
    case 6: return 3.4f;
    case 3: return 1.f;
    default: return 1.1f;
  }
}

// Where the guide figure slides from and to, where its speech panel opens and
// how wide, by status.
struct SGuidePlace {
  Vec2 from, to, panel;
  float panelScale;
};

// The figure starts left of the screen at a negative x. For status 1 on 960 by 640 it slides from
// (-150, 260) to (150, 260), and its panel opens at (290, 350). Status 5 brings it further in and
// gives it a narrower panel.
SGuidePlace guidePlace(int status, float W, float H) {
  switch (status) {
    case 1:
    case 3: return {Vec2(-150, H / 2 - 60), Vec2(150, H / 2 - 60), Vec2(W / 2 - 190, H / 2 + 30), 0.8f};
    case 2:
    case 6: return {Vec2(-180, H / 2 - 60), Vec2(120, H / 2 - 60), Vec2(W / 2 - 210, H / 2 + 50), 0.8f};
    case 5: return {Vec2(-130, H / 2 - 60), Vec2(300, H / 2 - 60), Vec2(W / 2 - 50, H / 2 + 30), 0.6f};
    default: return {Vec2(-180, H / 2 - 60), Vec2(120, H / 2 - 60), Vec2(W / 2 - 190, H / 2 + 30), 0.8f};
  }
}

engine::Sprite* centredChild(engine::Node* parent, const char* picture) {
  engine::Sprite* child = engine::Sprite::create(picture);
  // Without a parent the picture is returned unattached, and a picture that failed comes back as
  // null.
  if (!child || !parent) return child;
  const engine::Size s = parent->getContentSize();
  child->setPosition(Vec2(s.width / 2, s.height / 2));
  parent->addChild(child);
  return child;
}

// A button picture that stays invisible under its looping skeleton and word.
engine::Sprite* decoratedButton(const char* skeleton, const char* atlas, const char* word, float wordScaleX) {
  engine::Sprite* button = engine::Sprite::create("levelupbutton2.png");
  if (!button) return nullptr;
  button->setOpacity(0);
  const engine::Size s = button->getContentSize();
  // The word hangs on the skeleton when that loads, and otherwise directly on the button, so the
  // button keeps its caption without the animation. It is centred by the size of whichever node
  // carries it.
  engine::Node* holder = button;
  if (engine::SkeletonAnimation* spine = engine::SkeletonAnimation::createWithFile(skeleton, atlas, 1.f)) {
    spine->setPosition(Vec2(s.width / 2, s.height / 2));
    spine->setAnimation(0, "idle", true);
    button->addChild(spine);
    holder = spine;
  }
  engine::Sprite* text = engine::Sprite::create(word);
  if (text) {
    const engine::Size hs = holder == button ? s : holder->getContentSize();
    text->setPosition(Vec2(hs.width / 2, hs.height / 2));
    text->setScaleX(wordScaleX);
    holder->addChild(text);
  }
  return button;
}

}  // namespace

engine::Node* CNewbiUI::getSpeechPanel() const { return getChildByName(kPanelName); }

engine::Label* CNewbiUI::getSpeechLabel() const {
  engine::Node* panel = getSpeechPanel();
  // Gives null when the panel is missing, when it holds no child of that name, or when that child
  // is not a label.
  return panel ? dynamic_cast<engine::Label*>(panel->getChildByName(kLabelName)) : nullptr;
}

bool CNewbiUI::isGiftShown() const {
  // The panel's visibility itself is the record that the gift is shown, so no separate flag has to
  // be kept in step. Before the panel is built the answer is false.
  const engine::Node* panel = getChildByName(kGiftPanelName);
  return panel && panel->isVisible();
}

void CNewbiUI::_build() {
  // The status is read once, so the mask and the guide are laid out for the same one.
  const int status = CUser::instance()->getUInewbieStatus();
  _buildMask(status);
  _buildGift();
  _buildGuide(status);
  _buildButtons();
}

void CNewbiUI::_buildMask(int status) {
  const engine::Size visible = CVisibleRect::getVisibleRect().size;
  const Vec2 start(3 * visible.width, visible.height / 2 - 25);
  const float a = holeScale(status);
  m_stencil = engine::Sprite::create(wideHole(status) ? "market8.png" : "market2.png");
  m_mask = engine::ClippingNode::create(m_stencil);
  if (m_mask) {
    // Inverted clipping draws the cover everywhere except where the stencil is. The threshold lets
    // the stencil's pixels count as hole only when their alpha is above one half, which gives the
    // hole the shape of the picture and not its full rectangle.
    m_mask->setInverted(true);
    m_mask->setAlphaThreshold(0.5f);
    // A clipping node has no size of its own, so it takes the stencil's for its bounds to match
    // the hole.
    if (m_stencil) m_mask->setContentSize(m_stencil->getContentSize());
    m_mask->setPosition(start);
    m_mask->setScale(a);
    addChild(m_mask, kMaskZ);
    if (engine::Sprite* cover = engine::Sprite::create("backlayer.png")) {
      cover->setScale(kCoverScale);
      cover->setOpacity(0);
      // Fades in once after a second and stays dark (a fade-in would start from
      // transparent again each round and make the cover blink).
      cover->runAction(engine::RepeatForever::create(
          engine::Sequence::create({engine::DelayTime::create(1.f), engine::FadeTo::create(1.f, 255)})));
      m_mask->addChild(cover, 2, 2);
    }
  }
  // The glow is a sibling of the mask and not its child, because the inverted clipping would cut
  // it away inside the hole. _place() therefore has to move the two together.
  m_glow = engine::Sprite::create(wideHole(status) ? "market8.png" : "market7.png");
  if (m_glow) {
    m_glow->setPosition(start);
    m_glow->setBlendFunc(engine::BlendFunc::additive());
    m_glow->setScale(a);
    // The pulse swings between the hole's scale and 0.1 more, so 1.1 to 1.2 for status 1. It runs
    // until _place() sets a new glow scale.
    m_glow->runAction(engine::RepeatForever::create(
        engine::Sequence::create({engine::ScaleTo::create(0.5f, a + 0.1f), engine::ScaleTo::create(0.5f, a)})));
    addChild(m_glow, kGlowZ);
  }
}

void CNewbiUI::_buildGift() {
  const engine::Size visible = CVisibleRect::getVisibleRect().size;
  const float W = visible.width, H = visible.height;
  engine::Sprite* light = engine::Sprite::create("lighteffect.png");
  if (!light) return;  // no gift without its light
  light->setPosition(Vec2(W / 2, H / 2));
  light->setScale(2.f);
  // 45 degrees in 2 seconds makes a full turn in 16.
  light->runAction(engine::RepeatForever::create(engine::RotateBy::create(2.f, 45.f)));
  addChild(light, kGiftZ, "lighteffect");
  for (const char* art : {"wing", "wukong"}) {
    engine::Sprite* picture = engine::Sprite::create(std::string(art) + ".png");
    if (!picture) continue;
    picture->setPosition(Vec2(W / 2, H / 2 + 130));
    // Comparing through std::string checks the text; two plain character pointers would be
    // compared by address.
    if (art == std::string("wukong")) picture->setScale(0.8f);
    addChild(picture, kGiftZ, art);
  }
  // The rectangle marks the middle part that stretches, so the corners keep their shape when the
  // panel is enlarged to 400 by 300.
  if (auto* panel = engine::ui::Scale9Sprite::create("giftpanel0.png", engine::Rect(20, 20, 20, 30))) {
    const float PW = kGiftPanelWidth, PH = kGiftPanelHeight;
    panel->setPreferredSize(engine::Size(PW, PH));
    panel->setPosition(Vec2(W / 2, H / 2 - 70));
    addChild(panel, kGiftZ, kGiftPanelName);
    if (auto* inside = engine::ui::Scale9Sprite::create("insidepanel.png", engine::Rect(20, 20, 20, 20))) {
      inside->setPreferredSize(engine::Size(370, 250));
      inside->setPosition(Vec2(PW / 2, PH / 2 + 10));
      panel->addChild(inside);
    }
    if (engine::Sprite* bar = engine::Sprite::create("colourbar.png")) {
      const engine::Size s = bar->getContentSize();
      bar->setPosition(Vec2(PW / 2, PH - s.height / 2 + 10));
      // The bar is stretched to 480, which is 40 beyond the panel on either side. A picture 240
      // wide gets a scale of 2. The test avoids dividing by a width of zero.
      if (s.width > 0.f) bar->setScaleX(PW * 1.2f / s.width);
      bar->setScaleY(1.3f);
      panel->addChild(bar);
    }
    if (engine::Sprite* title = engine::Sprite::create("newbieaward.png")) {
      title->setPosition(Vec2(PW / 2, PH - title->getContentSize().height / 2 + 14));
      panel->addChild(title);
    }
    // The rows are not in the order of kNewbieGiftItems: the second row takes item 1 and the third
    // item 0. Reordering that table would put counts beside the wrong pictures unless these
    // indices change with it.
    struct Row {
      const char* word;
      const char* picture;
      std::string count;
    } rows[] = {{"dragoncrystalword.png", "crystal2.png", "/" + std::to_string(kNewbieGiftCrystals)},
                {"armourword.png", "armour.png", "/" + std::to_string(kNewbieGiftItems[1].count)},
                {"superwaterword.png", "superwater.png", "/" + std::to_string(kNewbieGiftItems[0].count)},
                {"awakeword.png", "awakewater.png", "/" + std::to_string(kNewbieGiftItems[2].count)}};
    for (int k = 0; k < 4; ++k) {
      // The four rows stand at y 230, 185, 140 and 95.
      const float y = PH / 2 + 80 - 45 * k;
      if (engine::Sprite* word = engine::Sprite::create(rows[k].word)) {
        word->setPosition(Vec2(110, y));
        panel->addChild(word);
      }
      if (engine::Sprite* picture = engine::Sprite::create(rows[k].picture)) {
        picture->setPosition(Vec2(PW / 2, y));
        picture->setScale(0.7f);
        panel->addChild(picture, 1, 2);
      }
      // This sprite is not added to the panel and serves to measure the sheet. The sheet has
      // eleven cells starting at '/', the character just before '0', so the slash in front of a
      // count is drawn from the same picture as its digits.
      if (engine::Sprite* sheet = engine::Sprite::create("paynum.png")) {
        const engine::Size s = sheet->getContentSize();
        if (auto* count =
                engine::LabelAtlas::create(rows[k].count, "paynum.png", int(s.width / 11), int(s.height), '/')) {
          count->setPosition(Vec2(PW / 2 + 50, y - 10));
          count->setScale(0.8f);
          panel->addChild(count);
        }
      }
    }
  }
  // The button is a child of the overlay and not of the panel, so it has to be hidden and shown by
  // its own name.
  if (engine::Sprite* button = engine::Sprite::create("levelupbutton2.png")) {
    button->setPosition(Vec2(W / 2, 50));
    centredChild(button, "receiveAward.png");
    addChild(button, kGiftZ, kGiftButtonName);
  }
  // The gift is built in advance but stays out of sight until _showGiftPanel(). Pieces whose
  // pictures failed are not found and are passed over.
  for (const char* name : kGiftPictures)
    if (engine::Node* node = getChildByName(name)) node->setVisible(false);
}

void CNewbiUI::_buildGuide(int status) {
  const engine::Size visible = CVisibleRect::getVisibleRect().size;
  const SGuidePlace place = guidePlace(status, visible.width, visible.height);
  m_guide = engine::Sprite::create("bum.png");
  if (m_guide) {
    m_guide->setPosition(place.from);
    m_guide->setScale(kGuideScale);
    // The figure arrives after 1.9 seconds, and the panel below opens between 2.5 and 2.7, once it
    // stands still.
    m_guide->runAction(
        engine::Sequence::create({engine::DelayTime::create(1.5f), engine::MoveTo::create(0.4f, place.to),
                                  engine::CallFunc::create([this] { playAnimation(); })}));
    addChild(m_guide, kGuideZ, "bum");
  }
  if (engine::Sprite* panel = engine::Sprite::create("ui/plot_dialog.png")) {
    // Anchored at its lower left corner, the panel grows to the right and upwards from its place
    // instead of spreading from the middle.
    panel->setAnchorPoint(Vec2(0, 0));
    panel->setPosition(place.panel);
    panel->setScale(0.f);
    panel->runAction(engine::Sequence::create(
        {engine::DelayTime::create(2.5f), engine::ScaleTo::create(0.2f, place.panelScale, 1.f)}));
    addChild(panel, kGuideZ, kPanelName);
    _newSpeechLabel(place.panelScale, 22.f);
  }
  m_arrow = engine::Sprite::create("arrow2.png");
  if (m_arrow) {
    const Vec2 from(visible.width / 2, visible.height / 2 - 25);
    m_arrow->setPosition(from);
    m_arrow->setScale(1.6f);
    m_arrow->setVisible(false);
    // The bounce already runs while the arrow is hidden. _place() shows the arrow and, unless told
    // to keep this movement, replaces it.
    m_arrow->runAction(engine::RepeatForever::create(engine::Sequence::create(
        {engine::MoveTo::create(0.5f, from + Vec2(50, 0)), engine::MoveTo::create(0.5f, from)})));
    addChild(m_arrow, kGuideZ);
  }
}

engine::Label* CNewbiUI::_newSpeechLabel(float panelScale, float fontSize) {
  engine::Node* panel = getSpeechPanel();
  if (!panel) return nullptr;
  const engine::Size s = panel->getContentSize();
  // The panel is squeezed sideways by panelScale, and the label's inverse scale undoes that so the
  // letters keep their proportions. For a panel 500 wide at 0.6 the box is 270, which covers 450
  // in the panel's coordinates, nine tenths of its width, and 270 on screen. panelScale must not
  // be zero.
  CUILabel* label =
      CUILabel::create("", fontSize, engine::Size(panelScale * s.width * 0.9f, s.height), engine::TextHAlignment::LEFT);
  if (!label) return nullptr;
  label->setAnchorPoint(Vec2(0, 0));
  label->setScaleX(1.f / panelScale);
  // The text box reaches from just below the panel to its top edge less the rim.
  label->setPosition(Vec2(60, -15));
  label->setTextColor(engine::Color4B(0, 0, 0, 255));
  label->enableBold(engine::Size(1, 0), 1.f, engine::Color3B(0, 0, 0));
  // getSpeechLabel() finds the label by this name, so a former label must be removed first.
  panel->addChild(label, kButtonZ, kLabelName);
  return label;
}

void CNewbiUI::_buildButtons() {
  const engine::Size visible = CVisibleRect::getVisibleRect().size;
  m_skipButton =
      decoratedButton("spine/buttoneffect/skeleton.json", "spine/buttoneffect/skeleton.atlas", "skipword.png", 1.f);
  if (m_skipButton) {
    const engine::Size b = m_skipButton->getContentSize();
    // Half the button's width is taken off as well, so its right edge ends 130 left of the
    // screen's middle. Its lower edge touches the bottom of the screen.
    m_skipButton->setPosition(Vec2(visible.width / 2 - b.width / 2 - 130, b.height / 2));
    addChild(m_skipButton, kButtonZ);
  }
  m_speedButton = decoratedButton("spine/anniu/anniu.json", "spine/anniu/anniu.atlas", "speed.png", 1.32f);
  if (m_speedButton) {
    const engine::Size b = m_speedButton->getContentSize();
    m_speedButton->setPosition(Vec2(visible.width / 2 + b.width / 2 + 110, b.height / 2));
    // The button is narrowed to 0.76, and the word was given a width scale of 1.32 when it was
    // made. Their product is about 1, so the word keeps its normal width.
    m_speedButton->setScaleX(0.76f);
    addChild(m_speedButton, kButtonZ);
  }
}

// Serves both ways to the gift, the end of the talk at status 7 and a confirmed skip, so it clears
// away whatever stage the talk had reached.
void CNewbiUI::_showGiftPanel() {
  _hideSpeech();
  for (engine::Node* node : {static_cast<engine::Node*>(m_guide), static_cast<engine::Node*>(m_skipButton),
                             static_cast<engine::Node*>(m_speedButton), static_cast<engine::Node*>(m_arrow)})
    if (node) node->setVisible(false);
  if (m_mask) m_mask->setVisible(false);
  if (m_glow) m_glow->setVisible(false);
  // Once the panel is visible isGiftShown() turns true, and from then on _giftKey() keeps keys
  // from the host.
  for (const char* name : kGiftPictures)
    if (engine::Node* node = getChildByName(name)) node->setVisible(true);
  // The speed button has just been hidden, so a changed game speed ends here too.
  engine::Director::instance()->getScheduler()->setTimeScale(1.f);
}

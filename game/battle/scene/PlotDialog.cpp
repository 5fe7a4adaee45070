// The story dialogue: its talk list, the panels, the typing and the way out.

#include "game/battle/scene/PlotDialog.h"

#include <cmath>
#include <memory>

#include "engine/actions/ColorActions.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/TransformActions.h"
#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/director/Scheduler.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "game/battle/scene/CFightScene.h"
#include "game/data/ExpressionArgs.h"
#include "game/data/Expressions.h"
#include "game/data/PlotTable.h"
#include "game/data/ScreenInfo.h"
#include "game/ui/common/CUILabel.h"
#include "game/ui/common/CVisibleRect.h"
#include "game/ui/common/PlotTypewriter.h"

using engine::Vec2;

namespace {

// Layers from back to front: panels of earlier talks at -1, the dim at 0, the current panel at 1
// and the skip button at 2. Earlier speakers thus stay visible but darkened.
constexpr int kDimZ = 0;
constexpr float kMirrored = 180.f;
const engine::Vec2 kRootPosition(78.f, 350.f);
constexpr float kLowerBand = 200.f;
// Sliding pictures are placed this far to the left and moved right by the same amount, so a
// picture meant for x 0 starts at -100.
constexpr float kSlide = 100.f;
constexpr float kRightPanelX = 646.f;
// On the left the text box is centred at 490 - 105 = 385 and reaches from 140 to 630. The bubble
// starts at 60 and is 600 wide, so it ends at 660, 30 past the text.
constexpr float kTextWidth = 490.f, kTextHeight = 66.f, kTextInset = 105.f;
constexpr float kBubbleX = 60.f;
// From the bubble's near edge to a margin past the text box's far end.
constexpr float kBubbleWidth = kTextWidth - kTextInset + kTextWidth / 2.f - kBubbleX + 30.f;

// These four names serve twice: they select the usable talk items of a plot, and they name the
// panel nodes so that plotJumpEnd can find them.
bool isKind(const std::string& name) {
  return name == "left_up" || name == "right_up" || name == "left_un" || name == "right_un";
}
bool isLeft(const std::string& kind) { return kind == "left_up" || kind == "left_un"; }
bool isRight(const std::string& kind) { return kind == "right_up" || kind == "right_un"; }
// The length test keeps size() - 3 from wrapping around on a shorter string.
bool isLower(const std::string& kind) { return kind.size() > 3 && kind.compare(kind.size() - 3, 3, "_un") == 0; }

engine::Action* after(float seconds, engine::FiniteTimeAction* action) {
  return engine::Sequence::create({engine::DelayTime::create(seconds), action});
}
engine::Action* slideIn(float seconds) { return engine::MoveBy::create(seconds, Vec2(kSlide, 0.f)); }

// A picture of the panel, or null (the sprite logs a missing file).
engine::Sprite* addPicture(engine::Node* panel, const std::string& file, const Vec2& at) {
  engine::Sprite* sprite = engine::Sprite::create(file);
  if (!sprite) return nullptr;
  sprite->setPosition(at);
  panel->addChild(sprite);
  return sprite;
}

}  // namespace

_CPlotDialog* _CPlotDialog::create(unsigned id) {
  const CTPlot* plot = CTPlotManager::instance()->m_plotMap.find(id);
  if (!plot) {
    engine::log("APP", "plot: no plot %u; the battle goes on", id);
    return nullptr;
  }
  return engine::create<_CPlotDialog>(plot);
}

bool _CPlotDialog::init(const CTPlot* plot) {
  if (!Layer::init()) return false;
  m_plot = plot;
  _readTalks();
  if (m_talks.empty()) engine::log("APP", "plot: plot %u has no talks; the battle goes on", unsigned(plot->key()));
  // A plot without a usable talk fails here, so onEnter can rely on there being a talk 0.
  return !m_talks.empty();
}

void _CPlotDialog::_readTalks() {
  ExpItemList items;
  _expressions(m_plot->m_expsTalkLinked.c_str(), items);
  for (const ExpItem& item : items) {
    if (isKind(item.first)) m_talks.push_back({item.first, unsigned(argInt(item.second, 0))});
  }
}

void _CPlotDialog::onEnter() {
  Layer::onEnter();
  if (CFightScene* battle = CFightScene::instance()) {
    // The pause must come before resume(), and the dim, the panel and the button are added only
    // after both, so the battle's pause does not reach them.
    battle->pauseTo(false);
    // The battle pauses every node of its heads-up layer, this one too.
    resume();
  }
  const engine::Rect visible = CVisibleRect::getVisibleRect();
  m_dim = engine::LayerColor::create(engine::Color4B(0, 0, 0, 0), visible.size.width, visible.size.height);
  m_dim->setPosition(visible.origin);
  m_dim->setOpacity(0);
  m_dim->runAction(engine::FadeTo::create(0.1f / m_speed, 128));
  addChild(m_dim, kDimZ);
  plotJumpEnd(0);
  _addSkipButton();
  setTouchEnble(true);
  engine::Scheduler* scheduler = engine::Director::instance()->getScheduler();
  // Saved before it is overwritten, for onExit to put back. At scale 1 a slowed or hastened battle
  // does not change the dialogue's pace, which m_speed alone sets.
  m_savedTimeScale = scheduler->getTimeScale();
  scheduler->setTimeScale(1.f);
  _addKeyListeners();
}

void _CPlotDialog::onExit() {
  Layer::onExit();
  setTouchEnble(false);
  engine::Director::instance()->getScheduler()->setTimeScale(m_savedTimeScale);
  _removeKeyListeners();
}

void _CPlotDialog::_addSkipButton() {
  engine::ui::MenuItemImage* item =
      engine::ui::MenuItemImage::create("tvlead2.png", "tvlead2.png", [this](engine::Ref*) { _skip(); });
  if (!item) return;
  // Both states use the same file, so moving only the normal picture makes a press show as a shift
  // of one unit.
  item->getNormalImage()->setPositionY(item->getNormalImage()->getPositionY() - 1.f);
  // The figure carries the word, so that the player knows what it does.
  if (engine::Sprite* word = engine::Sprite::create("skipword.png")) {
    word->setPosition(item->getContentSize().width * 0.5f, word->getContentSize().height * 0.5f);
    item->addChild(word, 1);
  }
  engine::ui::Menu* menu = engine::ui::Menu::create();
  menu->addChild(item, 100);
  menu->setPosition(CVisibleRect::getVisibleRect().size.width * 0.5f, item->getContentSize().height * 0.5f);
  addChild(menu, kDimZ + 2);
}

// Builds the panel of one talk, or returns null when the index is out of range or the talk has no
// record. At speed 1 the pictures slide in during the first 0.2 seconds, the backing and the
// bubble appear from 0.5 to 0.7, and the typing starts after that. Every time is divided by
// m_speed, so speed 2 halves them all.
engine::Node* _CPlotDialog::_createPlot(int index) {
  if (index < 0 || size_t(index) >= m_talks.size()) return nullptr;
  const _SPlot& entry = m_talks[size_t(index)];
  const CTTalk* talk = CTPlotManager::instance()->m_talkMap.find(entry.m_talkId);
  if (!talk) return nullptr;
  const float s = m_speed;
  const float f = CTPlotManager::instance()->m_font_speed;
  engine::Node* root = engine::Node::create();
  root->setName(entry.m_kind);
  root->setPosition(kRootPosition);
  // Pictures go into this inner node, which is mirrored for a speaker on the right. The text and
  // the name are added to the root instead, or they would read backwards.
  engine::Node* panel = engine::Node::create();
  root->addChild(panel);

  if (engine::Sprite* back = addPicture(panel, "ui/plot_panel.png", Vec2(77.f, 0.f))) {
    back->setAnchorPoint(Vec2(0.f, 0.5f));
    back->setOpacity(0);
    back->runAction(after(0.5f / s, engine::FadeTo::create(0.2f / s, 255)));
  }
  if (engine::Sprite* frame = addPicture(panel, "ui/plot_frame.png", Vec2(-kSlide, 0.f)))
    frame->runAction(slideIn(0.2f / s));
  if (engine::Sprite* picture = addPicture(panel, talk->m_TextureFilePath, Vec2(-kSlide, 20.f))) {
    picture->setRotationSkewY(kMirrored);
    picture->runAction(slideIn(0.2f / s));
  }
  if (engine::Sprite* nameBox = addPicture(panel, "ui/plot_name_box.png", Vec2(-kSlide, -54.f))) {
    nameBox->setRotationSkewY(kMirrored);
    nameBox->runAction(slideIn(0.2f / s));
  }
  if (engine::Sprite* bubble = addPicture(panel, "ui/plot_dialog.png", Vec2(kBubbleX, 0.f))) {
    bubble->setAnchorPoint(Vec2(0.f, 0.5f));
    bubble->setScale(0.f);
    // Stretched across to the far end of the text box.
    const float width = bubble->getContentSize().width;
    // A bubble picture 300 wide is stretched by 600 / 300 = 2; a picture without width keeps scale
    // 1 rather than dividing by zero.
    const float stretch = width > 0.f ? kBubbleWidth / width : 1.f;
    bubble->runAction(after(0.5f / s, engine::ScaleTo::create(0.2f / s, stretch, 1.f)));
  }

  if (isLeft(entry.m_kind) || isRight(entry.m_kind)) {
    const bool left = isLeft(entry.m_kind);
    if (!left) {
      panel->setPositionX(XScreenAdjust(kRightPanelX));
      // The mirroring also turns the slide around, so the pictures come in from the right. The
      // portrait and the name box, already mirrored themselves, end up the way they were drawn.
      panel->setRotationSkewY(kMirrored);
    }
    CUILabel* text = CUILabel::create("", 22.f, engine::Size(kTextWidth, kTextHeight), engine::TextHAlignment::LEFT,
                                      engine::TextVAlignment::TOP);
    if (text) {
      text->setColor(engine::Color3B::black());
      text->setPosition(left ? kTextWidth - kTextInset : (kRightPanelX - kTextWidth) + kTextInset, 5.f);
      root->addChild(text, 0, std::string("plot"));
      const std::string content = talk->m_content;
      // The action runs on the label itself, so it goes away with the label if the panel is
      // removed before typing starts. At speed 1 and a font speed of 0.05 the wait is 2 * 0.05 + 1
      // = 1.1 seconds.
      text->runAction(after((2.f * f + 1.f) / s,
                            engine::CallFunc::create([this, text, content, index] { _type(text, content, index); })));
    }
    if (CUILabel* name = CUILabel::create(talk->m_Name, 20.f)) {
      name->setColor(engine::Color3B(10, 10, 10));
      name->setPosition(left ? Vec2(-kSlide, -54.f) : Vec2(XScreenAdjust(546.f), YScreenAdjust(-54.f)));
      name->runAction(slideIn(0.2f / s));
      root->addChild(name);
    }
  }
  if (isLower(entry.m_kind)) root->setPositionY(root->getPositionY() - kLowerBand);
  return root;
}

void _CPlotDialog::_type(engine::Label* label, const std::string& text, int index) {
  const CTPlotManager* table = CTPlotManager::instance();
  auto typing = std::make_shared<PlotTyping>();
  typing->interval = table->m_font_speed;
  typing->pageDelay = table->m_newline_delay;
  typing->endDelay = table->m_next_talk_delay;
  // The speed is read at each call instead of being copied, so a change of m_speed takes effect in
  // the middle of a text. Rounding up makes 2.5 count as 3 and keeps any speed above zero at 1 or
  // more.
  typing->burst = [this] { return int(std::ceil(m_speed)); };
  typing->pace = [this] { return m_speed; };
  // This link drives the dialogue forward: the end of one text opens the next talk, and the end of
  // the last one starts the fade-out.
  typing->onEnd = [this, index] { plotJumpEnd(index + 1); };
  plotJump(label, text, 0, false, typing);
}

// Shows the talk at index, or closes the dialogue when none is left. A new panel replaces those in
// its own band, on either side, while the other band keeps its panel behind the dim. After left_up
// and right_un, a right_up removes left_up and leaves right_un in place.
void _CPlotDialog::plotJumpEnd(int index) {
  // A talk without a record is passed over rather than leaving the dialogue hanging.
  for (; size_t(index) < m_talks.size(); ++index) {
    const bool lower = isLower(m_talks[size_t(index)].m_kind);
    for (const char* gone : {lower ? "left_un" : "left_up", lower ? "right_un" : "right_up"}) {
      while (engine::Node* old = getChildByName(gone)) removeChild(old);
    }
    for (engine::Node* child : getChildren()) {
      if (isKind(child->getName())) child->setLocalZOrder(kDimZ - 1);
    }
    if (engine::Node* panel = _createPlot(index)) {
      addChild(panel, kDimZ + 1);
      return;
    }
    engine::log("APP", "plot: talk %u has no record; the next talk follows", m_talks[size_t(index)].m_talkId);
  }
  engine::FadeTo* fade = engine::FadeTo::create(0.3f / m_speed, 0);
  setFadeIn(this, fade);
  // The wait of 0.35 is longer than the fade of 0.3, so the pictures are gone before the layer is
  // removed.
  runAction(after(0.35f / m_speed, engine::CallFunc::create([this] { end(); })));
}

// Runs a copy of the given action on every sprite, label and colour layer below the node, and
// descends only through the other nodes. The direction comes from the action: here it fades to 0.
void _CPlotDialog::setFadeIn(engine::Node* node, const engine::Action* action) {
  for (engine::Node* child : node->getChildren()) {
    if (dynamic_cast<engine::Sprite*>(child) || dynamic_cast<CUILabel*>(child) ||
        dynamic_cast<engine::LayerColor*>(child)) {
      // An action drives one target at a time, so each node needs its own copy.
      child->runAction(action->clone());
    } else {
      setFadeIn(child, action);
    }
  }
}

void _CPlotDialog::end() {
  // The closing sequence and the skip button can both arrive here; without the flag the battle
  // would be told twice.
  if (m_ended) return;
  m_ended = true;
  // Kept until the frame ends: the caller may be one of this dialogue's own actions or listeners.
  retain();
  autorelease();
  removeFromParent();
  // Called after the removal, so that the time scale saved on entering is back in place when the
  // battle takes over.
  if (CFightScene* battle = CFightScene::instance()) battle->_plotBack();
}

// Leaves at once, without the fade and whatever talk is being typed.
void _CPlotDialog::_skip() { end(); }

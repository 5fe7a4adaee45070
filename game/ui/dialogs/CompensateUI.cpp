/*
 * Shows a notice listing five amounts over a dimmed screen and removes itself when its button is
 * touched. create prepares the touch listener, onEnter registers it and builds the contents if
 * there is no button yet, and onExit takes it off again, so the notice listens only while it is on
 * stage. The amounts are read from m_compensations during that build, so they have to be filled in
 * before the notice enters; later changes do not reach the labels.
 */
#include "game/ui/dialogs/CompensateUI.h"

#include <string>

#include "engine/actions/CompositeActions.h"
#include "engine/actions/TransformActions.h"
#include "engine/base/Create.h"
#include "engine/base/RefPtr.h"
#include "engine/director/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"
#include "engine/text/LabelAtlas.h"
#include "engine/ui/Scale9Sprite.h"
#include "game/ui/common/AddPicture.h"
#include "game/ui/common/CUIListeners.h"
#include "game/ui/common/DigitLabel.h"

using engine::Vec2;

namespace {

constexpr int kTouchPriority = -200000;
constexpr int kFrontZ = 102;
constexpr float kPanelWidth = 400.f;
constexpr float kPanelHeight = 300.f;

// One line of the list. The amount is held as an index because the lines are not shown in the
// order the amounts are stored: the second line reads entry 3.
struct Row {
  const char* caption;
  const char* icon;
  float iconScale;
  int amount;  // index into the amounts
};

// Top to bottom.
constexpr Row kRows[] = {
    {"dragoncrystalword.png", "crystal2.png", 0.7f, 0},
    {"armourword.png", "armour.png", 0.7f, 3},
    {"superwaterword.png", "superwater.png", 0.7f, 2},
    {"awakeword.png", "awakewater.png", 0.7f, 4},
    {"beanword.png", "bean.png", 0.8f, 1},
};

}  // namespace

CompensateUI* CompensateUI::create() {
  // A failed init makes the setup return false before a listener is created.
  return engine::createWith<CompensateUI>([](CompensateUI& notice) {
    if (!notice.init()) return false;
    notice.m_touch = engine::EventListenerTouchOneByOne::create();
    notice.m_touch->setSwallowTouches(true);
    // The callback refers to the notice itself, so it must not be called once the notice is gone;
    // onExit removes the listener from the dispatcher before that.
    notice.m_touch->onTouchBegan = [&notice](engine::Touch* t, engine::Event*) { return notice._touchBegan(t); };
    return true;
  });
}

void CompensateUI::onEnter() {
  CUIBaseLayer::onEnter();
  // Touch only: keys go on to the screen below.
  if (engine::EventDispatcher* events = getEventDispatcher())
    events->addEventListenerWithFixedPriority(m_touch.get(), kTouchPriority);
  // The button marks the contents as built, so entering the stage again registers the listener but
  // does not add a second set of pictures.
  if (!m_button) _build();
}

void CompensateUI::onExit() {
  // The counterpart of the registration in onEnter; m_touch keeps the listener itself for a later
  // entry.
  if (engine::EventDispatcher* events = getEventDispatcher()) events->removeEventListener(m_touch.get());
  CUIBaseLayer::onExit();
}

// Lays everything out from the screen's lower left corner, with the panel's contents placed
// relative to the panel. Without the panel picture it stops early and m_button stays null.
void CompensateUI::_build() {
  const engine::Size visible = engine::Director::instance()->getVisibleSize();
  const float W = visible.width, H = visible.height;
  if (auto* dim = engine::LayerColor::create(engine::Color4B(49, 49, 49, 160), W, H)) addChild(dim);
  if (engine::Sprite* light = addPicture(this, "lighteffect.png", Vec2(W / 2, H / 2), 2.f, kFrontZ)) {
    light->setName("lighteffect");
    // Turns 45 degrees in 2 seconds, so a full turn takes 16.
    light->runAction(engine::RepeatForever::create(engine::RotateBy::create(2.f, 45.f)));
  }
  if (engine::Sprite* wing = addPicture(this, "wing.png", Vec2(W / 2, H / 2 + 150), 1.f, kFrontZ))
    wing->setName("wing");
  // The rectangle marks the part of the picture that stretches; the borders around it keep their
  // size when the panel is set to 400 by 300.
  auto* panel = engine::ui::Scale9Sprite::create("giftpanel0.png", engine::Rect(20, 20, 20, 30));
  if (!panel) return;
  panel->setPreferredSize(engine::Size(kPanelWidth, kPanelHeight));
  panel->setPosition(Vec2(W / 2, H / 2 - 50));
  addChild(panel, kFrontZ, "scale9Sprite");
  if (auto* inside = engine::ui::Scale9Sprite::create("insidepanel.png", engine::Rect(20, 20, 20, 20))) {
    inside->setPreferredSize(engine::Size(370, 250));
    inside->setPosition(Vec2(200, 160));
    panel->addChild(inside);
  }
  if (engine::Sprite* bar = addPicture(panel, "colourbar.png", Vec2(200, 0))) {
    // The final position needs the picture's height, so it is set after the picture has been added
    // at a provisional place.
    bar->setPosition(Vec2(200, kPanelHeight - bar->getContentSize().height / 2 + 10));
    // Stretches the bar to 480 whatever the picture's width, 40 past the panel on either side; the
    // check avoids a division by zero.
    if (bar->getContentSize().width > 0) bar->setScaleX(480.f / bar->getContentSize().width);
    bar->setScaleY(1.3f);
  }
  if (engine::Sprite* title = addPicture(panel, "CompensateTip.png", Vec2(200, 0)))
    title->setPosition(Vec2(200, kPanelHeight - title->getContentSize().height / 2 + 14));
  // The bound equals the number of entries in kRows and has to change with it.
  for (int i = 0; i < 5; ++i) {
    const Row& row = kRows[i];
    // Lines run down from 240 in steps of 45, the fifth at 60, which leaves room for the button at
    // 20.
    const float y = 240.f - 45 * i;
    addPicture(panel, row.caption, Vec2(110, y));
    if (engine::Sprite* icon = addPicture(panel, row.icon, Vec2(200, y), row.iconScale, 1)) icon->setTag(2);
    // The strip's 11 glyphs run from '/' to '9', so the slash draws the first picture ahead of the
    // digits.
    const std::string text = "/" + std::to_string(m_compensations[row.amount]);
    if (engine::LabelAtlas* amount = addDigitLabel(panel, text, "paynum.png", 11, '/', Vec2(250, y - 10), Vec2(0, 0)))
      amount->setScale(0.8f);
  }
  if (engine::Sprite* button = addPicture(panel, "levelupbutton2.png", Vec2(200, 20), 0.8f, kFrontZ)) {
    // _touchBegan looks the button up by this exact spelling, so the two strings must stay the
    // same.
    button->setName("confim");
    addPicture(button, "confirmword.png",
               Vec2(button->getContentSize().width / 2, button->getContentSize().height / 2));
    m_button = button;
  }
}

// Finds the button through the panel by name on each touch. Without a button the notice stays up
// and still claims the touch.
bool CompensateUI::_touchBegan(engine::Touch* touch) {
  Node* panel = getChildByName("scale9Sprite");
  Node* button = panel ? panel->getChildByName("confim") : nullptr;
  if (button && isTouchOn(button, touch)) {
    // Removal from the parent may drop the last reference to the notice, and the listener whose
    // callback is running belongs to it; this one keeps both until the block ends.
    engine::RefPtr<CompensateUI> keep(this);
    removeFromParentAndCleanup(true);
  }
  // Touches beside the button are claimed too, and the listener swallows what it claims, so they
  // do not go on to listeners after it.
  return true;
}

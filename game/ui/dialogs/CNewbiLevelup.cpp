/*
 * Runs one tutorial step over a paused battle: create finds the record, and onEnter pauses the
 * battle, builds what the record lists and installs the listeners. The record's effect list is
 * parsed into name and argument pairs, and _effect turns a pair into child nodes or a call on the
 * battle. Input then follows what was built: with a child named kTarget touches are judged by the
 * lit spot, without one a touch anywhere closes the guide. Touches and keys both end in _close,
 * which sets m_closed, resumes the battle and removes the layer; onExit then drops the listeners.
 */
#include "game/ui/dialogs/CNewbiLevelup.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/actions/Actions.h"
#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/input/Event.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/KeyCodes.h"
#include "engine/input/Touch.h"
#include "engine/render/BlendFunc.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"
#include "game/battle/objects/EffectExps.h"
#include "game/battle/objects/RotationAt.h"
#include "game/data/ExpressionArgs.h"
#include "game/data/NewbieTable.h"
#include "game/data/ScreenInfo.h"
#include "game/ui/common/CUIListeners.h"
#include "game/ui/common/CVisibleRect.h"
#include "game/ui/dialogs/INewbieGuideBattle.h"

using engine::Vec2;

namespace {

constexpr int kTouchPriority = -20000;
constexpr int kKeyboardPriority = -1;
constexpr float kFadeIn = 0.3f;
constexpr float kCoverScale = 102.2f;
constexpr uint8_t kCoverOpacity = 168;
constexpr uint8_t kDimOpacity = 128;
constexpr int kAboveCover = 100;

// The "pt" points of the text, or the one default point when it has none.
std::vector<Vec2> pointsOf(const std::vector<std::string>& args, size_t i, const Vec2& fallback) {
  // An index past the end counts as an empty argument. The fallback keeps the result from being
  // empty, so callers may read points[0] unchecked.
  std::vector<Vec2> points = _explainManyPt(i < args.size() ? args[i] : std::string(), Vec2());
  if (points.empty()) points.push_back(fallback);
  return points;
}

engine::Action* fadeInTo(uint8_t opacity) { return engine::FadeTo::create(kFadeIn, opacity); }

}  // namespace

CNewbiLevelup* CNewbiLevelup::create(unsigned id, INewbieGuideBattle* battle) {
  const CTNewbieLevelup* record = CTNewbieManager::instance()->m_Levelup.find(id);
  if (!record) return nullptr;
  // init runs before the record and the battle are stored, so it cannot rely on either of them.
  return engine::createWith<CNewbiLevelup>([record, battle](CNewbiLevelup& guide) {
    if (!guide.init()) return false;
    guide.m_record = record;
    guide.m_battle = battle;
    return true;
  });
}

CNewbiLevelup::~CNewbiLevelup() = default;

void CNewbiLevelup::onEnter() {
  engine::Layer::onEnter();
  // The battle may be null: each call on it in this class is guarded, and the guide then just
  // shows and closes.
  if (m_battle) m_battle->pauseBattle();
  // The battle's pause stops its heads-up children, this guide among them.
  resume();
  if (!m_record->m_TextureFilePath.empty()) {
    m_picture = engine::Sprite::create(m_record->m_TextureFilePath);
    // m_picture stays null when the file does not load, and _confirm then treats the guide as one
    // without a picture.
    if (m_picture) {
      m_picture->setPosition(CVisibleRect::center());
      addChild(m_picture);
    }
  }
  m_controllerListener = engine::EventListenerController::create();
  m_controllerListener->onKeyDown = [this](engine::Controller*, int key, engine::Event* event) {
    engine::log("newbie", "CNewbiLevelup onKeyDown, type:%d, code:%d", 0, key);
    if (key == engine::ControllerKey::BUTTON_CONFIRM) _confirm(event);
  };
  m_keyListener = engine::EventListenerKeyboard::create();
  m_keyListener->onKeyPressed = [this](engine::KeyCode key, engine::Event* event) {
    if (key == engine::KeyCode::KEY_KP_ENTER) _confirm(event);
  };
  getEventDispatcher()->addEventListenerWithSceneGraphPriority(m_controllerListener.get(), this);
  getEventDispatcher()->addEventListenerWithFixedPriority(m_keyListener.get(), kKeyboardPriority);
  _runEffects();
  setTouchEnble(true);
  // Checked after _runEffects, because a touch_panel effect adds the kTarget child and brings its
  // own dark cover with a hole. Only a guide without one gets this plain dim, which fades to 128
  // of 255, about half, at z -1 behind the picture and the arrows.
  if (!getChildByName(kTarget)) {
    const engine::Size visible = CVisibleRect::getVisibleRect().size;
    if (engine::LayerColor* dim =
            engine::LayerColor::create(engine::Color4B(0, 0, 0, 0), visible.width, visible.height)) {
      dim->runAction(engine::FadeTo::create(0.1f, kDimOpacity));
      addChild(dim, -1, "ColorBlack");
    }
  }
}

void CNewbiLevelup::onExit() {
  // The touch and keyboard listeners have a fixed priority and do not follow this node, so they
  // are taken out by hand; otherwise their lambdas could still call a guide that has left the
  // scene.
  setTouchEnble(false);
  // Done here and not in _close, so that steering also stops when something else removes the
  // guide.
  if (m_battle) m_battle->stopSteering();
  for (engine::EventListener* listener : {static_cast<engine::EventListener*>(m_controllerListener.get()),
                                          static_cast<engine::EventListener*>(m_keyListener.get())}) {
    if (listener) getEventDispatcher()->removeEventListener(listener);
  }
  m_controllerListener = nullptr;
  m_keyListener = nullptr;
  engine::Layer::onExit();
}

void CNewbiLevelup::_runEffects() {
  ExpItemList effects;
  _expressions(m_record->m_expsEffectList.c_str(), effects);
  for (const ExpItem& effect : effects) _effect(effect.first, effect.second);
}

// The name decides what the strings in args mean, and a name that matches no branch is ignored. A
// sprite that does not load drops its own effect and leaves the others in the list alone.
void CNewbiLevelup::_effect(const std::string& name, const std::vector<std::string>& args) {
  if (name == "arrows") {
    const std::vector<Vec2> points = pointsOf(args, 1, Vec2());
    // A single point serves as both ends, so both moves lead to the same place. Of more than two
    // points the first two count.
    const Vec2 from = points[0], to = points.size() > 1 ? points[1] : points[0];
    engine::Sprite* arrow = engine::Sprite::create("newbie/2/arrows.png");
    if (!arrow) return;
    arrow->setPosition(Vec2(XScreenAdjust(from.x), YScreenAdjust(from.y)));
    arrow->setRotation(_getRotationAt(from, to, true));
    const float seconds = argFloat(args, 0);
    arrow->runAction(engine::RepeatForever::create(
        engine::Sequence::create({engine::MoveTo::create(seconds, from), engine::MoveTo::create(seconds, to)})));
    addChild(arrow);
  } else if (name == "hand_drawn") {
    const std::vector<Vec2> points = pointsOf(args, 1, CVisibleRect::center());
    engine::Sprite* hand = engine::Sprite::create("newbie/2/hand.png");
    if (!hand) return;
    hand->setPosition(points[0]);
    engine::CardinalSplineTo* path = engine::CardinalSplineTo::create(argFloat(args, 0), points, 0.f);
    // The hand runs along the points and back without end. When no path can be made it rests at
    // the first point.
    if (path) hand->runAction(engine::RepeatForever::create(engine::Sequence::create({path, path->reverse()})));
    addChild(hand);
  } else if (name == "touch_panel") {
    // The arguments are x, y and side. The point goes into the rect's origin, but createPanel
    // takes it as the centre. Giving the container the name kTarget is what tells onEnter and the
    // input code that this guide has a target.
    const float side = argFloat(args, 2);
    const Vec2 centre(XScreenAdjust(argFloat(args, 0)), YScreenAdjust(argFloat(args, 1)));
    if (engine::Node* panel = createPanel(engine::Rect(centre.x, centre.y, side, side))) addChild(panel, -1, kTarget);
  } else if (name == "texture") {
    engine::Sprite* picture = engine::Sprite::create(args.size() > 2 ? args[2] : std::string());
    if (!picture) return;
    picture->setPosition(Vec2(argFloat(args, 0), argFloat(args, 1)));
    addChild(picture, kAboveCover);
  } else if (name == "touch_end") {
    engine::Sprite* touch = engine::Sprite::create("newbie/2/touch.png");
    if (!touch) return;
    touch->setPosition(Vec2(argFloat(args, 0), argFloat(args, 1)));
    // Two endless actions run side by side: the blink repeats after 0.5 + 0.5 + 0.1 = 1.1 seconds
    // and the swelling after 0.7 + 0.7 = 1.4, so they drift against each other.
    touch->runAction(engine::RepeatForever::create(engine::Sequence::create(
        {engine::FadeTo::create(0.5f, 192), engine::FadeTo::create(0.5f, 255), engine::DelayTime::create(0.1f)})));
    touch->runAction(engine::RepeatForever::create(
        engine::Sequence::create({engine::ScaleTo::create(0.7f, 1.f), engine::ScaleTo::create(0.7f, 1.1f)})));
    addChild(touch);
  } else if (name == "en_max") {
    // This effect and the next add no node. They act on the battle during onEnter, after
    // pauseBattle.
    if (m_battle) m_battle->fillEnergy();
  } else if (name == "awake_max") {
    if (m_battle) m_battle->readyAwake();
  }
}

// The container returned is not in the scene yet: the caller has to add and name it. A glow that
// does not load leaves the hole and the touch area in place.
engine::Node* CNewbiLevelup::createPanel(const engine::Rect& target) {
  engine::Node* container = engine::Node::create();
  if (!container) return nullptr;
  const Vec2 origin = target.origin;
  // The smaller ratio keeps the whole picture inside the rect: 200 x 100 in a square of 150 gives
  // min(0.75, 1.5) = 0.75. A picture without size gets 1, which avoids dividing by zero.
  const auto fit = [&target](const engine::Sprite* picture) {
    const engine::Size s = picture->getContentSize();
    if (s.width <= 0.f || s.height <= 0.f) return 1.f;
    return std::min(target.size.width / s.width, target.size.height / s.height);
  };
  if (engine::Sprite* stencil = engine::Sprite::create("market2.png")) {
    stencil->setScale(fit(stencil));
    stencil->setOpacity(0);
    stencil->runAction(fadeInTo(255));
    if (engine::ClippingNode* hole = engine::ClippingNode::create(stencil)) {
      // Inverted, so the cover is drawn outside the stencil's shape and left out inside it. The
      // alpha threshold makes that shape follow the picture's opaque part instead of its full
      // rectangle.
      hole->setInverted(true);
      hole->setAlphaThreshold(0.5f);
      hole->setContentSize(stencil->getContentSize());
      hole->setPosition(origin);
      if (engine::Sprite* cover = engine::Sprite::create("backlayer.png")) {
        cover->setScale(kCoverScale);
        cover->setOpacity(0);
        cover->runAction(fadeInTo(kCoverOpacity));
        hole->addChild(cover, -1);
      }
      container->addChild(hole, kAboveCover);
    }
  }
  if (engine::Sprite* glow = engine::Sprite::create("market7.png")) {
    glow->setScale(fit(glow));
    glow->setPosition(origin);
    glow->setBlendFunc(engine::BlendFunc::additive());
    glow->setOpacity(0);
    glow->runAction(fadeInTo(255));
    container->addChild(glow, kAboveCover);
  }
  // The touch area is a square 4 narrower than the rect and never negative: a width of 104 gives a
  // side of 100, placed at the origin minus 50 so that it is centred there. Its alpha of 0 keeps
  // it unseen; it is there for isTouchOn.
  const float side = std::max(target.size.width - 4.f, 0.f);
  if (engine::LayerColor* hit = engine::LayerColor::create(engine::Color4B(255, 0, 0, 0), side, side)) {
    hit->setPosition(Vec2(origin.x - side / 2, origin.y - side / 2));
    container->addChild(hit, kAboveCover, kTarget);
  }
  return container;
}

void CNewbiLevelup::setTouchEnble(bool on) {
  // The old listener goes first, so a second call with true does not leave two of them installed.
  if (m_touchListener) getEventDispatcher()->removeEventListener(m_touchListener.get());
  m_touchListener = nullptr;
  if (!on) return;
  m_touchListener = engine::EventListenerTouchOneByOne::create();
  m_touchListener->setSwallowTouches(false);
  m_touchListener->onTouchBegan = [this](engine::Touch* touch, engine::Event*) { return _touchBegan(touch); };
  m_touchListener->onTouchEnded = [this](engine::Touch* touch, engine::Event*) { _touchEnded(touch); };
  getEventDispatcher()->addEventListenerWithFixedPriority(m_touchListener.get(), kTouchPriority);
}

// The same name is used on two levels: the container is a child of the guide, the touch area a
// child of the container. Null can mean that either is missing, so callers look for the container
// themselves to tell the cases apart.
engine::Node* CNewbiLevelup::_target() const {
  engine::Node* panel = getChildByName(kTarget);
  return panel ? panel->getChildByName(kTarget) : nullptr;
}

bool CNewbiLevelup::_touchBegan(engine::Touch* touch) {
  if (m_closed) return false;
  if (!getChildByName(kTarget)) return true;
  engine::Node* target = _target();
  if (!target) return false;
  if (isTouchOn(target, touch)) {
    // Set before _close, because the removal there leads to onExit, which clears m_touchListener.
    m_touchListener->setSwallowTouches(false);
    _close();  // the touch goes on to the battle's button under the target
  } else {
    m_touchListener->setSwallowTouches(true);
  }
  return false;
}

void CNewbiLevelup::_touchEnded(engine::Touch*) {
  // Only touches claimed without a target get here. A guide with neither a
  // picture nor a target would have no way out: any touch closes it too.
  if (!m_closed) _close();
}

void CNewbiLevelup::_confirm(engine::Event* event) {
  // A key that another listener has already stopped is not answered a second time.
  if (m_closed || event->isStopped()) return;
  // The picture comes before the target: a guide with both closes and keeps the key from going
  // further.
  if (m_picture) {
    _close();
    event->stopPropagation();
  } else if (_target()) {
    _close();  // the key goes on to the battle, which handles it as usual
  } else if (!getChildByName(kTarget)) {
    _close();
    event->stopPropagation();
  }
}

void CNewbiLevelup::_close() {
  // Set first, so that input arriving during the calls below cannot close the guide twice.
  m_closed = true;
  if (m_battle) m_battle->resumeBattle();
  engine::RefPtr<CNewbiLevelup> keep(this);  // the listener that called us runs on after the removal
  // The hold ends with this method and the object may go with it, so callers must not use members
  // after _close returns.
  removeFromParentAndCleanup(true);
}

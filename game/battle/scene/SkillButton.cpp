/*
 * Builds the button's parts when it first enters the scene and tracks the value that makes it
 * ready. Readiness comes by two routes, setValue reaching the maximum and skillItemReady, and both
 * open the frame to touches and start the glow. useSkill takes it back, spending energy before an
 * item's charge. Until the first entry, and when a picture is missing, the part pointers are null,
 * so the methods test them before use.
 */
#include "game/battle/scene/SkillButton.h"

#include <algorithm>

#include "engine/actions/ColorActions.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/TransformActions.h"
#include "engine/base/Create.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ImageView.h"

using engine::RepeatForever;
using engine::ScaleTo;
using engine::Sequence;

namespace {

constexpr const char* kFramePicture = "ui/pe_frame.png";

// The image view of a picture that loads, or null.
engine::ui::ImageView* imageOf(const char* file) {
  engine::ui::ImageView* image = engine::ui::ImageView::create(file);
  return image && image->getSprite() ? image : nullptr;
}

}  // namespace

_CSkillButton* _CSkillButton::create(CSkill* skill) { return engine::create<_CSkillButton>(skill); }

float _CSkillButton::getReach() {
  engine::Texture2D* frame = engine::TextureCache::instance().addImage(kFramePicture);
  return frame ? frame->getContentSize().width * 0.5f : 0.f;
}

bool _CSkillButton::init(CSkill* skill) {
  if (!Node::init()) return false;
  m_skill = skill;
  return true;
}

void _CSkillButton::onEnter() {
  Node::onEnter();
  // Each part is made only while its pointer is null, so entering again adds no second set and a
  // picture that failed to load is tried again.
  if (!m_frame && (m_frame = imageOf(kFramePicture))) {
    m_frame->addTouchEventListener([this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
      onSkillClicked(sender, type);
    });
    addChild(m_frame);
  }
  if (!m_ring) {
    if (engine::Sprite* loop = engine::Sprite::create("ui/pe_loop.png")) {
      m_ring = engine::ProgressTimer::create(loop);
      m_ring->setType(engine::ProgressTimer::Type::RADIAL);
      addChild(m_ring);
    }
  }
  if (!m_icon && (m_icon = imageOf("skill/skillIcon.png"))) {
    m_icon->setScale(0.55f);
    addChild(m_icon);
  }
  if (!m_glow && (m_glow = engine::Sprite::create("ui/skill_particle.png"))) {
    m_glow->setScale(2.2f);
    m_glow->setVisible(false);
    addChild(m_glow);
  }
  if (!m_readyMark && (m_readyMark = engine::Sprite::create("ui/freeSkill.png"))) {
    m_readyMark->setPositionY(-40.f);
    m_readyMark->setScale(0.8f);
    // The pulse runs from the start even while the mark is hidden; setValue and useSkill only
    // switch its visibility.
    m_readyMark->runAction(
        RepeatForever::create(Sequence::create({ScaleTo::create(0.3f, 1.3f), ScaleTo::create(0.3f, 0.8f)})));
    m_readyMark->setVisible(false);
    addChild(m_readyMark);
  }
  // Shows the value given before the button entered.
  const float value = m_value;
  // setValue ignores a value equal to the current one, so the current one is first moved out of
  // range, to -1 here. Without this the new ring and mark would not show a value set earlier.
  m_value = m_minValue - 1.f;
  setValue(value);
}

void _CSkillButton::onSkillClicked(engine::Ref*, engine::ui::Widget::TouchEventType type) {
  // The callback is looked up at each touch, so it may be set or replaced after the frame was
  // made.
  if (m_clicked) m_clicked(this, type);
}

void _CSkillButton::_setFrameTouch(bool on) {
  if (m_frame) m_frame->setTouchEnabled(on);
}

void _CSkillButton::setValue(float value) {
  if (value == m_value) return;
  m_value = std::clamp(value, m_minValue, m_maxValue);
  if (m_ring) m_ring->setPercentage((m_value - m_minValue) / (m_maxValue - m_minValue) * 100.f);
  // The exact comparison holds because the clamp returns the maximum itself for anything at or
  // above it: 1.2 becomes 1 and fills the ring to 100.
  if (m_value != m_maxValue) return;
  _setFrameTouch(true);
  skillParticle(true);
  if (m_readyMark) m_readyMark->setVisible(true);
}

// When the energy is full and an item is charged, the first call spends the energy, returns true
// and leaves the frame and glow on; the second uses up the charge and returns false.
bool _CSkillButton::useSkill() {
  if (m_value == m_maxValue) {
    if (m_readyMark) m_readyMark->setVisible(false);
    if (m_ring) m_ring->setPercentage(0.f);
    m_value = 0.f;
    if (!m_itemCharged) {
      _setFrameTouch(false);
      skillParticle(false);
    }
    return true;
  }
  if (m_itemCharged) {
    _setFrameTouch(false);
    skillParticle(false);
    m_itemCharged = false;
  }
  return false;
}

void _CSkillButton::skillItemReady() {
  m_itemCharged = true;
  _setFrameTouch(true);
  skillParticle(true);
  // Called last, so the callback finds the button already charged and touchable.
  if (m_itemLanded) m_itemLanded();
}

void _CSkillButton::skillParticle(bool on) {
  if (on) {
    // Actions add up on a node, so a second start, such as an item landing on a full button, would
    // run every animation twice.
    if (m_glowOn) return;
    m_glowOn = true;
    if (m_glow) {
      m_glow->setVisible(true);
      m_glow->runAction(RepeatForever::create(engine::RotateBy::create(1.f, 360.f)));
      m_glow->runAction(
          RepeatForever::create(Sequence::create({ScaleTo::create(0.5f, 1.76f), ScaleTo::create(0.5f, 2.2f)})));
      m_glow->runAction(RepeatForever::create(
          Sequence::create({engine::FadeTo::create(0.9f, 198), engine::FadeTo::create(0.1f, 255)})));
    }
    if (m_icon) {
      m_icon->runAction(
          RepeatForever::create(Sequence::create({ScaleTo::create(0.15f, 0.605f), ScaleTo::create(0.15f, 0.55f)})));
      m_icon->runAction(RepeatForever::create(
          Sequence::create({engine::FadeTo::create(0.3f, 168), engine::FadeTo::create(0.3f, 255)})));
    }
    return;
  }
  m_glowOn = false;
  if (m_glow) {
    // Hiding alone would leave the actions in place, and the next start would stack new ones on
    // them.
    m_glow->stopAllActions();
    m_glow->setVisible(false);
  }
  if (m_icon) m_icon->stopAllActions();
}

void _CSkillButton::LoopScale() {
  // A full ring means the ready pulse may be running on the icon, and stopAllActions below would
  // end it.
  if (!m_icon || (m_ring && m_ring->getPercentage() >= 100.f)) return;
  m_icon->stopAllActions();
  // A pulse cut short can leave the icon between 0.55 and 0.75, so the scale is reset before the
  // next one starts.
  m_icon->setScale(0.55f);
  m_icon->runAction(Sequence::create({ScaleTo::create(0.05f, 0.75f), ScaleTo::create(0.05f, 0.55f)}));
}

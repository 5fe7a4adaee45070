// The skill screen's endless carousel: icons at a fixed spacing in their
// clipping window, moved in whole steps or under a finger, recycled from one
// end to the other, and snapped so that one icon rests in the middle.

#include <cmath>

#include "engine/actions/ColorActions.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/TransformActions.h"
#include "engine/scene/Sprite.h"
#include "game/ui/screens/CSkillUI.h"

using namespace engine;

namespace {

constexpr float kStepMove = 55.f;  // per frame; moveItem halves it
constexpr float kSnapSeconds = 0.1f;
constexpr float kRecycleReach = 2.1f;  // in spacings from the middle

}  // namespace

bool CSkillUI::_startStep(bool travelLeft) {
  if (m_busy || m_stepping) return false;
  m_direction = travelLeft;
  m_stepping = m_busy = true;
  _stopMarker();
  return true;
}

void CSkillUI::_pulseMarker() {
  if (!m_marker) return;
  m_marker->stopAllActions();
  m_marker->setScale(0.8f);
  m_marker->setVisible(false);
  m_marker->runAction(
      RepeatForever::create(Sequence::create({ScaleTo::create(0.2f, 0.6f), ScaleTo::create(0.2f, 0.8f)})));
}

void CSkillUI::_stopMarker() {
  if (m_marker) {
    m_marker->setVisible(false);
    m_marker->stopAllActions();
  }
  if (m_centre) m_centre->stopAllActions();
}

void CSkillUI::update(float) {
  if (!m_stepping) return;
  moveItem(m_direction ? -kStepMove : kStepMove);
  m_stepDistance = static_cast<uint16_t>(m_stepDistance + kStepMove);
  if (m_stepDistance <= m_spacing) return;
  m_stepDistance = 0;
  m_stepping = false;
  m_centre = automoveItem();
}

// A ring of fewer than three icons is not recycled: the move would carry the
// icon in the middle off to the far end.
void CSkillUI::moveItem(float dx) {
  if (m_carousel.size() >= 3) {
    const float reach = kRecycleReach * m_spacing;
    if (dx < 0 && m_carousel.back()->getPositionX() < reach) {
      Sprite* icon = m_carousel.front();
      m_carousel.pop_front();
      icon->setPosition(Vec2(m_carousel.back()->getPositionX() + m_spacing, icon->getPositionY()));
      m_carousel.push_back(icon);
    } else if (dx >= 0 && m_carousel.front()->getPositionX() > -reach) {
      Sprite* icon = m_carousel.back();
      m_carousel.pop_back();
      icon->setPosition(Vec2(m_carousel.front()->getPositionX() - m_spacing, icon->getPositionY()));
      m_carousel.push_front(icon);
    }
  }
  for (Sprite* icon : m_carousel) icon->setPositionX(icon->getPositionX() + dx / 2);
}

Sprite* CSkillUI::automoveItem() {
  if (m_carousel.empty()) return nullptr;
  Sprite* winner = m_carousel.front();
  for (Sprite* icon : m_carousel)  // left to right: a tie keeps the one further left
    if (std::fabs(icon->getPositionX()) < std::fabs(winner->getPositionX())) winner = icon;
  const Vec2 d(-winner->getPositionX(), 0.f);
  Sprite* old = m_centre;
  for (Sprite* icon : m_carousel) {
    if (icon == winner) {
      icon->runAction(Sequence::create(
          {Spawn::create({MoveBy::create(kSnapSeconds, d), ScaleTo::create(kSnapSeconds, 1.f),
                          TintTo::create(kSnapSeconds, 255, 255, 255)}),
           CallFunc::create([this, old, winner] { onActionOver(old, winner); })}));
    } else if (icon == old) {
      icon->runAction(Spawn::create({MoveBy::create(kSnapSeconds, d), ScaleTo::create(kSnapSeconds, 0.5f),
                                     TintTo::create(kSnapSeconds, 150, 150, 150)}));
    } else {
      icon->stopAllActions();
      icon->runAction(MoveBy::create(kSnapSeconds, d));
    }
  }
  m_centre = winner;
  setSkillLockorEquip();
  setskillInfo();
  return winner;
}

void CSkillUI::onActionOver(Sprite* oldIcon, Sprite* newIcon) {
  _pulseMarker();
  m_busy = false;
  changeSkillShow(newIcon);
  if (!newIcon || newIcon == oldIcon) return;
  const int from = oldIcon ? _recordIndex(oldIcon->getTag()) : -1;
  const int to = _recordIndex(newIcon->getTag());
  if (from >= 0 && from < static_cast<int>(m_dots.size())) m_dots[from]->setTexture("icon2.png");
  if (to >= 0 && to < static_cast<int>(m_dots.size())) m_dots[to]->setTexture("icon1.png");
  if (to >= 0) _showDescription(&m_records[to]);
}

int CSkillUI::_recordIndex(unsigned tid) const {
  for (size_t i = 0; i < m_records.size(); ++i)
    if (m_records[i].TID == tid) return static_cast<int>(i);
  return -1;
}

void CSkillUI::ChangeSkillRight() {
  if (!m_right || m_busy || m_stepping) return;
  m_pressed = m_right;
  m_right->setScale(1.05f);
  _startStep(false);
}

void CSkillUI::ChangeSkillLeft() {
  if (!m_left || m_busy || m_stepping) return;
  m_pressed = m_left;
  m_left->setScale(1.05f);
  _startStep(true);
}

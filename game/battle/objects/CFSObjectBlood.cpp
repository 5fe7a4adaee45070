// Hit points and the blood bar of a battle object.

#include <algorithm>

#include "engine/scene/Sprite.h"
#include "game/battle/objects/CFSObject.h"
#include "game/data/Expressions.h"
#include "game/data/XmlValues.h"

using engine::Vec2;

// With base 100 and 30 points left, a delta of -50 gives -20, which is kept as 0, and returns
// true; a second -50 changes nothing and returns false.
bool CFSObject::toHP(int delta) {
  const int old = m_curHP;
  // The sum is taken in a wider type, since a large delta could overflow int before the clamp.
  const long long next = static_cast<long long>(m_curHP) + delta;
  // The inner max keeps the upper bound from falling below 0, which std::clamp does not allow.
  m_curHP = static_cast<int>(std::clamp<long long>(next, 0, std::max(0, m_baseHP)));
  if (m_curHP == old) return false;
  if (!m_bloodBar) _setBlood(m_bloodExps);
  // At 50 of 200 points the fill gets a quarter of its full scale.
  if (m_bloodFill) m_bloodFill->setScaleX(getHPPer() * m_bloodFullScaleX);
  return true;
}

void CFSObject::showBlood() {
  if (m_bloodBar) m_bloodBar->setVisible(true);
}

void CFSObject::hideBlood() {
  if (m_bloodBar) m_bloodBar->setVisible(false);
}

// One "setBlood(x,y,width)" item builds a bar of that width at (x, y): a frame,
// two end caps and the fill, which toHP scales with the hit points. Built once,
// even when a picture is missing.
void CFSObject::_setBlood(const std::string& exps) {
  if (m_bloodBar || exps.empty()) return;
  ExpItemMap items;
  _expressions(exps.c_str(), items);
  auto range = items.equal_range("setBlood");
  for (auto it = range.first; it != range.second; ++it) {
    const ExpArgs& args = it->second;
    if (args.size() < 3) continue;
    const float width = xmlToFloat(args[2].c_str());
    m_bloodBar = engine::Node::create();
    m_bloodBar->setPosition(Vec2(xmlToFloat(args[0].c_str()), xmlToFloat(args[1].c_str())));
    addChild(m_bloodBar);

    // Stays 0 when the frame picture is missing; the caps then meet at the centre.
    float w = 0.f;
    if (engine::Sprite* frame = engine::Sprite::create("ui/blood_frame1.png")) {
      frame->setPosition(Vec2());
      if (frame->getContentSize().width > 0.f) frame->setScaleX(width / frame->getContentSize().width);
      // Width as drawn: a 64 wide picture for a width of 80 is scaled by 1.25, so w is 80.
      w = frame->getContentSize().width * frame->getScaleX();
      m_bloodBar->addChild(frame);
    }
    if (engine::Sprite* left = engine::Sprite::create("ui/blood_frame0.png")) {
      left->setAnchorPoint(Vec2(1.f, 0.5f));
      left->setPosition(Vec2(-w / 2.f, 0.f));
      m_bloodBar->addChild(left);
    }
    if (engine::Sprite* right = engine::Sprite::create("ui/blood_frame0.png")) {
      // The same cap picture is mirrored, so with the same anchor it extends to the right.
      right->setRotationSkewY(180.f);
      right->setAnchorPoint(Vec2(1.f, 0.5f));
      right->setPosition(Vec2(w / 2.f, 0.f));
      m_bloodBar->addChild(right);
    }
    if (engine::Sprite* fill = engine::Sprite::create("ui/blood_hp.png")) {
      if (fill->getContentSize().width > 0.f) fill->setScaleX(width / fill->getContentSize().width);
      // Kept because toHP multiplies it by the share of points left; scaling the current value
      // instead would shrink the bar cumulatively.
      m_bloodFullScaleX = fill->getScaleX();
      // Anchored at its left edge, the fill shrinks towards the left as points are lost.
      fill->setAnchorPoint(Vec2(0.f, 0.5f));
      fill->setPosition(Vec2(-w / 2.f, 0.f));
      m_bloodBar->addChild(fill);
      m_bloodFill = fill;
    }
  }
}

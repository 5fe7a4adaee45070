/*
 * Shows a warning line and marker, plays a script on the marker and launches a meteor that takes
 * over the warning's movement settings. Entering builds both sprites and starts the script at step
 * 0; a wait ends the current run and schedules the next one. Launching stores the meteor's id and
 * turns on update, which removes the warning when the meteor has passed or is gone.
 */
#include "game/battle/objects/CWarnMeteo.h"

#include <algorithm>

#include "engine/actions/ColorActions.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/base/Create.h"
#include "engine/scene/Sprite.h"
#include "game/battle/objects/CFSBattleField.h"
#include "game/battle/objects/CFSMeteo.h"
#include "game/battle/objects/Shake.h"
#include "game/data/BarrierTable.h"
#include "game/data/ExpressionArgs.h"

using engine::Vec2;

CWarnMeteo* CWarnMeteo::create(unsigned tid) {
  const CTWarnMeteo* record = CTBarrierManager::instance()->m_warnMeteoMap.find(tid);
  if (!record) return nullptr;
  return engine::createWith<CWarnMeteo>([record](CWarnMeteo& warn) {
    warn.m_record = record;
    return warn.init();
  });
}

void CWarnMeteo::setPositionOut(const Vec2& p) { setPosition(Vec2(m_init.x, m_init.y + p.y)); }

void CWarnMeteo::onEnter() {
  CFSObject::onEnter();
  if (m_line || m_marker) return;  // built on the first entry only
  CFSBattleField* field = CFSBattleField::of(this);
  const engine::Size area = field ? field->getBattleContentSize() : engine::Size();
  const Vec2 c = getCenterPosition();
  const float meteoWidth = m_record->m_meteo ? m_record->m_meteo->m_Size.x : 0.f;
  // The line reaches one meteor's width beyond the field: 800 and 100 give 900. Taking the maximum
  // keeps a negative width from making it shorter than the field.
  const float length = std::max(area.width, area.width + meteoWidth);

  m_line = engine::Sprite::create(m_record->m_LineTexture);
  if (m_line) {
    m_line->setRotation(-m_moveAngle);
    m_line->setBlendFunc(engine::BlendFunc{engine::blend::SRC_ALPHA, engine::blend::ONE});
    // Anchored at its right end, the line turns about the point x = length.
    m_line->setAnchorPoint(Vec2(1.f, 0.5f));
    m_line->setPositionX(length);
    const float w = m_line->getContentSize().width;
    if (w > 0.f) m_line->setScaleX(length / w);
    m_line->setOpacity(0);
    addChild(m_line);
    m_line->runAction(engine::FadeTo::create(0.3f, 255));
  }

  m_marker = engine::Sprite::create(m_record->m_MarkTexture);
  if (m_marker) {
    addChild(m_marker);
    m_marker->setAnchorPoint(Vec2(1.f, 0.5f));
    const engine::Size size = m_marker->getContentSize();
    m_marker->setPosition(m_markX != 0.f ? Vec2(m_markX, 0.f) : Vec2(area.width - size.width / 2.f, 0.f));
    if (m_moveDirY != 0.f) {
      // Onto the flight line from (0, c.y) towards (L dirX, c.y dirY), at the marker's column.
      const Vec2 a(0.f, c.y), b(length * m_moveDirX, c.y * m_moveDirY);
      const float x = m_marker->getPositionX();
      // With c.y 200, length 900 and direction (-1, -0.5), b is (-900, -100), and column 800 gives
      // y = 200 + 300 * 800 / 900, about 467. If both ends share one x, the height falls back to
      // a.y, which avoids a division by zero.
      const float y = b.x != a.x ? a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x) : a.y;
      m_marker->setPositionY(y - c.y - size.height * m_moveDirY);
    }
  }
  _callWarnLinked(0);
}

void CWarnMeteo::_callWarnLinked(size_t step) {
  const ExpItemList& script = m_record->m_expsWarnLinked;
  for (size_t i = step; i < script.size(); ++i) {
    const std::string& name = script[i].first;
    const ExpArgs& args = script[i].second;
    if (name == "blinkGo" || name == "shakeGo") {
      // Without a marker only this step is dropped; later waits and the launch still take place.
      if (!m_marker) continue;
      const float duration = argFloat(args, 0);
      engine::ActionInterval* once =
          name == "blinkGo" ? static_cast<engine::ActionInterval*>(engine::Blink::create(duration, argInt(args, 1)))
                            : Shake::create(duration, argFloat(args, 1), argFloat(args, 1));
      engine::Action* action = engine::RepeatForever::create(once);
      action->setTag(kMarkActionTag);
      // The shared tag lets a new blink or shake replace the running one. Visibility is then
      // restored, as a blink may have been cut off while hidden.
      m_marker->stopActionByTag(kMarkActionTag);
      m_marker->setVisible(true);
      m_marker->runAction(action);
    } else if (name == "delayTime") {
      // The callback resumes at the step after the wait. For blinkGo, delayTime, meteoGo the first
      // run handles steps 0 and 1, and the second starts at 2.
      runAction(engine::Sequence::create({engine::DelayTime::create(argFloat(args, 0)),
                                          engine::CallFunc::create([this, i] { _callWarnLinked(i + 1); })}));
      return;
    } else if (name == "meteoGo") {
      _launch(args);
      // The launch ends the script, so steps listed after it do not run.
      return;
    }
  }
}

void CWarnMeteo::_launch(const ExpArgs& args) {
  CFSBattleField* field = CFSBattleField::of(this);
  if (!field || args.empty()) return;
  CFSObject* meteo = field->makeObject(this, args[0], false);
  if (!meteo) return;
  // The settings are handed over before setTo places the meteor in the field.
  meteo->m_batchLinked = m_batchLinked;
  meteo->m_setIndex = m_setIndex;
  meteo->m_batchIndex = m_batchIndex;
  meteo->m_copyIndex = m_copyIndex;
  meteo->m_moveSpeed = m_moveSpeed;
  meteo->m_moveAngle = m_moveAngle;
  meteo->m_moveDirX = m_moveDirX;
  meteo->m_moveDirY = m_moveDirY;
  meteo->m_isHovering = m_isHovering;
  meteo->m_dropExps = m_dropExps;
  meteo->m_effectExps = m_effectExps;
  field->setTo(meteo, Vec2(), "", 0.f);
  // In at the right edge, one meteor's width out, level with the marker.
  const float markY = getCenterPosition().y + (m_marker ? m_marker->getPositionY() : 0.f);
  meteo->setPositionOut(Vec2(field->getBattleContentSize().width + meteo->getContentSize().width, markY));
  m_meteoId = meteo->getObjectId();
  if (meteo->isMeteo()) static_cast<CFSMeteo*>(meteo)->setWarnMarkerId(getObjectId());
  // Updates begin only after the id is stored, since update removes the warning when it finds no
  // meteor.
  scheduleUpdate();
}

void CWarnMeteo::update(float) {
  CFSBattleField* field = CFSBattleField::of(this);
  // Looked up by id in every update instead of through a kept pointer, because the meteor may
  // leave the field on its own.
  CFSObject* meteo = field ? field->findFSObject(m_meteoId) : nullptr;
  if (meteo && m_marker) {
    const float markX = getCenterPosition().x + m_marker->getPositionX();
    // A marker 100 wide at column 700 stays while the meteor's centre is right of 670.
    if (meteo->getCenterPosition().x - markX > -0.3f * m_marker->getContentSize().width) return;
  } else if (meteo) {
    return;
  }
  unscheduleUpdate();
  removeFromParentAndCleanup(true);
}

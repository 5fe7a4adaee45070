#pragma once
// The warning before a meteor ("barrier_warnMeteo"): a line across the battle
// and a marker at its end run the table's warning script (blinks, shakes,
// waits) and then launch the meteor along the line. The marker stays until
// its meteor has flown past it, and goes when the meteor goes.

#include "game/battle/objects/CFSObject.h"
#include "game/data/Expressions.h"

namespace engine {
class Creator;
class Sprite;
}

class CTWarnMeteo;

class CWarnMeteo : public CFSObject {
 public:
  // Tag of the marker's blink or shake.
  static constexpr int kMarkActionTag = 100;

  // Null when the barrier table has no warning meteor of that id.
  static CWarnMeteo* create(unsigned tid);

  bool canHeroAtkTo() const override { return false; }
  bool canBodyAtkTo() const override { return false; }
  bool isMvoeSpeed() const override { return false; }
  // Only the height follows p; the column stays the start offset's.
  void setPositionOut(const engine::Vec2& p) override;
  void onEnter() override;
  // Leaves once the meteor has passed the marker, or is gone.
  void update(float dt) override;

  // The marker's column, set before the warning enters (0: at the right edge).
  void initMarkPositionX(float x) { m_markX = x; }
  const CTWarnMeteo* getTable() const { return m_record; }
  engine::Sprite* getMarker() const { return m_marker; }
  engine::Sprite* getLine() const { return m_line; }
  // The unique object id of the meteor launched; 0 before the launch.
  unsigned getMeteoId() const { return m_meteoId; }
  // Runs the warning script from that step until a wait or the launch.
  void _callWarnLinked(size_t step);

 private:
  friend class engine::Creator;
  CWarnMeteo() { m_isHovering = true; }
  void _launch(const ExpArgs& args);

  const CTWarnMeteo* m_record = nullptr;
  unsigned m_meteoId = 0;
  engine::Sprite* m_marker = nullptr;
  engine::Sprite* m_line = nullptr;
  float m_markX = 0.f;
};

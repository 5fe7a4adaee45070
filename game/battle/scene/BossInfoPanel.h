#pragma once
// A boss's health panel on the heads-up display: one bar per entry of the
// boss's "HP" list stacked on one another (bar 0 on top), a frame, the boss's
// name and the count of bars left. The small panel is the boss-challenge
// level's, several of them at once: no head picture, a red name.

#include <vector>

#include "engine/scene/Node.h"

namespace engine {
class ProgressTimer;
}

class CFSObject;
class CTEnemy;

class BossInfoPanel : public engine::Node {
 public:
  // boss: an enemy (its record through its enemy role).
  static BossInfoPanel* create(CFSObject* boss);

  // Bar 0 first; empty until the panel enters, and for a boss without bars.
  const std::vector<engine::ProgressTimer*>& getBars() const { return m_bars; }
  CFSObject* getBoss() const { return m_boss; }
  // The boss's table record, or null.
  const CTEnemy* getRecord() const;

  void onEnter() override;

 protected:
  friend class engine::Creator;
  // Where the parts of one kind of panel go.
  struct Layout {
    bool head;
    engine::Vec2 bars;
    const char* frame;
    engine::Vec2 frameAt;
    engine::Color3B nameColour;
    engine::Vec2 nameAt;
    float nameAnchorX;  // which point of the name stands at nameAt: 0.5 its centre, 0 its left end
    float nameScaleY;
    float boldStrength;
    engine::Vec2 countAt;
  };
  BossInfoPanel() = default;
  bool init(CFSObject* boss);
  virtual const Layout& layout() const;

 private:
  std::vector<engine::ProgressTimer*> m_bars;
  CFSObject* m_boss = nullptr;
  bool m_built = false;
};

class SmallBossInfoPanel : public BossInfoPanel {
 public:
  static SmallBossInfoPanel* create(CFSObject* boss);

 protected:
  const Layout& layout() const override;

 private:
  friend class engine::Creator;
  SmallBossInfoPanel() = default;
};

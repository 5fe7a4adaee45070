#pragma once
// The skill button of the battle's heads-up display: the equipped skill's icon
// in a frame, with a radial ring showing how full the dragon's energy is. Full
// energy, or a skill item charged into it, makes it ready: the frame takes
// touches, a glow turns behind the icon and a mark pulses under it.

#include <functional>

#include "engine/scene/Node.h"
#include "engine/ui/Widget.h"

namespace engine {
class ProgressTimer;
class Sprite;
namespace ui {
class ImageView;
}
}  // namespace engine

class CSkill;

class _CSkillButton : public engine::Node {
 public:
  using Clicked = std::function<void(_CSkillButton* button, engine::ui::Widget::TouchEventType type)>;

  static _CSkillButton* create(CSkill* skill);

  // Where touches of the ready frame go.
  void setSkillClicked(Clicked callback) { m_clicked = std::move(callback); }
  void onSkillClicked(engine::Ref* sender, engine::ui::Widget::TouchEventType type);

  // The value, clamped to the range, shown on the ring; at the maximum the button is ready.
  void setValue(float value);
  float getValue() const { return m_value; }
  float getMaxValue() const { return m_maxValue; }
  bool isFull() const { return m_value == m_maxValue; }
  // Called right after the skill starts: true when the energy paid for it,
  // false when a charged item did (the charge is used) or nothing did.
  bool useSkill();
  // A skill item has reached the button: it is ready until the next use.
  void skillItemReady();
  bool isItemCharged() const { return m_itemCharged; }
  // A skill item is paid for and on its way to the button.
  void setItemCharged() { m_itemCharged = true; }
  // The glow and the icon's pulse on or off.
  void skillParticle(bool on);
  // An energy orb arrived: the icon gives one quick pulse unless the ring is full.
  void LoopScale();
  // What clears the battle's item-flight flag when an item lands.
  void setItemLanded(std::function<void()> landed) { m_itemLanded = std::move(landed); }

  CSkill* getSkill() const { return m_skill; }
  // Half the width of the button's frame picture (0 without one), known before
  // the button enters.
  static float getReach();
  engine::ui::ImageView* getFrame() const { return m_frame; }
  engine::ui::ImageView* getIcon() const { return m_icon; }
  engine::ProgressTimer* getRing() const { return m_ring; }
  engine::Sprite* getGlow() const { return m_glow; }
  engine::Sprite* getReadyMark() const { return m_readyMark; }
  bool isGlowOn() const { return m_glowOn; }

  void onEnter() override;

 private:
  friend class engine::Creator;
  _CSkillButton() = default;
  bool init(CSkill* skill);
  void _setFrameTouch(bool on);

  bool m_itemCharged = false;
  CSkill* m_skill = nullptr;
  engine::ui::ImageView* m_frame = nullptr;
  engine::ui::ImageView* m_icon = nullptr;
  engine::ProgressTimer* m_ring = nullptr;
  engine::Sprite* m_glow = nullptr;
  bool m_glowOn = false;
  Clicked m_clicked;
  std::function<void()> m_itemLanded;
  float m_minValue = 0.f, m_maxValue = 1.f, m_value = 0.f;
  engine::Sprite* m_readyMark = nullptr;
};

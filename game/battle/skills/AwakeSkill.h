#pragma once
// The awakening: for the dragon's awake time it wears its awake look and
// stops firing, the battle runs at a tenth of its speed while four glyphs
// land, and at the end a wave sweeps from the dragon over the screen. It is
// charged by a free grant (the tutorial) or by an awake item the battle loads
// into its button; a run uses the free grant first.

#include <memory>
#include <vector>

#include "engine/base/RefPtr.h"

namespace engine {
class ProgressTimer;
class Sprite;
namespace ui {
class ImageView;
}
}  // namespace engine

class effect_tip;

class AwakeSkill {
 public:
  AwakeSkill();
  ~AwakeSkill();
  AwakeSkill(const AwakeSkill&) = delete;
  AwakeSkill& operator=(const AwakeSkill&) = delete;

  // The equipped dragon's awake time and the four glyphs.
  void init();
  // The bar, frame, button and badge on the battle's heads-up layer; the
  // button is loaded (and shown) when ready.
  void initButton(bool ready);
  // A free awakening, unless one is running (the argument is not used).
  void Ready(bool unused);
  // An awake item arrives in the button.
  void _iconStart();
  void start();
  bool isRun() const { return m_run; }
  void _timeRecover();
  void _over();

  bool isCharged() const { return m_charged; }
  bool isFree() const { return m_free; }
  float getDuration() const { return m_duration; }
  engine::ui::ImageView* getButton() const { return m_button.get(); }
  engine::Sprite* getFreeBadge() const { return m_freeBadge.get(); }
  engine::Sprite* getFrame() const { return m_frame.get(); }
  engine::ProgressTimer* getBar() const { return m_bar.get(); }

 private:
  // The button shown and bound to the battle's awake touch, or hidden and dead.
  void _armButton(bool on);

  bool m_charged = false;
  bool m_free = false;
  engine::RefPtr<engine::Sprite> m_frame;
  engine::RefPtr<engine::ProgressTimer> m_bar;
  bool m_run = false;
  engine::RefPtr<engine::ui::ImageView> m_button;
  float m_duration = 0.f;
  std::vector<std::unique_ptr<effect_tip>> m_glyphs;
  engine::RefPtr<engine::Sprite> m_freeBadge;
  std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

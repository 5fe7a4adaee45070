#pragma once
// A picture stamped onto the screen: five copies of it laid over each other
// and animated with staggered delays, scales and fades, so the picture slams
// down with a trail of afterimages, bursts out in rings or converges from both
// sides. Built once per picture and replayed as often as needed; each play
// moves the five copies to its position and starts their actions anew (a play
// stops nothing of the one before). The copies park out of sight until the
// first play and are removed when the stamp is deleted.

#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"

namespace engine {
class Node;
class Sprite;
}  // namespace engine

class effect_tip {
 public:
  // In the battle's heads-up layer at z 100. Without a battle on the stage the
  // stamp has no copies (logged) and its plays show nothing.
  explicit effect_tip(const std::string& picture);
  // In the given parent at z 100.
  effect_tip(const std::string& picture, engine::Node* parent);
  ~effect_tip();
  effect_tip(const effect_tip&) = delete;
  effect_tip& operator=(const effect_tip&) = delete;

  // The title stamp, played while the battle runs at a tenth of its speed:
  // duration and delay count a tenth. The main copy lands, shakes and fades
  // 0.1 x duration + 0.125 s after the start; the afterimages land after it
  // and blow up behind it.
  void startFly(const engine::Vec2& position, float duration, float delay);
  // Afterimages converging on the main copy from both sides.
  void startFly2(const engine::Vec2& position, float duration, float ignored);
  // Rings bursting out of the main copy.
  void startFly3(const engine::Vec2& position, float ignored1, float ignored2);
  // The title stamp at full time; the main copy stays.
  void startFly4(const engine::Vec2& position, float duration, float delay);
  // Echo rings growing out of the picture as it stands.
  void startFly5(const engine::Vec2& position, float ignored, float delay);

  engine::Sprite* getSprite(int i) const { return i >= 0 && i < kCopies ? m_sprites[i].get() : nullptr; }

 private:
  static constexpr int kCopies = 5;

  struct _StampTiming {
    float timeFactor;     // on the given duration and delay
    float shake;          // seconds of the main copy's shake
    float mainFade;       // the main copy's last fade-out; 0 for none
    float afterimageEnd;  // seconds of the afterimages' last growth and fade
  };

  void _build(const std::string& picture, engine::Node* parent, float parkX);
  void _moveAllTo(const engine::Vec2& position);
  void _stamp(const engine::Vec2& position, float duration, float delay, const _StampTiming& timing);

  // Retained, so that deleting the stamp after its parent has gone stays safe.
  engine::RefPtr<engine::Sprite> m_sprites[kCopies];
};

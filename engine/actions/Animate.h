#pragma once
// Plays an animation on a sprite: it shows each frame for its delay, loop after
// loop, and ends on the last frame (or on the sprite's original frame when the
// animation asks for it). This program's extension: with a blend function set,
// the sprite gets that blend function at every frame change (explosions and
// skill projectiles play additively). On a target that is not a sprite it does
// nothing but take its time.

#include <optional>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/actions/Animation.h"
#include "engine/base/RefPtr.h"
#include "engine/render/BlendFunc.h"

namespace engine {

class Sprite;

class Animate : public ActionInterval {
 public:
  // Null for a null animation.
  static Animate* create(Animation* animation);
  static Animate* create(Animation* animation, const BlendFunc& blendFunc);

  void setBlendFunc(const BlendFunc& blendFunc) { m_blendFunc = blendFunc; }
  Animation* getAnimation() const { return m_animation.get(); }
  // Index of the frame last shown, -1 before the first.
  int getCurrentFrameIndex() const { return m_current; }

  void startWithTarget(Node* target) override;
  void stop() override;
  void update(float t) override;
  Animate* clone() const override;
  Animate* reverse() const override;  // the frames in the opposite order

 private:
  explicit Animate(Animation* animation);
  void show(int index);

  RefPtr<Animation> m_animation;
  std::optional<BlendFunc> m_blendFunc;
  std::vector<float> m_splitTimes;  // start of each frame within one loop, 0..1
  Sprite* m_sprite = nullptr;
  RefPtr<SpriteFrame> m_originalFrame;
  int m_current = -1;
  unsigned m_executedLoops = 0;
  int m_nextFrame = 0;
};

}  // namespace engine

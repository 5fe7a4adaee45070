/*
 * Hangs a looping skeleton animation on a button under a fixed child name, by which
 * restartButtonGlow finds it again without a stored pointer.
 */
#include "game/ui/common/ButtonGlow.h"

#include "engine/skeleton/SkeletonAnimation.h"

namespace {
constexpr const char* kGlowName = "animation";
}

engine::SkeletonAnimation* addButtonGlow(engine::Node* button, float scale, bool visible, int z) {
  return addButtonGlow(button, "spine/buttoneffect2/longzhu", scale, visible, z);
}

engine::SkeletonAnimation* addButtonGlow(engine::Node* button, const std::string& skeleton, float scale, bool visible,
                                         int z) {
  auto* glow = engine::SkeletonAnimation::createWithFile(skeleton + ".json", skeleton + ".atlas");
  if (!glow || !button) return nullptr;
  const engine::Size s = button->getContentSize();
  glow->setAnimation(0, "idle", true);
  glow->setScale(scale);
  // Computed once from the button's size, in its own space; a later resize does not move the glow.
  glow->setPosition(engine::Vec2(s.width / 2, s.height / 2));
  glow->setVisible(visible);
  button->addChild(glow, z, kGlowName);
  return glow;
}

void restartButtonGlow(engine::Node* button) {
  // A child of that name but of another type casts to null and is left alone.
  auto* glow = button ? dynamic_cast<engine::SkeletonAnimation*>(button->getChildByName(kGlowName)) : nullptr;
  if (!glow) return;
  glow->setToSetupPose();
  glow->setAnimation(0, "idle", true);
  glow->setVisible(true);
}

#pragma once
// An armature from a loaded ".ExportJson" file in the scene graph: its bones
// posed by its animation every update and drawn as one picture per bone (the
// bone's current display), back to front by the bones' z order. It honours its
// node's colour and opacity, stops with its node, and runs on whatever
// scheduler and action manager it is given like any node.

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/skeleton/ArmatureAnimation.h"
#include "engine/skeleton/ArmatureBone.h"
#include "engine/skeleton/QuadBatch.h"

namespace engine {

class Armature : public Node {
 public:
  // Autoreleased; null with a log line when no loaded file holds an armature
  // of that name (see ArmatureDataManager). Its movements are those of the
  // animation of the same name.
  static Armature* create(const std::string& name);

  ArmatureAnimation* getAnimation() const { return m_animation.get(); }
  const std::string& getArmatureName() const { return m_data->name; }
  // Null when missing.
  ArmatureBone* getBone(const std::string& name) const;
  ArmatureBone* getBoneAt(int index) const;
  size_t getBoneCount() const { return m_bones.size(); }

  void onEnter() override;
  void onExit() override;
  void update(float dt) override;
  void draw(Renderer* renderer, const Mat4& transform, uint32_t flags) override;

 private:
  friend class Creator;
  Armature() = default;
  bool initWithName(const std::string& name);
  void refreshBones();

  const armature::ArmatureData* m_data = nullptr;
  std::unique_ptr<ArmatureAnimation> m_animation;
  std::vector<std::unique_ptr<ArmatureBone>> m_bones;
  std::vector<size_t> m_drawOrder;
  QuadBatch m_quads;
};

}  // namespace engine

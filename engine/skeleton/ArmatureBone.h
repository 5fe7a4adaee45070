#pragma once
// One bone of an armature instance: its data, the display it shows and its
// transform in the armature's space, refreshed every update.

#include <string>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/base/Transform.h"
#include "engine/render/Texture2D.h"
#include "engine/skeleton/ArmatureData.h"

namespace engine {

class ArmatureBone {
 public:
  explicit ArmatureBone(const armature::BoneData& data) : m_data(&data) {}

  const std::string& getName() const { return m_data->name; }
  const armature::BoneData& getBoneData() const { return *m_data; }
  int getDisplayIndex() const { return m_displayIndex; }
  // Bone space to armature space.
  const AffineTransform& getArmatureTransform() const { return m_transform; }

 private:
  friend class Armature;
  const armature::BoneData* m_data;
  int m_displayIndex = 0;
  int m_zOrder = 0;
  Color4B m_color;
  AffineTransform m_transform;
  std::vector<RefPtr<Texture2D>> m_displays;  // one per display of the data
};

}  // namespace engine

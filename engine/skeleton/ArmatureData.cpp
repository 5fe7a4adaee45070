/*
 * Finds bones, movement tracks and movements by a linear search for the exact name; the first
 * match wins.
 */
#include "engine/skeleton/ArmatureData.h"

namespace engine::armature {

int ArmatureData::findBone(const std::string& boneName) const {
  for (size_t i = 0; i < bones.size(); ++i)
    if (bones[i].name == boneName) return static_cast<int>(i);
  return -1;
}

// The pointer refers into the bones vector, so it lasts only until that vector changes.
const MovementBoneData* MovementData::findBone(const std::string& boneName) const {
  for (const MovementBoneData& b : bones)
    if (b.name == boneName) return &b;
  return nullptr;
}

const MovementData* AnimationData::findMovement(const std::string& movementName) const {
  for (const MovementData& m : movements)
    if (m.name == movementName) return &m;
  return nullptr;
}

}  // namespace engine::armature

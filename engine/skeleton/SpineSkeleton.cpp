#include "engine/skeleton/SpineSkeleton.h"

#include <cmath>

#include "engine/base/Angles.h"

namespace engine::spine {

Bone::Bone(const BoneData& data, Bone* parent) : m_data(&data), m_parent(parent) {
  setup = {data.x, data.y, data.rotation, data.scaleX, data.scaleY, data.shearX, data.shearY};
  local = setup;
}

float Bone::worldRotation() const { return radiansToDegrees(std::atan2(c, a)); }
float Bone::worldScaleX() const { return std::sqrt(a * a + c * c); }
float Bone::worldScaleY() const { return std::sqrt(b * b + d * d); }

void Bone::updateWorldTransform(float skeletonX, float skeletonY) {
  float rx = degreesToRadians(local.rotation + local.shearX);
  float ry = degreesToRadians(local.rotation + 90.f + local.shearY);
  float la = std::cos(rx) * local.scaleX, lb = std::cos(ry) * local.scaleY;
  float lc = std::sin(rx) * local.scaleX, ld = std::sin(ry) * local.scaleY;
  if (!m_parent) {
    a = la; b = lb; c = lc; d = ld;
    worldX = local.x + skeletonX;
    worldY = local.y + skeletonY;
    return;
  }
  const Bone& p = *m_parent;
  worldX = p.a * local.x + p.b * local.y + p.worldX;
  worldY = p.c * local.x + p.d * local.y + p.worldY;
  a = p.a * la + p.b * lc;
  b = p.a * lb + p.b * ld;
  c = p.c * la + p.d * lc;
  d = p.c * lb + p.d * ld;
}

Slot::Slot(const SlotData& data, Bone* bone) : m_data(&data), m_bone(bone) { setToSetupPose(); }

void Slot::setToSetupPose() {
  color = m_data->color;
  attachment = m_data->attachment;
}

Skeleton::Skeleton(const SkeletonData& data) : m_data(&data) {
  m_bones.reserve(data.bones.size());
  for (const BoneData& b : data.bones)
    m_bones.emplace_back(b, b.parent >= 0 ? &m_bones[static_cast<size_t>(b.parent)] : nullptr);
  m_slots.reserve(data.slots.size());
  for (const SlotData& s : data.slots) m_slots.emplace_back(s, &m_bones[static_cast<size_t>(s.bone)]);
  for (Slot& s : m_slots) m_drawOrder.push_back(&s);
}

Bone* Skeleton::findBone(const std::string& name) {
  int i = m_data->findBone(name);
  return i < 0 ? nullptr : &m_bones[static_cast<size_t>(i)];
}

Slot* Skeleton::findSlot(const std::string& name) {
  int i = m_data->findSlot(name);
  return i < 0 ? nullptr : &m_slots[static_cast<size_t>(i)];
}

void Skeleton::setToSetupPose() {
  setBonesToSetupPose();
  setSlotsToSetupPose();
}

void Skeleton::setBonesToSetupPose() {
  for (Bone& b : m_bones) b.setToSetupPose();
}

void Skeleton::setSlotsToSetupPose() {
  for (Slot& s : m_slots) s.setToSetupPose();
}

void Skeleton::updateWorldTransform() {
  for (Bone& b : m_bones) b.updateWorldTransform(x, y);
}

}  // namespace engine::spine

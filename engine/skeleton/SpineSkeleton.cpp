/*
 * Holds the live pose of one skeleton: bones with local and world transforms, and slots with their
 * current colour and attachment. The Skeleton constructor builds both from a SkeletonData, which
 * it refers to and does not copy, so the data must outlive the skeleton. After local values
 * change, updateWorldTransform has to run before world values are read. It goes through the bones
 * in stored order, and each bone builds on the world transform its parent has just computed.
 */
#include "engine/skeleton/SpineSkeleton.h"

#include <cmath>

#include "engine/base/Angles.h"

namespace engine::spine {

Bone::Bone(const BoneData& data, Bone* parent) : m_data(&data), m_parent(parent) {
  setup = {data.x, data.y, data.rotation, data.scaleX, data.scaleY, data.shearX, data.shearY};
  local = setup;
}

float Bone::worldRotation() const { return radiansToDegrees(std::atan2(c, a)); }
// The length of the bone's x axis in the world, so the result carries no sign and a mirrored bone
// reads as positive. With a = 0 and c = 2 the scale is 2 and the rotation 90 degrees.
float Bone::worldScaleX() const { return std::sqrt(a * a + c * c); }
float Bone::worldScaleY() const { return std::sqrt(b * b + d * d); }

// The skeleton's position is added at root bones only; children receive it through their parent's
// world position.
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
  float pa = p.a, pb = p.b, pc = p.c, pd = p.d;
  // Computed before the mode is considered: in every mode the bone's origin follows the parent's
  // full transform, and the modes differ only in the axes.
  worldX = pa * local.x + pb * local.y + p.worldX;
  worldY = pc * local.x + pd * local.y + p.worldY;
  switch (m_data->transform) {
    case TransformMode::Normal:
      break;
    case TransformMode::OnlyTranslation:
      a = la; b = lb; c = lc; d = ld;
      return;
    case TransformMode::NoRotationOrReflection: {
      // The parent's frame turned back to the skeleton's axes: its x scale and
      // the area it scales by, without its rotation, shear or a mirroring.
      float s = pa * pa + pc * pc;
      float parentRotation;
      if (s > 1e-4f) {
        // For a parent turned by 90 degrees and scaled by 2 this gives s = 1. A child with no
        // rotation of its own then ends with a = 2 and c = 0: the scale is kept and the turn is
        // gone.
        s = std::fabs(pa * pd - pb * pc) / s;
        pb = -pc * s;
        pd = pa * s;
        parentRotation = std::atan2(pc, pa);
      } else {  // the parent's x axis has collapsed: its y axis gives the turn
        pa = 0.f;
        pc = 0.f;
        parentRotation = std::atan2(pd, pb) - kPi / 2.f;
      }
      float r = rx - parentRotation, r90 = ry - parentRotation;
      la = std::cos(r) * local.scaleX;
      lb = std::cos(r90) * local.scaleY;
      lc = std::sin(r) * local.scaleX;
      ld = std::sin(r90) * local.scaleY;
      break;
    }
    case TransformMode::NoScale:
    case TransformMode::NoScaleOrReflection: {
      // The bone's x axis points where the parent takes the bone's rotation;
      // both axes at unit length, y a quarter turn on (mirrored with a
      // mirroring parent unless reflection is off too), then the bone's own
      // scale and shear.
      float rot = degreesToRadians(local.rotation);
      float za = pa * std::cos(rot) + pb * std::sin(rot);
      float zc = pc * std::cos(rot) + pd * std::sin(rot);
      float len = std::sqrt(za * za + zc * zc);
      // A collapsed axis is left as it is, since dividing by a length near zero would blow it up.
      if (len > 1e-5f) {
        za /= len;
        zc /= len;
      }
      float s = std::sqrt(za * za + zc * zc);
      if (m_data->transform == TransformMode::NoScale && pa * pd - pb * pc < 0.f) s = -s;
      float turn = std::atan2(zc, za) + kPi / 2.f;
      float zb = std::cos(turn) * s, zd = std::sin(turn) * s;
      // The bone's rotation is already contained in za and zc, so only shear and scale go in here;
      // using rx and ry would turn the bone twice.
      float sx = degreesToRadians(local.shearX), sy = degreesToRadians(90.f + local.shearY);
      la = std::cos(sx) * local.scaleX;
      lb = std::cos(sy) * local.scaleY;
      lc = std::sin(sx) * local.scaleX;
      ld = std::sin(sy) * local.scaleY;
      pa = za; pb = zb; pc = zc; pd = zd;
      break;
    }
  }
  a = pa * la + pb * lc;
  b = pa * lb + pb * ld;
  c = pc * la + pd * lc;
  d = pc * lb + pd * ld;
}

Slot::Slot(const SlotData& data, Bone* bone) : m_data(&data), m_bone(bone) { setToSetupPose(); }

void Slot::setToSetupPose() {
  color = m_data->color;
  attachment = m_data->attachment;
}

Skeleton::Skeleton(const SkeletonData& data) : m_data(&data) {
  // Reserving keeps the bones in place while the list grows. Children, slots and the draw order
  // hold pointers to elements, which a reallocation would leave dangling.
  m_bones.reserve(data.bones.size());
  // A parent's index must be lower than the child's, because the parent has to exist when its
  // address is taken.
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
  // Stored order puts parents before children, so one pass is enough; in another order a child
  // would use its parent's previous transform.
  for (Bone& b : m_bones) b.updateWorldTransform(x, y);
}

}  // namespace engine::spine

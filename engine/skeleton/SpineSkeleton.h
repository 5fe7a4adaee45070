#pragma once
// One posable instance of a Spine skeleton: bones with their local pose and
// world transform, slots with their colour and shown attachment, in draw order.
// Each instance keeps its own copy of the bones' setup values so that callers
// may change them (for example a bone's setup scale) without touching other
// instances of the same data.

#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/skeleton/SpineSkeletonData.h"

namespace engine::spine {

struct BonePose {
  float x = 0.f, y = 0.f;
  float rotation = 0.f;
  float scaleX = 1.f, scaleY = 1.f;
  float shearX = 0.f, shearY = 0.f;
};

class Bone {
 public:
  Bone(const BoneData& data, Bone* parent);

  const BoneData& data() const { return *m_data; }
  const std::string& name() const { return m_data->name; }
  Bone* parent() const { return m_parent; }

  BonePose setup;  // the pose setToSetupPose returns to; writable
  BonePose local;  // the current local pose; animations and callers write it

  // World transform, valid after Skeleton::updateWorldTransform:
  // world point = (a*x + b*y + worldX, c*x + d*y + worldY) for a bone-space point.
  float a = 1.f, b = 0.f, c = 0.f, d = 1.f;
  float worldX = 0.f, worldY = 0.f;

  float worldRotation() const;  // degrees of the bone's x axis in skeleton space
  float worldScaleX() const;
  float worldScaleY() const;

  void setToSetupPose() { local = setup; }
  void updateWorldTransform(float skeletonX, float skeletonY);

 private:
  const BoneData* m_data;
  Bone* m_parent;
};

class Slot {
 public:
  Slot(const SlotData& data, Bone* bone);

  const SlotData& data() const { return *m_data; }
  const std::string& name() const { return m_data->name; }
  Bone* bone() const { return m_bone; }

  Color4F color;
  const RegionAttachment* attachment = nullptr;

  void setToSetupPose();

 private:
  const SlotData* m_data;
  Bone* m_bone;
};

class Skeleton {
 public:
  explicit Skeleton(const SkeletonData& data);
  Skeleton(const Skeleton&) = delete;
  Skeleton& operator=(const Skeleton&) = delete;

  const SkeletonData& data() const { return *m_data; }
  std::vector<Bone>& bones() { return m_bones; }
  std::vector<Slot>& slots() { return m_slots; }
  // Slots in the order they are drawn, back to front.
  const std::vector<Slot*>& drawOrder() const { return m_drawOrder; }

  Bone* findBone(const std::string& name);
  Slot* findSlot(const std::string& name);

  void setToSetupPose();
  void setBonesToSetupPose();
  void setSlotsToSetupPose();
  void updateWorldTransform();

  float x = 0.f, y = 0.f;  // offset of the root bones
  Color4F color;           // multiplies every slot's colour

 private:
  const SkeletonData* m_data;
  std::vector<Bone> m_bones;
  std::vector<Slot> m_slots;
  std::vector<Slot*> m_drawOrder;
};

}  // namespace engine::spine

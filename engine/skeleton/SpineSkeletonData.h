#pragma once
// The shared, read-only part of a Spine skeleton: the setup pose of its bones
// and slots, the region attachments of its default skin, its event kinds and
// its animations. Loaded once from JSON with an atlas (SpineJson.h) and then
// used by any number of Skeleton instances.

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/skeleton/SpineAnimation.h"
#include "engine/skeleton/SpineAtlas.h"

namespace engine::spine {

// What a bone takes over from its parent's world transform (it always
// follows the parent's position).
enum class TransformMode {
  Normal,                  // rotation, scale, shear and reflection
  OnlyTranslation,         // nothing else: the bone's own pose in skeleton space
  NoRotationOrReflection,  // the parent's scale (along the parent's axes), not its rotation or a mirroring
  NoScale,                 // the parent's rotation and mirroring, at unit scale
  NoScaleOrReflection,     // the parent's rotation only
};

struct BoneData {
  std::string name;
  int parent = -1;  // index of an earlier bone, -1 for a root
  float length = 0.f;
  float x = 0.f, y = 0.f;
  float rotation = 0.f;  // degrees, counter-clockwise
  float scaleX = 1.f, scaleY = 1.f;
  float shearX = 0.f, shearY = 0.f;  // degrees
  TransformMode transform = TransformMode::Normal;
};

enum class BlendMode { Normal, Additive, Multiply, Screen };

struct RegionAttachment {
  std::string name;
  int slot = -1;
  const AtlasRegion* region = nullptr;
  float x = 0.f, y = 0.f, rotation = 0.f;
  float scaleX = 1.f, scaleY = 1.f;
  float width = 0.f, height = 0.f;
  Color4F color;
  // Corners in the bone's space and their texture coordinates, in the order
  // bottom-left, top-left, top-right, bottom-right (x, y pairs).
  float offsets[8] = {};
  float uvs[8] = {};
};

struct SlotData {
  std::string name;
  int bone = 0;
  Color4F color;
  const RegionAttachment* attachment = nullptr;  // shown in the setup pose
  BlendMode blend = BlendMode::Normal;
};

struct EventData {
  std::string name;
  int intValue = 0;
  float floatValue = 0.f;
  std::string stringValue;
};

// One firing of an event, with the values of its key (the kind's defaults unless the key sets them).
struct Event {
  const EventData* data = nullptr;
  float time = 0.f;
  int intValue = 0;
  float floatValue = 0.f;
  std::string stringValue;
};

class SkeletonData {
 public:
  std::vector<BoneData> bones;
  std::vector<SlotData> slots;
  // Every region attachment of the default skin; never resized after loading
  // (slots and timelines point into it).
  std::vector<RegionAttachment> attachments;
  std::vector<std::unique_ptr<EventData>> events;
  std::vector<std::unique_ptr<Animation>> animations;
  float width = 0.f, height = 0.f;  // the editor's bounds of the setup pose, scaled
  std::unique_ptr<Atlas> atlas;

  int findBone(const std::string& name) const;
  int findSlot(const std::string& name) const;
  const RegionAttachment* findAttachment(int slot, const std::string& name) const;
  const EventData* findEvent(const std::string& name) const;
  const Animation* findAnimation(const std::string& name) const;
};

}  // namespace engine::spine

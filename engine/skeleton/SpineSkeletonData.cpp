/*
 * Looks up parts of a loaded skeleton by exact name with linear scans, so the first match wins
 * when names repeat. A miss gives -1 from the index lookups and null from the pointer lookups.
 */
#include "engine/skeleton/SpineSkeletonData.h"

namespace engine::spine {

int SkeletonData::findBone(const std::string& name) const {
  for (size_t i = 0; i < bones.size(); ++i)
    if (bones[i].name == name) return static_cast<int>(i);
  return -1;
}

int SkeletonData::findSlot(const std::string& name) const {
  for (size_t i = 0; i < slots.size(); ++i)
    if (slots[i].name == name) return static_cast<int>(i);
  return -1;
}

// Slot and name must both match. The pointer refers into the attachments vector, so resizing that
// would invalidate it.
const RegionAttachment* SkeletonData::findAttachment(int slot, const std::string& name) const {
  for (const RegionAttachment& a : attachments)
    if (a.slot == slot && a.name == name) return &a;
  return nullptr;
}

const EventData* SkeletonData::findEvent(const std::string& name) const {
  for (const auto& e : events)
    if (e->name == name) return e.get();
  return nullptr;
}

const Animation* SkeletonData::findAnimation(const std::string& name) const {
  for (const auto& a : animations)
    if (a->name() == name) return a.get();
  return nullptr;
}

}  // namespace engine::spine

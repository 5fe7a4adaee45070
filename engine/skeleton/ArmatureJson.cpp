/*
 * Turns JSON text into an ArmatureFile, each read function building one level and calling the next
 * one down: armature, bone and display on one side, animation, movement, bone track and frame on
 * the other. A refusal at any depth throws up to readGuarded, so a file is taken whole or not at
 * all. Movement bones keep just their names; they are not matched against the armature's bones
 * here.
 */
#include "engine/skeleton/ArmatureJson.h"

#include <algorithm>

#include "engine/skeleton/JsonFields.h"

namespace engine::armature {
namespace {

using namespace engine::jsonfields;

// An object with none of these fields gives the identity: scale 1 and everything else 0.
BoneTransform transform(const Json& j) {
  BoneTransform t;
  t.x = number(j, "x", 0.f);
  t.y = number(j, "y", 0.f);
  t.scaleX = number(j, "cX", 1.f);
  t.scaleY = number(j, "cY", 1.f);
  t.skewX = number(j, "kX", 0.f);
  t.skewY = number(j, "kY", 0.f);
  return t;
}

// Clamped before the narrowing: 300 becomes 255, where a bare cast to a byte would wrap it to 44.
// A missing channel counts as 255.
uint8_t channel(const Json& c, const char* key) {
  return static_cast<uint8_t>(std::clamp(integer(c, key, 255), 0, 255));
}

ArmatureData readArmature(const Json& j) {
  object(j, "an armature");
  ArmatureData a;
  a.name = name(j, "an armature");
  for (const Json& b : arrayField(j, "bone_data")) {
    object(b, "a bone");
    BoneData bone;
    bone.name = name(b, "a bone of \"" + a.name + "\"");
    if (a.findBone(bone.name) >= 0) refuse("bone \"" + bone.name + "\" appears twice");
    std::string parent = text(b, "parent");
    if (!parent.empty()) {
      // The bone itself is not in the list yet, so the search sees earlier bones only. A parent
      // index is therefore below the bone's own, which rules out cycles and lets one forward pass
      // handle parents before children. A file that lists a child before its parent is refused.
      bone.parent = a.findBone(parent);
      if (bone.parent < 0) refuse("bone \"" + bone.name + "\" names an unknown parent");
    }
    bone.zOrder = integer(b, "z", 0);
    bone.displayIndex = integer(b, "dI", 0);
    bone.transform = transform(b);
    for (const Json& d : arrayField(b, "display_data")) {
      object(d, "a display");
      DisplayData display;
      display.name = text(d, "name");
      const Json& skins = arrayField(d, "skin_data");
      // The first skin is the one used; without any, the picture keeps the identity transform.
      if (!skins.empty()) display.skin = transform(object(skins[0], "a skin"));
      bone.displays.push_back(std::move(display));
    }
    a.bones.push_back(std::move(bone));
  }
  return a;
}

FrameData readFrame(const Json& f) {
  object(f, "a frame");
  FrameData frame;
  frame.index = integer(f, "fi", 0);
  if (frame.index < 0) refuse("a frame index is negative");
  frame.displayIndex = integer(f, "dI", 0);
  frame.zOrder = integer(f, "z", 0);
  frame.tween = boolean(f, "tweenFrame", true);
  frame.transform = transform(f);
  frame.event = text(f, "evt");
  if (auto c = f.find("color"); c != f.end() && !c->is_null()) {
    object(*c, "a frame colour");
    frame.color = Color4B(channel(*c, "r"), channel(*c, "g"), channel(*c, "b"), channel(*c, "a"));
  }
  return frame;
}

MovementData readMovement(const Json& m) {
  object(m, "a movement");
  MovementData mov;
  mov.name = name(m, "a movement");
  mov.duration = integer(m, "dr", 0);
  if (mov.duration < 0) refuse("movement \"" + mov.name + "\" has a negative duration");
  // A negative cross-fade counts as none, while a negative duration refuses the file.
  mov.durationTo = std::max(0, integer(m, "to", 0));
  mov.loop = boolean(m, "lp", false);
  mov.scale = number(m, "sc", 1.f);
  for (const Json& b : arrayField(m, "mov_bone_data")) {
    object(b, "a movement bone");
    MovementBoneData bone;
    bone.name = text(b, "name");
    for (const Json& f : arrayField(b, "frame_data")) bone.frames.push_back(readFrame(f));
    // Puts the keys in the ascending order FrameData users rely on, whatever the order in the
    // file. The sort is stable, so keys with the same index stay in file order.
    std::stable_sort(bone.frames.begin(), bone.frames.end(),
                     [](const FrameData& x, const FrameData& y) { return x.index < y.index; });
    mov.bones.push_back(std::move(bone));
  }
  return mov;
}

AnimationData readAnimation(const Json& j) {
  object(j, "an animation");
  AnimationData a;
  a.name = name(j, "an animation");
  for (const Json& m : arrayField(j, "mov_data")) a.movements.push_back(readMovement(m));
  return a;
}

}  // namespace

std::unique_ptr<ArmatureFile> readArmatureJson(const std::string& json, const std::string& folder) {
  auto file = std::make_unique<ArmatureFile>();
  file->folder = folder;
  bool ok = readGuarded(json, "armature file", [&](const Json& root) {
    object(root, "the armature file");
    for (const Json& a : arrayField(root, "armature_data")) file->armatures.push_back(readArmature(a));
    for (const Json& a : arrayField(root, "animation_data")) file->animations.push_back(readAnimation(a));
    if (file->armatures.empty()) refuse("no armature");
  });
  // After a refusal the file may be half filled; it is dropped here and the caller gets null.
  return ok ? std::move(file) : nullptr;
}

}  // namespace engine::armature

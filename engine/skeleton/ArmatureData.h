#pragma once
// The data of armature animation files (".ExportJson"): armatures made of
// bones that show one of their displays (pictures), and animations made of
// movements that key each bone's transform, display and frame event at frame
// indices (60 frames a second at speed 1). A bone's transform, in the bone
// data and in every frame, is its place in its parent bone's space.

#include <string>
#include <vector>

#include "engine/base/Color.h"

namespace engine::armature {

struct BoneTransform {
  float x = 0.f, y = 0.f;
  float scaleX = 1.f, scaleY = 1.f;
  float skewX = 0.f, skewY = 0.f;  // radians, as in the file; equal skews are a rotation
};

struct DisplayData {
  std::string name;  // picture file, relative to the armature file's folder
  BoneTransform skin;  // the picture's place in its bone
};

struct BoneData {
  std::string name;
  int parent = -1;  // index of an earlier bone of the armature
  int zOrder = 0;
  int displayIndex = 0;  // -1: nothing shown
  BoneTransform transform;
  std::vector<DisplayData> displays;
};

struct ArmatureData {
  std::string name;
  std::vector<BoneData> bones;
  int findBone(const std::string& name) const;
};

struct FrameData {
  int index = 0;  // frame number in the movement
  int displayIndex = 0;
  int zOrder = 0;
  bool tween = true;  // interpolated towards the next key
  BoneTransform transform;
  Color4B color;
  std::string event;  // frame event name, empty for none
};

struct MovementBoneData {
  std::string name;
  std::vector<FrameData> frames;  // by ascending index
};

struct MovementData {
  std::string name;
  int duration = 0;  // frames
  int durationTo = 0;  // frames of cross-fade from the pose before it
  bool loop = false;
  float scale = 1.f;  // speed of this movement
  std::vector<MovementBoneData> bones;
  const MovementBoneData* findBone(const std::string& name) const;
};

struct AnimationData {
  std::string name;
  std::vector<MovementData> movements;
  const MovementData* findMovement(const std::string& name) const;
};

// Everything one file holds.
struct ArmatureFile {
  std::string folder;  // of the file, ending in '/' or empty
  std::vector<ArmatureData> armatures;
  std::vector<AnimationData> animations;
};

}  // namespace engine::armature

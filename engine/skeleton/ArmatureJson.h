#pragma once
// Reads an armature file (".ExportJson"): "armature_data" with "bone_data"
// and "display_data", "animation_data" with "mov_data", "mov_bone_data" and
// "frame_data". Fields the runtime does not use are skipped.

#include <memory>
#include <string>

#include "engine/skeleton/ArmatureData.h"

namespace engine::armature {

// Null, with one log line, when the text is not a usable armature file.
std::unique_ptr<ArmatureFile> readArmatureJson(const std::string& json, const std::string& folder);

}  // namespace engine::armature

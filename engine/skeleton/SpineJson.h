#pragma once
// Reads skeleton data from the JSON that the Spine editor exports: bones (with
// their transform inheritance), slots, the region attachments of the default
// skin, events and animations (rotate, translate, scale, shear, colour,
// attachment and event timelines). Other attachment kinds, constraints,
// deform and draw-order timelines and other skins are skipped; one log line
// per skeleton names what it holds of them. Positions and sizes are
// multiplied by `scale`.

#include <memory>
#include <string>

#include "engine/skeleton/SpineSkeletonData.h"

namespace engine::spine {

// Null, with one log line, when the text is not valid skeleton JSON or names a
// bone, slot, event or atlas region that does not exist. `source` names the
// skeleton in the log line about what is not drawn.
std::unique_ptr<SkeletonData> readSkeletonJson(const std::string& json, std::unique_ptr<Atlas> atlas, float scale,
                                               const std::string& source = "skeleton");

// Both files through FileUtils; null with a log line when either fails.
std::unique_ptr<SkeletonData> loadSkeletonData(const std::string& jsonFile, const std::string& atlasFile, float scale);

}  // namespace engine::spine

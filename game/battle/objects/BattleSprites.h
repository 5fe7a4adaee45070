#pragma once
// Sprites of the battle's pictures that always show something: when a sheet
// frame, a picture file or a skeleton is missing, the engine logs its name and
// these give the placeholder checkerboard instead, so the gap is visible and
// nothing downstream meets a null sprite.

#include <string>

namespace engine {
class Node;
class Sprite;
}  // namespace engine

// A sprite of a frame of the loaded sprite sheets.
engine::Sprite* frameSprite(const std::string& frameName);
// A sprite of a whole picture file.
engine::Sprite* fileSprite(const std::string& file);
// A placeholder sprite standing in for a missing skeleton (logged here).
engine::Sprite* missingSkeletonSprite(const std::string& jsonFile);

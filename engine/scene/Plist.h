#pragma once
// Reads XML property lists (sprite sheets, particle definitions) into values.

#include <optional>
#include <string>

#include "engine/scene/Value.h"

namespace engine {

// The root dictionary of a property list's text; nothing when it is not one.
std::optional<ValueMap> parsePlistDictionary(const std::string& xml);
// The same from a file found through the file utilities; a missing or malformed
// file is logged and gives nothing.
std::optional<ValueMap> readPlistDictionary(const std::string& file);

// "{x,y}" and "{{x,y},{w,h}}" as property lists write points, sizes and rectangles.
bool parsePlistNumbers(const std::string& text, float* out, int count);

}  // namespace engine

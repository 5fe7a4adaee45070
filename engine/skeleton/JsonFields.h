#pragma once
// Checked reading of JSON fields for the skeleton and armature loaders. A
// field of the wrong type, or content that cannot be used, throws a
// JsonRefusal that the loader's entry point turns into a log line and a null
// result; missing fields give the fallback.

#include <functional>
#include <nlohmann/json.hpp>
#include <string>

namespace engine::jsonfields {

using Json = nlohmann::json;

struct JsonRefusal {
  std::string why;
};

[[noreturn]] void refuse(const std::string& why);

// Numbers are kept within +-1e9 so that every later conversion can hold them.
float clamped(const Json& value);
float number(const Json& j, const char* key, float fallback);
int integer(const Json& j, const char* key, int fallback);
bool boolean(const Json& j, const char* key, bool fallback);
std::string text(const Json& j, const char* key, const std::string& fallback = {});
// The non-empty string under "name"; refuses `what` without one.
std::string name(const Json& j, const std::string& what);
const Json& object(const Json& j, const char* what);
const Json& array(const Json& j, const char* what);
// The array under `key`, or an empty one when the key is missing.
const Json& arrayField(const Json& j, const char* key);

// Parses `json` and runs the reader over it; false, with the log line
// "<what> refused: <why>", when the text is not JSON or the reader refuses.
bool readGuarded(const std::string& json, const char* what, const std::function<void(const Json&)>& reader);

}  // namespace engine::jsonfields

/*
 * Reads typed values out of parsed JSON for the loaders. The typed readers look a key up through
 * one helper, give the fallback when it is missing, and call refuse when the type is wrong. That
 * exception unwinds the nested reader functions up to readGuarded, so readers need no error
 * returns but must run inside it.
 */
#include "engine/skeleton/JsonFields.h"

#include <cmath>

#include "engine/base/Log.h"

namespace engine::jsonfields {
namespace {
constexpr double kLimit = 1e9;

// A key whose value is null counts as missing, so it gives the fallback and not a type error.
const Json* field(const Json& j, const char* key) {
  auto it = j.find(key);
  return it == j.end() || it->is_null() ? nullptr : &*it;
}
}  // namespace

void refuse(const std::string& why) { throw JsonRefusal{why}; }

float clamped(const Json& value) {
  if (!value.is_number()) refuse("a number was expected");
  return static_cast<float>(std::fmin(std::fmax(value.get<double>(), -kLimit), kLimit));
}

float number(const Json& j, const char* key, float fallback) {
  const Json* f = field(j, key);
  if (!f) return fallback;
  if (!f->is_number()) refuse(std::string("\"") + key + "\" is not a number");
  return clamped(*f);
}

// Goes through float, so fractions are cut towards zero (2.7 gives 2, -0.5 gives 0) and whole
// numbers are exact up to 16777216. The limit of 1e9 still fits an int.
int integer(const Json& j, const char* key, int fallback) {
  return static_cast<int>(number(j, key, static_cast<float>(fallback)));
}

bool boolean(const Json& j, const char* key, bool fallback) {
  const Json* f = field(j, key);
  if (!f) return fallback;
  if (f->is_boolean()) return f->get<bool>();
  if (f->is_number()) return clamped(*f) != 0.f;
  refuse(std::string("\"") + key + "\" is not a flag");
}

std::string text(const Json& j, const char* key, const std::string& fallback) {
  const Json* f = field(j, key);
  if (!f) return fallback;
  if (!f->is_string()) refuse(std::string("\"") + key + "\" is not a string");
  return f->get<std::string>();
}

std::string name(const Json& j, const std::string& what) {
  std::string n = text(j, "name");
  if (n.empty()) refuse(what + " has no name");
  return n;
}

const Json& object(const Json& j, const char* what) {
  if (!j.is_object()) refuse(std::string(what) + " is not an object");
  return j;
}

const Json& array(const Json& j, const char* what) {
  if (!j.is_array()) refuse(std::string(what) + " is not an array");
  return j;
}

const Json& arrayField(const Json& j, const char* key) {
  // Static because a reference to it is returned and has to outlive the call.
  static const Json empty = Json::array();
  const Json* f = field(j, key);
  return f ? array(*f, key) : empty;
}

bool readGuarded(const std::string& json, const char* what, const std::function<void(const Json&)>& reader) {
  // With exceptions turned off, bad text yields a discarded value instead of a throw.
  Json root = Json::parse(json, nullptr, false);
  if (root.is_discarded()) {
    engine::log("ENGINE", "%s refused: not valid JSON", what);
    return false;
  }
  try {
    reader(root);
  } catch (const JsonRefusal& r) {
    engine::log("ENGINE", "%s refused: %s", what, r.why.c_str());
    return false;
  } catch (const Json::exception& e) {
    engine::log("ENGINE", "%s refused: %s", what, e.what());
    return false;
  }
  return true;
}

}  // namespace engine::jsonfields

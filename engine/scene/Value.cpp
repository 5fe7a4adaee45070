/*
 * Converts property-list values on reading: numbers and booleans share one double, strings are
 * parsed on demand, and mismatched types give neutral results instead of errors.
 */
#include "engine/scene/Value.h"

#include <cstdlib>
#include <sstream>

namespace engine {

// The container is immutable and shared, so copying a Value copies a pointer, not the whole tree.
Value::Value(ValueVector v) : m_type(Type::Vector), m_vector(std::make_shared<const ValueVector>(std::move(v))) {}
Value::Value(ValueMap m) : m_type(Type::Map), m_map(std::make_shared<const ValueMap>(std::move(m))) {}

bool Value::asBool() const {
  if (m_type == Type::String) return m_string == "true" || m_string == "1" || m_string == "YES";
  return m_number != 0.0;
}

double Value::asDouble() const {
  // strtod reads the leading number: "12px" gives 12, and "abc" gives 0.
  if (m_type == Type::String) return std::strtod(m_string.c_str(), nullptr);
  return m_number;
}

int Value::asInt() const {
  double d = asDouble();
  // Clamped first, because casting a double outside int's range is undefined.
  if (d >= 2147483647.0) return 2147483647;
  if (d <= -2147483648.0) return -2147483647 - 1;
  return static_cast<int>(d);
}

std::string Value::asString() const {
  switch (m_type) {
    case Type::String: return m_string;
    case Type::Boolean: return m_number != 0.0 ? "true" : "false";
    case Type::Integer: return std::to_string(static_cast<long long>(m_number));
    case Type::Real: {
      std::ostringstream out;
      out << m_number;
      return out.str();
    }
    default: return {};
  }
}

const ValueVector& Value::asValueVector() const {
  static const ValueVector empty;
  return m_vector ? *m_vector : empty;
}

const ValueMap& Value::asValueMap() const {
  static const ValueMap empty;
  return m_map ? *m_map : empty;
}

const Value& valueFor(const ValueMap& map, const std::string& key) {
  // Static, so the returned reference outlives the call and lookups can be chained through missing
  // keys.
  static const Value null;
  auto it = map.find(key);
  return it == map.end() ? null : it->second;
}

}  // namespace engine

#pragma once
// A property-list value: null, boolean, integer, real, string, array or dictionary.
// Numbers and strings convert into each other the way property lists are read
// ("12" as an integer is 12, 1.5 as a string is "1.5").

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class Value;
using ValueVector = std::vector<Value>;
using ValueMap = std::unordered_map<std::string, Value>;

class Value {
 public:
  enum class Type { Null, Boolean, Integer, Real, String, Vector, Map };

  Value() = default;
  explicit Value(bool b) : m_type(Type::Boolean), m_number(b ? 1.0 : 0.0) {}
  explicit Value(int i) : m_type(Type::Integer), m_number(i) {}
  explicit Value(double d) : m_type(Type::Real), m_number(d) {}
  explicit Value(std::string s) : m_type(Type::String), m_string(std::move(s)) {}
  explicit Value(ValueVector v);
  explicit Value(ValueMap m);

  Type getType() const { return m_type; }
  bool isNull() const { return m_type == Type::Null; }
  bool asBool() const;
  int asInt() const;
  float asFloat() const { return static_cast<float>(asDouble()); }
  double asDouble() const;
  std::string asString() const;
  // Empty for values of another type.
  const ValueVector& asValueVector() const;
  const ValueMap& asValueMap() const;

 private:
  Type m_type = Type::Null;
  double m_number = 0.0;
  std::string m_string;
  std::shared_ptr<const ValueVector> m_vector;
  std::shared_ptr<const ValueMap> m_map;
};

// The value under a key, or a null value.
const Value& valueFor(const ValueMap& map, const std::string& key);

}  // namespace engine

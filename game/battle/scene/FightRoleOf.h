#pragma once
// Finding an object's role without a dynamic cast per call. The objects of one
// most-derived type all hold a role at the same place relative to their
// CFSObject part, or none hold it, so the cast runs once per type and its
// offset is remembered; the battle asks for bullets' roles several times a
// frame each.

#include <cstddef>
#include <cstdint>
#include <typeinfo>
#include <utility>
#include <vector>

#include "game/battle/objects/CFSObject.h"

template <class Role>
Role* roleOf(CFSObject* object) {
  if (!object) return nullptr;
  constexpr std::ptrdiff_t kNone = -1 - PTRDIFF_MAX;
  static std::vector<std::pair<const std::type_info*, std::ptrdiff_t>> offsets;
  const std::type_info* type = &typeid(*object);
  const auto at = [object](std::ptrdiff_t offset) {
    return offset == kNone ? nullptr : reinterpret_cast<Role*>(reinterpret_cast<char*>(object) + offset);
  };
  // The same type_info object first: comparing two types' names costs a
  // string compare for every type that does not match.
  for (const auto& known : offsets) {
    if (known.first == type) return at(known.second);
  }
  for (const auto& known : offsets) {
    if (*known.first != *type) continue;
    const std::ptrdiff_t offset = known.second;
    offsets.emplace_back(type, offset);
    return at(offset);
  }
  Role* role = dynamic_cast<Role*>(object);
  offsets.emplace_back(type, role ? reinterpret_cast<char*>(role) - reinterpret_cast<char*>(object) : kNone);
  return role;
}

template <class Role>
const Role* roleOf(const CFSObject* object) {
  return roleOf<Role>(const_cast<CFSObject*>(object));
}

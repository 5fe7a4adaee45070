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
  for (const auto& known : offsets) {
    if (*known.first != *type) continue;
    if (known.second == kNone) return nullptr;
    return reinterpret_cast<Role*>(reinterpret_cast<char*>(object) + known.second);
  }
  Role* role = dynamic_cast<Role*>(object);
  offsets.emplace_back(type, role ? reinterpret_cast<char*>(role) - reinterpret_cast<char*>(object) : kNone);
  return role;
}

template <class Role>
const Role* roleOf(const CFSObject* object) {
  return roleOf<Role>(const_cast<CFSObject*>(object));
}

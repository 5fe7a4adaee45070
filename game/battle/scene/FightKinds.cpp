/*
 * Keeps one program-wide table from kind names to makers and their forms.
 */
#include "game/battle/scene/FightKinds.h"

#include <map>

namespace {

// Built on first call, so registration during static initialisation finds it ready.
std::map<std::string, FightKind>& kinds() {
  static std::map<std::string, FightKind> table;
  return table;
}

}  // namespace

void registerFightKind(const std::string& name, FightKindMaker maker, FightKindForm form) {
  kinds()[name] = FightKind{maker, form};
}

// The pointer stays valid while other kinds are added, until resetFightKinds.
const FightKind* findFightKind(const std::string& name) {
  auto it = kinds().find(name);
  return it == kinds().end() ? nullptr : &it->second;
}

void resetFightKinds() { kinds().clear(); }

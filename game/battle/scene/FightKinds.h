#pragma once
// The object kinds the battle's factory can make, by kind name. Each kind's
// own code registers its maker; a name nobody registered makes nothing.

#include <string>

class CFSObject;

// A new object of the kind from its table id (kinds without an id ignore it),
// handed to reference counting; null when it cannot be made.
typedef CFSObject* (*FightKindMaker)(int id);

enum class FightKindForm {
  Id,      // "kind(id)" or "kind()"
  Bullet,  // "kind(id,x,y)": a bullet, with its creator, clock flag and offset
  Gold,    // "gold(id)" or "gold(id,x,y)": a coin, counted for the stage rating
};

struct FightKind {
  FightKindMaker m_maker = nullptr;
  FightKindForm m_form = FightKindForm::Id;
};

// Replaces any maker of the same name.
void registerFightKind(const std::string& name, FightKindMaker maker, FightKindForm form);
// The kind of that name, or null.
const FightKind* findFightKind(const std::string& name);
// Forgets every registered kind (tests).
void resetFightKinds();

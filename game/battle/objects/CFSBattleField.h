#pragma once
// What a battle object needs of the battle it lives in. The battle scene
// implements it; an object finds its battle through its holder (or directly
// when it was added plainly), so an object that has left the battle reaches
// no battle at all.

#include <string>

#include "engine/base/Geometry.h"

namespace engine {
class Node;
}

class CFSObject;

class CFSBattleField {
 public:
  // The battle that holds the object: its parent or its holder's parent; null
  // when the object is in no battle.
  static CFSBattleField* of(const CFSObject* object);

  // The node the object holders are children of.
  virtual engine::Node* getFieldNode() = 0;
  // The battle field's size: visible width by the height of the scenery.
  virtual engine::Size getBattleContentSize() const = 0;
  // The object is dead or leaving: its level script entry is finished (the
  // battle's _dead).
  virtual void objectDead(CFSObject* object) = 0;
  // A new object of the kind expression, made for creator and not yet added,
  // or null (the battle's createToOne with the flag false).
  virtual CFSObject* makeObject(CFSObject* creator, const std::string& exps) = 0;
  // Shows a particle effect file at a point of the field (the battle's
  // _setParticle on itself).
  virtual void showParticle(const std::string& file, const engine::Vec2& point, int zOrder) = 0;
  // The object in the battle with that unique object id, or null (gone or never there).
  virtual CFSObject* findFSObject(unsigned id) const = 0;
  // The player's dragon, or null.
  virtual CFSObject* getHero() const = 0;
  // Whether the dragon's weak point lies in the visible rectangle.
  virtual bool isHeroWeakInView() const = 0;
  // Adds the object at the position and starts its AI (the battle's setTo entrance).
  virtual void setTo(CFSObject* object, const engine::Vec2& position, const std::string& ai, float nihility) = 0;

  // The area objects count as inside: centred on the visible rectangle, the
  // size of the battle field. Worked out on first use in this battle.
  const engine::Rect& getBattleArea();

 protected:
  virtual ~CFSBattleField() = default;

 private:
  engine::Rect m_battleArea;
  bool m_battleAreaKnown = false;
};

#pragma once
// What a battle object needs of the battle it lives in. The battle scene
// implements it; an object finds its battle through its holder (or directly
// when it was added plainly), so an object that has left the battle reaches
// no battle at all. Objects reach the battle through this and the role
// interfaces beside it (FightRoles.h), never through the scene's own header.

#include <map>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "game/data/Expressions.h"

namespace engine {
class Node;
class ParticleSystem;
}  // namespace engine

class CFSObject;

class CFSBattleField {
 public:
  typedef std::vector<CFSObject*> ObjectList;

  // The battle that holds the object: its parent or its holder's parent; null
  // when the object is in no battle.
  static CFSBattleField* of(const CFSObject* object);

  // --- the field ---
  // The node objects are added to: adding a battle object there gives it a
  // holder of its own; any other node is added plainly.
  virtual engine::Node* getFieldNode() = 0;
  // The battle field's size: visible width by the height of the scenery.
  virtual engine::Size getBattleContentSize() const = 0;
  // The scenery's rectangle: the visible origin, the battle field's size.
  engine::Rect getContentRect() const;
  // The area objects count as inside: centred on the visible rectangle, the
  // size of the battle field. Worked out on first use in this battle.
  const engine::Rect& getBattleArea();
  // The level's factor on every enemy's base hit points (1 with no level).
  virtual float getBaseHPScale() const = 0;

  // --- the objects in it ---
  // The player's dragon, or null.
  virtual CFSObject* getHero() const = 0;
  // The object in the battle with that unique object id, or null (also for
  // an id whose object has gone).
  virtual CFSObject* findFSObject(unsigned id) const = 0;
  // A random enemy of a type picked by weight (enemy type to weight); failing
  // that of the first type present, then a random barrier; null when none.
  virtual CFSObject* randEnemyAndBarrier(std::map<int, float> weights) const = 0;
  // Whether any object in the battle is one the dragon aims at.
  virtual bool canHeroAtkTo() const = 0;
  // Whether the dragon's weak point lies in the visible rectangle.
  virtual bool isHeroWeakInView() const = 0;
  // The object is dead or leaving: its level script entry is finished (the
  // battle's _dead).
  virtual void objectDead(CFSObject* object) = 0;

  // --- making objects (made for creator, not yet added) ---
  // The first object of the kind expression, or null; timeFlag: a bullet runs
  // on the dragon's clock (the battle's createToOne).
  virtual CFSObject* makeObject(CFSObject* creator, const std::string& exps, bool timeFlag) = 0;
  // The objects of one call "kind(args)", appended to out; returns out's size
  // (the battle's createTo).
  virtual size_t makeObjects(CFSObject* creator, const std::string& kind, const ExpArgs& args, ObjectList& out,
                             bool timeFlag) = 0;
  // A new object of a registered kind from its table id, with no creator; null
  // while nobody makes that kind.
  virtual CFSObject* makeKind(const std::string& kind, int id) = 0;
  // Adds the object at the position and starts its AI (the battle's setTo entrance).
  virtual void setTo(CFSObject* object, const engine::Vec2& position, const std::string& ai, float nihility) = 0;

  // Shows a particle effect of file at a point of the field, from the
  // battle's pool of reused systems; null (nothing shown) when parent is not
  // the field itself, the file does not load or all its pooled systems are busy.
  virtual engine::ParticleSystem* _setParticle(engine::Node* parent, const std::string& file,
                                               const engine::Vec2& point, int zOrder) = 0;
  // A new particle system of file, its definition read once per name and
  // then built from memory; null when the file does not load.
  virtual engine::ParticleSystem* createParticleFromBuff(const char* file) = 0;

  // --- what enemy skills and plots ask of it ---
  // Adds the object through a summoning portal of the scale, opening over
  // delay seconds, and starts its AI (callTo); callTo2 is the turning portal.
  virtual void callTo(CFSObject* object, float scale, float delay, const engine::Vec2& position,
                      const std::string& ai, float nihility) = 0;
  virtual void callTo2(CFSObject* object, float scale, float delay, const engine::Vec2& position,
                       const std::string& ai, float nihility) = 0;
  // Living objects summoned by that enemy skill call.
  virtual int countSkillCall(int skillCallId) const = 0;
  // Where the ray from the point along the direction leaves the battle area.
  virtual engine::Vec2 contentIntersectPoint(const engine::Vec2& from, const engine::Vec2& direction) const = 0;
  // Plays the plot dialog of that id.
  virtual void usePlot(unsigned id) = 0;
  // A tutorial trigger named by the battle's objects.
  virtual void _enterNewbieLevelup(const std::string& trigger) = 0;

 protected:
  virtual ~CFSBattleField() = default;

 private:
  engine::Rect m_battleArea;
  bool m_battleAreaKnown = false;
};

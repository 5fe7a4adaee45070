/*
 * Stands in for the battle so that objects can be tested alone. Objects added to the field become
 * grandchildren, each under its own holder, and the searches look at exactly that depth. Calls
 * such as making objects, placing them, dying or asking for a plot are logged in public vectors
 * that a test reads afterwards. What gets made is decided by the factory; without one, requests
 * are logged and yield nothing.
 */
#pragma once
// A small battle for object tests: a field layer that wraps each object in a
// holder node, records what objects report to it and makes objects through a
// factory the test sets; and a plain battle object.

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/base/Create.h"
#include "engine/scene/Layer.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "game/battle/objects/CFSBattleField.h"
#include "game/battle/objects/CFSObject.h"

namespace objects_test {

// A plain battle object.
class TestObject : public CFSObject {
 public:
  static TestObject* create() { return engine::create<TestObject>(); }
  // Base and current points are set together, so the object starts at full health.
  void setBaseHP(int hp) {
    m_baseHP = hp;
    m_curHP = hp;
  }
  void setBloodExps(const std::string& exps) { m_bloodExps = exps; }
  void setExplodeExps(const std::string& exps) { m_explodeExps = exps; }
  engine::Node* bloodBar() const { return m_bloodBar; }
  engine::Sprite* bloodFill() const { return m_bloodFill; }
  int aiPathLegs() const { return m_aiPathLegs; }
  // The status bit and its damage record are set as a pair. A second call for the same bit
  // replaces the record instead of stacking the damage.
  void addHurtStatus(emFSStatus bit, float remaining, float interval, float damage) {
    addStatus(bit);
    m_hurtStatus[bit] = _hurtStatus{remaining, interval, damage, 0.f};
  }

  // Frame numbers (of the field's frame counter) when the death hooks ran.
  std::function<void(const char*)> onHook;
  // The hook runs before the base class handles the death, so a test sees the object as it was
  // until then.
  void _back_dead(const engine::Vec2& point) override {
    if (onHook) onHook("dead");
    CFSObject::_back_dead(point);
  }
  void _back_drop(const engine::Vec2& point) override {
    if (onHook) onHook("drop");
    CFSObject::_back_drop(point);
  }

 protected:
  // The constructor is not public, so creation goes through create(), which needs the engine's
  // creator as a friend.
  friend class engine::Creator;
  TestObject() = default;
};

class TestField : public engine::Layer, public CFSBattleField {
 public:
  static TestField* create() {
    return engine::create<TestField>();
  }

  // Wraps the object in a holder at the holder position.
  engine::Node* addObject(CFSObject* object, const engine::Vec2& holderPosition = engine::Vec2()) {
    engine::Node* holder = engine::Node::create();
    holder->setPosition(holderPosition);
    holder->addChild(object);
    // The holder takes the object's order because the holder, not the object, is what the field
    // sorts among its children. The qualified name goes straight to the node's method, past the
    // override below.
    engine::Node::addChild(holder, object->toScenetOrder());
    return holder;
  }
  using engine::Layer::addChild;
  // A battle object is wrapped in a holder at the default position, and any other node is attached
  // directly. Without the wrapping, findFSObject, randEnemyAndBarrier and countSkillCall would
  // miss the object, since they look one level below the holders.
  void addChild(engine::Node* child) override {
    if (auto* object = dynamic_cast<CFSObject*>(child)) {
      addObject(object);
    } else {
      engine::Node::addChild(child);
    }
  }

  engine::Node* getFieldNode() override { return this; }
  engine::Size getBattleContentSize() const override { return contentSize; }
  void objectDead(CFSObject* object) override { dead.push_back(object); }
  float getBaseHPScale() const override { return 1.f; }
  CFSObject* getHero() const override { return hero; }
  CFSObject* findFSObject(unsigned id) const override {
    for (engine::Node* holder : getChildren())
      for (engine::Node* child : holder->getChildren())
        if (child->getObjectId() == id) return dynamic_cast<CFSObject*>(child);
    return nullptr;
  }
  bool canHeroAtkTo() const override { return true; }
  // The first registered object that is an enemy; the weights are recorded.
  CFSObject* randEnemyAndBarrier(std::map<int, float> weights) const override {
    // Recorded before the search, so a call that finds no target is logged too.
    pickWeights.push_back(weights);
    for (engine::Node* holder : getChildren())
      for (engine::Node* child : holder->getChildren())
        if (auto* o = dynamic_cast<CFSObject*>(child); o && (o->isEnemy() || o->isBarrier())) return o;
    return nullptr;
  }
  CFSObject* makeObject(CFSObject* creator, const std::string& exps, bool) override {
    // The text is logged even if the factory is unset or returns null.
    made.push_back(exps);
    return factory ? factory(creator, exps) : nullptr;
  }
  // At most one object is added per call, whatever the arguments say, and they are not logged. The
  // result is the size of the whole list, including what the caller had put in it.
  size_t makeObjects(CFSObject* creator, const std::string& kind, const ExpArgs&, ObjectList& out, bool) override {
    made.push_back(kind);
    if (CFSObject* object = factory ? factory(creator, kind) : nullptr) out.push_back(object);
    return out.size();
  }
  CFSObject* makeKind(const std::string& kind, int id) override {
    // Kind "enemy" with id 3 is logged as "enemy(3)", while the factory gets the bare kind and a
    // null creator.
    made.push_back(kind + "(" + std::to_string(id) + ")");
    return factory ? factory(nullptr, kind) : nullptr;
  }
  engine::ParticleSystem* _setParticle(engine::Node*, const std::string& file, const engine::Vec2& point,
                                       int zOrder) override {
    // Only the request is kept; no particle node is made, so the caller gets null.
    particles.push_back({file, point, zOrder});
    return nullptr;
  }
  engine::ParticleSystem* createParticleFromBuff(const char* file) override {
    return engine::ParticleSystem::create(file);
  }
  bool isHeroWeakInView() const override { return heroInView; }
  void setTo(CFSObject* object, const engine::Vec2& position, const std::string& ai, float) override {
    // The position is given to the object itself, as addChild leaves the holder at its default
    // place.
    object->setPositionOut(position);
    addChild(object);
    placed.push_back(ai);
  }

  // The object joins the field at once; scale and delay are logged but not acted on.
  void callTo(CFSObject* object, float scale, float delay, const engine::Vec2& position, const std::string& ai,
              float) override {
    object->setPositionOut(position);
    addChild(object);
    called.push_back({object, scale, delay, position, ai, 1});
  }
  void callTo2(CFSObject* object, float scale, float delay, const engine::Vec2& position, const std::string& ai,
               float) override {
    object->setPositionOut(position);
    addChild(object);
    called.push_back({object, scale, delay, position, ai, 2});
  }
  int countSkillCall(int skillCallId) const override {
    int count = 0;
    for (engine::Node* holder : getChildren())
      for (engine::Node* child : holder->getChildren())
        if (auto* object = dynamic_cast<CFSObject*>(child))
          if (object->m_skillCallId == skillCallId && !object->isDead()) ++count;
    // Dead objects still attached to the field are left out of the count.
    return count;
  }
  // The ray's point at the field's edge: the right or left edge, or the top or bottom.
  engine::Vec2 contentIntersectPoint(const engine::Vec2& from, const engine::Vec2& direction) const override {
    // The smallest step to an edge wins. From (400, 240) along (1, 1) in an 800 x 480 field, the
    // right edge is 400 steps away and the top 240, so the result is (640, 480). The start is
    // expected to lie inside the field, which keeps the steps from being negative.
    float t = 1e9f;
    if (direction.x > 0.f) t = std::min(t, (contentSize.width - from.x) / direction.x);
    if (direction.x < 0.f) t = std::min(t, -from.x / direction.x);
    if (direction.y > 0.f) t = std::min(t, (contentSize.height - from.y) / direction.y);
    if (direction.y < 0.f) t = std::min(t, -from.y / direction.y);
    // With a zero direction no edge is reached, t keeps its start value and the point itself is
    // returned.
    return t < 1e9f ? from + direction * t : from;
  }
  void usePlot(unsigned id) override { plots.push_back(id); }
  void _enterNewbieLevelup(const std::string& trigger) override { triggers.push_back(trigger); }

  struct Call {
    CFSObject* object;  // may dangle: compare only
    float scale, delay;
    engine::Vec2 position;
    std::string ai;
    int portal;  // 1 callTo, 2 callTo2
  };
  std::vector<Call> called;
  std::vector<unsigned> plots;
  std::vector<std::string> triggers;

  struct Particle {
    std::string file;
    engine::Vec2 point;
    int zOrder;
  };

  // Serves both getBattleContentSize and the edge computation, so a test that changes it changes
  // both.
  engine::Size contentSize{800, 480};
  CFSObject* hero = nullptr;
  std::function<CFSObject*(CFSObject*, const std::string&)> factory;
  std::vector<CFSObject*> dead;  // may dangle: compare only
  std::vector<std::string> made;
  std::vector<Particle> particles;
  bool heroInView = true;
  std::vector<std::string> placed;  // the AI texts of setTo
  // Mutable because the const randEnemyAndBarrier appends to it.
  mutable std::vector<std::map<int, float>> pickWeights;

 private:
  friend class engine::Creator;
  TestField() = default;
};

}  // namespace objects_test

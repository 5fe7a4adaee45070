#pragma once
// One segment of the dragon's body: a node carrying the segment's picture and
// the point mass the body's rope moves (position, velocity, the force of the
// current step). The picture is made when the segment enters the stage.

#include <string>

#include "engine/base/Geometry.h"
#include "engine/scene/Node.h"

namespace engine {
class Sprite;
}

class DragonHero;

class DragonNode : public engine::Node {
 public:
  enum AttractState { ATTRACT_NONE = 0 };

  // name: the frame of the segment's picture (or, with fromFile, the stem of
  // the file name + "1.png"); empty for a segment without a picture.
  static DragonNode* create(const std::string& name, bool fromFile);

  // Makes the picture on the first entry (a placeholder when it is missing).
  void onEnter() override;

  // Velocity and force back to zero.
  void start();
  void applyForce(const engine::Vec2& force);
  // One step of the point mass; the node is moved to its new position.
  void simulate(float dt);

  engine::Sprite* getSprite() const { return m_sprite; }
  AttractState getAttractState() const { return m_attractState; }
  void setAttractState(AttractState state) { m_attractState = state; }

  // Fade of the picture, if there is one.
  void fadeOut(float t);
  void fadeIn(float t);

 private:
  friend class DragonHero;

  friend class engine::Creator;
  DragonNode() = default;

  engine::Vec2 m_position;  // where the rope has the segment, in the parent's coordinates
  engine::Vec2 m_velocity;  // units per second
  engine::Vec2 m_force;
  float m_mass = 1.f;
  AttractState m_attractState = ATTRACT_NONE;
  std::string m_name;
  engine::Sprite* m_sprite = nullptr;  // a child
  bool m_fromFile = false;
};

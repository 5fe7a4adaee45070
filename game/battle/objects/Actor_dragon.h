#pragma once
// The rider on the dragon's head: the normal picture of its actor record and
// the awake one, switched when the dragon's awake look starts and ends.

#include "engine/scene/Node.h"

namespace engine {
class Sprite;
}

class Actor_dragon : public engine::Node {
 public:
  static Actor_dragon* create(int actorId);

  // Both pictures on the first entry, the awake one hidden. An actor missing
  // from the table is logged and drawn as placeholders.
  void onEnter() override;

  void appear();
  // The awake picture instead of the normal one, or back.
  void setSuper(bool awake);
  // Bursts out with a flash; the normal picture is hidden, the awake one keeps its visibility.
  void disappear();

  int getActorId() const { return m_actorId; }
  engine::Sprite* getNormalPicture() const { return m_normal; }
  engine::Sprite* getAwakePicture() const { return m_awake; }

 private:
  friend class engine::Creator;
  Actor_dragon() = default;

  int m_actorId = 0;
  engine::Sprite* m_normal = nullptr;  // children
  engine::Sprite* m_awake = nullptr;
};

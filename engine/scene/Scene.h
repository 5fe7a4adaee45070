#pragma once
// The root of a scene graph run by the director; it covers the window.

#include "engine/scene/Node.h"

namespace engine {

class Scene : public Node {
 public:
  static Scene* create();
  bool init() override;

 protected:
  friend class Creator;
  Scene() = default;
};

}  // namespace engine

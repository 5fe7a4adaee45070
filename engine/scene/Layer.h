#pragma once
// A full-window node that screens build on: window-sized, its position names
// its lower-left corner, and it turns and scales about its centre.

#include "engine/scene/Node.h"

namespace engine {

class Layer : public Node {
 public:
  static Layer* create();
  bool init() override;

 protected:
  friend class Creator;
  Layer() = default;
};

}  // namespace engine

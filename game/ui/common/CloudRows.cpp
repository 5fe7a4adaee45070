/*
 * Fills two rows in one loop, telling them apart by the address of the deque, so the two arguments
 * must be different deques.
 */
#include "game/ui/common/CloudRows.h"

#include "engine/scene/Sprite.h"

void createCloudRows(engine::Node* parent, std::deque<engine::Sprite*>& back, std::deque<engine::Sprite*>& front) {
  for (auto* row : {&back, &front}) {
    const char* file = row == &back ? "Default2.png" : "Default1.png";
    for (int k = -1; k <= 1; ++k) {
      engine::Sprite* cloud = engine::Sprite::create(file);
      // Ends this row only; the other is still tried.
      if (!cloud) break;
      cloud->setAnchorPoint(engine::Vec2(0, 0));
      cloud->setPosition(engine::Vec2(static_cast<float>(k) * cloud->getContentSize().width, 0));
      parent->addChild(cloud);
      row->push_back(cloud);
    }
  }
}

#pragma once
// The lobby on the built content pack, entered at a tutorial status.

#include "engine/scene/ClippingNode.h"
#include "game/profile/User.h"
#include "game/ui/screens/CLobby.h"
#include "tests/game/app/FrontEndFixture.h"

namespace front_end_test {

class Lobby : public FrontEnd {
 protected:
  // Without its pop-ups unless popUps is set.
  CLobby* open(int status = 8) {
    if (!popUps) noLobbyPopUps();
    user()->setUInewbieStatus(status);
    world.run(CLobby::scene());
    lobby = showing<CLobby>();
    takeEffects();
    return lobby;
  }
  engine::Vec2 centreOf(const engine::Node* node) const {
    const engine::Size s = node->getContentSize();
    return node->convertToWorldSpace(engine::Vec2(s.width / 2, s.height / 2));
  }
  engine::ClippingNode* logo() const {
    return dynamic_cast<engine::ClippingNode*>(lobby->getChildByTag(CLobby::kLogoTag));
  }
  CLobby* lobby = nullptr;
  bool popUps = false;
};

}  // namespace front_end_test

#include "game/ui/common/SuccessBurst.h"

#include <utility>

#include "engine/actions/ColorActions.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/TransformActions.h"
#include "engine/scene/Node.h"

using namespace engine;

void playSuccessBurst(Node* first, Node* second, std::function<void()> done) {
  if (first) {
    first->stopAllActions();
    first->setVisible(true);
    FiniteTimeAction* end = CallFunc::create([done = std::move(done)] {
      if (done) done();
    });
    first->runAction(Sequence::create(
        {ScaleTo::create(0.2f, 1.3f), DelayTime::create(0.3f), FadeOut::create(0.7f), end}));
  }
  if (second) {
    second->stopAllActions();
    second->setVisible(true);
    second->runAction(Sequence::create({ScaleTo::create(0.2f, 1.3f), DelayTime::create(0.f),
                                        Spawn::create({ScaleTo::create(0.4f, 2.4f), FadeOut::create(0.4f)})}));
  }
}

void resetBurstPicture(Node* picture) {
  if (!picture) return;
  picture->setScale(1.f);
  picture->setOpacity(255);
  picture->setVisible(false);
}

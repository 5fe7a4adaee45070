/*
 * Starts both copies' animations together; they leave scale, opacity and visibility changed, so
 * resetSuccessBurst belongs between two bursts.
 */
#include "game/ui/common/SuccessBurst.h"

#include <utility>

#include "engine/actions/ColorActions.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/TransformActions.h"
#include "engine/scene/Node.h"

using namespace engine;

void playSuccessBurst(Node* front, Node* back, std::function<void()> frontOver) {
  for (Node* picture : {front, back}) {
    if (!picture) continue;
    // Actions left from an earlier burst would go on changing the same scale and opacity.
    picture->stopAllActions();
    picture->setVisible(true);
  }
  // frontOver hangs on the front copy's sequence, after 1.2 s; without a front copy it is not
  // called.
  if (front)
    front->runAction(Sequence::create({ScaleTo::create(0.2f, 1.3f), DelayTime::create(0.3f), FadeOut::create(0.7f),
                                       CallFunc::create(std::move(frontOver))}));
  if (back)
    back->runAction(Sequence::create({ScaleTo::create(0.2f, 1.3f), DelayTime::create(0.f),
                                      Spawn::create({ScaleTo::create(0.4f, 2.4f), FadeOut::create(0.4f)})}));
}

void resetSuccessBurst(Node* picture) {
  if (!picture) return;
  picture->setScale(1.f);
  picture->setOpacity(255);
  picture->setVisible(false);
}

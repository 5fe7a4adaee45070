/*
 * Steps the shared director in a loop, stopping early once the animation is stopped, even by a
 * frame itself.
 */
#include "engine/director/HeadlessRunner.h"

#include "engine/director/Director.h"

namespace engine {

long runHeadlessFrames(long frames) {
  Director* director = Director::instance();
  long ran = 0;
  for (; ran < frames && director->isAnimating(); ++ran) director->mainLoopStep(director->getAnimationInterval());
  return ran;
}

}  // namespace engine

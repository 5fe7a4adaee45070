/*
 * Plays a short flash as a child of the figure, so it moves along with it.
 */
#include "game/battle/objects/FigureFlash.h"

#include <vector>

#include "engine/actions/ColorActions.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/TransformActions.h"
#include "engine/scene/Sprite.h"
#include "game/battle/objects/BattleSprites.h"

void playFigureFlash(engine::Node* figure, float scale, std::function<void()> atEnd) {
  engine::Sprite* blink = fileSprite("blink.png");
  blink->setScale(scale);
  figure->addChild(blink);
  std::vector<engine::FiniteTimeAction*> steps{engine::ScaleTo::create(0.1f, 0.3f, 1.8f, 1.0f),
                                               engine::FadeOut::create(0.1f)};
  // The callback runs before the removal, while the flash is still on the figure. An empty
  // function gets no step, since calling one would throw.
  if (atEnd) steps.push_back(engine::CallFunc::create(std::move(atEnd)));
  steps.push_back(engine::RemoveSelf::create());
  blink->runAction(engine::Sequence::create(steps));
}

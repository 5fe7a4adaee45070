// The guided level's lit targets stand on the buttons their guides tell the
// player to press: a touch on the target reaches the button under it.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/director/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Widget.h"
#include "game/battle/skills/AwakeSkill.h"
#include "game/battle/skills/Skill.h"
#include "tests/content/stages/StagePlay.h"
#include "tests/support/world/FindNode.h"

namespace {

using engine::Node;
using engine::Rect;
using engine::Vec2;
using testing_support::findNodeNamed;
using testing_support::worldBox;

bool isShown(const Node* node) {
  for (; node; node = node->getParent())
    if (!node->isVisible()) return false;
  return true;
}

// A shown, touchable widget whose centre lies on the target.
bool buttonUnder(const Node* node, const Rect& target) {
  if (auto* widget = dynamic_cast<const engine::ui::Widget*>(node)) {
    const Rect box = worldBox(widget);
    if (widget->isTouchEnabled() && isShown(widget) && target.containsPoint(Vec2(box.getMidX(), box.getMidY())))
      return true;
  }
  for (const Node* child : node->getChildren())
    if (buttonUnder(child, target)) return true;
  return false;
}

// The dragon is not steered, so the level runs long enough for every guide;
// each guide is answered with Enter once looked at.
TEST(TutorialTargets, EachLitTargetStandsOnAButtonThePlayerCanPress) {
  StagePlay run("000", 1);
  ASSERT_NE(run.battle(), nullptr);
  std::set<const Node*> seen;
  for (int frame = 0; frame < 4000 && seen.size() < 2; ++frame) {
    const Node* scene = engine::Director::instance()->getRunningScene();
    const Node* panel = scene ? findNodeNamed(scene, "touch_panel") : nullptr;
    const Node* target = panel ? panel->getChildByName("touch_panel") : nullptr;
    if (target && seen.insert(panel).second) {
      const Rect box = worldBox(target);
      EXPECT_TRUE(buttonUnder(scene, box)) << "the lit target at " << box.getMidX() << ", " << box.getMidY()
                                           << " stands on no button";
      // The player taps the target: the button under it starts its skill.
      const Vec2 centre(box.getMidX(), box.getMidY());
      run.world.touchBegan(0, centre);
      run.world.touchEnded(0, centre);
      run.world.step(1);
      const bool started = (run.battle()->getSkill() && run.battle()->getSkill()->isRun()) ||
                           (run.battle()->getAwakeSkill() && run.battle()->getAwakeSkill()->isRun());
      EXPECT_TRUE(started) << "a tap on the lit target at " << centre.x << ", " << centre.y << " started nothing";
      continue;
    }
    if (run.battle()->isPaused()) run.world.pressKey(engine::KeyCode::KEY_KP_ENTER);
    run.world.step(1);
  }
  EXPECT_EQ(seen.size(), 2u);  // the skill's guide and the awake gauge's
}

}  // namespace

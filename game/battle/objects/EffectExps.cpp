/*
 * Turns expression strings into running actions or into points. The action path parses the string,
 * builds one action for each item it understands, drops null nodes, then hands every remaining
 * node its own set. The point functions use the same parser but read only "pt" items. Numbers stay
 * text until an item's name and argument count have been accepted.
 */
#include "game/battle/objects/EffectExps.h"

#include <algorithm>
#include <cstdint>

#include "engine/actions/ColorActions.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/EaseActions.h"
#include "engine/actions/TransformActions.h"
#include "engine/scene/Node.h"
#include "game/data/Expressions.h"
#include "game/data/XmlValues.h"

using engine::FiniteTimeAction;

namespace {

// Opacity written as a number: the fraction is dropped and the value kept to a byte.
uint8_t toOpacity(float value) { return static_cast<uint8_t>(std::clamp(truncToInt(value), 0, 255)); }

// One action for an item, or null for an unknown name or a wrong argument count.
FiniteTimeAction* itemAction(const std::string& name, const ExpArgs& args) {
  using namespace engine;
  // Reads an argument without a range check, so each branch below has to test args.size() before
  // calling it.
  auto f = [&args](size_t i) { return xmlToFloat(args[i].c_str()); };
  if (name == "scale") {
    // The short form returns to scale 1 in the same time: "scale(0.5,1.2)" grows for 0.5 s and
    // shrinks for 0.5 s, 1 s in all.
    if (args.size() == 2) return Sequence::create({ScaleTo::create(f(0), f(1)), ScaleTo::create(f(0), 1.f)});
    if (args.size() == 4) return Sequence::create({ScaleTo::create(f(0), f(1)), ScaleTo::create(f(2), f(3))});
    return nullptr;
  }
  if (name == "rotate" && args.size() >= 1) return Sequence::create({RotateBy::create(f(0), 360.f)});
  if (name == "scaleIn" && args.size() >= 3) return EaseIn::create(ScaleBy::create(f(0), f(1)), f(2));
  if (name == "fadeIn" && args.size() >= 3) return EaseIn::create(FadeTo::create(f(0), toOpacity(f(1))), f(2));
  if (name == "fade" && args.size() >= 4)
    return Sequence::create({FadeTo::create(f(0), toOpacity(f(1))), FadeTo::create(f(2), toOpacity(f(3)))});
  return nullptr;
}

// The first node takes the action itself, every further node a copy.
template <typename A>
A* forNode(A* action, size_t nodeIndex) {
  return nodeIndex == 0 ? action : static_cast<A*>(action->clone());
}

}  // namespace

void _effectActionExps(const std::vector<engine::Node*>& nodes, const std::string& exps, bool repeat,
                       bool together, engine::ActionInstant* end) {
  using namespace engine;
  ExpItemMap items;
  _expressions(exps.c_str(), items);
  std::vector<FiniteTimeAction*> actions;
  for (const auto& item : items) {
    if (FiniteTimeAction* action = itemAction(item.first, item.second)) actions.push_back(action);
  }
  std::vector<Node*> targets;
  for (Node* node : nodes) {
    if (node) targets.push_back(node);
  }
  if (actions.empty() || targets.empty()) return;

  if (together) {
    ActionInterval* all = Spawn::create(actions);
    // With repeat, end sits inside the repeated sequence and so comes round after each pass,
    // unlike the separate mode below, where it runs once.
    if (end) all = Sequence::create({all, end});
    Action* run = repeat ? static_cast<Action*>(RepeatForever::create(all)) : all;
    for (size_t i = 0; i < targets.size(); ++i) targets[i]->runAction(forNode(run, i));
    return;
  }

  // For "scale(0.5,1.2)rotate(2)" the durations are 1 s and 2 s, so end is due after 2 s. With
  // repeat that is one pass of the longest action, and the actions go on after it.
  float longest = 0.f;
  for (FiniteTimeAction* action : actions) longest = std::max(longest, action->getDuration());
  for (size_t i = 0; i < targets.size(); ++i) {
    for (FiniteTimeAction* action : actions) {
      FiniteTimeAction* own = forNode(action, i);
      targets[i]->runAction(repeat ? static_cast<Action*>(RepeatForever::create(Sequence::create({own}))) : own);
    }
    if (end) targets[i]->runAction(Sequence::create({DelayTime::create(longest), forNode(end, i)}));
  }
}

void _effectActionExps(engine::Node* node, const std::string& exps, bool repeat, bool together,
                       engine::ActionInstant* end) {
  _effectActionExps(std::vector<engine::Node*>{node}, exps, repeat, together, end);
}

bool _explainPt(const std::string& exps, engine::Vec2& out) {
  ExpItem first;
  // The checks run left to right, so the arguments are read only once a "pt" item with at least
  // two of them is certain; further arguments are ignored.
  if (!_expressions(exps.c_str(), first) || first.first != "pt" || first.second.size() < 2) return false;
  out = engine::Vec2(xmlToFloat(first.second[0].c_str()), xmlToFloat(first.second[1].c_str()));
  return true;
}

std::vector<engine::Vec2> _explainManyPt(const std::string& exps, const engine::Vec2& base) {
  std::vector<engine::Vec2> points;
  ExpItemList items;
  if (_expressions(exps.c_str(), items) == 0) return points;
  points.reserve(items.size());
  for (const ExpItem& item : items) {
    // Other items are skipped, so the result can be shorter than the list and its indices need not
    // match the items. With base (10,5), "pt(120,80)" gives (130,85).
    if (item.first == "pt" && item.second.size() >= 2)
      points.push_back(engine::Vec2(xmlToFloat(item.second[0].c_str()), xmlToFloat(item.second[1].c_str())) + base);
  }
  return points;
}

#pragma once
// Small visual behaviours and points written as expression strings in the
// tables: "scale(0.5,1.2)rotate(2)" becomes engine actions, "pt(120,80)" a point.

#include <string>
#include <vector>

#include "engine/base/Geometry.h"

namespace engine {
class ActionInstant;
class Node;
}  // namespace engine

// Starts the actions of the expression ("scale", "rotate", "scaleIn", "fadeIn",
// "fade", taken in name order) on every node. together: one spawn of all of
// them, followed by `end`; otherwise each runs on its own and `end` follows
// the longest once. repeat: forever. Nothing runs, `end` included, when the
// expression names no action.
void _effectActionExps(const std::vector<engine::Node*>& nodes, const std::string& exps, bool repeat,
                       bool together, engine::ActionInstant* end = nullptr);
void _effectActionExps(engine::Node* node, const std::string& exps, bool repeat, bool together,
                       engine::ActionInstant* end = nullptr);

// The point of the first item when that item is "pt(x,y)"; false otherwise,
// leaving out unchanged.
bool _explainPt(const std::string& exps, engine::Vec2& out);

// Every "pt(x,y)" item plus base, in order; empty for an empty expression.
std::vector<engine::Vec2> _explainManyPt(const std::string& exps, const engine::Vec2& base);

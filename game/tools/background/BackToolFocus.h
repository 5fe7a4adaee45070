#pragma once
// What the tool's keys show: a frame around the switch, button or picture
// they pick, and the scrolling that brings a list's row into view.

#include <cstddef>

namespace engine {
class DrawNode;
class Node;
namespace ui {
class TableView;
}
}  // namespace engine

// Clears the frame and, for a target, draws it around the target's box in the frame's parent's space.
void frameAround(engine::DrawNode* frame, const engine::Node* target);
// Scrolls the table just enough for the row (of that height) to show whole.
void scrollRowIntoView(engine::ui::TableView* table, ptrdiff_t row, float rowHeight);

/*
 * Draws the key focus frame by mapping the target's box through world space into the frame's
 * parent, and shifts a table's offset until a row fits its view.
 */
#include "game/tools/background/BackToolFocus.h"

#include <algorithm>

#include "engine/scene/DrawNode.h"
#include "engine/ui/TableView.h"

using namespace engine;

namespace {
const Color4F kFrame(1.f, 0.85f, 0.1f, 1.f);
constexpr float kFrameMargin = 2.f;
}  // namespace

void frameAround(DrawNode* frame, const Node* target) {
  frame->clear();
  frame->setVisible(target != nullptr);
  const Node* space = frame->getParent();
  if (!target || !space) return;
  const Size size = target->getContentSize();
  // Two opposite corners are converted, then sorted by min and max, because a mirrored parent
  // would swap them.
  const Vec2 a = space->convertToNodeSpace(target->convertToWorldSpace(Vec2(0, 0)));
  const Vec2 b = space->convertToNodeSpace(target->convertToWorldSpace(Vec2(size.width, size.height)));
  const Vec2 lo(std::min(a.x, b.x) - kFrameMargin, std::min(a.y, b.y) - kFrameMargin);
  const Vec2 hi(std::max(a.x, b.x) + kFrameMargin, std::max(a.y, b.y) + kFrameMargin);
  frame->drawRect(lo, hi, kFrame);
}

void scrollRowIntoView(ui::TableView* table, ptrdiff_t row, float rowHeight) {
  const ui::TableViewCell* cell = table->cellAtIndex(row);
  if (!cell) return;
  const float view = table->getContentSize().height;
  Vec2 offset = table->getContentOffset();
  const float bottom = cell->getPositionY() + offset.y, top = bottom + rowHeight;
  // With a view of 480, a row of 160 whose bottom is at 400 has its top at 560, so the offset
  // drops by 80.
  if (top > view) offset.y -= top - view;
  if (bottom < 0) offset.y -= bottom;
  table->setContentOffset(offset);
}

#pragma once
// The background layout tool on the built content pack, open in a headless world.

#include "engine/base/Geometry.h"
#include "game/tools/background/CBackCell.h"
#include "game/tools/background/CFightBackTool.h"
#include "tests/game/app/FrontEndFixture.h"

namespace back_tool_test {

// The canvas starts at the left of its inner space, so a point on the canvas
// is the same point on the screen; the toolbar covers x 360 onwards.
class BackTool : public front_end_test::FrontEnd {
 protected:
  BackTool() {
    world.run(CFightBackTool::scene());
    tool = showing<CFightBackTool>();
    // The picker's rows took the first names; the placed cells count from 1 here.
    CBackCell::resetNamesForTests();
  }
  // Places a cell record (256 x 256) at a point.
  CBackCell* place(unsigned tid, const engine::Vec2& at) {
    tool->addTouchBackCell(tid, false, false);
    CBackCell* cell = tool->placedCells().back();
    cell->setPosition(at);
    world.tap(engine::Vec2(10, 470));  // a touch on no cell lets go of the one placing selected
    return cell;
  }
  static bool lit(const CBackCell* cell) { return cell->getChildByTag(CFightBackTool::kHighlightTag) != nullptr; }

  CFightBackTool* tool = nullptr;
};

}  // namespace back_tool_test

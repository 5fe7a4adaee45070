#pragma once
// The background layout tool: a wide scrolling canvas on which pictures of
// the background table are placed, selected by touch (the top one under the
// finger, shown with a green highlight), dragged, and run to preview their
// scrolling, each moving right by its speed every frame.
//
// The tool is one layer in a scene of its own. Its touches come through one
// non-swallowing listener at the layer's scene-graph priority, so the
// widgets drawn over the canvas (the toolbar at tag 101, the back button)
// are asked first; the canvas itself takes no touches, so a touch on it
// moves cells rather than scrolling it. Keys and controller buttons go to
// the toolbar; back (or the controller's back) leaves.

#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Layer.h"

namespace engine {
class EventListenerController;
class EventListenerKeyboard;
class EventListenerTouchOneByOne;
class Scene;
class Touch;
namespace ui {
class ScrollView;
}
}  // namespace engine

class CBackCell;
class CBackToolbar;

class CFightBackTool : public engine::Layer {
 public:
  static constexpr int kToolbarTag = 101;
  static constexpr int kHighlightTag = 100;

  // Null when the layer or its scene cannot be made.
  static engine::Scene* scene();
  // The tool while it is on the stage, else null.
  static CFightBackTool* instance();

  void onEnter() override;
  void onExit() override;

  engine::ui::ScrollView* getCanvas() const { return m_canvas; }
  CBackToolbar* getToolbar() const;
  CBackCell* getBackCell() const { return m_selected; }
  const std::vector<CBackCell*>& placedCells() const { return m_placed; }
  // Appends every cell on the canvas; the count appended.
  int getAllBackCell(std::vector<CBackCell*>& out) const;

  // Places a full-size picture of the "back" (isBack) or "cell" record and selects it.
  void addTouchBackCell(unsigned tid, bool forList, bool isBack);
  // Removes the placed cell at that index (in order of placing); nothing for a bad index.
  void delTouchBackCell(int index);

  bool canMoveSelect() const { return m_canMoveSelect; }
  void setCanMoveSelect(bool can) { m_canMoveSelect = can; }
  bool isPlaying() const { return m_playing; }
  void setPlay(bool play);

  // Back to the developer menu.
  void _menuBack();

  // A key press or controller button: the toolbar's keys, or back to the menu.
  void onKey(int code);

 private:
  friend class engine::Creator;
  CFightBackTool();

  bool _touchBegan(engine::Touch* touch);
  void _touchMoved(engine::Touch* touch);
  void _touchEnded();
  // The touch in the canvas's inner space, where the cells lie.
  engine::Vec2 _onCanvas(engine::Touch* touch) const;
  void _select(CBackCell* cell, const engine::Vec2& at);
  void _reloadContentList();

  engine::RefPtr<engine::EventListenerTouchOneByOne> m_touch;
  engine::RefPtr<engine::EventListenerKeyboard> m_keyboard;
  engine::RefPtr<engine::EventListenerController> m_controller;
  engine::ui::ScrollView* m_canvas = nullptr;
  std::vector<CBackCell*> m_placed;  // in order of placing; children of the canvas
  CBackCell* m_selected = nullptr;
  engine::Vec2 m_grab;
  bool m_playing = false;
  bool m_canMoveSelect = true;
};

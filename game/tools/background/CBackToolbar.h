#pragma once
// The tool's toolbar, over the right of the canvas: two tabs choosing the
// "back" or the "cell" picker, the picker shown, the list of placed pictures
// beside it, and the run switch.

#include <vector>

#include "engine/scene/Layer.h"

namespace engine {
class DrawNode;
namespace ui {
class MenuItemImage;
}
}  // namespace engine

class _BackContentList;
class _BackToolbarSelectList;

class CBackToolbar : public engine::Layer {
 public:
  static constexpr int kBackPickerTag = 100;
  static constexpr int kCellPickerTag = 101;
  static constexpr int kContentListTag = 105;
  // Touches in this box are the toolbar's, not the canvas's.
  static constexpr float kWidth = 440, kHeight = 480;

  static CBackToolbar* create();
  void onEnter() override;

  // The list of placed pictures (child tag 105), null before the toolbar entered the stage.
  _BackContentList* getBackContentList() const;

  // Shows the "back" or the "cell" picker in place of the other one.
  void _menuBack();
  void _menuCell();
  // Starts or stops the tool's preview.
  void _menuRun();

  // A key press as the game controller numbers it: arrows move a frame over
  // the tab buttons and the run switch, down to the picker's rows and right
  // into the list; confirm uses what is framed.
  void onKey(int code);

 private:
  friend class engine::Creator;
  CBackToolbar() = default;
  void _cerateBack();
  void _cerateCell();
  void _show(bool isBack);
  _BackToolbarSelectList* _picker() const;
  void _showFocus();

  enum class Zone { None, Buttons, Picker, List };
  bool m_built = false;
  Zone m_zone = Zone::None;
  std::vector<engine::ui::MenuItemImage*> m_buttons;  // the two tabs, the run switch: children
  int m_focusButton = 0;
  int m_focusRow = 0;
  engine::DrawNode* m_focusFrame = nullptr;
};

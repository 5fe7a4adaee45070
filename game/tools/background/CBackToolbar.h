#pragma once
// The tool's toolbar, over the right of the canvas: two tabs choosing the
// "back" or the "cell" picker, the picker shown, the list of placed pictures
// beside it, and the run switch.

#include "engine/scene/Layer.h"

class _BackContentList;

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

 private:
  friend class engine::Creator;
  CBackToolbar() = default;
  void _cerateBack();
  void _cerateCell();
  void _show(bool isBack);

  bool m_built = false;
};

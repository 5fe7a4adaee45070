/*
 * Builds the toolbar's children when it first enters the stage and swaps the two pickers on
 * request. The child tags double as state: whichever picker tag is present tells which picker is
 * shown, and the content list is found by its tag as well. The buttons are also kept in m_buttons,
 * where the key handling reaches them by index.
 */
#include "game/tools/background/CBackToolbar.h"

#include "engine/base/Create.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/LayerColor.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "game/tools/background/CFightBackTool.h"
#include "game/tools/background/_BackContentList.h"
#include "game/tools/background/_BackToolbarSelectList.h"
#include "game/ui/common/CUILabel.h"
#include "game/ui/common/CVisibleRect.h"

using namespace engine;

namespace {
// The tabs and the run switch lie over the tops of the lists on a screen less
// than 480 high, so they are drawn over them and asked first for touches.
constexpr int kButtonZ = 1;

// A tab button with its caption, raised a point while pressed.
ui::MenuItemImage* tab(const char* caption, std::function<void()> action) {
  ui::MenuItemImage* item =
      ui::MenuItemImage::create("button0.png", "button1.png", [action](Ref*) { action(); });
  if (!item) return nullptr;
  struct Face {
    Sprite* image;
    float y;
  } faces[] = {{item->getNormalImage(), 15}, {item->getSelectedImage(), 14}};
  // Each state image gets its own label as a child, so the caption appears and disappears with the
  // image the button is showing.
  for (const Face& f : faces) {
    if (!f.image) continue;
    CUILabel* label = CUILabel::create(caption, 16);
    if (!label) continue;
    label->setPosition(Vec2(50, f.y));
    f.image->addChild(label);
  }
  return item;
}
}  // namespace

CBackToolbar* CBackToolbar::create() {
  CBackToolbar* bar = engine::create<CBackToolbar>();
  if (bar) bar->setContentSize(Size(kWidth, kHeight));
  return bar;
}

void CBackToolbar::onEnter() {
  Layer::onEnter();
  // onEnter() runs again whenever the node re-enters the stage; without this flag all the children
  // would be added twice.
  if (m_built) return;
  m_built = true;
  const float top = CVisibleRect::getVisibleRect().size.height;
  addChild(LayerColor::create(Color4B(255, 0, 0, 128), 240, 480));

  ui::MenuItemImage* back = tab("背景", [this] { _menuBack(); });
  ui::MenuItemImage* cell = tab("元素", [this] { _menuCell(); });
  if (back && cell) {
    ui::Menu* tabs = ui::Menu::create({back, cell});
    tabs->alignItemsHorizontallyWithPadding(10);
    tabs->setPosition(Vec2(120, top - 20));
    addChild(tabs, kButtonZ);
    // The order here is the order in which the left and right keys step: 0 and 1 for the tabs,
    // then 2 for the run switch appended below.
    m_buttons = {back, cell};
  }
  _cerateBack();
  if (_BackContentList* list = _BackContentList::create()) {
    list->setPosition(Vec2(250, 0));
    addChild(list, 0, kContentListTag);
  }
  if (auto* run = ui::MenuItemImage::create("run.png", "run.png", [this](Ref*) { _menuRun(); })) {
    ui::Menu* menu = ui::Menu::createWithItem(run);
    menu->setPosition(Vec2(350, top - 28));
    addChild(menu, kButtonZ);
    m_buttons.push_back(run);
  }
  m_focusFrame = DrawNode::create();
  // One level above the buttons, so the frame is not hidden behind the button it surrounds.
  addChild(m_focusFrame, kButtonZ + 1);
  m_focusFrame->setVisible(false);
}

_BackContentList* CBackToolbar::getBackContentList() const {
  // The cast of a null child is null, which covers a call made before onEnter() has built the
  // list.
  return dynamic_cast<_BackContentList*>(getChildByTag(kContentListTag));
}

void CBackToolbar::_cerateBack() {
  if (auto* picker = _BackToolbarSelectList::create(true)) addChild(picker, 0, kBackPickerTag);
}

void CBackToolbar::_cerateCell() {
  if (auto* picker = _BackToolbarSelectList::create(false)) addChild(picker, 0, kCellPickerTag);
}

void CBackToolbar::_show(bool isBack) {
  const int shown = isBack ? kBackPickerTag : kCellPickerTag;
  // A tab pressed for the picker already shown leaves it in place, so its scroll position is kept.
  if (getChildByTag(shown)) return;
  removeChildByTag(isBack ? kCellPickerTag : kBackPickerTag);
  if (isBack) {
    _cerateBack();
  } else {
    _cerateCell();
  }
  if (m_zone == Zone::Picker) _showFocus();  // the frame moves to the new picker's rows
}

void CBackToolbar::_menuBack() { _show(true); }
void CBackToolbar::_menuCell() { _show(false); }

void CBackToolbar::_menuRun() {
  if (CFightBackTool* tool = CFightBackTool::instance()) tool->setPlay(!tool->isPlaying());
}

/*
 * Keeps the pictures on the canvas and in m_placed in step, and rebuilds the toolbar's content
 * list whenever one is added or deleted. A touch is turned into the canvas's inner space, picks
 * the topmost cell whose box holds it, and drags that cell until the touch ends. Keyboard keys are
 * first mapped to controller codes, so both devices meet in onKey. The content list finds the tool
 * through instance(), which answers between onEnter and onExit; the canvas itself exists from the
 * first onEnter.
 */
#include "game/tools/background/CFightBackTool.h"

#include <algorithm>

#include "engine/base/Create.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"
#include "engine/input/KeyCodes.h"
#include "engine/input/Touch.h"
#include "engine/scene/LayerColor.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextInput.h"
#include "game/app/SceneChange.h"
#include "game/tools/background/CBackCell.h"
#include "game/tools/background/CBackToolbar.h"
#include "game/tools/background/CMainScene.h"
#include "game/tools/background/_BackContentList.h"
#include "game/ui/common/CUIListeners.h"
#include "game/ui/common/CVisibleRect.h"
#include "game/ui/common/ScreenScene.h"

using namespace engine;

namespace {
// Set in onEnter and cleared in onExit; a plain pointer that keeps nothing alive.
CFightBackTool* g_onStage = nullptr;
const char* const kStepKey = "run";
constexpr float kBackTransition = 0.3f;
}  // namespace

CFightBackTool::CFightBackTool()
    : m_touch(EventListenerTouchOneByOne::create()),
      m_keyboard(EventListenerKeyboard::create()),
      m_controller(EventListenerController::create()) {
  m_touch->setSwallowTouches(false);
  m_touch->onTouchBegan = [this](Touch* t, Event*) { return _touchBegan(t); };
  m_touch->onTouchMoved = [this](Touch* t, Event*) { _touchMoved(t); };
  m_touch->onTouchEnded = [this](Touch*, Event*) { _touchEnded(); };
  // A cancelled touch ends the drag just as a lifted finger does, so no selection or highlight is
  // left behind.
  m_touch->onTouchCancelled = [this](Touch*, Event*) { _touchEnded(); };
  m_keyboard->onKeyPressed = [this](KeyCode key, Event*) { onKey(controllerKeyOf(key)); };
  m_controller->onKeyDown = [this](Controller*, int code, Event*) { onKey(code); };
}

Scene* CFightBackTool::scene() { return screenScene(engine::create<CFightBackTool>()); }

CFightBackTool* CFightBackTool::instance() { return g_onStage; }

void CFightBackTool::onEnter() {
  Layer::onEnter();
  g_onStage = this;
  EventDispatcher* events = getEventDispatcher();
  // The listeners are made once in the constructor and held by RefPtr, so they outlive their
  // removal in onExit and can be added again here.
  events->addEventListenerWithSceneGraphPriority(m_touch.get(), this);
  events->addEventListenerWithSceneGraphPriority(m_keyboard.get(), this);
  events->addEventListenerWithSceneGraphPriority(m_controller.get(), this);
  // Children stay attached across an exit, so a later entry stops here and keeps the canvas,
  // toolbar and placed cells.
  if (m_canvas) return;
  m_playing = false;
  m_selected = nullptr;
  m_canMoveSelect = true;

  m_canvas = ui::ScrollView::create();
  m_canvas->setDirection(ui::ScrollView::Direction::BOTH);
  m_canvas->setTouchEnabled(false);
  m_canvas->setBounceEnabled(true);
  m_canvas->setBackGroundImage("yellow_edit.png");
  m_canvas->setContentSize(Size(1050, 480));
  // The inner area is 1600 wide against a view of 1050, so 550 units lie outside the view; the
  // heights are equal.
  m_canvas->setInnerContainerSize(Size(1600, 480));
  m_canvas->setPosition(Vec2(0, 0));
  addChild(m_canvas);

  const Rect visible = CVisibleRect::getVisibleRect();
  auto* back = ui::MenuItemImage::create("back_btn0.png", "back_btn1.png", [this](Ref*) { _menuBack(); });
  if (back) {
    ui::Menu* menu = ui::Menu::createWithItem(back);
    menu->setPosition(Vec2(visible.size.width - 510, visible.size.height - 25));
    addChild(menu);
  }
  if (CBackToolbar* toolbar = CBackToolbar::create()) {
    toolbar->setPosition(Vec2(visible.size.width - CBackToolbar::kWidth, 0));
    addChild(toolbar, 1, kToolbarTag);
  }
}

// Looked up by tag at each call, so the result is null until onEnter has added the toolbar, or if
// creating it failed.
CBackToolbar* CFightBackTool::getToolbar() const { return dynamic_cast<CBackToolbar*>(getChildByTag(kToolbarTag)); }

void CFightBackTool::onExit() {
  EventDispatcher* events = getEventDispatcher();
  for (EventListener* listener : {static_cast<EventListener*>(m_touch.get()),
                                  static_cast<EventListener*>(m_keyboard.get()),
                                  static_cast<EventListener*>(m_controller.get())})
    events->removeEventListener(listener);
  // If another tool has entered meanwhile, the pointer is that one's and must stay.
  if (g_onStage == this) g_onStage = nullptr;
  Layer::onExit();
}

int CFightBackTool::getAllBackCell(std::vector<CBackCell*>& out) const {
  int count = 0;
  // Children added to the scroll view lie in its inner container, so the cells are looked for
  // there and come in the container's child order, not in the order of placing.
  for (Node* child : m_canvas->getInnerContainer()->getChildren()) {
    if (auto* cell = dynamic_cast<CBackCell*>(child)) {
      out.push_back(cell);
      ++count;
    }
  }
  return count;
}

void CFightBackTool::addTouchBackCell(unsigned tid, bool forList, bool isBack) {
  CBackCell* cell = isBack ? CBackCell::createBack(tid, forList) : CBackCell::createCell(tid, forList);
  if (!cell || !m_canvas) return;
  m_canvas->addChild(cell);
  // m_placed holds plain pointers while the canvas, as parent, keeps the cells alive; a cell must
  // join and leave both together.
  m_placed.push_back(cell);
  // Passing the cell's own position makes the grab offset zero. The cell stays selected with no
  // finger on it, so a drag begun on empty canvas brings its position to the finger.
  _select(cell, cell->getPosition());
  _reloadContentList();
}

void CFightBackTool::delTouchBackCell(int index) {
  if (index < 0 || index >= static_cast<int>(m_placed.size())) return;
  CBackCell* cell = m_placed[index];
  // The selection and the m_placed entry go before removeFromParent, which may free the cell.
  if (cell == m_selected) m_selected = nullptr;
  m_placed.erase(m_placed.begin() + index);
  cell->removeFromParent();
  _reloadContentList();
}

void CFightBackTool::_reloadContentList() {
  if (CBackToolbar* toolbar = getToolbar())
    if (_BackContentList* list = toolbar->getBackContentList()) list->_reloadData();
}

void CFightBackTool::onKey(int code) {
  if (ui::TextInput::instance().isActive()) return;  // keys belong to the box being edited
  if (code == ControllerKey::BUTTON_BACK) {
    _menuBack();
    return;
  }
  if (CBackToolbar* toolbar = getToolbar()) toolbar->onKey(code);
}

void CFightBackTool::setPlay(bool play) {
  // Scheduled only on the change from stopped to playing, so a repeated setPlay(true) adds no
  // second step.
  if (play && !m_playing) {
    schedule(
        [this](float) {
          // Gathered anew each frame, so cells placed or deleted during play need no extra
          // bookkeeping.
          std::vector<CBackCell*> cells;
          getAllBackCell(cells);
          // The speed counts per frame and the elapsed time is ignored: at speed 2 a cell at x 100
          // stands at 104 after two frames.
          for (CBackCell* cell : cells) cell->setPosition(cell->getPosition() + Vec2(cell->speed(), 0));
        },
        kStepKey);
  } else if (!play) {
    unschedule(kStepKey);
  }
  m_playing = play;
}

void CFightBackTool::_menuBack() { progressToScene(CMainScene::scene(), kBackTransition); }

Vec2 CFightBackTool::_onCanvas(Touch* touch) const {
  // Cell positions are given in this space, so the result compares with getPosition() directly,
  // however far the canvas is scrolled.
  return m_canvas->getInnerContainer()->convertToNodeSpace(touch->getLocation());
}

bool CFightBackTool::_touchBegan(Touch* touch) {
  if (!m_canvas) return false;
  // Touches on the toolbar belong to it, not to the cells beneath it.
  if (Node* toolbar = getChildByTag(kToolbarTag)) {
    const Vec2 p = toolbar->convertToNodeSpace(touch->getLocation());
    const Size s = toolbar->getContentSize();
    // False gives up the whole touch: no move or end for it reaches this layer.
    if (p.x >= 0 && p.y >= 0 && p.x < s.width && p.y < s.height) return false;
  }
  const Vec2 at = _onCanvas(touch);
  // The top cell first: the highest z, and of equal ones the later placed.
  std::vector<CBackCell*> order(m_placed.rbegin(), m_placed.rend());
  // The sort must be stable to keep the reversed placing order among equals. With A and B at z 0
  // and C at z -1, placed in that order, the reversed list C, B, A becomes B, A, C.
  std::stable_sort(order.begin(), order.end(),
                   [](CBackCell* a, CBackCell* b) { return a->getLocalZOrder() > b->getLocalZOrder(); });
  for (CBackCell* cell : order) {
    const Size size = cell->getContentSize();
    // The position is where the anchor lies, so the anchor's share of the size is taken off to get
    // the lower left corner: a 200 by 100 cell at (300, 240) with anchor (0.5, 0.5) starts at
    // (200, 190).
    const Vec2 origin = cell->getPosition() - Vec2(size.width * cell->getAnchorPoint().x,
                                                   size.height * cell->getAnchorPoint().y);
    if (at.x >= origin.x && at.y >= origin.y && at.x <= origin.x + size.width && at.y <= origin.y + size.height) {
      _select(cell, at);
      break;
    }
  }
  // True even when no cell was hit, so that the touch's end still arrives and clears a selection
  // left by addTouchBackCell.
  return true;
}

void CFightBackTool::_select(CBackCell* cell, const Vec2& at) {
  if (m_selected && m_selected != cell) m_selected->removeChildByTag(kHighlightTag);
  m_selected = cell;
  // The offset from the cell's position to the finger, which _touchMoved takes off again so the
  // cell does not jump. A touch at (120, 80) on a cell at (100, 50) keeps (20, 30).
  m_grab = at - cell->getPosition();
  if (cell->getChildByTag(kHighlightTag)) return;
  const Size size = cell->getContentSize();
  // Ten units larger each way and shifted by -5, so a rim of 5 shows on every side; z -1 puts it
  // behind the cell.
  LayerColor* highlight = LayerColor::create(Color4B(0, 255, 0, 64), size.width + 10, size.height + 10);
  highlight->setPosition(Vec2(-5, -5));
  cell->addChild(highlight, -1, kHighlightTag);
}

void CFightBackTool::_touchMoved(Touch* touch) {
  if (m_selected) m_selected->setPosition(_onCanvas(touch) - m_grab);
}

void CFightBackTool::_touchEnded() {
  if (m_selected) m_selected->removeChildByTag(kHighlightTag);
  m_selected = nullptr;
}

/*
 * Builds the table rows for the placed cells and carries switches, buttons and typed text back
 * into those cells. _reloadData copies the tool's cells into m_rows, resets what belonged to the
 * old rows and lets the table ask for sizes and rows, which createCell makes from each cell's
 * state. Row nodes are replaced on a reload, so lasting state such as shown, expanded, speed and
 * name lives in the cell. createCell also records what the keys can use, and an ended edit comes
 * back through editBoxReturn.
 */
#include "game/tools/background/_BackContentList.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>
#include <type_traits>

#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"
#include "engine/input/Touch.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "engine/ui/Scale9Sprite.h"
#include "engine/ui/TextInput.h"
#include "game/tools/background/CBackCell.h"
#include "game/tools/background/CFightBackTool.h"
#include "game/ui/common/CUILabel.h"
#include "game/ui/common/FloatingMessage.h"

using namespace engine;

namespace {
const Size kTableSize(190, 400);
// The two heights differ by 150, the same as kExpandedLift, which keeps the header pieces at the
// top of an expanded row; change the three together.
constexpr float kRowWidth = 200, kCollapsedHeight = 40, kExpandedHeight = 190;
// The collapsed row's pieces sit this much higher in an expanded row.
constexpr float kExpandedLift = 150;
// Shared by the three boxes, so a typed name is held to this length too.
constexpr int kBoxLength = 8;
const Color3B kBoxText(0, 255, 0);
constexpr int kMessageZ = 10;
constexpr int kSwitchPriority = -1;
constexpr float kMessageSeconds = 1.5f;

// A number that is the whole text (a plus sign allowed), or nothing; a speed
// must also be finite.
template <class T>
std::optional<T> readWhole(const std::string& text) {
  const char* begin = text.data();
  const char* end = begin + text.size();
  if (begin != end && *begin == '+') ++begin;  // from_chars takes no plus sign
  T value{};
  auto [stop, error] = std::from_chars(begin, end, value);
  // An empty text or a lone plus leaves begin at end, an out-of-range number sets error, and
  // trailing characters leave stop short: as an int, "+12" gives 12 while "12a" and "1.5" give
  // nothing.
  if (begin == end || error != std::errc() || stop != end) return std::nullopt;
  if constexpr (std::is_floating_point_v<T>) {
    // from_chars accepts "inf" and "nan" for floating types, so they are turned away here.
    if (!std::isfinite(value)) return std::nullopt;
  }
  return value;
}

// The tool's own formats, filled with numbers.
template <class... Numbers>
std::string formatted(const char* format, Numbers... numbers) {
  // Sized for two floats printed with "%f,%f": a sign, 39 digits, a point and 6 decimals make 47
  // characters, and 47 + 1 + 47 plus the closing null is 96.
  char text[96];
  std::snprintf(text, sizeof text, format, numbers...);
  return text;
}

const char* const kSpeedFormat = "移动速度:%f";
const char* const kOrderFormat = "层次:%d";

// A box's number taken into the cell, its placeholder showing the new value;
// false when the text is no such number (the box is emptied).
template <class T, class Apply>
bool takeNumber(ui::EditBox* box, const std::string& text, const char* format, Apply apply) {
  std::optional<T> value = readWhole<T>(text);
  if (!value) {
    box->setText("");
    return false;
  }
  // Reached only once the whole text has passed, so a refused text leaves the cell untouched.
  apply(*value);
  box->setPlaceHolder(formatted(format, *value));
  return true;
}

LayerColor* square(const Color4B& color, float width, float height, const Vec2& at) {
  LayerColor* layer = LayerColor::create(color, width, height);
  layer->setPosition(at);
  return layer;
}

ui::EditBox* editBox(const Vec2& at, int tag, const std::string& placeholder, ui::EditBoxDelegate* delegate) {
  ui::EditBox* box = ui::EditBox::create(Size(110, 30), ui::Scale9Sprite::create("yellow_edit.png"));
  if (!box) return nullptr;
  box->setFont("Paint Boy", 16);
  box->setFontColor(kBoxText);
  box->setPlaceholderFontColor(kBoxText);
  box->setMaxLength(kBoxLength);
  box->setReturnType(ui::EditBox::KeyboardReturnType::DONE);
  box->setPlaceHolder(placeholder);
  box->setDelegate(delegate);
  box->setPosition(at);
  box->setTag(tag);
  return box;
}

bool holds(const Node* node, const Vec2& world) {
  const Size size = node->getContentSize();
  // Testing in the node's own space takes care of the table's scrolling and the row's place; the
  // edges count as inside.
  const Vec2 p = node->convertToNodeSpace(world);
  return p.x >= 0 && p.y >= 0 && p.x <= size.width && p.y <= size.height;
}
}  // namespace

_BackContentList::_BackContentList() : m_touch(EventListenerTouchOneByOne::create()) {
  m_touch->setSwallowTouches(false);
  m_touch->onTouchBegan = [this](Touch* t, Event*) { return _touchBegan(t); };
}

_BackContentList* _BackContentList::create() {
  auto* list = engine::create<_BackContentList>();
  if (list && !list->build()) return nullptr;
  return list;
}

bool _BackContentList::build() {
  setContentSize(Size(kWidth, kHeight));
  addChild(LayerColor::create(Color4B(0, 0, 255, 128), kWidth, kHeight));
  m_table = ui::TableView::create(this, kTableSize);
  if (!m_table) return false;
  m_table->setDelegate(this);
  m_table->setDirection(ui::ScrollView::Direction::VERTICAL);
  m_table->setVerticalFillOrder(ui::TableView::VerticalFillOrder::TOP_DOWN);
  // The table fills y 40 to 440 of the 480-high panel; _refuse centres its message at y 20, in the
  // strip below.
  m_table->setPosition(Vec2(0, 40));
  addChild(m_table, 0, kTableTag);
  m_focusFrame = DrawNode::create();
  addChild(m_focusFrame, 1);
  // Uses both m_table and m_focusFrame, so it must follow their creation.
  _reloadData();
  return true;
}

// Ahead of the table, which takes every touch on its rows for scrolling.
void _BackContentList::onEnter() {
  Layer::onEnter();
  getEventDispatcher()->addEventListenerWithFixedPriority(m_touch.get(), kSwitchPriority);
}

void _BackContentList::onExit() {
  // A fixed-priority listener is not tied to a node, so it has to be taken off by hand; its
  // callback holds this list.
  getEventDispatcher()->removeEventListener(m_touch.get());
  Layer::onExit();
}

void _BackContentList::_reloadData() {
  // A box being edited keeps what was typed in it before its row goes.
  if (ui::TextInput::instance().isActive()) ui::TextInput::instance().finish();
  // Cleared only after the edit has ended, because editBoxReturn searches m_rows for the box's
  // owner.
  m_rows.clear();
  // With no tool on the stage the list comes out empty. Otherwise the order is reversed: A, B, C
  // as placed become rows C, B, A.
  if (const CFightBackTool* tool = CFightBackTool::instance())
    m_rows.assign(tool->placedCells().rbegin(), tool->placedCells().rend());
  // The old boxes go with their rows, so the cells must forget them before new ones are made.
  for (CBackCell* cell : m_rows) cell->setBoxes(nullptr, nullptr, nullptr);
  // Sized before the table reloads, since createCell fills it by row index and _addReachable drops
  // an index outside it.
  m_reachable.assign(m_rows.size(), {});
  m_table->reloadData();
  // The frame stays on the same place of the list, or goes when the list is empty.
  if (m_focusRow >= 0) {
    if (m_rows.empty()) {
      m_focusRow = -1;
    } else {
      // A move by nothing only clamps: a frame on row 4 lands on row 2 when three rows remain. It
      // calls _showFocus itself, hence the return.
      _moveFocus(0, 0);
      return;
    }
  }
  _showFocus();
}

CBackCell* _BackContentList::cellOfRow(ptrdiff_t row) const {
  return row >= 0 && row < static_cast<ptrdiff_t>(m_rows.size()) ? m_rows[row] : nullptr;
}

Size _BackContentList::tableCellSizeForIndex(ui::TableView*, ptrdiff_t idx) {
  const CBackCell* cell = cellOfRow(idx);
  // Reads the same flag as createCell, so a row's height and contents agree.
  return Size(kRowWidth, cell && cell->isExpanded() ? kExpandedHeight : kCollapsedHeight);
}

ptrdiff_t _BackContentList::numberOfCellsInTableView(ui::TableView*) { return static_cast<ptrdiff_t>(m_rows.size()); }

ui::TableViewCell* _BackContentList::tableCellAtIndex(ui::TableView*, ptrdiff_t idx) {
  CBackCell* cell = cellOfRow(idx);
  return cell ? createCell(cell) : nullptr;
}

ui::TableViewCell* _BackContentList::createCell(CBackCell* cell) {
  ui::TableViewCell* row = ui::TableViewCell::create();
  // A cell that is not listed yields m_rows.size(), which _addReachable ignores.
  const ptrdiff_t index = std::find(m_rows.begin(), m_rows.end(), cell) - m_rows.begin();
  const bool expanded = cell->isExpanded();
  // Added to the y of each header piece: the eye at 15 in a collapsed row stands at 165 in an
  // expanded one.
  const float lift = expanded ? kExpandedLift : 0.f;
  if (expanded) row->addChild(square(Color4B(0, 255, 0, 64), 200, 160, Vec2(0, -10)));
  row->addChild(square(Color4B(0, 255, 0, 128), 200, 30, Vec2(0, lift)));
  row->addChild(square(Color4B(255, 0, 0, 128), 30, 30, Vec2(0, lift)));

  Sprite* eye = Sprite::create("eye.png");
  if (eye) {
    eye->setPosition(Vec2(15, 15 + lift));
    eye->setVisible(cell->isShown());
    row->addChild(eye, 1, kEyeTag);
    // The order of these calls is the order in which left and right walk the row: eye, edit,
    // delete, then the speed, name and order boxes, and the look switch.
    _addReachable(index, eye, [this, eye, cell] { _flipEye(eye, cell); });
  }
  // The name is the label's text as it stands, never a format.
  if (CUILabel* name = CUILabel::create(cell->name(), 16)) {
    name->setPosition(Vec2(80, 15 + lift));
    row->addChild(name, 1);
    // Kept by the cell so that editBoxReturn can change the shown name without a reload.
    cell->setNameLabel(name);
  }
  auto* edit = ui::MenuItemImage::create("button1_1.png", "button1_2.png",
                                         [this, cell](Ref* sender) { _menuEdit(sender, cell); });
  auto* remove = ui::MenuItemImage::create("delete.png", "delete.png",
                                           [this, cell](Ref* sender) { _menuDelete(sender, cell); });
  if (edit && remove) {
    edit->setPosition(Vec2(144, 15 + lift));
    remove->setPosition(Vec2(174, 16 + lift));
    ui::Menu* buttons = ui::Menu::create({edit, remove});
    buttons->setPosition(Vec2(0, 0));
    row->addChild(buttons, 1);
    // Activating the item runs its own callback, so a key does what a tap does.
    _addReachable(index, edit, [edit] { edit->activate(); });
    _addReachable(index, remove, [remove] { remove->activate(); });
  }
  if (!expanded) return row;

  ui::EditBox* speed = editBox(Vec2(100, 10), kSpeedBoxTag, formatted(kSpeedFormat, static_cast<double>(cell->speed())), this);
  ui::EditBox* name = editBox(Vec2(100, 90), kNameBoxTag, cell->name(), this);
  ui::EditBox* order = editBox(Vec2(100, 124), kOrderBoxTag, formatted(kOrderFormat, cell->getLocalZOrder()), this);
  // These links are how editBoxReturn learns which cell and field a box stands for; one is null if
  // its box could not be made.
  cell->setBoxes(speed, name, order);
  for (ui::EditBox* box : {speed, name, order}) {
    if (!box) continue;
    row->addChild(box, 1);
    _addReachable(index, box, [box] { box->beginEditing(); });
  }
  // Taken when the row is built; a later drag shows here after the next reload.
  const Vec2 at = cell->getPosition();
  if (CUILabel* place = CUILabel::create(formatted("%f,%f", static_cast<double>(at.x), static_cast<double>(at.y)), 14)) {
    place->setPosition(Vec2(100, 35));
    row->addChild(place, 1, kPositionTag);
  }
  row->addChild(square(Color4B(255, 0, 0, 128), 30, 30, Vec2(85, 43)));
  if (Sprite* look = Sprite::create("look.png")) {
    look->setPosition(Vec2(100, 58));
    row->addChild(look, 1, kLookTag);
    _addReachable(index, look, [look] { look->setVisible(!look->isVisible()); });
  }
  return row;
}

void _BackContentList::_addReachable(ptrdiff_t row, Node* node, std::function<void()> use) {
  if (row < 0 || row >= static_cast<ptrdiff_t>(m_reachable.size())) return;
  m_reachable[row].push_back({node, std::move(use)});
}

void _BackContentList::_flipEye(Node* eye, CBackCell* cell) {
  // The eye's visibility is the state being flipped. The result goes to the picture and also to
  // the cell's flag, from which createCell sets the eye of the next row built.
  const bool shown = !eye->isVisible();
  eye->setVisible(shown);
  cell->setVisible(shown);
  cell->setShown(shown);
}

// The eye and look switches answer the touch; the touch is left to others.
bool _BackContentList::_touchBegan(Touch* touch) {
  const Vec2 at = touch->getLocation();
  // Rows scrolled out of the window still have a place on the screen, so a touch outside the
  // window must not reach their switches.
  if (!m_table || ui::ScrollView::clipsOut(m_table->getInnerContainer(), at)) return false;
  for (ptrdiff_t i = 0; i < static_cast<ptrdiff_t>(m_rows.size()); ++i) {
    ui::TableViewCell* row = m_table->cellAtIndex(i);
    // The table has no cell for a row it is not showing at the moment.
    if (!row) continue;
    // The test goes by size and not by visibility, so a hidden eye can be touched to bring it
    // back.
    if (Node* eye = row->getChildByTag(kEyeTag); eye && holds(eye, at)) {
      _flipEye(eye, m_rows[i]);
      return false;
    }
    if (Node* look = row->getChildByTag(kLookTag); look && holds(look, at)) {
      look->setVisible(!look->isVisible());
      return false;
    }
  }
  return false;
}

void _BackContentList::_menuEdit(Ref*, CBackCell* cell) {
  cell->setExpanded(!cell->isExpanded());
  _reloadData();
}

void _BackContentList::_menuDelete(Ref*, CBackCell* cell) {
  CFightBackTool* tool = CFightBackTool::instance();
  if (!tool) return;
  const std::vector<CBackCell*>& placed = tool->placedCells();
  // Rows run newest first but delTouchBackCell counts in order of placing, so the index is looked
  // up in the tool's own vector: of A, B, C the top row is C, with index 2.
  auto it = std::find(placed.begin(), placed.end(), cell);
  // The tool reloads this list in turn, so neither the cell nor its row may be used after this
  // call.
  if (it != placed.end()) tool->delTouchBackCell(static_cast<int>(it - placed.begin()));
}

void _BackContentList::editBoxReturn(ui::EditBox* box) {
  const std::string text = box->getText();
  engine::log("TOOL", "%s", text.c_str());
  CBackCell* owner = nullptr;
  CBackCell::Field field = CBackCell::Field::None;
  for (CBackCell* cell : m_rows) {
    // Asked of the cells rather than read from the box's tag, since every expanded row uses the
    // same tags. If no cell knows the box, owner stays null.
    field = cell->fieldOf(box);
    if (field != CBackCell::Field::None) {
      owner = cell;
      break;
    }
  }
  // Nothing typed changes nothing.
  if (!owner || text.empty()) return;
  switch (field) {
    case CBackCell::Field::Speed:
      if (!takeNumber<float>(box, text, kSpeedFormat, [owner](float v) { owner->setSpeed(v); }))
        _refuse("speed wants a number");
      break;
    case CBackCell::Field::Name:
      owner->setName(text);
      // The label is missing if it could not be created; the cell still takes the new name.
      if (Label* label = owner->nameLabel()) label->setString(text);
      break;
    case CBackCell::Field::Order:
      // Changes which cell is drawn and picked on top of the canvas; the rows keep their order of
      // placing.
      if (!takeNumber<int>(box, text, kOrderFormat, [owner](int v) { owner->setLocalZOrder(v); }))
        _refuse("order wants a whole number");
      break;
    case CBackCell::Field::None:
      break;
  }
}

void _BackContentList::_refuse(const std::string& message) {
  engine::log("TOOL", "refused: %s", message.c_str());
  // The width is fixed to the list's and the height left open, so a long message wraps.
  CUILabel* label = CUILabel::create(message, 16, Size(kWidth, 0), TextHAlignment::CENTER);
  if (!label) return;
  label->setTextColor(Color4B(255, 60, 60, 255));
  label->setPosition(Vec2(kWidth / 2, 20));
  // Above the table at z 0 and the focus frame at z 1.
  addChild(label, kMessageZ);
  // Read first, then gone.
  label->runAction(Sequence::create({DelayTime::create(kMessageSeconds), CallFunc::create([label] { floatAway(label); })}));
}

#pragma once
// The pre-battle item dialog over the stage map: three battle items for sale
// in a clipped list that can be dragged and flung, the counts the player
// owns, and the start button that launches the battle. A purchase goes into
// the profile's items; the battle reads them from there.

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "game/data/GameitemTable.h"
#include "game/ui/common/CUIBaseLayer.h"
#include "game/ui/common/CUIListeners.h"

namespace engine {
class ClippingNode;
class Event;
class LabelAtlas;
class LayerColor;
class Node;
class Sprite;
class Touch;
namespace ui {
class Scale9Sprite;
}
}  // namespace engine

class CNewbiUI;

class CItemSelectUI : public CUIBaseLayer {
 public:
  // One row's goods.
  struct Iteminfo {
    int type = 0;   // the profile item the row sells
    int price = 0;  // crystals per purchase
    int count = 0;  // owned when the row was built
    engine::Sprite* row = nullptr;
    engine::LabelAtlas* countLabel = nullptr;  // null without its digit strip
  };

  // crystals: run after every purchase so the opener shows the new count;
  // start: run by the start button. Null when it cannot be made.
  static CItemSelectUI* create(std::function<void()> crystals, std::function<void()> start);

  void onEnter() override;
  void onExit() override;
  void update(float dt) override;

  // Builds one row at the end of the list; nothing when the row picture is missing.
  void AddItem(const std::string& rowPicture, const std::string& wordPicture, const std::string& iconPicture,
               const std::string& description, const std::string& priceText, int price, int count, int type);
  void setUserCrystlsInfo();

  // The stage map's tutorial overlay at status 4; the dialog shows its bursts on it.
  void setNewbie(CNewbiUI* overlay);

  // What a button does.
  void buy(int row);
  void start();
  void close();

  // The bursts' ends and the list's snap-back end.
  void onActionOver2();
  void onNewbieUIActionOver();
  void onActionOver(int);

  // What the dialog shows, for its tests.
  const std::vector<Iteminfo>& getItems() const { return m_items; }
  engine::Sprite* getStartButton() const { return m_startButton; }
  engine::Sprite* getCloseButton() const { return m_closeButton; }
  // The buy button of a row, null without one.
  engine::Node* getBuyButton(int row) const;
  engine::Sprite* getUpArrow() const { return m_upArrow; }
  engine::Sprite* getDownArrow() const { return m_downArrow; }
  engine::ClippingNode* getListWindow() const { return m_listWindow; }
  engine::Node* getListArea() const;
  engine::Node* getFocused() const { return m_focused; }
  int getFocusIndex() const { return m_focusIndex; }
  engine::Sprite* getSuccessFront() const { return m_successFront; }
  engine::Sprite* getSuccessBack() const { return m_successBack; }
  bool listFits() const { return m_listFits; }

 private:
  friend class engine::Creator;
  CItemSelectUI() = default;

  void _build();
  void _buildRows();
  void _buildStartButton();
  void _buildList(const engine::Size& panel);
  void _newbieUIDoAction();
  void _successEffect();
  void _reportToNewbie();
  int _newbieStep() const;
  bool _newbieAtBuyStep() const;

  // Input.
  bool _touchBegan(engine::Touch* touch);
  void _touchMoved(engine::Touch* touch);
  void _touchEnded(engine::Touch* touch);
  void _pressArrow(engine::Sprite* arrow, float dy);
  bool _pressBuyButton(engine::Touch* touch, bool onlyTutorialItem);
  void _drag(engine::Touch* touch);
  void _moveRows(float dy, float seconds);
  void _snapBack();
  enum Key { KEY_OTHER, KEY_CONFIRM, KEY_CLOSE, KEY_UP, KEY_DOWN, KEY_SIDE };
  void _key(Key key, engine::Event* event);
  void _moveFocus(bool up);
  engine::Node* _focusNode(int index, bool startButton) const;
  engine::Vec2 _listPoint(engine::Touch* touch) const;
  float _windowHeight() const;

  std::function<void()> m_crystalsCallback;
  std::function<void()> m_startCallback;
  CUIListeners m_listeners;
  engine::LayerColor* m_dimLayer = nullptr;
  engine::ui::Scale9Sprite* m_panel = nullptr;
  engine::Sprite* m_closeButton = nullptr;
  engine::Sprite* m_startButton = nullptr;
  engine::Sprite* m_bottomFrame = nullptr;
  engine::ClippingNode* m_listWindow = nullptr;
  engine::Node* m_focused = nullptr;
  int m_focusIndex = 0;
  engine::Sprite* m_upArrow = nullptr;
  engine::Sprite* m_downArrow = nullptr;
  std::vector<engine::Sprite*> m_rows;
  std::vector<Iteminfo> m_items;
  CXmlTableMap<CTGameitemInfo> m_gameItems;
  bool m_listFits = false;
  float m_listRestBottom = 0.f;
  bool m_dragging = false;
  bool m_dragMoved = false;
  float m_dragDelta = 0.f;
  engine::Vec2 m_lastDragPoint;
  bool m_moveTimerOn = false;
  float m_sinceLastMove = 0.f;
  int m_snapping = 0;
  engine::Sprite* m_successFront = nullptr;
  engine::Sprite* m_successBack = nullptr;
  CNewbiUI* m_newbieUI = nullptr;
  bool m_built = false;
  bool m_closed = false;  // started or closed: nothing more is answered
};

#pragma once
// The daily sign-in calendar over the lobby: this month's days with their
// rewards, signing in for the days ready, making up a missed day for crystals
// and the packages earned by the number of days signed. The days live in the
// profile; the calendar saves them before it grants what they give, so an
// interruption never pays twice.
//
// While it is open it takes every touch and stops every key, so the screen
// below hears nothing; its buttons, package tiles and day list answer through
// its own touch listener.

#include <functional>
#include <vector>

#include "engine/scene/Layer.h"
#include "engine/ui/TableView.h"
#include "game/ui/common/CUIListeners.h"
#include "game/ui/dialogs/SignRewards.h"

namespace engine {
class Event;
class LayerColor;
class Node;
class Sprite;
class Touch;
namespace ui {
class MenuItemImage;
}
}  // namespace engine

class CTSignDay;
class CTSignPackage;

class CUISign : public engine::Layer, public engine::ui::TableViewDataSource, public engine::ui::TableViewDelegate {
 public:
  // Openers add it at z kZOrder, named kName.
  static constexpr int kZOrder = 9999;
  static constexpr const char* kName = "ui_sign";
  static constexpr int kPackageTag = 2015;  // + the package's index in the month

  static CUISign* create();

  void onEnter() override;
  void onExit() override;

  // Adds the hidden close button to the title bar (the lobby's sign-in button
  // opens the calendar with it).
  void closeMenu();

  // Signs in: opens the reward pop-up of every day ready, or says none is.
  void _sign();
  // Confirms the open pop-up: the daily one grants the days ready, the package
  // one the packages earned.
  void _sign2(engine::Node* popUp, bool daily);
  // Makes up the first missed day for crystals.
  void _retroactive();
  // Closes after a second, calling the lobby's tutorial hook.
  void _close();

  // The day list.
  engine::Size tableCellSizeForIndex(engine::ui::TableView* table, ptrdiff_t idx) override;
  engine::ui::TableViewCell* tableCellAtIndex(engine::ui::TableView* table, ptrdiff_t idx) override;
  ptrdiff_t numberOfCellsInTableView(engine::ui::TableView* table) override;
  void tableCellTouched(engine::ui::TableView*, engine::ui::TableViewCell*) override {}

  // What the calendar shows, for its tests.
  engine::ui::TableView* getTable() const { return m_table; }
  engine::Node* getFocused() const { return m_focused; }
  engine::Node* getSignButton() const { return m_signButton; }
  engine::Node* getRetroactiveArea() const { return m_retroactive; }
  engine::Node* getRetroactiveButton() const;
  engine::Node* getCloseButton() const { return m_closeButton; }
  // The open reward pop-up ("PopUpSign1" or "PopUpSign2"), or null.
  engine::Node* getPopUp() const { return m_popUp; }
  engine::Node* getPopUpConfirm() const;
  engine::Node* getHint() const;
  bool isPopUpOpen() const;

 private:
  friend class engine::Creator;
  CUISign() = default;
  ~CUISign() override;

  // Layout (CUISignLayout.cpp).
  void _build();
  void _buildButtons(engine::Node* bar);
  void _sign_info_sum();
  void _packageInit();
  engine::Node* _createPackage2(const CTSignPackage& package, bool taken, int signedCount);
  void _showHint(engine::Node* tile);
  // Day tiles (CUISignDays.cpp).
  engine::Node* _createDay(const CTSignDay& day, int state);
  void _scrollToToday();
  // Reward pop-ups (CUISignPopUp.cpp).
  void _createPopUpSign(const std::vector<SSignReward>& rewards, bool daily, int value);
  void _removePopUp();

  // Input (CUISignInput.cpp).
  void _attachListeners();
  bool _touchBegan(engine::Touch* touch);
  void _touchMoved(engine::Touch* touch);
  void _touchEnded(engine::Touch* touch, bool cancelled);
  void _key(int action, engine::Event* event);
  void _moveFocus();
  void _confirmKey();
  void _back();

  // Rules (CUISign.cpp).
  int _signedCount() const;
  std::vector<std::string> _readyDayRewards() const;
  std::vector<std::string> _earnedPackageRewards(int* priceSum) const;
  void _grant(const std::vector<SSignReward>& rewards);
  void _refreshLobbyCrystals();
  void _removeSelf(bool tutorialHook);

  CUIListeners m_listeners;
  engine::ui::TableView* m_table = nullptr;
  engine::LayerColor* m_dark = nullptr;  // "ColorBlack"
  engine::Node* m_signButton = nullptr;
  engine::Node* m_retroactive = nullptr;  // the make-up area
  engine::ui::MenuItemImage* m_retroactiveItem = nullptr;
  engine::Node* m_closeButton = nullptr;
  engine::Node* m_focused = nullptr;
  engine::Node* m_popUp = nullptr;
  engine::ui::MenuItemImage* m_popUpConfirm = nullptr;
  std::function<void()> m_pendingConfirm;  // confirms the open pop-up
  engine::Node* m_pressed = nullptr;       // the button a touch holds
  engine::Node* m_hintTile = nullptr;      // the package tile a touch holds
  bool m_tableTouch = false;
  bool m_closing = false;
};

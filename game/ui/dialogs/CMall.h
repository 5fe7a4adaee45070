#pragma once
// The shop: battle goods sold for crystals, one tile a goods in a strip that
// scrolls sideways inside a clipped window of a framed panel. The scene form
// is a screen of its own (opened from the lobby, back to it through a 0.3 s
// fade); the popup form lies over the pause dialog of a battle and removes
// itself when closed. The strip follows a drag with a rubber-band edge, flies
// on after a flick and snaps back into place; the arrows and the left and
// right keys move it, the keys walk a focus over the tiles, and a buy button
// or the confirm key buys the goods.

#include <functional>
#include <string>
#include <vector>

#include "game/data/GameitemTable.h"
#include "game/ui/common/CUIBaseLayer.h"
#include "game/ui/common/CUIListeners.h"

namespace engine {
class Event;
class Node;
class Scene;
class Sprite;
class Touch;
}  // namespace engine

class CMall : public CUIBaseLayer {
 public:
  // What one tile sells.
  struct Iteminfo {
    int m_type = 0;    // the profile item granted; -1: fifty of item 1
    int m_price = 0;   // crystals charged
    int m_count = 1;   // items granted per purchase
    engine::Sprite* m_tile = nullptr;
  };

  // The scene form; null when it cannot be made.
  static engine::Scene* scene();
  // The popup form; refresh runs after every purchase.
  static CMall* create(std::function<void()> refresh);

  ~CMall() override;
  void onEnter() override;
  void onExit() override;
  void update(float dt) override;

  // The crystal count shows the profile's again (scene form), then the
  // refresh callback runs (popup form).
  void setUserCrystlsInfo();
  // Appends one tile and its goods.
  void AddItem(const char* panel, const std::string& word, const std::string& icon, const std::string& description,
               const std::string& priceText, int price, int type);
  // A snap back has ended.
  void onActionOver(int);
  // The success pictures are hidden again.
  void onActionOver2();
  // One tile's key page move has ended.
  void onActionOver3(bool left);

  // What the shop shows and holds, for its tests.
  bool isPopup() const { return m_popup; }
  const std::vector<Iteminfo>& getGoods() const { return m_goods; }
  engine::Node* getWindow() const { return m_window; }
  engine::Node* getFrame() const { return m_frame; }
  engine::Sprite* getCrystalFrame() const { return m_crystalFrame; }
  engine::Sprite* getReturnButton() const { return m_return; }
  engine::Sprite* getArrow(bool left) const { return left ? m_leftArrow : m_rightArrow; }
  // The two pictures of a purchase's burst (0 the front one), or null.
  engine::Sprite* getSuccessPicture(int i) const { return m_success[i]; }
  int getFocusIndex() const { return m_focus; }
  int getPageIndex() const { return m_page; }
  // The window's content width: the strip's reference.
  float getWindowWidth() const;
  // A tile's buy button (child tag 55), or null.
  static engine::Sprite* buyButton(const engine::Sprite* tile);

 private:
  friend class engine::Creator;
  CMall() = default;
  bool init(bool popup, std::function<void()> refresh);

  // --- building (CMall.cpp) ---
  void _resetState();
  void _addBackgrounds(float w, float h);
  void _addFrame(float w, float h);
  void _addTiles();
  void _addReturnButton(float h);
  // Goods of a game-items key: its record when sold for crystals, else the fallback.
  void _addGoods(unsigned key);

  // --- input, scrolling and buying (CMallInput.cpp) ---
  bool _touchBegan(engine::Touch* touch);
  void _touchMoved(engine::Touch* touch);
  void _touchEnded(engine::Touch* touch);
  // A key of either device by its role.
  enum class Role { NONE, BUY, BACK, RIGHT, LEFT };
  void _key(Role role, engine::Event* event);
  void _close();
  // Every tile stops and moves by dx over the seconds (then, for a page move, reports).
  void _moveTiles(float dx, float seconds, bool pageMove, bool left);
  void _stopTiles();
  void _dragBy(float dx);
  void _snapBack();
  void _focusTile(int index, bool on);
  void _focusRight();
  void _focusLeft();
  // False when nothing was bought (crystals short, or the item cannot be granted).
  bool _buy(const Iteminfo& goods);

  bool m_popup = false;
  std::function<void()> m_refresh;
  std::vector<engine::Sprite*> m_tiles;  // left to right; children of the window
  std::vector<Iteminfo> m_goods;         // one per tile, same order
  CXmlTableMap<CTGameitemInfo> m_table;  // the game-items table as it was at entry
  CUIListeners m_listeners;
  engine::Sprite* m_success[2] = {};  // "buysucceed.png", front and back

  engine::Node* m_frame = nullptr;
  engine::Node* m_window = nullptr;    // the clipping node; its origin is the strip's centre line
  engine::Node* m_dragArea = nullptr;  // the frame's child tag 50
  engine::Sprite* m_return = nullptr;
  engine::Sprite* m_leftArrow = nullptr;
  engine::Sprite* m_rightArrow = nullptr;
  engine::Sprite* m_crystalFrame = nullptr;
  engine::Sprite* m_pressed = nullptr;  // the return button or an arrow while pressed
  int m_pressedBuy = -1;                // the tile whose buy button a touch holds
  bool m_dragging = false;
  bool m_moved = false;
  float m_lastDelta = 0.f;
  engine::Vec2 m_lastTouch;  // in the drag area's space
  bool m_moving = false;
  float m_sinceMove = 0.f;
  bool m_snapping = false;
  float m_rightSnap = 0.f;
  bool m_fits = false;
  float m_particleTime = 0.f;
  int m_focus = 0;
  int m_page = 0;
  int m_pageMovesDone = 0;
  bool m_pagingAllowed = true;
  bool m_leaving = false;  // the lobby was asked for: nothing more is answered
};
